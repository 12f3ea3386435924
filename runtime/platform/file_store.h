// The desktop progress store: one JSON file per store name in the app's data
// folder ("<folder>/Wendrel.json", an object of key -> number).
//  - get() answers numbers only; a key holding anything else reads as absent,
//    but it is kept and written back untouched, so nothing readable is lost.
//  - flush() writes atomically: a temporary file in the same folder, written
//    and synced, renamed over the old file, then the folder synced. A crash or
//    power cut at any point leaves the old or the new progress, never a torn file.
//  - A file that cannot be read or parsed is kept aside under
//    "<name>.json.bad-<time>" and the store starts empty, as on a fresh install.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "runtime/services.h"

namespace rt::platform {

class FileStore : public ProgressStore {
 public:
  // `folder` is created on the first flush when it does not exist yet.
  explicit FileStore(std::string folder);

  void open(const std::string& name) override;
  std::optional<double> get(const std::string& key) const override;
  void set(const std::string& key, double value) override;
  bool flush() override;

  // The file of the opened store (empty before open()).
  const std::string& path() const { return path_; }

 private:
  void keepAside(const std::string& why);

  std::string folder_;
  std::string path_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace rt::platform
