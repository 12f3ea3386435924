// Selection, use pairs, one-shot releases and item panels with room 8's row C
// (white glow on item and slot, pairs (5, 1) and (3, 2), `freefun1` on item 1,
// item 1's panel opening from below the screen).
#include <gtest/gtest.h>

#include "fixture.h"
#include "rooms/common/fitting_use.h"

using fixture::World;

namespace {

// Picks up the items from "s1" by pressing them, and goes back to the overview.
std::shared_ptr<fixture::FixRoom> roomHolding(World& w, std::initializer_list<const char*> pickups,
                                              fixture::Tweaks t = {}) {
  auto room = w.start(std::move(t));
  w.press(room->child("hit1"));
  for (const char* p : pickups) w.press(room->child(p));
  w.press(room->child("backbtn"));
  return room;
}

bool lit(const std::shared_ptr<rt::DisplayObject>& o) { return o->glow.has_value(); }

}  // namespace

TEST(ItemUse, SelectAndReselect) {
  World w;
  auto room = roomHolding(w, {"object3", "object5"});
  auto& strip = room->strip;
  w.press(strip.item(3));
  EXPECT_EQ(room->use.selectedId(), 3);
  EXPECT_TRUE(lit(strip.item(3)));
  EXPECT_TRUE(lit(strip.slot(1)));
  w.press(strip.item(3));  // a second press keeps it selected with the same look
  EXPECT_EQ(room->use.selectedId(), 3);
  EXPECT_TRUE(lit(strip.item(3)) && lit(strip.slot(1)));
  w.press(strip.item(5));  // the look moves with the selection
  EXPECT_EQ(room->use.selectedId(), 5);
  EXPECT_FALSE(lit(strip.item(3)) || lit(strip.slot(1)));
  EXPECT_TRUE(lit(strip.item(5)) && lit(strip.slot(2)));
}

TEST(ItemUse, UsePairsRightWrongAndNoItem) {
  struct Case {
    const char* select;  // "" = none
    const char* target;
    bool use1, use2;
    std::vector<int> left;
    int ads;
  };
  const Case cases[] = {
      {"", "hitobj1", false, false, {3, 5}, 0},
      {"obj3", "hitobj1", false, false, {3, 5}, 0},  // a wrong item only clears the selection
      {"obj5", "hitobj1", true, false, {3}, 1},
      {"obj3", "hitobj2", false, true, {5}, 0},
  };
  for (const Case& c : cases) {
    World w;
    auto room = roomHolding(w, {"object3", "object5"});
    w.press(room->child("hit3"));  // "s4"
    if (*c.select) w.press(room->strip.stripClip()->child(c.select));
    w.press(room->child(c.target));
    EXPECT_EQ(room->use1, c.use1) << c.select << " on " << c.target;
    EXPECT_EQ(room->use2, c.use2) << c.select << " on " << c.target;
    EXPECT_EQ(room->strip.packed(), c.left) << c.select << " on " << c.target;
    EXPECT_EQ(room->clip("pink1")->currentFrame(), c.use1 ? 2 : 1);
    EXPECT_EQ(w.shell->ads, c.ads);
    EXPECT_EQ(room->use.selected, nullptr);
    for (int k = 1; k <= 9; ++k) {
      EXPECT_FALSE(lit(room->strip.item(k))) << k;
      EXPECT_FALSE(lit(room->strip.slot(k))) << k;
    }
    // the restore list agrees on the next entry
    w.press(room->child("backbtn"));
    w.press(room->child("hit3"));
    EXPECT_EQ(room->child("hitobj1")->visible, !c.use1);
  }
}

// Room 8's coin pair: item 2 on any of the targets 6 to 9, only while `ggvar` holds.
TEST(ItemUse, PairOverATargetRangeWithItsExtraCondition) {
  struct Case {
    int target;
    bool ggvar, matched;
  };
  const Case cases[] = {{6, true, true}, {9, true, true}, {5, true, false}, {10, true, false}, {7, false, false}};
  for (const Case& c : cases) {
    World w;
    bool ggvar = c.ggvar;
    int coinUses = 0;
    auto room = w.start({.c = [&](rooms::UseRow& row) {
      row.pairs.push_back({2, 6, 9, rooms::flag(ggvar), [&coinUses] { ++coinUses; }});
    }});
    room->strip.store(2);
    room->use.selectItem(2);
    room->use.useOn(c.target);
    EXPECT_EQ(coinUses, c.matched ? 1 : 0) << "target " << c.target << ", ggvar " << c.ggvar;
    EXPECT_EQ(room->use.selected, nullptr) << "target " << c.target;
  }
}

TEST(ItemUse, OneShotReleaseCalledTwiceReleasesOnce) {
  World w;
  auto room = roomHolding(w, {"object1", "object3", "object4"});
  room->use.oneShot(1);  // condition false: nothing
  EXPECT_EQ(room->strip.packed(), (std::vector<int>{1, 3, 4}));
  room->opennumber = true;
  room->use.oneShot(1);
  room->use.oneShot(1);
  EXPECT_EQ(room->strip.packed(), (std::vector<int>{3, 4}));
  EXPECT_TRUE(room->fr1);
  room->use.oneShot(2);  // there is no second one
  EXPECT_TRUE(w.logged("no one-shot release 2"));
}

TEST(ItemUse, PanelOpenAndClose) {
  World w;
  auto room = roomHolding(w, {"object3", "object1"});
  auto panel = room->child("panel1_mc");
  w.press(room->strip.item(1));
  EXPECT_TRUE(room->panelvar1);
  EXPECT_FALSE(room->strip.item(1)->visible);
  EXPECT_TRUE(w.shell->shown("ophide"));
  EXPECT_TRUE(room->child("panel_stop")->visible);
  EXPECT_EQ(room->use.selected, nullptr);  // cleared on opening; the glow stays until the close
  EXPECT_TRUE(lit(room->strip.item(1)));
  EXPECT_DOUBLE_EQ(panel->y, 1304.5);
  w.sched().advanceMs(500);
  EXPECT_DOUBLE_EQ(panel->x, 507.85);
  EXPECT_DOUBLE_EQ(panel->y, 329.5);

  w.press(room->strip.item(3));  // another item only selects while the panel is open
  EXPECT_EQ(room->use.selectedId(), 3);

  room->ph2 = true;  // the clue pressed inside the panel
  w.press(room->find("panel1_mc.close1"));
  EXPECT_FALSE(room->panelvar1);
  EXPECT_FALSE(w.shell->shown("ophide"));
  EXPECT_FALSE(room->child("panel_stop")->visible);
  EXPECT_TRUE(room->strip.item(1)->visible);
  EXPECT_EQ(room->strip.stripClip()->clip("obj1")->currentFrame(), 2);
  EXPECT_FALSE(lit(room->strip.item(1)));
  w.sched().advanceMs(500);
  EXPECT_DOUBLE_EQ(panel->y, -445.5);
  EXPECT_TRUE(panel->visible);  // it stays shown above the screen

  w.press(room->strip.item(1));  // opens again from below
  EXPECT_DOUBLE_EQ(panel->y, 1304.5);
  EXPECT_TRUE(room->panelvar1);
}

// The room's own opening steps (room 7 sets `ck2` when item 17's panel opens)
// run with each opening, not when the item is only selected over an open panel.
TEST(ItemUse, OpeningStepsRunOncePerOpening) {
  World w;
  int openings = 0;
  auto room = roomHolding(w, {"object1"}, {.c = [&openings](rooms::UseRow& c) {
                            c.panels[0].openSteps = [&openings] { ++openings; };
                          }});
  w.press(room->strip.item(1));
  EXPECT_EQ(openings, 1);
  room->use.selectItem(1);  // the panel is open: only selected
  EXPECT_EQ(openings, 1);
  w.press(room->find("panel1_mc.close1"));
  w.sched().advanceMs(500);
  w.press(room->strip.item(1));
  EXPECT_EQ(openings, 2);
}

// Mend: the alpha-only look (rooms 2 to 5) fades only the item picked last,
// also after a panel's opening cleared the selection of a faded item.
TEST(ItemUse, FadedLookFollowsTheLastPickOnly) {
  World w;
  auto room = roomHolding(w, {"object3", "object4", "object1"}, {.c = [](rooms::UseRow& c) {
                            c.itemGlow.reset(), c.slotGlow.reset();
                            c.selAlpha = 0.4;
                            c.prevLook = rooms::PrevLook::AllAlpha1;
                            c.clearLooksOnClose = false;
                          }});
  w.press(room->strip.item(1));  // opens its panel: nothing selected
  w.press(room->strip.item(3));
  w.press(room->find("panel1_mc.close1"));
  EXPECT_EQ(room->use.selected, nullptr);
  w.press(room->strip.item(4));
  EXPECT_DOUBLE_EQ(room->strip.item(4)->alpha, 0.4);
  EXPECT_DOUBLE_EQ(room->strip.item(3)->alpha, 1);
  EXPECT_DOUBLE_EQ(room->strip.item(1)->alpha, 1);
}

// Room 9 keeps the number of the last pressed use target (`str1`), also when
// no item is selected.
TEST(ItemUse, EveryTargetPressKeepsItsNumber) {
  World w;
  int str1 = 0;
  auto room = roomHolding(w, {"object5"}, {.c = [&str1](rooms::UseRow& c) { c.lastTarget = &str1; }});
  w.press(room->child("hit3"));  // "s4"
  w.press(room->child("hitobj2"));
  EXPECT_EQ(str1, 2);
  w.press(room->strip.item(5));
  w.press(room->child("hitobj1"));
  EXPECT_EQ(str1, 1);
  EXPECT_TRUE(room->use1);
}

// Mend: a lock's follow-up releases item 1 while its panel is open; the close
// must not bring back an item that no longer holds a slot.
TEST(ItemUse, PanelCloseAfterTheItemWasReleased) {
  World w;
  auto room = roomHolding(w, {"object1", "object3"});
  w.press(room->strip.item(1));
  room->opennumber = true;
  room->use.oneShot(1);  // the follow-up of the lock, during the panel
  EXPECT_EQ(room->strip.packed(), (std::vector<int>{3}));
  w.sched().advanceMs(500);
  w.press(room->find("panel1_mc.close1"));
  EXPECT_FALSE(room->strip.item(1)->visible);
  EXPECT_EQ(room->strip.packed(), (std::vector<int>{3}));
  EXPECT_TRUE(w.logged("no longer holds a slot"));
}

// Mend: an item never picked up has slot 0; selecting it lights no slot.
TEST(ItemUse, SelectingAnItemWithNoSlotLightsNoSlot) {
  World w;
  auto room = roomHolding(w, {"object3"});
  room->use.selectItem(4);
  EXPECT_TRUE(w.logged("holds no slot"));
  EXPECT_TRUE(lit(room->strip.item(4)));
  EXPECT_FALSE(lit(room->strip.slot(1)));
}

// Rooms 2 and 3: one use handler per fitting. It acts only with its item
// selected, in its scene, once, and while its condition holds; then it releases
// the item and leaves the selection as it is.
TEST(ItemUse, FittingUseActsOnceWithItsItemInItsScene) {
  struct Case {
    const char* name;
    int item;
    const char* scene;
    bool doneBefore, extra, acts;
    bool releases = true;
  };
  const Case cases[] = {
      {"its item in its scene", 3, "s4", false, true, true},
      {"another item", 5, "s4", false, true, false},
      {"another scene", 3, "s1", false, true, false},
      {"done before", 3, "s4", true, true, false},
      {"its condition false", 3, "s4", false, false, false},
      {"kept by its fitting", 3, "s4", false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    auto room = roomHolding(w, {"object3", "object5"});
    w.press(room->child("hit3"));  // "s4"
    w.press(room->strip.item(3));
    room->use1 = c.doneBefore;
    const bool extra = c.extra;
    const bool acted =
        rooms::useOnce(*room, room->use, {c.item, c.scene, &room->use1, [extra] { return extra; }, c.releases});
    EXPECT_EQ(acted, c.acts);
    EXPECT_EQ(room->use1, c.doneBefore || c.acts);
    EXPECT_EQ(room->strip.holds(3), !(c.acts && c.releases));
    EXPECT_EQ(room->use.selectedId(), 3);  // kept: the selection is the room's to clear
  }
}
