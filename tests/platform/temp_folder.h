// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends; and a capture of the log lines written meanwhile.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/log.h"

namespace testing_support {

// A test puts files in place by plain name, lets the code under test work on path(), then reads
// the raw bytes back. The folder lives exactly as long as the object, so whatever uses it has to
// finish first. LogCapture follows the same scope rule for the log sink: it installs its own,
// keeps the one it replaced and puts that back at the end, so nested captures must end in reverse
// order.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "halvisto-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, hence the writable string. ADD_FAILURE fails the
    // test but does not leave the constructor.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    // A test may have changed the folder's permission bits, and deleting entries needs write and
    // search rights on it. The error_code overloads report instead of throwing, which a destructor
    // must not do.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // A file that cannot be opened gives "", the same as an empty one; use exists() to tell them
  // apart.
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
  // Names of the files in the folder that start with `prefix`.
  std::vector<std::string> filesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(path_)) {
      auto n = e.path().filename().string();
      // Searching from position 0 only can match nowhere but at the start, so this is a prefix
      // test.
      if (n.rfind(prefix, 0) == 0) out.push_back(n);
    }
    return out;
  }

 private:
  std::string path_;
};

class LogCapture {
 public:
  LogCapture() {
    // The sink holds `this`, so the object must stay where it is; copying is deleted for that
    // reason.
    previous_ = rt::setLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { rt::setLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool has(const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  rt::LogSink previous_;
};

}  // namespace testing_support
