#!/usr/bin/env python3
"""The layout of room 8, the flower room: writes assets/level8.json.

Run from anywhere after changing a position or a caption:  python3 rooms/level8/layout.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "tools"))
from layout import (back_button, backdrop, cover, define, dial, dials, grid, item, numbered, pager, panel,  # noqa: E402
                    put, row, slot, spanned, strip, write)

# --- colours -----------------------------------------------------------------
ROOM, BAR, LOCK, TITLE = "#3b3b4f", "#2b2b3a", "#5b5b7a", "#4a4a66"
LINK, ITEM, COIN = "#6fa8dc", "#f2c94c", "#e0a800"
CUPBOARD, PANEL, GREY = "#7f6000", "#d9d2e9", "#cccccc"
RED, GREEN, BLUE, PINK, YELLOW = "#d93025", "#2e9e44", "#2a5cc8", "#f4a7c3", "#ffe599"
GRID = {3: ("red", RED), 4: ("green", GREEN), 5: ("blue", BLUE)}  # the grid's cell frames and their colours

# What each item is, and its colour where it has one.
ITEMS = {1: ("folded note", ITEM), 2: ("coins", COIN), 3: ("red vase", "#e06666"), 4: ("yellow vase", YELLOW),
         5: ("pink vase", PINK), 6: ("seed", "#a1887f"), 7: ("green box", "#6aa84f"), 8: ("pink box", PINK),
         9: ("key", ITEM)}


def name(k):
    return ITEMS[k][0]


def colour(k):
    return ITEMS[k][1]


# --- dials, slots, cells, lamps, stands ----------------------------------------------
for faces in (3, 4, 10):
    dial(f"level8_dial{faces}", faces, [0, 0, 80, 80], fill="#ffffff")
define("level8_coinslot", 2, [0, 0, 90, 90], fill="#5a4630", fills={2: COIN}, captions={1: "empty slot", 2: "coin"})
define("level8_cell", 5, [0, 0, 58, 58], fill="#dddddd", captions={f: c for f, (c, _) in GRID.items()},
       fills={f: v for f, (_, v) in GRID.items()})
define("level8_lamp", 2, [0, 0, 40, 40], fill="#444444", fills={2: "#ffd54a"})
# The stands in the order they stand, with the number their vase shows.
STANDS = [("pink", 5, 3), ("red", 3, 2), ("yellow", 4, 1)]
for c, k, n in STANDS:
    define(f"level8_stand_{c}", 2, [0, 0, 150, 150], fill=colour(k),
           captions={1: f"{c} stand", 2: f"{name(k)}: {n}"})


# --- dial locks and the colour grid ------------------------------------------------------
def lock(cls, faces, count, title):
    w = 100 * count + 40
    define(cls, children=[backdrop(w, 170, fill=LOCK), backdrop(w, 40, fill=TITLE, caption=title)] +
           dials("z", count, f"level8_dial{faces}", 30, 60, 100))


lock("puzzleh1", 10, 4, "number lock")
lock("puzzleh2", 3, 3, "small lock")
lock("puzzleh3", 4, 4, "green box lock")
lock("puzzleh4", 4, 4, "shoe lock")

# The grid's cells in rows of a diamond: (row, column) on a 70 by 72 pitch.
CELLS = [(0, 3), (1, 2), (1, 4), (2, 1), (2, 3), (2, 5), (3, 0), (3, 2), (3, 4), (3, 6), (4, 1), (4, 5)]
define("puzzlearray", children=[
    backdrop(560, 470, fill=LOCK),
    backdrop(560, 30, fill=TITLE, caption="colour grid")] +
    [put(f"s{k}", "level8_cell", x=41 + 70 * c, y=40 + 72 * r) for k, (r, c) in enumerate(CELLS, start=1)] +
    [put(n, "level8_lamp", x=x, y=y) for n, (x, y) in zip(numbered("g", 1, 3), grid(3, 190, 410, 70))])

# --- baskets, cupboards, the flower, the shoes, the door ---------------------------------
define("kjyiuk_1439", 2, [0, 0, 260, 200], fill="#a0522d", captions={2: "basket (open)"}, children=[
    put("bascket1", span=1, w=260, h=200, fill="#8b4513", caption="basket (closed)"),
    put("object1", span=2, x=95, y=70, w=70, h=60, fill=colour(1), caption=name(1))])
define("hdfhg_1370", 2, [0, 0, 100, 80], fill="#a0522d", captions={1: "basket (closed)", 2: "basket (open)"},
       children=[put("object1", span=2, x=30, y=30, w=40, h=30, fill=colour(1), caption="note", inp=False)])

CUPBOARD_STATES = {1: "cupboard (locked)", 2: "cupboard (open)", 3: "cupboard (empty)"}


def cupboard(cls, copy, contents):
    """A cupboard in its close-up (`cls`) and its half-size copy on the overview (`copy`), whose
    contents are too small for their names: their colours mark them."""
    define(cls, 3, [0, 0, 200, 260], fill=CUPBOARD, captions=CUPBOARD_STATES, children=[
        put(n, span=2, x=x, y=70, w=55, h=55, fill=fill, caption=cap) for n, x, cap, fill in contents])
    define(copy, 3, [0, 0, 100, 130], fill=CUPBOARD, captions=CUPBOARD_STATES, children=[
        put(n, span=2, x=x / 2, y=35, w=25, h=25, fill=fill, inp=False) for n, x, _, fill in contents])


def held(obj, k, x):
    return (obj, x, name(k), colour(k))


cupboard("hy_1447", "gasgdfgd_1320", [held("object3", 3, 15), held("object4", 4, 75), held("object5", 5, 135)])
cupboard("jhyt_1448", "hdghfg_1329", [held("object6", 6, 30), ("coins5", 120, "coin", COIN)])
cupboard("hyuuh_1449", "hdfhgsgsdgsdfg_1336", [held("object8", 8, 70)])

define("jtyuj_1454", 5, [0, 0, 240, 240], fill="#8e7cc3",
       captions={1: "flower pot", 2: "a sprout", 3: "a bud", 4: "the flower opens",
                 5: "passion flower, petals: 3 4 1 2"},
       children=[put("zoom", span=5, x=50, y=170, w=140, h=50, fill=LINK, caption="petals")])
define("jkuyijk_1459", 2, [0, 0, 200, 180], fill="#674ea7",
       captions={1: "shoes (locked together)", 2: "shoes (open)"},
       children=[put("zooms", span=2, x=40, y=120, w=120, h=45, fill=LINK, caption="inside the shoes")])
define("rftgyhujkl_1473", 5, [0, 0, 200, 250], fill="#434343",
       captions={1: "door lock", 2: "the key turns", 3: "click", 4: "clack", 5: "unlocked"})
define("u6u_1471", 6, [0, 0, 220, 330], fill="#783f04",
       captions={1: "exit door (locked)", 2: "exit door", 3: "exit door", 4: "exit door", 5: "exit door",
                 6: "exit door (open)"})
define("gsfdhgdf_1443", 6, [0, 0, 110, 160], fill="#783f04", captions={1: "exit door", 6: "exit door (open)"})

# --- what the item panels show -------------------------------------------------------------
define("f9copy_1419", 2, [0, 0, 400, 280], fill="#fff2cc",
       captions={2: "note: 6 9 7 4"},
       children=[put("clue1", span=1, w=400, h=280, fill="#fff2cc", caption="folded note")])
define("f436_1422", 3, [0, 0, 600, 380], fill=colour(7),
       captions={2: "green box, locked", 3: "green box (open), inside: 2 1 4 3"},
       children=[put("greenbox1", span=1, x=150, y=90, w=300, h=200, fill="#38761d", caption="green box (closed)"),
                 put("", "puzzleh3", span=2, x=70, y=110)])
define("hyt_1429", 2, [0, 0, 600, 300], fill="#ead1dc",
       captions={1: "pink box (closed)", 2: "pink box (open)"},
       children=[put(n, "level8_coinslot", x=x, y=y) for n, (x, y) in zip(numbered("s", 1, 4), grid(4, 40, 30, 140))] +
       [put("object9", span=2, x=250, y=170, w=100, h=80, fill=colour(9), caption=name(9))])


def item_panel(cls, k, content, extra=()):
    """Item panel `k`: a backdrop, what it shows, then its close button `closek`."""
    panel(cls, [content] + list(extra), put(f"close{k}", x=280, y=-240, w=90, h=40, fill=GREY, caption="close"),
          under=[backdrop(760, 500, x=-380, y=-250, fill=PANEL)])


item_panel("level8_panel1", 1, put("clue", "f9copy_1419", x=-200, y=-150))
item_panel("level8_panel2", 2, put("greenbox", "f436_1422", x=-300, y=-200))
item_panel("hr6_1428", 3, put("pinkbox", "hyt_1429", x=-300, y=-210),
           row(numbered("hitobj", 6, 9), -260, 110, 140, w=90, h=55, fill="#b08d57", caption="coin slot"))


# --- strip and items ------------------------------------------------------------------------
def slot_at(k):
    return (0, (k - 1) * 85.7) if k <= 5 else (200, (k - 6) * 85.7)  # slots 6+ off the stage


strip("level8_strip", [slot(k, *slot_at(k), [-40, -40, 80, 80], "#595959") for k in range(1, 31)],
      [item(k, f"level8_obj{k}", y=-1200) for k in range(1, 10)],
      under=[backdrop(90, 432.8, x=-45, y=-45, fill="#262626")])

ITEM_BOX = [-37, -37, 74, 74]
for k in (3, 4, 5, 6, 9):
    define(f"level8_obj{k}", 1, ITEM_BOX, fill=colour(k), caption=name(k))
define("level8_obj1", 2, ITEM_BOX, fill=colour(1), caption=name(1), captions={2: "note: 6 9 7 4"})
define("level8_obj2", 1, ITEM_BOX, fill=colour(2), caption=name(2),
       children=[put("coin_txt", x=10, y=8, w=30, h=24, inp=False, text="0")])
define("level8_obj7", 2, ITEM_BOX, fill=colour(7), caption=name(7), captions={2: "open green box"})
# The pink box shows its four slots, too small for words: filled ones show the coin's colour.
define("level8_obj8", 2, ITEM_BOX, fill=colour(8), caption=name(8), captions={2: "open pink box"},
       children=[put(n, "level8_coinslot", x=x, y=16, scale=0.18, inp=False, captions={1: "", 2: ""})
                 for n, (x, _) in zip(numbered("s", 1, 4), grid(4, -34, 0, 17))])

# --- the room: the overview, then the close-ups by frame -----------------------------------------
room = []


def scene(frame, caption, *kids):
    room.extend(spanned(frame, [backdrop(960, 650, fill=ROOM), backdrop(790, 34, x=160, y=608, fill=BAR,
                                                                         caption=caption)] + list(kids)))


def coin(name, x, y, size, **kw):
    return put(name, x=x, y=y, w=size, h=size, fill=COIN, caption="coin", **kw)


def stands(x, y, dx, scale=None, **kw):
    return [put(f"{c}1", f"level8_stand_{c}", x=px, y=py, scale=scale, **kw)
            for (c, _, _), (px, py) in zip(STANDS, grid(3, x, y, dx))]


def links(names, x, y, dx, w, h, captions):
    return row(names, x, y, dx, w=w, h=h, fill=LINK, captions=captions)


# The grid's goal, cell by cell: the card inside the shoes shows it in the grid's own shape.
GOAL = [3, 3, 3, 4, 3, 5, 4, 4, 5, 5, 4, 5]
define("level8_card", 1, [0, 0, 380, 280], fill="#fff2cc", caption="a card", children=[
    put(x=30 + 45 * c, y=30 + 48 * r, w=40, h=40, fill=GRID[f][1], caption=GRID[f][0], inp=False)
    for (r, c), f in zip(CELLS, GOAL)])

shown = dict(inp=False)  # a picture on the overview: its hotspot takes the press
scene(1, "the room",
      *row(["hit1", "hit4", "hit5", "hit7", "hit2", "hit3", "hit6"], 20, 20, 230, 130, cols=4, w=210, h=110,
           fill=LINK, captions=["basket corner", "flower table", "shelf", "window", "cupboards", "stands",
                                "exit door"]),
      put("basket", "hdfhg_1370", x=20, y=310, **shown),
      *[coin(n, x, 320, 40, **shown) for n, (x, _) in zip(numbered("coins", 2, 4), grid(3, 140, 0, 50))],
      put("object7", x=300, y=310, w=60, h=60, fill=colour(7), caption=name(7), **shown),
      put("passion", "jtyuj_1454", x=380, y=290, scale=0.6, **shown),
      put("shoes1", "jkuyijk_1459", x=540, y=300, scale=0.6, **shown),
      put("escapeway", "gsfdhgdf_1443", x=700, y=290, **shown),
      *[put(f"cupboard{k}", cls, x=x, y=470, **shown)
        for k, cls, (x, _) in zip((1, 2, 3), ("gasgdfgd_1320", "hdghfg_1329", "hdfhgsgsdgsdfg_1336"),
                                  grid(3, 20, 0, 120))],
      *stands(400, 490, 110, scale=0.6, **shown))
scene(2, "basket corner", put("basket", "kjyiuk_1439", x=300, y=180), coin("coins2", 700, 430, 60))
scene(4, "number lock", put("", "puzzleh1", x=240, y=220))
scene(5, "three stands",
      *[p for pair in zip(stands(150, 200, 250),
                          [put(n, x=x, y=380, w=100, h=60, fill=colour(k), caption=f"{c} base")
                           for n, (c, k, _), (x, _) in zip(numbered("hitobj", 1, 3), STANDS, grid(3, 175, 0, 250))])
        for p in pair])
scene(6, "three cupboards",
      *[p for pair in zip([put(f"cupboard{k}", cls, x=x, y=120) for k, cls, (x, _) in
                           zip((1, 2, 3), ("hy_1447", "jhyt_1448", "hyuuh_1449"), grid(3, 90, 0, 290))],
                          links(numbered("hita", 1, 3), 105, 420, 290, 170, 70,
                                ["number lock", "small lock", "colour grid"])) for p in pair])
scene(7, "small lock", put("", "puzzleh2", x=290, y=220))
scene(8, "flower table",
      put("passion", "jtyuj_1454", x=80, y=120),
      put("hitobj4", x=100, y=400, w=200, h=60, fill="#6d4c41", caption="bare soil"),
      put("shoes1", "jkuyijk_1459", x=640, y=120),
      *links(["hita4"], 660, 360, 0, 160, 70, ["shoes"]),
      coin("coins3", 430, 500, 60))
scene(9, "the passion flower", put("passion", "jtyuj_1454", x=300, y=150, scale=1.4))
scene(10, "shelf", put("object7", x=420, y=280, w=110, h=90, fill=colour(7), caption=name(7)))
scene(12, "the shoes", put("shoes1", "jkuyijk_1459", x=380, y=130),
      *links(["hita5"], 400, 400, 0, 160, 70, ["shoe lock"]))
scene(13, "shoe lock", put("", "puzzleh4", x=240, y=220))
scene(15, "colour grid", put("", "puzzlearray", x=200, y=90))
scene(17, "exit door",
      put("escapeway", "u6u_1471", x=370, y=60),
      *links(["hita8"], 620, 300, 0, 150, 70, ["door lock"]),
      put("object7", x=60, y=430, w=50, h=40, fill=colour(7), caption=name(7), **shown),
      *stands(140, 450, 90, scale=0.5, **shown),
      coin("coins4", 850, 250, 40, **shown),
      put("shoes1", "jkuyijk_1459", x=700, y=400, scale=0.8, **shown))
scene(18, "exit door lock", put("escapeway", "rftgyhujkl_1473", x=380, y=110),
      put("hitobj5", x=420, y=400, w=120, h=60, fill="#222222", caption="keyhole"))
scene(20, "window sill", coin("coins4", 450, 300, 60))
scene(21, "inside the shoes", put("", "level8_card", x=290, y=150))

# the parts every scene shares, in drawing order: the covers over the back button, the strip and
# pager beside the room, the item panels parked above the stage, the wait cover over all
room += [
    back_button("backbtn", 20, 590, 120, 45, GREY, span=[2, 21]),
    cover("panel_stop", 960, 650),
    put("inventory", "level8_strip", x=1040, y=175),
    *pager(1000, 85, 568, 80, 40, GREY, 0.5, hit_alpha=0.5, hit_fill="#202020", prev="previous"),
    put("panel1_mc", "level8_panel1", x=507.85, y=-445.5),
    put("panel2_mc", "level8_panel2", x=507.85, y=-445.5),
    put("panel3_mc", "hr6_1428", x=507.85, y=-445.5),
    cover("stop_mc", 1100, 650, alpha=0.3),
]
define("level8", 21, labels={"bg1": 1, "s1": 2, "s3": 4, "s4": 5, "s5": 6, "s6": 7, "s43": 8, "s7": 9, "s8": 10,
                             "s10": 12, "s11": 13, "s13": 15, "s15": 17, "s16": 18, "s18": 20, "s19": 21},
       children=room)

write("level8")
