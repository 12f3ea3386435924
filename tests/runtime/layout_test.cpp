// Layout loading and validation, the class registry, names with numbers and
// the named members that clips publish.
#include <gtest/gtest.h>

#include "runtime/names.h"
#include "tests/runtime/fixture.h"

using fixture::World;

// Each message holds the file name, a path to the offending value with children counted from 0,
// and the reason. Limits can depend on other fields: a label may not pass the class's frame count,
// and a span's end may not come before its start, so [2, 3] in a class of two frames allows only
// "from 2 to 2".
TEST(Layout, ABadFileIsRefusedWithTheFileAndThePlace) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"classes": {"A": {"frames": 2,}}})", "rooms.json: /classes/A/frames: not valid JSON at byte "},
      {R"({"clases": {}})", "rooms.json: /: expected {\"classes\": {...}}"},
      {R"({"classes": {"A": {"frame": 2}}})", "rooms.json: /classes/A: unknown key \"frame\""},
      {R"({"classes": {"A": {"frames": 0}}})", "rooms.json: /classes/A/frames: expected a whole number from 1 to 10000"},
      {R"({"classes": {"A": {"frames": 2, "labels": {"x": 3}}}})", "rooms.json: /classes/A/labels/x: expected a whole number from 1 to 2"},
      {R"({"classes": {"A": {"frames": 2, "children": [{}, {"span": [2, 3]}]}}})",
       "rooms.json: /classes/A/children/1/span/1: expected a whole number from 2 to 2"},
      {R"({"classes": {"A": {"children": [{"nme": "x"}]}}})", "rooms.json: /classes/A/children/0: unknown key \"nme\""},
      {R"({"classes": {"A": {"children": [{"x": "1"}]}}})", "rooms.json: /classes/A/children/0/x: expected a number"},
      {R"({"classes": {"A": {"bounds": [0, 0, -1, 5]}}})", "rooms.json: /classes/A/bounds/2: expected a number from 0 to 1e+06"},
      {R"({"classes": {"A": {"look": {"fill": "red"}}}})", "rooms.json: /classes/A/look/fill: expected a colour"},
      {R"({"classes": {"A": {"look": {"fills": {"2": "#12"}}}}})", "rooms.json: /classes/A/look/fills/2: expected a colour"},
      {R"({"classes": {"A": {"children": [{"class": "B", "text": ""}]}}})",
       "rooms.json: /classes/A/children/0: a text field takes no class"},
      {R"({"classes": {"A": {"frames": 3, "children": [{"span": [1, 2], "at": {"3": [0, 0]}}]}}})",
       "rooms.json: /classes/A/children/0/at/3: frame 3 lies outside the span 1 to 2"},
      {R"({"classes": {"A": {"frames": 2, "children": [{"at": {"2": [5]}}]}}})",
       "rooms.json: /classes/A/children/0/at/2: expected [x, y]"},
  };
  for (auto& c : cases) {
    rt::Layout layout;
    try {
      layout.loadText(c.json, "rooms.json");
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const rt::LayoutError& e) {
      // A substring is enough here, because the message for broken JSON goes on with a byte
      // position that the table leaves out.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Each number field with a value just past what it may hold: none is narrowed
// or wrapped into range ("frames": 4294967297 would read as 1), each is refused
// with its file and place. `@` in the template stands for the value.
TEST(Layout, ANumberPastItsRangeIsRefusedNeverWrapped) {
  struct Case {
    const char* field;
    const char* doc;
    const char* value;
    const char* at;
  };
  // The bad value sits in the second child, so its path has index 1, which also shows that the
  // index is really counted. In these cases the value put in is a whole child object.
  const char* kPlaced = R"({"classes": {"A": {"frames": 3, "children": [{"name": "a"}, @]}}})";
  // 4294967296 is 2 to the 32nd, so 4294967297, 4294967298 and 4294967299 would become 1, 2 and 3
  // if cut to 32 bits, all of them valid frames here. A wrapped value would therefore load without
  // complaint. 1e400 is beyond what a double can hold, while 1e300 fits in one and must be refused
  // by the field's own range.
  const Case cases[] = {
      {"frames wrapping to 1", R"({"classes": {"A": {"frames": @}}})", "4294967297", "/classes/A/frames"},
      {"frames as a count below 0", R"({"classes": {"A": {"frames": @}}})", "-1", "/classes/A/frames"},
      {"frames past 2^64", R"({"classes": {"A": {"frames": @}}})", "18446744073709551617", "/classes/A/frames"},
      {"frames not whole", R"({"classes": {"A": {"frames": @}}})", "2.5", "/classes/A/frames"},
      {"label wrapping to 2", R"({"classes": {"A": {"frames": 3, "labels": {"x": @}}}})", "4294967298",
       "/classes/A/labels/x"},
      {"label not whole", R"({"classes": {"A": {"frames": 3, "labels": {"x": @}}}})", "1.5", "/classes/A/labels/x"},
      {"span wrapping to 1", kPlaced, R"({"span": 4294967297})", "/classes/A/children/1/span"},
      {"span start wrapping to 1", kPlaced, R"({"span": [4294967297, 2]})", "/classes/A/children/1/span/0"},
      {"span end wrapping to 3", kPlaced, R"({"span": [1, 4294967299]})", "/classes/A/children/1/span/1"},
      {"start wrapping to 2", kPlaced, R"({"start": 4294967298})", "/classes/A/children/1/start"},
      {"start below 1", kPlaced, R"({"start": -1})", "/classes/A/children/1/start"},
      {"x overflowing a double", kPlaced, R"({"x": 1e400})", "/classes/A/children/1/x"},
      {"y far off any stage", kPlaced, R"({"y": -1e300})", "/classes/A/children/1/y"},
      {"scale overflowing", kPlaced, R"({"scaleX": 1e400})", "/classes/A/children/1/scaleX"},
      {"scale past its range", kPlaced, R"({"scaleY": 1e200})", "/classes/A/children/1/scaleY"},
      {"rotation past its range", kPlaced, R"({"rotation": 1e300})", "/classes/A/children/1/rotation"},
      {"alpha above 1", kPlaced, R"({"alpha": 1.5})", "/classes/A/children/1/alpha"},
      {"alpha below 0", kPlaced, R"({"alpha": -0.01})", "/classes/A/children/1/alpha"},
      {"bounds overflowing", kPlaced, R"({"bounds": [0, 0, 1e400, 5]})", "/classes/A/children/1/bounds/2"},
      {"frame place far off", kPlaced, R"({"at": {"2": [0, 1e300]}})", "/classes/A/children/1/at/2/1"},
      {"frame place's frame wrapping", kPlaced, R"({"at": {"4294967298": [0, 0]}})", "/classes/A/children/1/at/4294967298"},
      {"class bounds far off", R"({"classes": {"A": {"bounds": [@, 0, 5, 5]}}})", "1e300", "/classes/A/bounds/0"},
      {"caption frame wrapping", R"({"classes": {"A": {"look": {"captions": {"@": "x"}}}}})", "4294967297",
       "/classes/A/look/captions/4294967297"},
      {"fill frame with a tail", R"({"classes": {"A": {"look": {"fills": {"@": "#112233"}}}}})", "3abc",
       "/classes/A/look/fills/3abc"},
      {"caption frame 0", R"({"classes": {"A": {"look": {"captions": {"@": "x"}}}}})", "0",
       "/classes/A/look/captions/0"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.field);
    std::string doc = c.doc;
    // The mark may stand for a key as well as a value, as in the caption and fill cases, so the
    // number is put in as text before parsing.
    doc.replace(doc.find('@'), 1, c.value);
    rt::Layout layout;
    try {
      layout.loadText(doc, "rooms.json");
      ADD_FAILURE() << "accepted: " << doc;
    } catch (const rt::LayoutError& e) {
      // rfind from position 0 tests for a prefix. The ": " after the path makes the match exact,
      // so an error reported deeper, at a child of that path, would not pass.
      EXPECT_EQ(std::string(e.what()).rfind("rooms.json: " + std::string(c.at) + ": ", 0), 0u) << e.what();
    }
    EXPECT_EQ(layout.size(), 0u);  // the whole file is refused
  }
  // The edges themselves still load.
  rt::Layout edges;
  // These values sit on the limits themselves, so a check written with the wrong comparison fails
  // here: frame 10000 as count, label and span end, and coordinates of a million either way.
  edges.loadText(R"({"classes": {"A": {"frames": 10000, "labels": {"last": 10000}, "children": [
      {"span": [1, 10000], "start": 1, "x": -1e6, "y": 1e6, "alpha": 0, "scaleX": -1e4}]}}})",
                 "rooms.json");
  EXPECT_EQ(edges.find("A")->labels.at("last"), 10000);
}

// Loading accepts names it can't resolve yet: in the second case A places B, which comes later in
// the same file. checkClasses runs once all layouts are in and also compares a child's start frame
// with the frame count of the class it places.
TEST(Layout, UnknownClassesAndStartFramesAreFoundAfterLoading) {
  const char* cases[][2] = {
      {R"({"classes": {"A": {"children": [{}, {"class": "Nowhere"}]}}})",
       "a.json: /classes/A/children/1: unknown class \"Nowhere\""},
      {R"({"classes": {"A": {"children": [{"class": "B", "start": 3}]}, "B": {"frames": 2}}})",
       "a.json: /classes/A/children/0/start: class \"B\" has only 2 frames"},
  };
  for (auto& c : cases) {
    rt::Layout layout;
    layout.loadText(c[0], "a.json");
    try {
      // The callback answers for classes that exist in code and have no layout entry. A name is
      // unknown only if both the layout and this callback lack it.
      layout.checkClasses([](const std::string& cls) { return cls == "Registered"; });
      ADD_FAILURE() << "accepted: " << c[0];
    } catch (const rt::LayoutError& e) {
      EXPECT_EQ(std::string(e.what()), c[1]);
    }
  }
  rt::Layout fine;
  fine.loadText(R"({"classes": {"A": {"children": [{"class": "Registered"}]}}})", "a.json");
  EXPECT_NO_THROW(fine.checkClasses([](const std::string& cls) { return cls == "Registered"; }));
}

// Even an identical second definition is refused by loadText. The error's place is in the later
// file, with the earlier one named in brackets.
TEST(Layout, AClassDefinedTwiceNamesBothFiles) {
  rt::Layout layout;
  layout.loadText(R"({"classes": {"A": {}}})", "one.json");
  try {
    layout.loadText(R"({"classes": {"A": {}}})", "two.json");
    ADD_FAILURE();
  } catch (const rt::LayoutError& e) {
    EXPECT_EQ(std::string(e.what()), "two.json: /classes/A: class defined twice (also in one.json)");
  }
}

// The clip starts on frame 1. A span given as the single number 2 means that frame alone, so t is
// absent until gotoAndStop(2) places it, while s, with no span, is there from the start. The
// rotation of 270 goes through the same folding as setRotation and reads back as -90.
TEST(Layout, PlacementsCarryTheirValues) {
  World w(R"({"classes": {"A": {"frames": 2, "children": [
    {"name": "t", "text": "hello", "x": 5, "span": 2},
    {"name": "s", "bounds": [1, 2, 3, 4], "alpha": 0.5, "visible": false, "rotation": 270,
     "input": false, "childInput": false, "hand": true, "look": {"fill": "#ff8000", "captions": {"2": "open"}, "fills": {"2": "#00ff00"}}}
  ]}}})");
  auto a = w.place("A");
  auto s = a->child("s");
  EXPECT_EQ(a->child("t"), nullptr) << "t is placed on frame 2 only";
  EXPECT_EQ(s->bounds.w, 3);
  EXPECT_EQ(s->alpha, 0.5);
  EXPECT_FALSE(s->visible);
  EXPECT_EQ(s->rotation(), -90);
  EXPECT_FALSE(s->mouseEnabled);
  EXPECT_FALSE(s->mouseChildren);
  EXPECT_TRUE(s->buttonMode);
  EXPECT_EQ(*s->look.fill, 0xff8000u);
  EXPECT_EQ(*s->look.captionFor(2), "open");
  // fillFor falls back to the plain fill when the frame has no entry of its own, and frame 2 has
  // one that wins over it.
  EXPECT_EQ(*s->look.fillFor(1), 0xff8000u) << "a frame without its own fill takes the object's";
  EXPECT_EQ(*s->look.fillFor(2), 0x00ff00u);
  a->gotoAndStop(2);
  ASSERT_NE(a->text("t"), nullptr);
  EXPECT_EQ(a->text("t")->text, "hello");
  EXPECT_EQ(a->text("t")->x, 5);
}

// Unlike loadText, layout.add replaces a class of the same name. The clip already placed must keep
// the definition it was built from, or its label "end" and frame 3 would vanish under it. A clip
// made afterwards gets the new definition, which has the default single frame.
TEST(Layout, RedefiningAClassLeavesClipsBuiltFromTheOldOneValid) {
  World w(R"({"classes": {"A": {"frames": 3, "labels": {"end": 3}}}})");
  auto a = w.place("A");
  rt::ClipDef again;
  again.cls = "A";
  w.runtime.layout.add(again);
  a->gotoAndStop("end");  // reads its own definition
  EXPECT_EQ(a->currentFrame(), 3);
  EXPECT_EQ(w.place("A")->totalFrames(), 1);
}

// createByName returns the registered type when the name is in the registry. A name found only in
// the layout, such as box, becomes a clip with the frame count given there. A name that was never
// registered gives null from the registry, not an exception.
TEST(Registry, CreatesByExactNameAndFallsBackToTheLayout) {
  World w(R"({"classes": {"box": {"frames": 4}}})");
  struct Odd : rt::Clip {
    Odd() : rt::Clip("__odd") {}
  };
  w.runtime.registry.add<Odd>("__odd");
  auto odd = rt::createByName("__odd");
  ASSERT_NE(std::dynamic_pointer_cast<Odd>(odd), nullptr);
  EXPECT_EQ(odd->className(), "__odd");
  auto box = std::dynamic_pointer_cast<rt::Clip>(rt::createByName("box"));
  EXPECT_EQ(box->totalFrames(), 4);
  EXPECT_EQ(w.runtime.registry.create("nothing"), nullptr);
}

// The whole rest of the name must be digits that fit an int: a sign, a trailing letter or
// 99999999999 gives no number. Leading zeros are allowed, so thing07 gives 7. Since hit0 gives a
// real 0 and hit gives nothing, callers must test whether a value is present, not whether it is
// zero.
TEST(Names, NumberAfterAPrefix) {
  struct Case {
    const char* prefix;
    const char* name;
    std::optional<int> n;
  };
  const Case cases[] = {
      {"hit", "hit12", 12},   {"hit", "hit0", 0},       {"obj", "obj9", 9},         {"thing", "thing07", 7},
      {"levl", "levl19", 19}, {"hit", "hit", {}},       {"hit", "hita1", {}},       {"hit", "hit12a", {}},
      {"hit", "obj3", {}},    {"hit", "hit-1", {}},     {"hit", "hit99999999999", {}}, {"coins", "coins3", 3},
  };
  for (auto& c : cases) EXPECT_EQ(rt::numberAfter(c.prefix, c.name), c.n) << c.name;
  // This form skips a count of characters without checking what they are; with nothing after them
  // there is no number.
  EXPECT_EQ(rt::numberAfterSkip(1, "g3"), 3);
  EXPECT_EQ(rt::numberAfterSkip(1, "g"), std::nullopt);
}

// Fields are published by address, so the variables must outlive the Members object. Values pass
// through as doubles and are converted to the field's own type: 7.9 put into an int leaves 7, and
// 2 put into a bool makes it true, which reads back as 1 and not 2.
TEST(Members, PublishFieldsMethodsAndRefsByName) {
  rt::Members m;
  double score = 2.5;
  int tId = 0;
  bool muted = false;
  int calls = 0;
  auto room = std::make_shared<rt::Clip>();
  m.field("score", &score);
  m.field("tId8", &tId);
  m.field("muted", &muted);
  m.method("interAdFun", [&] { ++calls; });
  // A ref is published as a function that supplies the object, not as the address of a variable.
  m.ref("bgClip", [&]() -> std::shared_ptr<rt::DisplayObject> { return room; });

  EXPECT_EQ(m.get("score"), 2.5);
  EXPECT_TRUE(m.set("tId8", 7.9));
  EXPECT_EQ(tId, 7) << "ints take the value cut toward zero";
  EXPECT_TRUE(m.set("muted", 2));
  EXPECT_TRUE(muted);
  EXPECT_EQ(m.get("muted"), 1);
  EXPECT_TRUE(m.call("interAdFun"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(m.getRef("bgClip"), room);

  // An unknown name is no error: each call reports it through its result, and get's empty optional
  // keeps it apart from a field that holds 0.
  EXPECT_EQ(m.get("nothing"), std::nullopt);
  EXPECT_FALSE(m.set("nothing", 1));
  EXPECT_FALSE(m.call("nothing"));
  EXPECT_EQ(m.getRef("nothing"), nullptr);
}

// Each draw uses one 32-bit output, so the two generators stay in step over the loop. Dividing by
// 2 to the 32nd is exact in a double, which is why plain equality works, and the largest output,
// 4294967295, still gives a value below 1.
TEST(Random, SeededDrawsAreTheMersenneTwistersOutputsOver2To32) {
  rt::Random r;
  r.seed(7);
  std::mt19937 ref(7);
  for (int i = 0; i < 5; ++i) {
    double d = r.next();
    EXPECT_EQ(d, ref() / 4294967296.0);
    EXPECT_GE(d, 0);
    EXPECT_LT(d, 1);
  }
}
