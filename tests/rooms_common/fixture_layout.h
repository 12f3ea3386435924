// The layout of the family fixtures: a fake shell with its pages, and a small
// room of eight scenes cut from room 8 (overview, close-ups, an end scene),
// with a 30-slot strip, pager buttons, one item panel and a dial lock.
#pragma once

namespace fixture {

// In "fixroom" a span of 2 means frame 2, labelled s1, so spans, labels and the scene names in
// fixture.cpp must change together. The name cupboard1 appears twice, on frames 1 and 4, so the
// rows of bg1 and s5 each find one. Slots lie 100 apart and items wait at -900 until they are
// stored, a value the full-strip test checks. next_hit and prev_hit cover their buttons exactly
// and block presses while visible. The panel rests at y -445.5 and is 300 high, so it ends at
// -145.5, above the stage.
inline constexpr const char* kLayout = R"json({"classes": {
  "fakeshell": {"frames": 5,
    "labels": {"playPage": 1, "levelpage": 2, "addlevel": 3, "scorepage": 4, "escapepage": 5},
    "children": [
      {"name": "cont_mc", "span": [1, 5]},
      {"name": "options", "span": [1, 5], "x": 1050, "y": 0, "bounds": [0, 0, 40, 40]},
      {"name": "ophide", "span": [1, 5], "x": 1050, "y": 0, "bounds": [0, 0, 40, 40], "visible": false}
    ]},
  "cupboard": {"frames": 3, "bounds": [0, 0, 60, 60]},
  "plain40": {"bounds": [0, 0, 40, 40]},
  "strip": {"children": [
    {"name": "pos1", "x": 0, "bounds": [0, 0, 80, 80]}, {"name": "pos2", "x": 100, "bounds": [0, 0, 80, 80]},
    {"name": "pos3", "x": 200, "bounds": [0, 0, 80, 80]}, {"name": "pos4", "x": 300, "bounds": [0, 0, 80, 80]},
    {"name": "pos5", "x": 400, "bounds": [0, 0, 80, 80]}, {"name": "pos6", "x": 500, "bounds": [0, 0, 80, 80]},
    {"name": "pos7", "x": 600, "bounds": [0, 0, 80, 80]}, {"name": "pos8", "x": 700, "bounds": [0, 0, 80, 80]},
    {"name": "pos9", "x": 800, "bounds": [0, 0, 80, 80]}, {"name": "pos10", "x": 900, "bounds": [0, 0, 80, 80]},
    {"name": "pos11", "x": 1000}, {"name": "pos12", "x": 1100}, {"name": "pos13", "x": 1200},
    {"name": "pos14", "x": 1300}, {"name": "pos15", "x": 1400}, {"name": "pos16", "x": 1500},
    {"name": "pos17", "x": 1600}, {"name": "pos18", "x": 1700}, {"name": "pos19", "x": 1800},
    {"name": "pos20", "x": 1900}, {"name": "pos21", "x": 2000}, {"name": "pos22", "x": 2100},
    {"name": "pos23", "x": 2200}, {"name": "pos24", "x": 2300}, {"name": "pos25", "x": 2400},
    {"name": "pos26", "x": 2500}, {"name": "pos27", "x": 2600}, {"name": "pos28", "x": 2700},
    {"name": "pos29", "x": 2800}, {"name": "pos30", "x": 2900},
    {"name": "obj1", "class": "cupboard", "x": -900, "y": -900}, {"name": "obj2", "class": "cupboard", "x": -900, "y": -900},
    {"name": "obj3", "class": "cupboard", "x": -900, "y": -900}, {"name": "obj4", "class": "cupboard", "x": -900, "y": -900},
    {"name": "obj5", "class": "cupboard", "x": -900, "y": -900}, {"name": "obj6", "class": "cupboard", "x": -900, "y": -900},
    {"name": "obj7", "class": "cupboard", "x": -900, "y": -900}, {"name": "obj8", "class": "cupboard", "x": -900, "y": -900},
    {"name": "obj9", "class": "cupboard", "x": -900, "y": -900}, {"name": "obj10", "class": "cupboard", "x": -900, "y": -900},
    {"name": "obj11", "class": "cupboard", "x": -900, "y": -900}, {"name": "obj12", "class": "cupboard", "x": -900, "y": -900},
    {"name": "obj13", "class": "cupboard", "x": -900, "y": -900}, {"name": "obj14", "class": "cupboard", "x": -900, "y": -900},
    {"name": "obj15", "class": "cupboard", "x": -900, "y": -900}, {"name": "obj16", "class": "cupboard", "x": -900, "y": -900}
  ]},
  "panel": {"bounds": [0, 0, 300, 300], "children": [
    {"name": "close1", "x": 260, "y": 0, "bounds": [0, 0, 40, 40]},
    {"name": "clue1", "x": 0, "y": 100, "bounds": [0, 0, 40, 40]}
  ]},
  "dial": {"frames": 10, "bounds": [0, 0, 40, 40]},
  "lock": {"children": [
    {"name": "z1", "class": "dial", "x": 0, "start": 1}, {"name": "z2", "class": "dial", "x": 50, "start": 1},
    {"name": "z3", "class": "dial", "x": 100, "start": 1}, {"name": "z4", "class": "dial", "x": 150, "start": 1}
  ]},
  "fixroom": {"frames": 8,
    "labels": {"bg1": 1, "s1": 2, "s3": 3, "s5": 4, "s4": 5, "s15": 6, "s16": 7, "end": 8},
    "children": [
      {"name": "hit1", "span": 1, "x": 0, "y": 0, "bounds": [0, 0, 40, 40]},
      {"name": "hit2", "span": 1, "x": 50, "y": 0, "bounds": [0, 0, 40, 40]},
      {"name": "hit3", "span": 1, "x": 100, "y": 0, "bounds": [0, 0, 40, 40]},
      {"name": "hit4", "span": 1, "x": 150, "y": 0, "bounds": [0, 0, 40, 40]},
      {"name": "cupboard1", "class": "cupboard", "span": 1, "x": 300, "y": 100},
      {"name": "object3", "class": "plain40", "span": 2, "x": 0, "y": 100},
      {"name": "object4", "class": "plain40", "span": 2, "x": 50, "y": 100},
      {"name": "object5", "class": "plain40", "span": 2, "x": 100, "y": 100},
      {"name": "object1", "class": "plain40", "span": 2, "x": 150, "y": 100},
      {"name": "object7", "class": "plain40", "span": 2, "x": 200, "y": 100},
      {"name": "object8", "class": "plain40", "span": 2, "x": 250, "y": 100},
      {"name": "hita1", "span": 4, "x": 0, "y": 100, "bounds": [0, 0, 40, 40]},
      {"name": "cupboard1", "class": "cupboard", "span": 4, "x": 300, "y": 100},
      {"name": "hitobj1", "span": 5, "x": 0, "y": 100, "bounds": [0, 0, 40, 40]},
      {"name": "hitobj2", "span": 5, "x": 50, "y": 100, "bounds": [0, 0, 40, 40]},
      {"name": "pink1", "class": "cupboard", "span": 5, "x": 300, "y": 100},
      {"name": "lock", "class": "lock", "span": 3, "x": 0, "y": 200},
      {"name": "backbtn", "span": [1, 8], "x": 1000, "y": 0, "bounds": [0, 0, 40, 40]},
      {"name": "panel_stop", "span": [1, 8], "bounds": [0, 0, 1100, 500], "visible": false},
      {"name": "inventory", "class": "strip", "span": [1, 8], "x": 0, "y": 550},
      {"name": "next_inv", "span": [1, 8], "x": 1000, "y": 500, "bounds": [0, 0, 40, 40], "alpha": 0.5},
      {"name": "prev_inv", "span": [1, 8], "x": 1050, "y": 500, "bounds": [0, 0, 40, 40], "alpha": 0.5},
      {"name": "next_hit", "span": [1, 8], "x": 1000, "y": 500, "bounds": [0, 0, 40, 40]},
      {"name": "prev_hit", "span": [1, 8], "x": 1050, "y": 500, "bounds": [0, 0, 40, 40]},
      {"name": "panel1_mc", "class": "panel", "span": [1, 8], "x": 507.85, "y": -445.5},
      {"name": "stop_mc", "span": [1, 8], "bounds": [0, 0, 1100, 650], "visible": false}
    ]}
}})json";

}  // namespace fixture
