// The desktop progress store: one JSON file per store name in the app's data
// folder ("<folder>/Wendrel.json", an object of key -> number).
//  - get() answers numbers only; a key holding anything else reads as absent,
//    but it is kept and written back untouched, so nothing readable is lost.
//  - flush() writes atomically: a temporary file in the same folder, written
//    and synced, renamed over the old file, then the folder synced. A crash or
//    power cut at any point leaves the old or the new progress, never a torn file.
//  - A file that was read and found garbled (not JSON, not an object, far too
//    large) is kept aside under "<name>.json.bad-<time>" and the store starts
//    empty, as on a fresh install.
//  - A file that exists but cannot be read (no permission, no descriptor left,
//    a folder in its place, an I/O error) is left untouched: the run works on
//    what it sets itself and writes nothing over the file. Each later flush
//    first tries to read it again; once it reads, its values are taken, this
//    run's values put on top, and the whole written as usual.
//  - A store file that is a symbolic link is written through to its target
//    (the temporary file beside the target), so the link keeps pointing at it.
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
  enum class Found { Values, Missing, Garbled, Unreadable };
  // Reads the file; the values when found, else why not.
  Found read(nlohmann::json& values, std::string& why) const;
  // Tries again to read a file that could not be read; true once the flush may write.
  bool readAgain();
  void keepAside(const std::string& why);

  std::string folder_;
  std::string path_;
  nlohmann::json values_ = nlohmann::json::object();
  bool unread_ = false;  // the file exists but could not be read: never written over
};

}  // namespace rt::platform
