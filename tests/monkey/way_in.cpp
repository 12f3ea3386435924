#include "tests/monkey/way_in.h"

#include "runtime/clip.h"

namespace monkey {

namespace {

// Lines it may take: the carousel's nine steps and every detour, with room to spare.
constexpr int kMostLines = 60;

double shellField(harness::Harness& h, const std::string& name) {
  return h.main()->members().get(name).value_or(0);
}

bool shownOnStage(harness::Harness& h, const std::string& path) {
  auto o = h.find(path);
  if (!o || !o->onStage()) return false;
  for (const rt::DisplayObject* p = o.get(); p; p = p->parent())
    if (!p->visible) return false;
  return true;
}

}  // namespace

bool enterLevel(harness::Harness& h, int n, const RunLine& run) {
  const std::string button = "coml.comlevel.levl" + std::to_string(n);
  for (int lines = 0; lines < kMostLines; ++lines) {
    const std::string page = h.main()->currentLabel();
    const int lev = static_cast<int>(shellField(h, "lev"));
    auto dialog = h.find("gamesClose_mc");
    if (dialog && shownOnStage(h, "gamesClose_mc")) {
      // Shown: its no button; fading: it goes by itself.
      if (dialog->alpha > 0.99) run("press gamesClose_mc.no_btn");
      run("wait 700");
      continue;
    }
    if (page == "addlevel") {
      if (lev == n) return true;
      if (shellField(h, "optionsVar") == 0 && !run("click options")) {
        run("wait 500");  // an end chain hides the button for a while
        continue;
      }
      run("wait 500");  // the panel slides in
      run("click optionsPanel.levelSelectBtn");
    } else if (page == "playPage") {
      if (!run("press play_btn") || h.main()->currentLabel() == "playPage") run("wait 1000");
    } else if (page == "levelpage") {
      const int step = carouselStepOf(n);
      const int cc = static_cast<int>(shellField(h, "cc"));
      if (shownOnStage(h, "stopPanel")) {
        run("wait 1000");  // a slide still runs
      } else if (cc != step) {
        run(cc < step ? "press prevlevel" : "press nextlevel");
        run("wait 1000");
      } else if (run("press " + button)) {
        run("wait 10");  // the room is built 10 ms after its page shows
      } else {
        run("wait 1000");
      }
    } else if (page == "scorepage") {
      if (!run("press nextbtnn")) run("wait 500");
    } else if (page == "escapepage") {
      if (!run("press Again_btn")) run("wait 500");
    } else {
      run("wait 4500");  // the preloader holds for 100 frames and 1 s more
    }
  }
  return h.main()->currentLabel() == "addlevel" && shellField(h, "lev") == n;
}

}  // namespace monkey
