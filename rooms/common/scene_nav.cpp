#include "rooms/common/scene_nav.h"

namespace rooms {

SceneNav::SceneNav(rt::Clip& room, RowA row) : room_(room), row_(std::move(row)) {}
void SceneNav::showScene(const std::string&) {}
rt::Handler SceneNav::link(const std::string&) { return {}; }
void SceneNav::hotspot(const rt::Event&) {}
void SceneNav::back(const rt::Event&) {}
void SceneNav::backNow() {}
std::string SceneNav::popBackLabel() { return {}; }
void SceneNav::announce(const std::string&) {}
void SceneNav::startRoutine() {}
void SceneNav::blocker(bool) {}
void SceneNav::runEnd() {}
void SceneNav::shellEndCalls() {}
void SceneNav::endChain() {}
void SceneNav::endChainMiddle() {}
void SceneNav::endChainFinish() {}
void SceneNav::applySteps(const std::vector<Step>&) {}

}  // namespace rooms
