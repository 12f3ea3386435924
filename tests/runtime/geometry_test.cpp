// Rotation, transforms between local and stage coordinates, bounding boxes and
// the box hit test between two objects.
#include <gtest/gtest.h>

#include "tests/runtime/fixture.h"

using fixture::World;

// setRotation folds the angle by whole turns and rotation() reads the folded value back. The lower
// end is excluded: -180 is stored as 180, so a half turn has a single stored form.
TEST(Rotation, IsStoredWithinMinus180To180) {
  struct Case {
    double set, stored;
  };
  // 540 loses one turn and gives 180, 181 passes the top and comes back as -179, and -725 gains
  // two turns and gives -5.
  const Case cases[] = {{0, 0},      {90, 90},    {180, 180},   {181, -179}, {270, -90},  {359.5, -0.5},
                        {360, 0},    {540, 180},  {-90, -90},   {-180, 180}, {-181, 179}, {-270, 90},
                        {720.5, 0.5}, {-725, -5}};
  for (auto& c : cases) {
    rt::DisplayObject o;
    o.setRotation(c.set);
    EXPECT_DOUBLE_EQ(o.rotation(), c.stored) << c.set;
  }
}

// The expected boxes come from scaling and turning the four corners about the object's own origin,
// then adding both offsets. In the quarter turn (x, y) goes to (-y, x), so x runs from -50 to 0
// and y from 0 to 100; adding 210 and 120 gives [160, 120, 50, 100].
TEST(Bounds, RotatedAndScaledObjectsGiveTheAxisAlignedBoxOfTheirCorners) {
  struct Case {
    const char* what;
    double x, y, scaleX, scaleY, rotation;
    rt::Rect expected;
  };
  // Own bounds [0, 0, 100, 50] placed inside a parent at (10, 20).
  const Case cases[] = {
      {"plain", 200, 100, 1, 1, 0, {210, 120, 100, 50}},
      {"quarter turn clockwise", 200, 100, 1, 1, 90, {160, 120, 50, 100}},
      {"half turn", 200, 100, 1, 1, 180, {110, 70, 100, 50}},
      {"scaled and flipped", 0, 0, -2, 0.5, 0, {-190, 20, 200, 25}},
      {"45 degrees", 0, 0, 1, 1, 45, {10 - 50 * M_SQRT1_2, 20, 150 * M_SQRT1_2, 150 * M_SQRT1_2}},
  };
  for (auto& c : cases) {
    World w;
    auto parent = std::make_shared<rt::Clip>();
    parent->x = 10;
    parent->y = 20;
    auto o = std::make_shared<rt::DisplayObject>();
    o->bounds = {0, 0, 100, 50};
    o->x = c.x;
    o->y = c.y;
    o->scaleX = c.scaleX;
    o->scaleY = c.scaleY;
    o->setRotation(c.rotation);
    parent->addChild(o);
    w.stage().addChild(parent);
    auto b = o->globalBounds();
    EXPECT_NEAR(b.x, c.expected.x, 1e-9) << c.what;
    EXPECT_NEAR(b.y, c.expected.y, 1e-9) << c.what;
    EXPECT_NEAR(b.w, c.expected.w, 1e-9) << c.what;
    EXPECT_NEAR(b.h, c.expected.h, 1e-9) << c.what;
  }
}

// The box spans the clip's own bounds and its children's, gap included: the child covers x 50 to
// 60, so the width is 60. Once hidden it drops out and the clip's own 10 remain.
TEST(Bounds, AClipsBoxHoldsItsVisibleChildren) {
  World w;
  auto c = std::make_shared<rt::Clip>();
  c->bounds = {0, 0, 10, 10};
  auto kid = std::make_shared<rt::DisplayObject>();
  kid->bounds = {0, 0, 10, 10};
  kid->x = 50;
  c->addChild(kid);
  w.stage().addChild(c);
  EXPECT_DOUBLE_EQ(c->globalBounds().w, 60);
  kid->visible = false;
  EXPECT_DOUBLE_EQ(c->globalBounds().w, 10);
}

TEST(Transform, LocalToGlobalAndBackThroughNestedScaleRotationAndOffsets) {
  World w;
  auto outer = std::make_shared<rt::Clip>();
  outer->x = 300;
  outer->y = -40;
  outer->scaleX = 2;
  outer->scaleY = 0.5;
  outer->setRotation(30);
  auto inner = std::make_shared<rt::Clip>();
  inner->x = -12;
  inner->y = 7;
  inner->scaleX = 1.5;
  inner->setRotation(-110);
  outer->addChild(inner);
  w.stage().addChild(outer);

  // Inner's origin lies at (-12, 7) in outer's coordinates whatever inner's own scale and
  // rotation, so both routes must reach the same stage point.
  auto g = inner->localToGlobal({0, 0});
  auto viaOuter = outer->localToGlobal({-12, 7});
  EXPECT_NEAR(g.x, viaOuter.x, 1e-9);
  EXPECT_NEAR(g.y, viaOuter.y, 1e-9);
  for (rt::Point p : {rt::Point{0, 0}, rt::Point{10, 0}, rt::Point{-3.5, 99}}) {
    auto back = inner->globalToLocal(inner->localToGlobal(p));
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
  }
  // A clockwise quarter turn takes the local x axis onto the stage's y axis.
  auto turned = std::make_shared<rt::Clip>();
  turned->setRotation(90);
  w.stage().addChild(turned);
  auto p = turned->localToGlobal({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-9);
  EXPECT_NEAR(p.y, 10, 1e-9);
}

// Boxes must overlap by some area, as a shared edge at x = 100 is no hit. Turned by 45 degrees,
// the 20-wide square spans about 14.14 to either side of bx, so at bx = 103 it reaches back to
// 88.86 and overlaps a; with by = 21 its top is already below a's bottom edge at 20.
TEST(HitTestObject, ComparesTheStageBoxesOfTwoObjects) {
  struct Case {
    const char* what;
    double bx, by, rotation;
    bool hit;
  };
  // a: [0, 0, 100, 20] at the origin; b: [0, 0, 20, 20] at (bx, by), rotated.
  const Case cases[] = {
      {"overlapping", 90, 10, 0, true},
      {"touching edges only", 100, 0, 0, false},
      {"apart", 150, 150, 0, false},
      {"just apart", 103, 5, 0, false},
      {"the same place turned: the box of a turned square grows", 103, 5, 45, true},
      {"turned and apart", 103, 21, 45, false},
  };
  for (auto& c : cases) {
    World w;
    auto a = std::make_shared<rt::DisplayObject>();
    a->bounds = {0, 0, 100, 20};
    auto b = std::make_shared<rt::DisplayObject>();
    b->bounds = {0, 0, 20, 20};
    b->x = c.bx;
    b->y = c.by;
    b->setRotation(c.rotation);
    w.stage().addChild(a);
    w.stage().addChild(b);
    EXPECT_EQ(a->hitTestObject(*b), c.hit) << c.what;
    EXPECT_EQ(b->hitTestObject(*a), c.hit) << c.what;
  }
}
