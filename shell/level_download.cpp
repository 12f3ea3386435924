// The level start of levels 10 to 19: the module is fetched anew on every
// start, checked against the digest kept for its level, loaded, and added to
// the level container of the start that asked for it. A download that fails,
// bytes that do not match, or a module the loader refuses leave the playing
// page as it is, with `loader_mc` showing, and a log line saying why.
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "shell/main.h"

namespace shell {

namespace {
std::string levelName(int level) { return "level " + std::to_string(level); }
}  // namespace

void Main::startModuleLevel(int level) {
  if (level < kFirstModuleLevel || level > kLevels) {
    rt::log("startFunc: no level " + std::to_string(level));
    return;
  }
  const std::string& url = URLArray[static_cast<std::size_t>(level)];
  auto http = rt::services().http;
  if (!http) {
    rt::log(levelName(level) + ": no HTTP service; not loaded");
    return;
  }
  std::weak_ptr<rt::Clip> container = part("cont_mc");
  std::weak_ptr<Main> self = std::static_pointer_cast<Main>(shared_from_this());
  http->get(url, [self, level, container, url](rt::HttpResult result) {
    auto m = self.lock();
    if (!m) return;
    if (!result.ok) {
      rt::log(levelName(level) + ": download of " + url + " failed (" + result.error + "); not loaded");
      return;
    }
    m->onBytesComplete(level, result.body, container);
  });
}

void Main::onBytesComplete(int level, const rt::Bytes& bytes, std::weak_ptr<rt::Clip> container) {
  auto kept = levelDigest(level);
  auto sha = rt::services().sha256;
  if (!kept || !sha) {
    rt::log(levelName(level) + ": no digest to check the module against; not loaded");
    return;
  }
  if (sha->digest(bytes) != *kept) {
    rt::log(levelName(level) + ": module bytes (" + std::to_string(bytes.size()) +
            ") do not match the kept digest; not loaded");
    return;
  }
  auto loader = rt::services().modules;
  if (!loader) {
    rt::log(levelName(level) + ": no module loader; not loaded");
    return;
  }
  std::string error;
  auto module = loader->load(bytes, &error);
  if (!module) {
    rt::log(levelName(level) + ": module refused (" + error + "); not loaded");
    return;
  }
  module->vars["level"] = level;  // the module names its level in its own log lines
  ldr = module;
  onChildComplete(level, module, std::move(container));
}

void Main::onChildComplete(int level, std::shared_ptr<rt::DisplayObject> module, std::weak_ptr<rt::Clip> container) {
  auto box = container.lock();
  // The page of the start that asked for the module is still the one shown.
  const bool stillPlayed = box && box->onStage();
  if (stillPlayed)
    if (auto loader = part("loader_mc")) loader->visible = false;
  if (box) box->addChild(module);
  if (!stillPlayed) {
    rt::log(levelName(level) + ": module arrived after its playing page was left; its clock stays stopped");
    return;
  }
  startClock(level);
}

}  // namespace shell
