// The level-select page with its carousel, the score page and the final page.
//
// The carousel strip `coml.comlevel` stands at x = -1000 * cc; step c shows
// levels 19 - 2c and 18 - 2c, so `nextlevel` (one step down) leads to higher
// levels and the home step 4 shows levels 11 and 10.
#include "runtime/log.h"
#include "runtime/names.h"
#include "runtime/runtime.h"
#include "shell/main.h"
#include "shell/wiring.h"

namespace shell {

namespace {
// Step c puts the strip at -1000 * c, so the home step is at -4000 and the last one at -9000.
constexpr double kStepWidth = 1000;
constexpr int kHomeStep = 4;
constexpr int kLastStep = 9;
constexpr double kSlideSeconds = 1;

void setVisible(const std::shared_ptr<rt::DisplayObject>& o, bool shown) {
  if (o) o->visible = shown;
}
}  // namespace

std::shared_ptr<rt::Clip> Main::carouselStrip() const { return part("coml.comlevel"); }

// Sets the page up from cc, aa and lev, which are kept in the main clip between visits. The arrow
// pointing past an end of the strip is hidden, the strip is put back in place, and then the arrows
// and level buttons are armed.
void Main::levelPage() {
  stop();
  showStopPanel(false);
  arm(part("more_btn"), rt::EventType::Click, "decorefun", [this] { decorefun(); });
  auto strip = carouselStrip();
  if (cc == 0)
    setVisible(part("nextlevel"), false);
  else if (cc == kLastStep)
    setVisible(part("prevlevel"), false);
  // stepCarousel stores the target of its slide in aa, not the position on the way, so a page left
  // in mid-slide comes back with the strip at a full step.
  if (strip) strip->x = aa;
  if (cc == kHomeStep && strip) strip->x = -kHomeStep * kStepWidth;
  // Level 10 brings back the home step whatever cc was. Both arrows are shown again because the
  // checks above may have hidden one for the old step.
  if (lev == 10) {
    cc = kHomeStep;
    setVisible(part("nextlevel"), true);
    setVisible(part("prevlevel"), true);
    if (strip) strip->x = -kHomeStep * kStepWidth;
  }
  bigf();
  armLevelButtons();
}

// Opens buttons 1 to selectCnt, capped at kLevels: with selectCnt at 3, levl1 to levl3 go to frame
// 2 and take presses. A button the page lacks is skipped.
void Main::armLevelButtons() {
  for (int s = 1; s <= selectCnt && s <= kLevels; ++s) {
    auto button = part("coml.comlevel.levl" + std::to_string(s));
    if (!button) continue;
    button->gotoAndStop(2);
    button->buttonMode = true;
    button->on(rt::EventType::Press, "levelSelected",
               [this](const rt::Event& e) { levelSelected(*e.currentTarget); });
  }
}

// Arms both arrows and takes down the stop panel. It serves the page's entry and also the end of a
// slide, where it undoes what stepCarousel did at the start.
void Main::bigf() {
  arm(part("nextlevel"), rt::EventType::Press, "nextfunction", [this] { nextfunction(); });
  arm(part("prevlevel"), rt::EventType::Press, "prevlevelfun", [this] { prevlevelfun(); });
  showStopPanel(false);
}

// One carousel step: `delta` -1 down (towards higher levels), +1 up.
void Main::stepCarousel(int delta) {
  // Both arrows are disarmed first, so a second press cannot start another step while the strip is
  // moving.
  disarm(part("nextlevel"), rt::EventType::Press, "nextfunction");
  disarm(part("prevlevel"), rt::EventType::Press, "prevlevelfun");
  const bool inRange = delta < 0 ? (cc > 0 && cc <= 10) : (cc >= 0 && cc <= 10);
  auto strip = carouselStrip();
  if (inRange && strip) {
    cc += delta;
    // From the home step with delta -1, cc becomes 3 and the target is -4000 + 1000 = -3000, which
    // shows levels 13 and 12.
    aa = strip->x - delta * kStepWidth;
    showStopPanel(true);
    std::weak_ptr<rt::Clip> slid = strip;
    rt::tweenTo(strip, kSlideSeconds, {.x = aa}, guarded([slid](Main& m) {
                  // A slide that ends after its page was left arms nothing.
                  if (auto s = slid.lock(); s && s->onStage()) m.bigf();
                }));
  }
  // The arrow just used is hidden once its end is reached, otherwise the opposite one is shown:
  // going from step 1 to 0 hides nextlevel, going from 9 to 8 brings prevlevel back.
  if (delta < 0) {
    if (cc == 0)
      setVisible(part("nextlevel"), false);
    else
      setVisible(part("prevlevel"), true);
  } else {
    if (cc == kLastStep)
      setVisible(part("prevlevel"), false);
    else
      setVisible(part("nextlevel"), true);
  }
}

void Main::nextfunction() { stepCarousel(-1); }

void Main::prevlevelfun() { stepCarousel(+1); }

void Main::levelSelected(const rt::DisplayObject& button) {
  auto n = rt::numberAfter("levl", button.name);
  if (!n) {
    rt::log("levelSelected: no level number in \"" + button.name + "\"");
    return;
  }
  // Set before the jump, so that the page is entered with the new level; "levl7" gives 7.
  lev = *n;
  gotoAndStop("addlevel");
}

void Main::scorePage() {
  stop();
  videoAdFun();
  arm(part("nextbtnn"), rt::EventType::Press, "nextfunc", [this] { nextfunc(); });
  // The isLevel test guards the index into clocks; a lev outside the levels shows 0.
  if (auto t = text("levelscore_txt"))
    t->text = std::to_string(isLevel(lev) ? clocks[static_cast<std::size_t>(lev)].gameScore : 0);
  arm(part("Rate_mc"), rt::EventType::Click, "ratefun2", [this] { ratefun2(); });
  arm(part("more_btn"), rt::EventType::Click, "decorefun", [this] { decorefun(); });
}

void Main::nextfunc() { gotoAndStop("levelpage"); }

void Main::escapePage() {
  stop();
  videoAdFun();
  // Keep this ahead of the reads of overallTime and overallScore below, which fill the two text
  // fields.
  totalScrCalculation();
  const TimeText total = timeText(overallTime);
  mint = total.min;
  sec = total.sec;
  if (auto t = text("totaltime_mc")) t->text = mint + ":" + sec;
  totalscr_mc = overallScore;
  if (auto t = text("totalscore_mc")) t->text = std::to_string(totalscr_mc);
  arm(part("Again_btn"), rt::EventType::Press, "againfunc", [this] { againfunc(); });
  removeEventFun();
  arm(part("Rate_mc"), rt::EventType::Click, "ratefun2", [this] { ratefun2(); });
  arm(part("more_btn"), rt::EventType::Click, "decorefun", [this] { decorefun(); });
}

void Main::againfunc() {
  final_refresh();
  gotoAndStop("playPage");
}

}  // namespace shell
