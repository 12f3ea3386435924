// The strip with room 8's row B (30 slots, compaction with the next-button
// rules, F = 6, checkout C = 5, L = 4) on the fixture strip.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fixture.h"

using fixture::World;

namespace {

// Picks up items 1..count through the strip, as pickups would.
void hold(fixture::FixRoom& room, int count) {
  for (int K = 1; K <= count; ++K) room.strip.store(K), room.strip.compact();
}

std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int k = from; k <= to; ++k) v.push_back(k);
  return v;
}

bool nextEnabled(fixture::FixRoom& room) {
  return room.child("next_inv")->alpha == 1 && !room.child("next_hit")->visible;
}
bool prevEnabled(fixture::FixRoom& room) {
  return room.child("prev_inv")->alpha == 1 && !room.child("prev_hit")->visible;
}

// Every item in the strip sits on its slot and the slot names it back.
void expectBound(fixture::FixRoom& room) {
  for (int K : room.strip.packed()) {
    auto it = room.strip.item(K);
    auto sl = room.strip.slot(room.strip.slotOf(K));
    ASSERT_TRUE(sl);
    EXPECT_EQ(it->x, sl->x) << "item " << K;
    EXPECT_EQ(it->y, sl->y) << "item " << K;
    EXPECT_TRUE(room.strip.holds(K));
  }
}

}  // namespace

TEST(InventoryStrip, PickupsFromTheScene) {
  World w;
  auto room = w.start();
  w.press(room->child("hit1"));  // "s1" with its pickups
  for (const char* p : {"object3", "object4", "object5", "object1", "object7"}) w.press(room->child(p));
  EXPECT_EQ(room->strip.packed(), (std::vector<int>{3, 4, 5, 1, 7}));
  EXPECT_TRUE(room->n[3] && room->n[7]);
  EXPECT_FALSE(room->child("object3")->visible);
  EXPECT_FALSE(nextEnabled(*room));  // five items: no second page
  w.press(room->child("object8"));   // the sixth enables the next button
  EXPECT_TRUE(nextEnabled(*room));
  expectBound(*room);
  w.press(room->child("backbtn"));
  w.press(room->child("hit1"));
  EXPECT_FALSE(room->child("object3")->visible);  // taken flags hide them on the next entry
}

// A release at each position of a packed strip: the rest move down in order,
// and the next button follows slot 6, also with rule 2 on slot 5 (rooms 6, 7).
TEST(InventoryStrip, ReleaseAtEachPosition) {
  struct Case {
    int held, released;
    std::vector<int> packed;
    bool next;
    int F = 6;
  };
  const Case cases[] = {
      {6, 1, {2, 3, 4, 5, 6}, false},
      {6, 2, {1, 3, 4, 5, 6}, false},
      {6, 6, {1, 2, 3, 4, 5}, false},
      {7, 1, {2, 3, 4, 5, 6, 7}, true},
      {7, 4, {1, 2, 3, 5, 6, 7}, true},
      {7, 7, {1, 2, 3, 4, 5, 6}, true},
      {3, 2, {1, 3}, false},
      {1, 1, {}, false},
      {12, 6, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}, true},
      {6, 6, {1, 2, 3, 4, 5}, false, 5},
      {6, 1, {2, 3, 4, 5, 6}, false, 5},
      {7, 1, {2, 3, 4, 5, 6, 7}, true, 5},
  };
  for (const Case& c : cases) {
    World w;
    auto room = w.start({.items = 16, .b = [&c](rooms::StripRow& b) { b.ruleSlot = c.F; }});
    hold(*room, c.held);
    room->strip.release(c.released);
    EXPECT_EQ(room->strip.packed(), c.packed) << c.held << " held, item " << c.released << " released, F " << c.F;
    EXPECT_EQ(nextEnabled(*room), c.next) << c.held << " held, item " << c.released << " released, F " << c.F;
    if (!c.next) {
      EXPECT_EQ(room->child("next_inv")->alpha, 0.5);
    }
    EXPECT_FALSE(room->strip.item(c.released)->visible);
    EXPECT_FALSE(room->strip.slotTaken(c.held));
    expectBound(*room);
  }
}

// Forward and back over pages 0 to 2 with 12 items (slots 1..12 taken).
TEST(InventoryStrip, ForwardAndBackOverPagesZeroToTwo) {
  World w;
  auto room = w.start({.items = 16});
  hold(*room, 12);
  auto& s = room->strip;
  const rt::Point home1{s.homeX[1], s.homeY[1]};
  EXPECT_TRUE(nextEnabled(*room));

  w.press(room->child("next_inv"));  // page 1
  EXPECT_EQ(s.page, 1);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_DOUBLE_EQ(s.slot(k)->x, 0.45) << k;
    EXPECT_DOUBLE_EQ(s.slot(k)->y, -428.6) << k;
  }
  EXPECT_DOUBLE_EQ(s.slot(6)->x, home1.x);
  EXPECT_DOUBLE_EQ(s.item(6)->x, home1.x);  // the item moves with its slot
  EXPECT_TRUE(prevEnabled(*room));
  EXPECT_TRUE(nextEnabled(*room));  // slot 11 holds an item

  w.press(room->child("next_inv"));  // page 2
  EXPECT_EQ(s.page, 2);
  EXPECT_DOUBLE_EQ(s.slot(11)->x, home1.x);
  EXPECT_FALSE(nextEnabled(*room));  // slot 16 empty
  EXPECT_EQ(room->child("next_inv")->alpha, 0.58);

  w.press(room->child("prev_inv"));  // back to page 1
  EXPECT_EQ(s.page, 1);
  EXPECT_DOUBLE_EQ(s.slot(6)->x, home1.x);
  EXPECT_TRUE(prevEnabled(*room));
  EXPECT_TRUE(nextEnabled(*room));

  w.press(room->child("prev_inv"));  // page 0
  EXPECT_EQ(s.page, 0);
  for (int k = 1; k <= 30; ++k) EXPECT_DOUBLE_EQ(s.slot(k)->x, s.homeX[k]) << k;
  EXPECT_FALSE(prevEnabled(*room));
  EXPECT_EQ(room->child("prev_inv")->alpha, 0.5);
  EXPECT_TRUE(nextEnabled(*room));
  expectBound(*room);
}

// The checkout's flags do not depend on the page, so running it before or after
// the raise gives the same looks; at the limit only room 7's row runs it.
TEST(InventoryStrip, CheckoutBeforeOrAfterThePageRaise) {
  struct Case {
    rooms::Checkout when;
    bool atLimit;
    int limit, held, presses;
    int page;
    bool next;
    double nextAlpha;
  };
  const Case cases[] = {
      {rooms::Checkout::AfterRaise, false, 4, 12, 1, 1, true, 1},
      {rooms::Checkout::BeforeRaise, false, 5, 12, 1, 1, true, 1},
      {rooms::Checkout::AfterRaise, false, 4, 7, 1, 1, false, 0.5},
      {rooms::Checkout::BeforeRaise, false, 5, 7, 1, 1, false, 0.5},
      {rooms::Checkout::BeforeRaise, false, 5, 16, 3, 3, false, 0.58},  // page 3 never enables next
      // at the limit a press with the at-limit checkout leaves the last rule's look
      {rooms::Checkout::BeforeRaise, true, 1, 12, 2, 1, true, 1},
      {rooms::Checkout::BeforeRaise, false, 1, 12, 2, 1, true, 1},
  };
  for (const Case& c : cases) {
    World w;
    auto room = w.start({.items = 16, .b = [&c](rooms::StripRow& b) {
                           b.pager->checkout = c.when;
                           b.pager->checkoutAtLimit = c.atLimit;
                           b.pager->lastPage = c.limit;
                         }});
    hold(*room, c.held);
    for (int i = 0; i < c.presses; ++i) room->strip.forward();
    EXPECT_EQ(room->strip.page, c.page);
    EXPECT_EQ(nextEnabled(*room), c.next) << c.held << " held, " << c.presses << " presses";
    EXPECT_DOUBLE_EQ(room->child("next_inv")->alpha, c.nextAlpha);
    EXPECT_EQ(room->strip.pageFilled[1], c.held >= 6);
    EXPECT_EQ(room->strip.pageFilled[2], c.held >= 11);
  }
}

// Room 7 also runs the checkout at the limit: a flag that the page's rules do
// not follow (slot 16 on page 1) is brought up to date only then.
TEST(InventoryStrip, CheckoutAtTheLimit) {
  for (bool atLimit : {false, true}) {
    World w;
    auto room = w.start({.items = 16, .b = [atLimit](rooms::StripRow& b) {
                           b.pager->checkout = rooms::Checkout::BeforeRaise;
                           b.pager->lastPage = 1;
                           b.pager->checkoutAtLimit = atLimit;
                         }});
    hold(*room, 16);
    room->strip.forward();
    EXPECT_TRUE(room->strip.pageFilled[3]);
    room->strip.release(16);
    EXPECT_TRUE(room->strip.pageFilled[3]) << "page 1's rules do not look at slot 16";
    room->strip.forward();
    EXPECT_EQ(room->strip.page, 1);
    EXPECT_EQ(room->strip.pageFilled[3], !atLimit) << atLimit;
  }
}

// An item picked up while page 1 shows is at once in its slot's place there.
TEST(InventoryStrip, PickupWhilePaged) {
  World w;
  auto room = w.start({.items = 16});
  hold(*room, 6);
  room->strip.forward();
  room->strip.store(7);
  EXPECT_EQ(room->strip.slotOf(7), 7);
  EXPECT_DOUBLE_EQ(room->strip.item(7)->x, room->strip.homeX[2]);
  // a release on page 1 that empties slot 6 leaves page 1 showing no item
  room->strip.release(1);
  room->strip.release(2);
  EXPECT_EQ(room->strip.packed(), (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_DOUBLE_EQ(room->strip.item(7)->x, 0.45);  // now in slot 5, parked
  EXPECT_TRUE(prevEnabled(*room));
  // a pickup then lands in slot 6, on the page shown
  room->strip.store(8);
  EXPECT_EQ(room->strip.slotOf(8), 6);
  EXPECT_DOUBLE_EQ(room->strip.item(8)->x, room->strip.homeX[1]);
}

// Mend: a full strip gives S + 1; the item is not bound to a slot that does
// not exist, and the strip is unchanged.
TEST(InventoryStrip, FullStripPlacesNothing) {
  World w;
  auto room = w.start({.items = 16, .b = [](rooms::StripRow& b) { b.slots = b.range = b.passes = 5; }});
  hold(*room, 5);
  EXPECT_EQ(room->strip.getfreespace(), 6);
  EXPECT_FALSE(room->strip.store(6));
  EXPECT_TRUE(w.logged("strip full"));
  EXPECT_EQ(room->strip.slotOf(6), 0);
  EXPECT_EQ(room->strip.packed(), range(1, 5));
  EXPECT_DOUBLE_EQ(room->strip.item(6)->x, -900);
}

// Mend: a pickup between the overview's entry and its delayed start (rooms 2, 3,
// 6, 7) keeps its slot when the start records the homes; the next pickup takes
// the slot after it, not the same place.
TEST(InventoryStrip, APickupBeforeADelayedStartKeepsItsSlot) {
  World w;
  auto room = w.start({.a = [](rooms::SceneRow& a) { a.startDelayMs = 10; }});
  w.press(room->child("hit1"));
  w.press(room->child("object3"));
  ASSERT_EQ(room->onceCalls, 0);
  w.sched().advanceMs(10);
  ASSERT_EQ(room->onceCalls, 1);
  EXPECT_EQ(room->strip.packed(), (std::vector<int>{3}));
  w.press(room->child("object4"));
  EXPECT_EQ(room->strip.packed(), (std::vector<int>{3, 4}));
  expectBound(*room);
  EXPECT_NE(std::pair(room->strip.item(3)->x, room->strip.item(3)->y),
            std::pair(room->strip.item(4)->x, room->strip.item(4)->y));
}

// Mend: an item never picked up has slot 0; releasing it only hides it.
TEST(InventoryStrip, ReleaseOfAnItemWithNoSlotOnlyHidesIt) {
  World w;
  auto room = w.start();
  hold(*room, 3);
  room->strip.release(7);
  room->strip.release(7);
  EXPECT_FALSE(room->strip.item(7)->visible);
  EXPECT_TRUE(w.logged("holds no slot"));
  EXPECT_EQ(room->strip.packed(), range(1, 3));
  // kept: a later pickup takes a slot with the hidden item
  room->strip.store(7);
  EXPECT_EQ(room->strip.packed(), (std::vector<int>{1, 2, 3, 7}));
  EXPECT_FALSE(room->strip.item(7)->visible);
}

// Mend: an item released a second time (a fitting without a once-guard while
// the spent item stays selected) still names its old slot, which compaction has
// given to the next item; that item must keep its slot.
TEST(InventoryStrip, SecondReleaseLeavesTheSlotsNewItemAlone) {
  World w;
  auto room = w.start();
  hold(*room, 4);
  room->strip.release(2);
  room->strip.release(2);
  EXPECT_EQ(room->strip.packed(), (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(room->strip.item(3)->visible);
  expectBound(*room);
}

TEST(InventoryStrip, StorageGuardKeepsOneCoinItem) {
  World w;
  int ggcout = 0;
  auto room = w.start({.b = [&ggcout](rooms::StripRow& b) { b.storageGuard = rooms::StorageGuard{2, &ggcout, 1}; }});
  for (int coin = 0; coin < 4; ++coin) {
    ++ggcout;
    room->strip.store(2);
    room->strip.compact();
  }
  EXPECT_EQ(room->strip.packed(), (std::vector<int>{2}));
}

// Room 5's two fixed pages: the family pager with L = 1, its own parking spot,
// ten slots moved, no checkout and no looks; forward twice equals once.
TEST(InventoryStrip, TwoFixedPages) {
  World w;
  auto room = w.start({.items = 16, .b = [](rooms::StripRow& b) {
                         b.slots = b.range = b.passes = 10;
                         b.rules = rooms::PassRules::Own;
                         b.checkoutSlot.reset();
                         b.pager = rooms::PagerRow{.lastPage = 1,
                                                   .checkout = rooms::Checkout::None,
                                                   .forwardSlots = 10,
                                                   .backFrom = 10,
                                                   .parking = {-0.45, -706},
                                                   .looks = rooms::PagerLooks::None};
                       }});
  hold(*room, 7);
  auto& s = room->strip;
  const double nextAlpha = room->child("next_inv")->alpha;
  for (int press = 1; press <= 2; ++press) {
    s.forward();
    EXPECT_EQ(s.page, 1);
    for (int k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(s.slot(k)->y, -706) << k;
    for (int k = 6; k <= 10; ++k) EXPECT_DOUBLE_EQ(s.slot(k)->x, s.homeX[k - 5]) << k;
    EXPECT_DOUBLE_EQ(s.item(7)->x, s.homeX[2]);
  }
  EXPECT_EQ(room->child("next_inv")->alpha, nextAlpha);  // no looks
  s.back();
  EXPECT_EQ(s.page, 0);
  for (int k = 1; k <= 10; ++k) EXPECT_DOUBLE_EQ(s.slot(k)->x, s.homeX[k]) << k;
  expectBound(*room);
}

// Room 5's own pass rules as hooks: after the search, slot 6 empty disables both
// buttons; after a move, slot 6 taken enables them. A pickup into slot 6 keeps
// the look it had; a release from six items ends disabled.
TEST(InventoryStrip, OwnPassRulesAfterTheSearchAndAfterAMove) {
  struct Case {
    const char* name;
    int held;
    int pickup, release;  // 0: none
    bool enabledBefore, enabledAfter;
  };
  const Case cases[] = {
      {"pickup into slot 6, disabled", 5, 6, 0, false, false},
      {"pickup into slot 6, enabled", 5, 6, 0, true, true},
      {"release of the first of six", 6, 0, 1, true, false},
      {"release of the sixth", 6, 0, 6, true, false},
      {"release from seven keeps slot 6 taken", 7, 0, 1, false, true},
  };
  for (const Case& c : cases) {
    World w;
    fixture::FixRoom* r = nullptr;
    auto both = [&r](bool on) {
      r->strip.setNext(on, 0.58);
      r->strip.setPrev(on, 0.58);
    };
    auto room = w.start({.items = 16, .b = [&](rooms::StripRow& b) {
                           b.slots = b.range = b.passes = 10;
                           b.rules = rooms::PassRules::Own;
                           b.onPassSearch = [&r, both](int j) {
                             if (j && j < 10 && !r->strip.slotTaken(6)) both(false);
                           };
                           b.onPassMove = [&r, both](int) {
                             if (r->strip.slotTaken(6)) both(true);
                           };
                         }});
    r = room.get();
    hold(*room, c.held);
    both(c.enabledBefore);
    if (c.pickup) room->strip.store(c.pickup), room->strip.compact();
    if (c.release) room->strip.release(c.release);
    EXPECT_EQ(nextEnabled(*room), c.enabledAfter) << c.name;
    EXPECT_EQ(prevEnabled(*room), c.enabledAfter) << c.name;
  }
}

// Room 5 lends item 2 to an item panel: hidden, it keeps its slot through the
// compactions of other releases, so it comes back where the strip puts it.
TEST(InventoryStrip, ALentItemKeepsItsSlotWhileHidden) {
  World w;
  auto room = w.start();
  hold(*room, 3);
  room->strip.lend(2);
  EXPECT_FALSE(room->strip.item(2)->visible);
  EXPECT_TRUE(room->strip.holds(2));
  room->strip.release(1);
  EXPECT_EQ(room->strip.packed(), (std::vector<int>{2, 3}));
  EXPECT_EQ(room->strip.item(2)->x, room->strip.slot(1)->x);
}
