/*
 * Keeps a set of key and number pairs in memory and saves them as one JSON file. open() picks the
 * path and loads the values, get() and set() work on memory alone, and flush() writes the whole
 * object to disk. How a load ends decides what follows: a missing file means starting empty, a
 * garbled one is renamed aside, and an unreadable one sets unread_, which makes flush() go through
 * readAgain() before it may write. Paths are resolved through symbolic links before a file is
 * renamed.
 */
#include "runtime/platform/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "runtime/log.h"

namespace rt::platform {

namespace {

// A progress file is a few hundred bytes; anything this large is not ours.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// Reads errno at the moment of the call, so it has to come before any other call that could change
// it.
std::string errnoText() { return std::strerror(errno); }

// Reads the whole file; false with `why` set when it cannot. A missing file
// sets `missing` instead, one past the size bound `tooLarge`.
bool readFile(const std::string& path, std::string& out, bool& missing, bool& tooLarge, std::string& why) {
  missing = tooLarge = false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    missing = errno == ENOENT;
    why = errnoText();
    return false;
  }
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    // A signal interrupted the call before any data came; this is no fault, so the read is
    // repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = errnoText();
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
    // Checked per chunk, so a huge file costs at most one 4096-byte buffer past the bound in
    // memory.
    if (out.size() > kMaxFileBytes) {
      tooLarge = true;
      why = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
      ::close(fd);
      return false;
    }
  }
  ::close(fd);
  return true;
}

// write() may take fewer bytes than asked, so this goes on from where it stopped: of 500 bytes, a
// first write of 300 leaves 200 starting at offset 300.
bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The file a path names, symbolic links followed (a dangling link names the
// file it would make); the path itself when the links go round in a loop.
std::string linkTarget(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path p = path;
  std::error_code ec;
  // The bound ends a loop of links, which would otherwise never reach a plain file.
  for (int hop = 0; hop < 40; ++hop) {
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p.string();
    fs::path to = fs::read_symlink(p, ec);
    if (ec) return p.string();
    // A relative target counts from the link's own folder: "a/x.json" linking to "../b/y.json"
    // becomes "a/../b/y.json".
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return path;
}

// "a/b/x.json" gives "a/b", "/x.json" gives "/", and a bare "x.json" gives ".".
std::string folderOf(const std::string& file) {
  auto slash = file.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
}

// Syncing a file does not cover its folder entry; a rename is sure to outlast a power cut once the
// folder itself is synced.
bool syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// UTC, so the stamp does not depend on the machine's time zone, and without colons or slashes that
// could trouble a file name.
std::string timeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// The name becomes part of a path: a slash would lead into another folder, and a zero byte would
// cut the path short in the system calls.
bool legalName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

FileStore::FileStore(std::string folder) : folder_(std::move(folder)) {
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();  // SDL's preference path ends in one
  if (folder_.empty()) folder_ = ".";
}

// Forgets the previous store first, unsaved values included. After an unusable name path_ stays
// empty, so get() and set() still work in memory while flush() returns false.
void FileStore::open(const std::string& name) {
  values_ = nlohmann::json::object();
  unread_ = false;
  path_.clear();
  if (!legalName(name)) {
    rt::log("store: \"" + name + "\" is not a usable store name; nothing will be kept");
    return;
  }
  path_ = folder_ + "/" + name + ".json";

  std::string why;
  switch (read(values_, why)) {
    case Found::Values:
    case Found::Missing:  // a fresh install
      return;
    case Found::Garbled:
      keepAside(why);
      return;
    case Found::Unreadable:
      // Moving it aside here would lose good progress to a passing fault.
      unread_ = true;
      rt::log("store: " + path_ + " cannot be read (" + why +
              "); left as it is, this run keeps its own values and tries it again at each write");
      return;
  }
}

// Assigns values only when it returns Found::Values, so callers keep what they had in the other
// cases. A file past the size bound counts as garbled, not unreadable, since trying again would
// not help.
FileStore::Found FileStore::read(nlohmann::json& values, std::string& why) const {
  std::string text;
  bool missing = false, tooLarge = false;
  if (!readFile(path_, text, missing, tooLarge, why)) return missing ? Found::Missing : tooLarge ? Found::Garbled : Found::Unreadable;
  // With exceptions off, a parse error comes back as a discarded value; an empty file ends up
  // there too.
  auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    why = text.empty() ? "is empty" : "is not valid JSON";
    return Found::Garbled;
  }
  if (!doc.is_object()) {
    why = "does not hold an object of key -> number";
    return Found::Garbled;
  }
  values = std::move(doc);
  return Found::Values;
}

bool FileStore::readAgain() {
  nlohmann::json onDisk;
  std::string why;
  switch (read(onDisk, why)) {
    case Found::Values:
      // This run's values win: {a:1, b:2} on disk and {b:5} in memory give {a:1, b:5}.
      for (auto& [key, value] : values_.items()) onDisk[key] = value;
      values_ = std::move(onDisk);
      rt::log("store: " + path_ + " can be read again; its values taken, this run's put on top");
      break;
    case Found::Missing:
      rt::log("store: " + path_ + " is gone; this run's values are written");
      break;
    case Found::Garbled:
      // Only the file moves; values_ stays as this run set it and is what flush() then writes.
      keepAside(why);
      break;
    case Found::Unreadable:
      rt::log("store: " + path_ + " still cannot be read (" + why + "); nothing written over it");
      return false;
  }
  unread_ = false;
  return true;
}

void FileStore::keepAside(const std::string& why) {
  const std::string file = linkTarget(path_);  // a link keeps pointing where the new file will be
  std::string aside = file + ".bad-" + timeStamp();
  std::error_code ec;
  // rename() would silently replace an earlier file of the same name, so a taken name gets "-2",
  // then "-3". symlink_status also counts a dangling link as taken.
  for (int n = 2; std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found; ++n)
    aside = file + ".bad-" + timeStamp() + "-" + std::to_string(n);
  if (::rename(file.c_str(), aside.c_str()) == 0)
    rt::log("store: " + path_ + " " + why + "; kept aside as " + aside + ", starting empty");
  else
    rt::log("store: " + path_ + " " + why + "; could not keep it aside (" + errnoText() + "), starting empty");
}

std::optional<double> FileStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_number()) return std::nullopt;
  return it->get<double>();
}

void FileStore::set(const std::string& key, double value) {
  if (!std::isfinite(value)) {
    // JSON has no form for it; writing it would make the file unreadable.
    rt::log("store: " + key + " not set: " + std::to_string(value) + " is not a finite number");
    return;
  }
  // Whole numbers are written as such ("75", not "75.0").
  if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
    values_[key] = static_cast<int64_t>(value);
  else
    values_[key] = value;
}

bool FileStore::flush() {
  if (path_.empty()) {
    rt::log("store: flush without an opened store");
    return false;
  }
  // Has to come before the folder and the temporary file are touched: while the old file cannot be
  // read, nothing may replace it.
  if (unread_ && !readAgain()) return false;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    rt::log("store: folder " + folder_ + " cannot be made: " + ec.message());
    return false;
  }
  // The replace handler swaps invalid UTF-8 in a key or string for a substitute character, where
  // the default would throw.
  const std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // Renaming over a link would replace the link with a file and leave its
  // target behind with the old progress.
  const std::string file = linkTarget(path_);
  // Beside the target, because rename() works only within one file system.
  const std::string tmp = file + ".tmp";

  // O_TRUNC clears what an interrupted run may have left under this name.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    rt::log("store: " + tmp + " cannot be written: " + errnoText());
    return false;
  }
  // Synced before the rename; otherwise a power cut could leave the new name pointing at data that
  // never reached the disk.
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  // Saved here because the close() below may change errno.
  const std::string writeError = errnoText();
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    rt::log("store: writing " + tmp + " failed: " + (written ? errnoText() : writeError) + "; old progress kept");
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    rt::log("store: " + tmp + " cannot replace " + file + ": " + errnoText() + "; old progress kept");
    ::unlink(tmp.c_str());
    return false;
  }
  // The new file is already in place by now; false tells the caller that it may not survive a
  // power cut.
  if (!syncFolder(folderOf(file))) {
    rt::log("store: folder " + folderOf(file) + " cannot be synced: " + errnoText() + "; the new progress may not last");
    return false;
  }
  return true;
}

}  // namespace rt::platform
