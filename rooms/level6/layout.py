#!/usr/bin/env python3
"""The layout of room 6, the workshop: writes assets/level6.json.

Run from anywhere after changing a position or a caption:  python3 rooms/level6/layout.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "tools"))
from layout import (backdrop, classes, cover, define, dial, dials, grid, numbered, panel, put, row,  # noqa: E402
                    slot, spanned, strip, write)

# --- colours -----------------------------------------------------------------
ROOM, BAR, LOCK, TITLE = "#34404a", "#25303a", "#56657a", "#46566a"
LINK, PANEL, GREY, WATER = "#6fa8dc", "#d9d2e9", "#cccccc", "#3d85c6"
RED, GREEN, BLUE, YELLOW, ORANGE = "#d93025", "#2e9e44", "#2a5cc8", "#f1c232", "#e69138"
COLOURS = {1: ("red", RED), 2: ("green", GREEN), 3: ("blue", BLUE), 4: ("yellow", YELLOW)}  # colour-lock faces

# What each item is, and its colour.
ITEMS = {1: ("tap handle", "#b7b7b7"), 2: ("stickers", "#ffe599"), 3: ("small key", "#f1c232"),
         4: ("envelope", "#f4cccc"), 5: ("time machine", "#8e7cc3"), 6: ("cartridge", "#6aa84f"),
         7: ("exit key", "#bf9000"), 8: ("pipe piece", ORANGE), 9: ("basin plug", "#666666"),
         10: ("stickered card", "#cfe2f3"), 11: ("scraper", "#a61c00"), 12: ("spare part", "#999999"),
         13: ("filter mesh", "#93c47d"), 14: ("photo", "#fce5cd"), 15: ("tin", "#a2c4c9")}


def name(k):
    return ITEMS[k][0]


def colour(k):
    return ITEMS[k][1]


def pickup(k, x, y, w=90, h=70, span=None, n=None):
    """Item k where it lies: its pickup `thingk`."""
    return put(n or f"thing{k}", x=x, y=y, w=w, h=h, span=span, fill=colour(k), caption=name(k))


def picture(p):
    """A placement that only shows: neither it nor its children take a press."""
    p["input"] = False
    p["childInput"] = False
    return p


def quiet(p, frames=1):
    """A named part too small or too plain for words: it shows only its colour."""
    p.setdefault("look", {})["captions"] = {str(f): "" for f in range(1, frames + 1)}
    return p


def anim(n, caption, x, y, w, h, fill=WATER, span=None):
    """One of the room's small animations; a picture, so it takes no press."""
    return put(n, "level6_anim", x=x, y=y, w=w, h=h, fill=fill, span=span, inp=False, caption=caption)


define("level6_anim", 6, fills={2: "#9fc5e8", 4: "#9fc5e8", 6: "#9fc5e8"})

# --- dials and lock boards -------------------------------------------------------------
dial("level6_tile", 4, [0, 0, 80, 80], fill="#eeeeee")
dial("level6_digit", 10, [0, 0, 90, 90], fill="#ffffff")
dial("level6_colour", 4, [0, 0, 90, 90], fill="#ffffff", captions={f: c for f, (c, _) in COLOURS.items()},
     fills={f: v for f, (_, v) in COLOURS.items()})

define("level6_puzbox", 1, [0, 0, 360, 360], fill="#7f6000", caption="open box",
       children=[pickup(9, 130, 140, 100, 80)])
define("sol1", 2, [0, 0, 400, 400], fill=LOCK, captions={1: "tile board", 2: "tile board (open)"}, children=[
    put(f"g{k}", "level6_tile", span=1, x=x, y=y) for k, (x, y) in enumerate(grid(16, 25, 25, 90, 90, 4), start=1)] +
    [put("puzbox", "level6_puzbox", span=2, x=20, y=20)])
define("sol2", 1, [0, 0, 520, 170], fill=LOCK, caption="number lock", children=dials("g", 4, "level6_digit", 30, 50, 120))
define("sol3", 1, [0, 0, 520, 170], fill=LOCK, caption="colour lock", children=dials("g", 4, "level6_colour", 30, 50, 120))

# --- the needle dial -------------------------------------------------------------------
# The needle turns round the dial's origin; its tip `hit` sweeps a circle of 140, on
# which the four targets lie right, below, left and above the pivot.
TIP = 140
define("level6_needle", 1, [-8, -150, 16, 150], fill="#222222", caption="clock hand",
       children=[quiet(put("hit", x=-10, y=-TIP - 10, w=20, h=20, fill=RED, inp=False))])
needle = put("needle", "level6_needle")
needle["rotation"] = -0.6
TARGETS = [(TIP, 0), (0, TIP), (-TIP, 0), (0, -TIP)]
define("clock", 1, [-170, -170, 340, 340], fill="#f3f3f3", caption="clock face", children=[
    quiet(put(f"hit{k}", x=x - 20, y=y - 20, w=40, h=40, fill="#d9ead3", inp=False))
    for k, (x, y) in enumerate(TARGETS, start=1)] +
    [quiet(put(f"ca{k}", x=-110 + 60 * (k - 1), y=164, w=40, h=22, alpha=0, fill=GREEN, inp=False))
     for k in range(1, 5)] + [needle])

# --- fittings of the basin and the key pipe ("zoom2", "zoom4") ---------------------------
define("TAbtap_1840", 2, [0, 0, 260, 260], fill="#999999", captions={1: "dry tap", 2: "running tap"}, children=[
    put("hitstobj1", span=1, x=80, y=170, w=100, h=60, fill="#666666", caption="tap without a handle"),
    anim("tab", "tap spout", 20, 20, 220, 40)])

define("Symbol29copy_1730", 19, [0, 0, 160, 100], fill=ORANGE, captions={1: "orange pipe", 19: "orange pipe (open)"},
       children=[anim("water1", "water", 0, 20, 160, 25), pickup(8, 40, 48, 80, 48, span=19)])
define("Symbol10copy7_1850", 5, [0, 0, 400, 420], fill="#b4a7d6",
       captions={1: "basin (dry)", 2: "basin filling", 3: "basin of muddy water", 4: "basin (clean)",
                 5: "basin with an orange pipe"},
       children=[anim("water1", "water", 20, 20, 360, 60, span=[2, 3]), anim("dust2", "dust", 20, 90, 360, 40, fill="#a0522d", span=[2, 3]),
                 anim("water", "muddy water", 20, 140, 360, 60, span=3),
                 put("thing1b", span=3, x=100, y=220, w=200, h=80, fill="#7f6000", caption="drain lever"),
                 put("place2", span=[4, 5], x=20, y=330, w=160, h=60, fill=LINK, caption="under the basin"),
                 put("hitstobj4", span=4, x=220, y=330, w=160, h=60, fill="#444444", caption="plug hole"),
                 put("orangepipe", "Symbol29copy_1730", span=5, x=220, y=220)])

define("Symbol17copy_1719", 5, [0, 0, 130, 220], fill="#b45f06",
       captions={1: "key pipe", 2: "key pipe turning", 3: "key pipe turning", 4: "key pipe turning",
                 5: "key pipe (open)"},
       children=[anim("glow1", "glow", 0, 22, 130, 40, fill="#ffd966"), anim("glow2", "glow", 0, 70, 130, 40, fill="#ffd966"),
                 pickup(3, 25, 130, 80, 60, span=5)])
define("Symbol21copy3_1717", 2, [0, 0, 320, 260], fill="#783f04", captions={1: "pipe box (shut)", 2: "pipe box (open)"},
       children=[put("place3", span=1, x=60, y=80, w=200, h=80, fill="#5b3a1a", caption="pipe box lid"),
                 put("place4a", span=2, x=20, y=180, w=140, h=60, fill="#cc4125", caption="pipe valve"),
                 put("pipe", "Symbol17copy_1719", span=2, x=170, y=20)])

# --- the overview's copies -----------------------------------------------------------------
define("level6_orangepipe", 19, [0, 0, 50, 30], fill=ORANGE, captions={1: ""})
define("Symbol10copy8_1725", 8, [0, 0, 120, 70], fill="#b4a7d6",
       captions={1: "dry basin", 2: "basin filling", 6: "clean basin", 7: "clean basin", 8: "basin with a pipe"},
       children=[put("orangepipe", "level6_orangepipe", x=60, y=35, span=8)])
define("level6_keypipebg", 2, [0, 0, 100, 70], fill="#783f04", captions={1: "pipe box", 2: "pipe box (open)"})
define("level6_puzbg", 2, [0, 0, 120, 70], fill=LOCK, captions={1: "tile board", 2: "tile board (open)"})
define("level6_screenbg", 2, [0, 0, 110, 70], fill="#444444", captions={1: "dusty screen", 2: "screen (clean)"})
define("level6_dubbg", 15, [0, 0, 110, 70], fill="#0b5394", captions={1: "dark picture", 15: "picture (ended)"})
define("level6_colorbg", 3, [0, 0, 120, 70], fill="#741b47", captions={1: "colour board", 3: "colour board (open)"})
define("cd2copy_1750", 4, [0, 0, 120, 70], fill="#7f6000", captions={1: "key cupboard", 4: "key cupboard (open)"},
       children=[quiet(put("thing4", span=4, x=70, y=30, w=30, h=25, fill=colour(4)))])
define("cd1copy_1747", 2, [0, 0, 120, 70], fill="#7f6000",
       captions={1: "number cupboard", 2: "number cupboard (open)"},
       children=[quiet(put("s2", x=5, y=5, w=40, h=20, fill="#cccccc")),
                 quiet(put("thing5", span=2, x=70, y=30, w=30, h=25, fill=colour(5)))])
define("Symbol9copy9_1754", 5, [0, 0, 110, 80], fill="#783f04", captions={1: "exit door", 5: "exit door (open)"})
define("Symbol33copy2_1742", 12, [0, 0, 140, 90], fill="#93c47d", captions={1: "filter", 12: "filter (done)"},
       children=[put("thing14", span=12, x=40, y=20, w=90, h=60, fill=colour(14), caption=name(14))])
define("level6_place5", 1, [0, 0, 200, 150], fill="#a0522d", caption="shelf basket",
       children=[pickup(2, 55, 40)])

# --- cupboards, filter, colour board, screen, door ---------------------------------------------
define("Symbol2copy10_1876", 4, [0, 0, 300, 350], fill="#7f6000",
       captions={1: "key cupboard (locked)", 2: "key cupboard opening", 3: "key cupboard opening",
                 4: "key cupboard (open)"},
       children=[put("hitstobj2", span=1, x=100, y=140, w=100, h=70, fill="#3d2b00", caption="keyhole"),
                 pickup(4, 100, 140, 100, 70, span=4)])
define("Symbol1copy20_1868", 2, [0, 0, 320, 350], fill="#7f6000",
       captions={1: "number cupboard (locked)", 2: "number cupboard (open)"},
       children=[quiet(put(f"g{k}", span=1, x=x, y=40, w=55, h=55, fill="#ffffff", inp=False))
                 for k, (x, _) in enumerate(grid(4, 25, 0, 70), start=1)] +
       [put("nopuz", span=1, x=60, y=200, w=200, h=80, fill=LINK, caption="number lock"),
        pickup(5, 110, 140, 100, 70, span=2)])
define("Symbol33copy3_1866", 21, [0, 0, 300, 300], fill="#93c47d",
       captions={1: "filter (dry)", 21: "filter (done)"}, children=[pickup(14, 100, 100, 100, 80, span=21)])
define("Symbol24_1707", 3, [0, 0, 260, 300], fill="#741b47", captions={1: "colour board (shut)",
                                                                        3: "colour board (open)"},
       children=[put(f"g{k}", x=x, y=20, w=50, h=50, fill=COLOURS[k][1], caption=COLOURS[k][0], inp=False)
                 for k, (x, _) in enumerate(grid(4, 10, 0, 62), start=1)] + [pickup(6, 85, 150, 90, 70, span=3)])
define("skrin_1737", 2, [0, 0, 360, 280], fill="#444444", captions={1: "screen (dusty)", 2: "screen (clean)"},
       children=[put("screen", span=1, x=30, y=30, w=300, h=220, fill="#666666", caption="dust cover"),
                 put("hitstobj6", span=2, x=110, y=180, w=140, h=60, fill="#222222", caption="cartridge slot")])
define("Symbol13copy5_1732", 15, [0, 0, 300, 280], fill="#0b5394",
       captions={1: "dark picture", 2: "picture flickering", 6: "picture running", 15: "picture (ended)"},
       children=[put("thing15", x=110, y=100, w=80, h=60, fill=colour(15), caption=name(15), inp=False)])
define("Symbol35copy4_1882", 15, [0, 0, 360, 360], fill="#0b5394",
       captions={1: "dark picture", 2: "picture running", 15: "picture (ended)"},
       children=[pickup(15, 130, 150, 100, 80, span=15)])
define("level6_za", 1, [0, 0, 180, 110], fill="#a0522d", caption="drawer", children=[pickup(2, 45, 20)])
define("Symbol22copy2_1863", 5, [0, 0, 300, 500], fill="#783f04",
       captions={1: "exit door (locked)", 2: "exit door unlocking", 3: "exit door unlocking", 4: "exit door (open)",
                 5: "exit door (open)"},
       children=[quiet(put("hitstobj7", x=110, y=240, w=80, h=60, fill="#3d2b00", inp=False))])
define("level6_brushhh", 3, [0, 0, 150, 120], fill=LOCK, captions={1: "tile board", 3: "tile board (open)"})
define("level6_colorpuzz", 3, [0, 0, 150, 120], fill="#741b47", captions={1: "colour board", 3: "colour board (open)"})
define("Tween48copy2_1744", 2, [0, 0, 150, 120], fill=LOCK, captions={1: "tile board", 2: "tile board (open)"},
       children=[put("thing9", span=2, x=30, y=40, w=90, h=40, fill=colour(9), caption=name(9))])

# --- what the item panels show ---------------------------------------------------------------
def close(k):
    return put(f"close{k}", x=280, y=-240, w=90, h=40, fill=GREY, caption="close")


define("Symbol34copy4_1823", 1, [0, 0, 300, 200], fill=colour(4), caption="envelope (open)",
       children=[pickup(10, 90, 60, 120, 80)])
define("fhhf_1818", 2, [0, 0, 300, 220], fill=colour(2), captions={1: "sticker on a sheet", 2: "sticker peeled off"},
       children=[put("sticker3", x=20, y=20, w=100, h=60, fill="#f6b26b", caption="sticker", inp=False),
                 pickup(11, 150, 110, 110, 80, span=2)])
quiet(define("hy6h_1817", 1, [-380, -250, 760, 500], fill=PANEL, children=[
    put("sticker3", "fhhf_1818", x=-150, y=-110),
    close(3)]))
define("Symbol8copy6_1815", 3, [0, 0, 200, 140], fill="#f9cb9c",
       captions={1: "inner sticker", 2: "inner sticker peeling", 3: "pattern: 3121 1431 3311 1424"},
       children=[put("hitstobj3", span=1, x=50, y=40, w=100, h=60, fill="#e69138", caption="sticker edge")])
define("Symbol8copy7_1862", 3, [0, 0, 200, 140], fill="#f9cb9c",
       captions={1: "inner sticker", 2: "inner sticker peeling", 3: "inner sticker (off)"},
       children=[put("hitstobj3", span=1, x=50, y=40, w=100, h=60, fill="#e69138", caption="sticker edge")])
define("dfgcopy_1814", 2, [0, 0, 340, 260], fill=colour(10), captions={1: "card with a sticker",
                                                                       2: "card, the sticker off"},
       children=[put("sticker4", x=10, y=10, w=80, h=40, fill="#f6b26b", caption="sticker", inp=False),
                 put("sticker", "Symbol8copy6_1815", span=2, x=70, y=60)])
quiet(define("fr4wf_1813", 1, [-380, -250, 760, 500], fill=PANEL, children=[
    put("sticker4", "dfgcopy_1814", x=-170, y=-130),
    close(4)]))
define("asdacopy_1825", 2, [0, 0, 300, 220], fill=colour(8), captions={1: "pipe piece", 2: "pipe piece (turned)"},
       children=[pickup(13, 100, 70, 110, 80, span=2)])
quiet(define("ghrtyh_1824", 1, [-380, -250, 760, 500], fill=PANEL, children=[
    put("stobj8", "asdacopy_1825", x=-150, y=-110),
    close(5)]))
define("Symbol23copy3_1829", 2, [-300, -200, 600, 400], fill=colour(5),
       captions={1: "time machine (shut)", 2: "time machine (open)"},
       children=[put("zs4", span=1, x=-300, y=-200, w=600, h=400, fill="#674ea7", caption="time machine lid"),
                 put("timemachine1", span=2, x=-290, y=-190, w=100, h=60, fill="#b4a7d6", caption="dial plate",
                     inp=False),
                 put("zoomtime", "clock", span=2, x=0, y=10)])
define("dfhgfh_1835", 1, [0, 0, 300, 200], fill=colour(15), caption="tin (open)",
       children=[pickup(7, 90, 60, 120, 80)])
# The photo in item 14's panel: the colour lock's colours in their order.
define("level6_photo", 1, [0, 0, 400, 220], fill=colour(14), caption="photo of four colours", children=[
    put(x=30 + 90 * i, y=90, w=70, h=70, fill=COLOURS[f][1], caption=COLOURS[f][0], inp=False)
    for i, f in enumerate([2, 4, 3, 1])])
# Pieces the room never places.
define("Symbol9copy11_1884", 4, [0, 0, 300, 500], fill="#783f04", captions={1: "exit door"})
define("yhb_1887", 5, [0, 0, 300, 500], fill="#783f04", captions={1: "exit door"},
       children=[quiet(put("hitstobj7", x=110, y=240, w=80, h=60, fill="#3d2b00", inp=False))])
define("Symbol32copy3_1845", 1, [0, 0, 120, 100], fill="#7f6000", caption="box", children=[pickup(9, 15, 15)])
define("Tween20copy_1883", 1, [0, 0, 120, 100], fill="#0b5394", caption="dark picture",
       children=[put("thing15", x=20, y=20, w=80, h=60, fill=colour(15), caption=name(15), inp=False)])


PANEL_BACK = [backdrop(760, 500, x=-380, y=-250, fill=PANEL)]
panel("level6_panel1", [put("", "Symbol34copy4_1823", x=-150, y=-100)], close(1), under=PANEL_BACK)
panel("level6_panel6", [put("", "level6_photo", x=-200, y=-110)], close(6), under=PANEL_BACK)
panel("level6_panel7", [put("timemachine", "Symbol23copy3_1829", x=0, y=-10)], close(7), under=PANEL_BACK)
panel("level6_panel8", [put("", "dfhgfh_1835", x=-150, y=-100)], close(8), under=PANEL_BACK)


# --- strip and items ------------------------------------------------------------------------
def slot_at(k):
    return (0, (k - 1) * 85.7) if k <= 5 else (200, (k - 6) * 85.7)  # slots 6+ off the stage


# Short words: an icon's caption stays inside its box.
ICON_FRAMES = {2: {2: "peeled stickers"}, 5: {2: "open machine"}, 8: {2: "turned pipe"},
               10: {2: "peeled card", 3: "clean card"}}
ITEM_BOX = [-37, -37, 74, 74]
for k in range(1, 16):
    more = ICON_FRAMES.get(k, {})
    define(f"level6_stobj{k}", 1 + len(more), ITEM_BOX, fill=colour(k), caption=name(k), captions=more or None)
strip("level6_strip", [quiet(slot(k, *slot_at(k), [-40, -40, 80, 80], "#595959")) for k in range(1, 31)],
      [put(f"stobj{k}", f"level6_stobj{k}", y=-1200) for k in range(1, 16)],
      under=[backdrop(90, 432.8, x=-45, y=-45, fill="#262626")])

# --- the room: the start card, the overview, then the close-ups by frame ---------------------------
room = []


def scene(frame, caption, *kids):
    room.extend(spanned(frame, [backdrop(960, 650, fill=ROOM), backdrop(790, 34, x=160, y=608, fill=BAR,
                                                                         caption=caption)] + list(kids)))


def at_hotspot(k, dx, dy):
    """A point inside hotspot k's box on the overview."""
    x, y = grid(9, 30, 30, 310, 180, 3)[k - 1]
    return x + dx, y + dy


def on_spot(p, k, dx=150, dy=88):
    p["x"], p["y"] = at_hotspot(k, dx, dy)
    return p


scene(1, "a workshop, locked",
      put("bluegen", x=330, y=220, w=300, h=140, fill="#3c78d8", caption="blue start card"))
HOTSPOTS = ["shelf", "shelf corner", "two cupboards", "filter", "wash basin", "screen corner", "exit door",
            "tile board", "colour lock"]
scene(2, "the workshop",
      *row(numbered("hit", 1, 9), 30, 30, 310, 180, cols=3, w=280, h=150, fill=LINK, captions=HOTSPOTS),
      on_spot(picture(put("thing1", w=80, h=40, fill=colour(1), caption=name(1))), 1, 120),
      on_spot(picture(put("place5", "level6_place5", scale=0.5)), 2),
      on_spot(picture(put("keyboardbg", "cd2copy_1750")), 3, 10),
      on_spot(picture(put("noboardbg", "cd1copy_1747")), 3),
      on_spot(picture(put("dustbg", "Symbol10copy8_1725")), 5, 10),
      on_spot(picture(put("keypipebg", "level6_keypipebg")), 5),
      on_spot(picture(put("screenbg", "level6_screenbg")), 6, 10),
      on_spot(picture(put("dubbg", "level6_dubbg")), 6),
      on_spot(picture(put("doorbg", "Symbol9copy9_1754")), 7),
      on_spot(picture(put("puzbg", "level6_puzbg")), 8),
      on_spot(picture(put("colorbg", "level6_colorbg")), 9),
      # above the hotspots: the copy's item 14 takes the press where the two meet
      on_spot(put("filterbg", "Symbol33copy2_1742", inp=False), 4, 130, 84))
scene(3, "by the shelf", pickup(1, 250, 300, 110, 80), put("place5", "level6_place5", x=550, y=250))
scene(4, "the wash basin's tap", put("place1", "TAbtap_1840", x=350, y=150))
scene(5, "the wash basin", put("wash", x=350, y=200, w=260, h=160, fill=LINK, caption="wash basin tap"))
scene(6, "the basin and the pipes",
      put("place6", "Symbol10copy7_1850", x=80, y=100),
      put("keypipe", "Symbol21copy3_1717", x=560, y=100),
      picture(put("colorpuzz", "level6_colorpuzz", x=560, y=400)),
      picture(put("brushh", "Tween48copy2_1744", x=740, y=400)))
scene(7, "under the basin: 8 1 7 1 scratched in")
scene(14, "the tile board", put("brush", "sol1", x=280, y=80))
scene(17, "the filter", put("filter1", "Symbol33copy3_1866", x=300, y=80),
      put("hitstobj5", x=330, y=420, w=240, h=70, fill="#38761d", caption="filter inlet"))
scene(20, "the number lock", put("boardpuz", "sol2", x=220, y=220))
scene(21, "two cupboards", put("keycupboard", "Symbol2copy10_1876", x=100, y=100),
      put("nocupboard", "Symbol1copy20_1868", x=520, y=100))
scene(24, "the colour lock", put("", "sol3", x=60, y=180), put("colorpuz", "Symbol24_1707", x=640, y=100))
scene(25, "the screen corner", put("screen1", "skrin_1737", x=80, y=100),
      put("dubzoom", "Symbol13copy5_1732", x=520, y=100), put("za", "level6_za", x=560, y=420))
scene(27, "the picture up close", put("dub", "Symbol35copy4_1882", x=300, y=100))
scene(29, "the exit door", put("door", "Symbol22copy2_1863", x=330, y=40),
      put("hitstobj7", x=440, y=280, w=80, h=60, fill="#3d2b00", caption="door lock"),
      picture(put("brushhh", "level6_brushhh", x=700, y=100)))

# the parts every scene shares, in drawing order: the back button under the panel backdrop,
# the strip and its pager with their covers, the item panels parked above the stage, the blocker
EVERY = [2, 29]
PARKED = dict(x=507.85, y=-445.5)
room += [
    put("back_btn", x=20, y=590, w=120, h=45, fill=GREY, caption="back", span=EVERY),
    quiet(cover("panel_stop_mc", 960, 650)),
    put("storagedevice", "level6_strip", x=1040, y=175),
    put("prev_inv", x=1000, y=85, w=80, h=40, fill=GREY, caption="previous", alpha=0.58),
    quiet(put("phit", x=1000, y=85, w=80, h=40, fill="#202020", alpha=0.5)),
    put("next_inv", x=1000, y=568, w=80, h=40, fill=GREY, caption="next", alpha=0.58),
    quiet(put("nhit", x=1000, y=568, w=80, h=40, fill="#202020", alpha=0.5)),
    put("panel1", "level6_panel1", **PARKED),
    put("panel3", "hy6h_1817", **PARKED),
    put("panel4", "fr4wf_1813", **PARKED),
    put("panel5", "ghrtyh_1824", **PARKED),
    put("panel6", "level6_panel6", **PARKED),
    put("panel7", "level6_panel7", **PARKED),
    put("panel8", "level6_panel8", **PARKED),
    quiet(cover("stop_mc", 1100, 650, alpha=0.3)),
]
for p in room[-15:]:
    p["span"] = EVERY
define("level6", 29, labels={"bg1": 2, "zoom1": 3, "zoom2": 4, "zoom3": 5, "zoom4": 6, "zoom5": 7,
                             "zoom12": 14, "zoom15": 17, "zoom18": 20, "zoom19": 21, "zoom22": 24, "zoom23": 25,
                             "zoom25": 27, "zoom27": 29},
       children=room)


# Every frame of a clip shows the caption of the frame before it, where a frame names none.
for d in classes.values():
    caps = d.get("look", {}).get("captions")
    if not caps or d["frames"] == 1:
        continue
    last, filled = None, {}
    for f in range(1, d["frames"] + 1):
        last = caps.get(str(f), last)
        if last is not None:
            filled[str(f)] = last
    d["look"]["captions"] = filled

write("level6")
