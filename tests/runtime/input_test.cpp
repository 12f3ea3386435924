// Pointer input: which object takes a press, bubbling, wiring by name, click,
// over/out, dragging, and dispatch while the display list changes under it.
#include <gtest/gtest.h>

#include "tests/runtime/fixture.h"

using fixture::World;
using rt::EventType;

namespace {

// panel at (100, 100): btn at (10, 10) size 40, a cover shape over btn's
// top-left quarter, and a deep button inside a scaled group.
const char* kPanelLayout = R"({"classes": {
  "Btn":   {"bounds": [0, 0, 40, 40]},
  "Panel": {"bounds": [0, 0, 200, 200], "children": [
    {"name": "btn",   "class": "Btn", "x": 10, "y": 10},
    {"name": "cover", "x": 10, "y": 10, "bounds": [0, 0, 20, 20]},
    {"name": "group", "class": "Group", "x": 100, "y": 100, "scaleX": 2, "scaleY": 2}
  ]},
  "Group": {"children": [{"name": "deep", "class": "Btn"}]}
}})";

// On the stage btn covers 110 to 150 on both axes, cover 110 to 130, and deep, doubled by its
// group, 200 to 280. So (115, 115) lies on both cover and btn, (145, 145) on btn alone, and (205,
// 205) on deep with the panel under it.
struct PanelWorld : World {
  std::shared_ptr<rt::Clip> panel;
  std::vector<std::string> heard;
  PanelWorld() : World(kPanelLayout) {
    panel = place("Panel", "panel");
    panel->x = 100;
    panel->y = 100;
  }
  std::shared_ptr<rt::DisplayObject> btn() { return panel->child("btn"); }
  std::shared_ptr<rt::DisplayObject> cover() { return panel->child("cover"); }
  // Logs "event currentTarget<-target" for every event of `type` on `o`.
  void listen(const std::shared_ptr<rt::DisplayObject>& o, EventType type, const std::string& tag) {
    // The handler captures this world, so it must not run after the world is gone. Its fixed name
    // "log" allows one logger per object and event type, since a name wired twice runs once.
    o->on(type, "log", [this, tag](const rt::Event& e) {
      heard.push_back(tag + " " + e.currentTarget->name + "<-" + e.target->name);
    });
  }
};

}  // namespace

// Only visible and mouseEnabled decide whether the cover is passed over; alpha plays no part. The
// second point lies on btn outside the cover, so it must give btn in all four cases.
TEST(HitTest, ACoverTakesThePressMeantForWhatIsUnderIt) {
  struct Case {
    const char* what;
    bool visible;
    double alpha;
    bool input;
    const char* takes;
  };
  const Case cases[] = {
      {"shown cover", true, 1, true, "cover"},
      {"alpha 0 still takes input", true, 0, true, "cover"},
      {"hidden cover does not", false, 1, true, "btn"},
      {"a cover that takes no input lets it through", true, 1, false, "btn"},
  };
  for (auto& c : cases) {
    PanelWorld w;
    auto cover = w.cover();
    cover->visible = c.visible;
    cover->alpha = c.alpha;
    cover->mouseEnabled = c.input;
    EXPECT_EQ(w.stage().hitTarget({115, 115})->name, c.takes) << c.what;
    EXPECT_EQ(w.stage().hitTarget({145, 145})->name, "btn") << c.what << ": outside the cover";
  }
}

// Hiding works from the parent down: deep stays visible itself but drops out with its group, then
// the panel drops out with all it holds. With nothing left under the point, hitTarget returns the
// stage and not null.
TEST(HitTest, ChildrenOfHiddenParentsTakeNoInputAndEmptyPlacesHitTheStage) {
  PanelWorld w;
  EXPECT_EQ(w.stage().hitTarget({205, 205})->name, "deep");
  w.panel->clip("group")->visible = false;
  EXPECT_EQ(w.stage().hitTarget({205, 205})->name, "panel") << "the panel's own area is under it";
  w.panel->visible = false;
  EXPECT_EQ(w.stage().hitTarget({205, 205}).get(), &w.stage());
}

// The layout gives group no bounds of its own, so the point counts as the group's only because
// deep covers it. With mouseChildren off the hit is handed up to group instead of falling through
// to the panel.
TEST(HitTest, AClipWhoseChildrenTakeNoInputTakesTheirPresses) {
  PanelWorld w;
  auto group = w.panel->clip("group");
  group->mouseChildren = false;
  EXPECT_EQ(w.stage().hitTarget({205, 205}), group);
}

// The target stays deep all the way up while currentTarget changes at each step. The stage has an
// empty name, hence nothing before the arrow in the last line.
TEST(Dispatch, BubblesFromTheObjectHitToTheStageChildFirst) {
  PanelWorld w;
  auto deep = w.panel->find("group.deep");
  w.listen(deep, EventType::Press, "press");
  w.listen(w.panel->child("group"), EventType::Press, "press");
  w.listen(w.panel, EventType::Press, "press");
  w.listen(w.runtime.stage, EventType::Press, "press");
  w.stage().pointerDown(205, 205);
  EXPECT_EQ(w.heard, std::vector<std::string>({"press deep<-deep", "press group<-deep", "press panel<-deep",
                                               "press <-deep"}));
}

// The first two events reach the stage by bubbling from the cover. At (900, 600) no child is hit,
// so the stage is both target and currentTarget and both names are empty.
TEST(Dispatch, StageListenersHearThePointerOverABlocker) {
  PanelWorld w;
  w.listen(w.runtime.stage, EventType::Move, "move");
  w.listen(w.runtime.stage, EventType::Release, "up");
  w.stage().pointerMove(115, 115);
  w.stage().pointerUp(115, 115);
  w.stage().pointerMove(900, 600);
  EXPECT_EQ(w.heard, std::vector<std::string>({"move <-cover", "up <-cover", "move <-"}));
}

// A handler is identified by its event type and name together. That is why "first" on Press and
// "first" on Click live side by side, and why off for one leaves the other. Taking off a name that
// was never wired does nothing.
TEST(Wiring, SameNameTwiceRunsOnceOthersInOrderRemovalByName) {
  PanelWorld w;
  auto btn = w.btn();
  std::vector<std::string> ran;
  for (int i = 0; i < 3; ++i) btn->on(EventType::Press, "first", [&](const rt::Event&) { ran.push_back("first"); });
  btn->on(EventType::Press, "second", [&](const rt::Event&) { ran.push_back("second"); });
  btn->on(EventType::Click, "first", [&](const rt::Event&) { ran.push_back("click"); });
  w.stage().pointerDown(145, 145);
  EXPECT_EQ(ran, std::vector<std::string>({"first", "second"}));

  ran.clear();
  btn->off(EventType::Press, "first");
  btn->off(EventType::Press, "never wired");
  w.stage().pointerDown(145, 145);
  w.stage().pointerUp(145, 145);
  EXPECT_EQ(ran, std::vector<std::string>({"second", "click"})) << "the click under the same name stays";
}

// The release may land on another point of the same object: (145, 145) and (140, 140) are both on
// btn clear of the cover. The point (250, 250) lies on deep, so those cases begin or end on a
// different object.
TEST(Dispatch, AClickIsDownAndUpOnTheSameObjectStillPlaced) {
  struct Case {
    const char* what;
    rt::Point down, up;
    bool removeBetween;
    bool clicked;
  };
  const Case cases[] = {
      {"down and up on the button", {145, 145}, {140, 140}, false, true},
      {"up elsewhere", {145, 145}, {250, 250}, false, false},
      {"down elsewhere, up on the button", {250, 250}, {145, 145}, false, false},
      {"button removed between", {145, 145}, {145, 145}, true, false},
  };
  for (auto& c : cases) {
    PanelWorld w;
    auto btn = w.btn();
    int clicks = 0;
    btn->on(EventType::Click, "c", [&](const rt::Event&) { ++clicks; });
    w.stage().pointerDown(c.down.x, c.down.y);
    // The local btn still holds the button, so the missing click comes from its no longer being
    // placed, not from its having been destroyed.
    if (c.removeBetween) w.panel->removeChild(btn);
    w.stage().pointerUp(c.up.x, c.up.y);
    EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.what;
  }
}

TEST(Dispatch, OverAndOutFollowThePointer) {
  PanelWorld w;
  w.listen(w.btn(), EventType::Over, "over");
  w.listen(w.btn(), EventType::Out, "out");
  w.stage().pointerMove(145, 145);
  w.stage().pointerMove(146, 146);  // still on it: nothing new
  w.stage().pointerMove(115, 115);  // onto the cover, which sits inside the panel, not the button
  w.stage().pointerMove(145, 145);
  EXPECT_EQ(w.heard, std::vector<std::string>({"over btn<-btn", "out btn<-btn", "over btn<-btn"}));
}

// No move comes before the press, so pointerDown itself sends the Over. The target has to be
// looked up again after that, or the press would go to the cover that has just been hidden.
TEST(Dispatch, APressGoesToWhatLiesThereAfterTheOverHandlersRan) {
  PanelWorld w;
  auto cover = w.cover();
  // The handler keeps a raw pointer: a shared one stored inside the cover's own handler would keep
  // the cover alive for good.
  cover->on(EventType::Over, "hide", [c = cover.get()](const rt::Event&) { c->visible = false; });
  w.listen(w.btn(), EventType::Press, "press");
  w.stage().pointerDown(115, 115);  // lands on the cover, which hides itself on over
  EXPECT_EQ(w.heard, std::vector<std::string>({"press btn<-btn"}));
}

TEST(Dispatch, SurvivesAHandlerThatRemovesItsOwnControl) {
  PanelWorld w;
  std::vector<std::string> ran;
  auto btn = w.btn();
  btn->on(EventType::Press, "leave", [&](const rt::Event& e) {
    ran.push_back("leave");
    // As a room moving to another scene: the panel and its button go, and
    // nothing else in the test holds them.
    w.stage().removeChild(w.panel);
    // This drops the test's last shared pointer to the panel. The remaining handlers still run on
    // btn and then on the panel, so dispatch itself must hold the objects on its path until it
    // ends.
    w.panel.reset();
    EXPECT_FALSE(e.currentTarget->onStage());
  });
  btn->on(EventType::Press, "after", [&](const rt::Event& e) { ran.push_back("after " + e.currentTarget->name); });
  w.panel->on(EventType::Press, "bubbled", [&](const rt::Event&) { ran.push_back("panel"); });
  std::weak_ptr<rt::DisplayObject> weakBtn = btn;
  btn.reset();
  w.stage().pointerDown(145, 145);
  w.stage().pointerUp(145, 145);
  EXPECT_EQ(ran, std::vector<std::string>({"leave", "after btn", "panel"}));
  EXPECT_TRUE(weakBtn.expired()) << "once dispatch is done nothing keeps the removed button";
}

// The stage point has to be taken back through every parent to get deep's x and y. For (300, 250)
// the panel gives (400, 150), subtracting the group's place gives (300, 50), undoing the quarter
// turn gives (50, -300), and halving gives (25, -150).
TEST(Drag, LocksTheRegistrationPointThroughNestedTransforms) {
  PanelWorld w;
  auto group = w.panel->clip("group");
  group->setRotation(90);
  w.panel->scaleX = 0.5;
  auto deep = group->child("deep");
  w.stage().pointerMove(300, 250);
  w.stage().startDrag(deep);
  for (rt::Point p : {rt::Point{300, 250}, rt::Point{12.5, 640}, rt::Point{777, 3}}) {
    w.stage().pointerMove(p.x, p.y);
    auto at = deep->localToGlobal({0, 0});
    EXPECT_NEAR(at.x, p.x, 1e-9);
    EXPECT_NEAR(at.y, p.y, 1e-9);
  }
  w.stage().stopDrag();
  w.stage().pointerMove(10, 10);
  EXPECT_NEAR(deep->localToGlobal({0, 0}).x, 777, 1e-9) << "released: it stays where it was let go";
}
