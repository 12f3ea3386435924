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
LINK, USE, ITEM, COIN = "#6fa8dc", "#93c47d", "#f2c94c", "#e0a800"
CUPBOARD, PANEL, PANEL_TITLE, GREY = "#7f6000", "#d9d2e9", "#c9bfe0", "#cccccc"

# --- dials, slots, cells, lamps, stands ----------------------------------------------
for faces in (3, 4, 10):
    dial(f"level8_dial{faces}", faces, [0, 0, 80, 80], fill="#ffffff")
define("level8_coinslot", 2, [0, 0, 90, 90], fill="#b08d57", captions={1: "empty coin slot", 2: "coin in slot"})
define("level8_cell", 5, [0, 0, 58, 58], fill="#dddddd", caption="?", captions={3: "red", 4: "green", 5: "blue"})
define("level8_lamp", 2, [0, 0, 40, 40], fill="#444444", captions={1: "lamp off", 2: "lamp ON"})
STANDS = [("pink", "#f4a7c3", 3), ("red", "#e06666", 2), ("yellow", "#ffe599", 1)]
for colour, fill, n in STANDS:
    define(f"level8_stand_{colour}", 2, [0, 0, 150, 150], fill=fill,
           captions={1: f"{colour} stand (empty)", 2: f"{colour} stand: a {colour} vase ({n})"})


# --- dial locks and the colour grid ------------------------------------------------------
def lock(cls, faces, count, title):
    w = 100 * count + 40
    define(cls, children=[backdrop(w, 170, fill=LOCK), backdrop(w, 40, fill=TITLE, caption=title)] +
           dials("z", count, f"level8_dial{faces}", 30, 60, 100))


lock("puzzleh1", 10, 4, "number lock (faces 1-10)")
lock("puzzleh2", 3, 3, "symbol lock (faces 1-3)")
lock("puzzleh3", 4, 4, "green box lock (faces 1-4)")
lock("puzzleh4", 4, 4, "shoe lock (faces 1-4)")

# The grid's cells in rows of a diamond: (row, column) on a 70 by 72 pitch.
CELLS = [(0, 3), (1, 2), (1, 4), (2, 1), (2, 3), (2, 5), (3, 0), (3, 2), (3, 4), (3, 6), (4, 1), (4, 5)]
define("puzzlearray", children=[
    backdrop(560, 470, fill=LOCK),
    backdrop(560, 30, fill=TITLE, caption="colour grid: press two touching cells to swap them")] +
    [put(f"s{k}", "level8_cell", x=41 + 70 * c, y=40 + 72 * r) for k, (r, c) in enumerate(CELLS, start=1)] +
    [put(n, "level8_lamp", x=x, y=y) for n, (x, y) in zip(numbered("g", 1, 3), grid(3, 190, 410, 70))])

# --- baskets, cupboards, the flower, the shoes, the door ---------------------------------
BASKET = {1: "basket (closed)", 2: "basket (open)"}
define("kjyiuk_1439", 2, [0, 0, 260, 200], fill="#a0522d", captions=BASKET, children=[
    put("bascket1", span=1, w=260, h=200, fill="#8b4513", caption="closed basket: press to open"),
    put("object1", span=2, x=95, y=70, w=70, h=60, fill=ITEM, caption="folded note (item 1)")])
define("hdfhg_1370", 2, [0, 0, 100, 80], fill="#a0522d", captions=BASKET, children=[
    put("object1", span=2, x=30, y=30, w=40, h=30, fill=ITEM, caption="note", inp=False)])

CUPBOARD_STATES = {1: "cupboard (locked)", 2: "cupboard (open)", 3: "cupboard (empty)"}


def cupboard(cls, copy, contents):
    """A cupboard in its close-up (`cls`) and its half-size copy on the overview (`copy`)."""
    define(cls, 3, [0, 0, 200, 260], fill=CUPBOARD, captions=CUPBOARD_STATES, children=[
        put(n, span=2, x=x, y=70, w=55, h=55, fill=fill, caption=cap) for n, x, cap, fill in contents])
    define(copy, 3, [0, 0, 100, 130], fill=CUPBOARD, captions=CUPBOARD_STATES, children=[
        put(n, span=2, x=x / 2, y=35, w=25, h=25, fill=fill, caption=cap, inp=False) for n, x, cap, fill in contents])


cupboard("hy_1447", "gasgdfgd_1320", [("object3", 15, "red vase (item 3)", ITEM),
                                      ("object4", 75, "yellow vase (item 4)", ITEM),
                                      ("object5", 135, "pink vase (item 5)", ITEM)])
cupboard("jhyt_1448", "hdghfg_1329", [("object6", 30, "seed (item 6)", ITEM), ("coins5", 120, "coin", COIN)])
cupboard("hyuuh_1449", "hdfhgsgsdgsdfg_1336", [("object8", 70, "pink box (item 8)", ITEM)])

define("jtyuj_1454", 5, [0, 0, 240, 240], fill="#8e7cc3",
       captions={1: "flower pot (bare soil)", 2: "a sprout grows...", 3: "a bud...", 4: "the flower opens...",
                 5: "passion flower: its petals read 3 4 1 2"},
       children=[put("zoom", span=5, x=50, y=170, w=140, h=50, fill=LINK, caption="look closer (s7)")])
define("jkuyijk_1459", 2, [0, 0, 200, 180], fill="#674ea7",
       captions={1: "shoes (locked together)", 2: "shoes (open)"},
       children=[put("zooms", span=2, x=40, y=120, w=120, h=45, fill=LINK, caption="look inside (s19)")])
define("rftgyhujkl_1473", 5, [0, 0, 200, 250], fill="#434343",
       captions={1: "keyhole", 2: "the key turns...", 3: "click...", 4: "clack...", 5: "unlocked"})
define("u6u_1471", 6, [0, 0, 220, 330], fill="#783f04",
       captions={1: "exit door (locked)", 2: "door", 3: "door", 4: "door", 5: "door", 6: "exit door OPEN"})
define("gsfdhgdf_1443", 6, [0, 0, 110, 160], fill="#783f04", captions={1: "exit door", 6: "exit door OPEN"})

# --- what the item panels show -------------------------------------------------------------
define("f9copy_1419", 2, [0, 0, 400, 280], fill="#fff2cc",
       captions={1: "a folded note", 2: "the note reads: 6 9 7 4"},
       children=[put("clue1", span=1, w=400, h=280, fill="#fff2cc", caption="press to unfold the note")])
define("f436_1422", 3, [0, 0, 600, 380], fill="#6aa84f",
       captions={1: "green box (closed)", 2: "green box: a lock on the lid", 3: "green box OPEN: inside is written 2 1 4 3"},
       children=[put("greenbox1", span=1, x=150, y=90, w=300, h=200, fill="#38761d", caption="press the green box"),
                 put("", "puzzleh3", span=2, x=70, y=110)])
define("hyt_1429", 2, [0, 0, 600, 300], fill="#ead1dc",
       captions={1: "pink box (closed): four coin slots", 2: "pink box OPEN"},
       children=[put(n, "level8_coinslot", x=x, y=y) for n, (x, y) in zip(numbered("s", 1, 4), grid(4, 40, 30, 140))] +
       [put("object9", span=2, x=250, y=170, w=100, h=80, fill=ITEM, caption="key (item 9)")])


def item_panel(cls, k, content, extra=()):
    """Item panel `k`: a backdrop, its title, what it shows, then its close button `closek`."""
    panel(cls, [content] + list(extra), put(f"close{k}", x=280, y=-240, w=90, h=40, fill=GREY, caption="close"),
          under=[backdrop(760, 500, x=-380, y=-250, fill=PANEL),
                 backdrop(300, 34, x=-370, y=-240, fill=PANEL_TITLE, caption=f"item panel {k}")])


item_panel("level8_panel1", 1, put("clue", "f9copy_1419", x=-200, y=-150))
item_panel("level8_panel2", 2, put("greenbox", "f436_1422", x=-300, y=-200))
item_panel("hr6_1428", 3, put("pinkbox", "hyt_1429", x=-300, y=-210),
           row(numbered("hitobj", 6, 9), -260, 110, 140, w=90, h=55, fill=USE, caption="put a coin here"))


# --- strip and items ------------------------------------------------------------------------
def slot_at(k):
    return (0, (k - 1) * 85.7) if k <= 5 else (200, (k - 6) * 85.7)  # slots 6+ off the stage


strip("level8_strip", [slot(k, *slot_at(k), [-40, -40, 80, 80], "#595959") for k in range(1, 31)],
      [item(k, f"level8_obj{k}", y=-1200) for k in range(1, 10)],
      under=[backdrop(90, 432.8, x=-45, y=-45, fill="#262626", caption="inventory")])

ITEM_BOX = [-37, -37, 74, 74]
define("level8_obj1", 2, ITEM_BOX, fill=ITEM, caption="note (item 1)", captions={2: "note, read: 6 9 7 4"})
define("level8_obj2", 1, ITEM_BOX, fill=ITEM, caption="coins (item 2)",
       children=[put("coin_txt", x=10, y=8, w=30, h=24, inp=False, text="0")])
define("level8_obj3", 1, ITEM_BOX, fill=ITEM, caption="red vase (item 3)")
define("level8_obj4", 1, ITEM_BOX, fill=ITEM, caption="yellow vase (item 4)")
define("level8_obj5", 1, ITEM_BOX, fill=ITEM, caption="pink vase (item 5)")
define("level8_obj6", 1, ITEM_BOX, fill=ITEM, caption="seed (item 6)")
define("level8_obj7", 2, ITEM_BOX, fill=ITEM, caption="green box (item 7)", captions={2: "green box, open (item 7)"})
define("level8_obj8", 2, ITEM_BOX, fill=ITEM, caption="pink box (item 8)", captions={2: "pink box, open (item 8)"},
       children=[put(n, "level8_coinslot", x=x, y=16, scale=0.18, inp=False)
                 for n, (x, _) in zip(numbered("s", 1, 4), grid(4, -34, 0, 17))])
define("level8_obj9", 1, ITEM_BOX, fill=ITEM, caption="key (item 9)")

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


shown = dict(inp=False)  # a picture on the overview: its hotspot takes the press
scene(1, "bg1: the room (press a labelled area to look closer)",
      *row(["hit1", "hit4", "hit5", "hit7", "hit2", "hit3", "hit6"], 20, 20, 230, 130, cols=4, w=210, h=110,
           fill=LINK, captions=["go to the basket corner (s1)", "go to the flower table (s43)",
                                "go to the shelf (s8)", "go to the window (s18)", "go to the cupboards (s5)",
                                "go to the stands (s4)", "go to the exit door (s15)"]),
      put("basket", "hdfhg_1370", x=20, y=310, **shown),
      *[coin(n, x, 320, 40, **shown) for n, (x, _) in zip(numbered("coins", 2, 4), grid(3, 140, 0, 50))],
      put("object7", x=300, y=310, w=60, h=60, fill=ITEM, caption="green box", **shown),
      put("passion", "jtyuj_1454", x=380, y=290, scale=0.6, **shown),
      put("shoes1", "jkuyijk_1459", x=540, y=300, scale=0.6, **shown),
      put("escapeway", "gsfdhgdf_1443", x=700, y=290, **shown),
      *[put(f"cupboard{k}", cls, x=x, y=470, **shown)
        for k, cls, (x, _) in zip((1, 2, 3), ("gasgdfgd_1320", "hdghfg_1329", "hdfhgsgsdgsdfg_1336"),
                                  grid(3, 20, 0, 120))],
      *stands(400, 490, 110, scale=0.6, **shown))
scene(2, "s1: the basket corner", put("basket", "kjyiuk_1439", x=300, y=180), coin("coins2", 700, 430, 60))
scene(4, "s3: the number lock", put("", "puzzleh1", x=240, y=220))
scene(5, "s4: three coloured stands",
      *[p for pair in zip(stands(150, 200, 250),
                          row(numbered("hitobj", 1, 3), 175, 380, 250, w=100, h=60, fill=USE,
                              caption="use an item here")) for p in pair])
scene(6, "s5: three cupboards",
      *[p for pair in zip([put(f"cupboard{k}", cls, x=x, y=120) for k, cls, (x, _) in
                           zip((1, 2, 3), ("hy_1447", "jhyt_1448", "hyuuh_1449"), grid(3, 90, 0, 290))],
                          links(numbered("hita", 1, 3), 105, 420, 290, 170, 70,
                                ["go to the number lock (s3)", "go to the symbol lock (s6)",
                                 "go to the colour grid (s13)"])) for p in pair])
scene(7, "s6: the symbol lock", put("", "puzzleh2", x=290, y=220))
scene(8, "s43: the flower table",
      put("passion", "jtyuj_1454", x=80, y=120),
      put("hitobj4", x=100, y=400, w=200, h=60, fill=USE, caption="use an item on the pot"),
      put("shoes1", "jkuyijk_1459", x=640, y=120),
      *links(["hita4"], 660, 360, 0, 160, 70, ["go to the shoes (s10)"]),
      coin("coins3", 430, 500, 60))
scene(9, "s7: the passion flower, close", put("passion", "jtyuj_1454", x=300, y=150, scale=1.4))
scene(10, "s8: the shelf", put("object7", x=420, y=280, w=110, h=90, fill=ITEM, caption="green box (item 7)"))
scene(12, "s10: the shoes", put("shoes1", "jkuyijk_1459", x=380, y=130),
      *links(["hita5"], 400, 400, 0, 160, 70, ["go to the shoe lock (s11)"]))
scene(13, "s11: the shoe lock", put("", "puzzleh4", x=240, y=220))
scene(15, "s13: the colour grid", put("", "puzzlearray", x=200, y=90))
scene(17, "s15: the exit door",
      put("escapeway", "u6u_1471", x=370, y=60),
      *links(["hita8"], 620, 300, 0, 150, 70, ["go to the keyhole (s16)"]),
      put("object7", x=60, y=430, w=50, h=40, fill=ITEM, caption="green box", **shown),
      *stands(140, 450, 90, scale=0.5, **shown),
      coin("coins4", 850, 250, 40, **shown),
      put("shoes1", "jkuyijk_1459", x=700, y=400, scale=0.8, **shown))
scene(18, "s16: the keyhole", put("escapeway", "rftgyhujkl_1473", x=380, y=110),
      put("hitobj5", x=420, y=400, w=120, h=60, fill=USE, caption="use an item on the keyhole"))
scene(20, "s18: the window sill", coin("coins4", 450, 300, 60))
scene(21, "s19: inside the shoes, a card: red / red red / green red blue / green green blue blue / green blue "
          "(the colour grid, row by row)")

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
    cover("stop_mc", 1100, 650, alpha=0.3, caption="please wait"),
]
define("level8", 21, labels={"bg1": 1, "s1": 2, "s3": 4, "s4": 5, "s5": 6, "s6": 7, "s43": 8, "s7": 9, "s8": 10,
                             "s10": 12, "s11": 13, "s13": 15, "s15": 17, "s16": 18, "s18": 20, "s19": 21},
       children=room)

write("level8")
