#!/usr/bin/env python3
"""The layout of room 2, the dark room: writes assets/level2.json.

Run from anywhere after changing a position or a caption:  python3 rooms/level2/layout.py

The strip runs along the top of the stage (slots 1 to 5 at x 0..400 of its own
coordinates), so that the pager's parking place (0.45, -428.6) and every item at
rest lie wholly above the stage. The scenes keep their controls above the banner
advert at the bottom centre; the back button sits bottom left, beside it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "tools"))
from layout import back_button, backdrop, cover, define, put, spanned, write  # noqa: E402

# --- colours -----------------------------------------------------------------
ROOM, BAR, HOT, USE, ITEM = "#4a4238", "#2e2a24", "#8fb0c8", "#93c47d", "#f2c94c"
FIT, WOOD, GLASS, METAL, GREY = "#8a7a66", "#8b5a2b", "#b8d0e0", "#9a9a9a", "#cccccc"
COLOURS = {1: ("red", "#d03030"), 2: ("yellow", "#e0c020"), 3: ("green", "#30a040"), 4: ("blue", "#3050d0")}

# what each item is, in the strip, as a pickup and as a picture
ITEMS = {1: "light bulb", 2: "cloth", 3: "small key", 4: "exit key", 5: "soap", 6: "drawer key",
         7: "screwdriver", 8: "glass piece"}
shown = dict(inp=False)  # a picture: a press goes to what lies under it
BLANK = dict(captions={1: ""})  # a slot, cover or blocker: nothing to read on it


def blank(placement):
    placement.setdefault("look", {})["captions"] = {"1": ""}
    return placement


def pickup(k, x, y, span=None, w=90, h=60, name=None):
    return put(name or f"stobj{k}", x=x, y=y, w=w, h=h, span=span, fill=ITEM, caption=ITEMS[k])


def picture(k, x, y, span=None, w=60, h=40, name=None):
    return put(name or f"stobj{k}", x=x, y=y, w=w, h=h, span=span, fill=ITEM, caption=ITEMS[k], **shown)


def use_target(name, x, y, w, h, caption, span=None):
    return put(name, x=x, y=y, w=w, h=h, span=span, fill=USE, caption=caption)


def view(cls, frames, box, captions, fill=FIT, children=()):
    """A picture of a fitting: its frames and pictures, no control."""
    define(cls, frames, box, fill=fill, captions=captions, children=list(children))


# --- the lamp, the mirrors, the little cabinet -----------------------------------------
LAMP = {1: "lamp (no bulb)", 2: "lamp (bulb in)", 3: "lamp (lit)"}
define("hyuyurtuturut_644", 3, [0, 0, 240, 260], fill="#c8b070", captions=LAMP)
view("level2_lampView", 3, [0, 0, 120, 90], LAMP, fill="#c8b070")

MIRROR = {1: "big mirror (cover screwed on)", 8: "big mirror (cover off, dull)", 15: "big mirror (polished)",
          16: "big mirror (cover off, dull)"}
MIRROR.update({f: "big mirror (cover coming off)" for f in range(2, 8)})
MIRROR.update({f: "big mirror (being polished)" for f in range(9, 15)})
define("o_784", 16, [0, 0, 340, 380], fill=GLASS, captions=MIRROR,
       children=[put("st", x=40, y=300, w=260, h=50, fill="#909080", caption="dull glass", span=[1, 16], **shown)])
view("level2_mirrorView", 16, [0, 0, 120, 100], MIRROR, fill=GLASS)

MIRROR2 = {1: "small mirror (a piece missing)", 2: "small mirror (glass in)", 3: "small mirror (whole)"}
define("p__716", 3, [0, 0, 300, 320], fill=GLASS, captions=MIRROR2,
       children=[put("num", x=90, y=130, w=120, h=60, fill="#f8f4e8", caption="9:15", span=3, **shown)])
view("level2_mirror2View", 3, [0, 0, 120, 100], MIRROR2, fill=GLASS)

CABINET = {1: "little cabinet (locked)", 2: "little cabinet (open, a red button)", 3: "little cabinet (drawer out)"}
define("Symbol1copy6_649", 3, [0, 0, 300, 300], fill=WOOD, captions=CABINET, children=[
    put("sss", x=100, y=90, w=100, h=60, fill="#e04040", caption="red button", span=2),
    pickup(8, 100, 180, span=3)])
view("level2_sprView", 3, [0, 0, 120, 100],
     {1: "little cabinet (locked)", 2: "little cabinet (open)", 3: "little cabinet (drawer out)"}, fill=WOOD)

# --- the box and the chest on the shelf, and their views on the overview -------------------------
BOX = {1: "wooden box (shut)", 2: "wooden box (open)"}
define("dto_778", 2, [0, 0, 260, 200], fill=WOOD, captions=BOX, children=[pickup(3, 85, 90, span=2)])
define("dtocopy_734", 2, [0, 0, 130, 80], fill=WOOD, captions=BOX, children=[picture(3, 35, 30, span=2)])
CHEST = {1: "chest (shut)", 6: "chest (open)"}
CHEST.update({f: "chest (opening)" for f in range(2, 6)})
define("ZRI_776", 6, [0, 0, 260, 200], fill=WOOD, captions=CHEST, children=[pickup(7, 85, 90, span=6)])
define("ZRIcopy2_730", 6, [0, 0, 130, 80], fill=WOOD, captions=CHEST, children=[picture(7, 35, 30, span=6)])

# --- the drawer unit: the colour drawer, the key drawer -----------------------------------------
COLOUR_DRAWER = {1: "colour drawer (shut)", 2: "colour drawer (open)"}
define("rxocopy2_774", 2, [0, 0, 320, 150], fill=WOOD, captions=COLOUR_DRAWER,
       children=[picture(1, 110, 60, span=2, w=100, h=60, name="stobj")])
define("rxocopy3_698", 2, [0, 0, 165, 40], fill=WOOD, captions=COLOUR_DRAWER,
       children=[picture(1, 100, 10, span=2, w=55, h=25)])
KEY_DRAWER = {1: "key drawer (locked)", 2: "key drawer (unlocking)", 3: "key drawer (open)"}
define("rxocopy_705", 3, [0, 0, 320, 150], fill=WOOD, captions=KEY_DRAWER, children=[pickup(5, 115, 60, span=3)])
view("level2_keyView", 3, [0, 0, 165, 40], KEY_DRAWER, fill=WOOD)

# --- the basin and its copies ------------------------------------------------------------------------
BASIN = {1: "basin (tap off)", 2: "basin (water on)", 3: "basin (water running)", 4: "basin (soap foaming)",
         5: "basin (washed clean)"}
define("ty8_684", 5, [0, 0, 420, 300], fill="#d0d8e0", captions=BASIN, children=[
    put("waterhit3", x=30, y=30, w=120, h=60, fill=METAL, caption="tap (off)", span=1),
    put("waterhit2", x=30, y=30, w=120, h=60, fill=METAL, caption="tap (on)", span=3),
    use_target("soaphit", 250, 30, 140, 60, "soap dish", span=3),
    pickup(4, 160, 180, span=5)])
define("level2_basinCopy", 5, [0, 0, 120, 90], fill="#d0d8e0",  # short: it is drawn small on the overview
       captions={1: "basin (off)", 2: "basin (on)", 3: "basin (on)", 4: "basin (foam)", 5: "basin (clean)"})

# --- the clock: hands about (0, 0); tips and targets where the clue "9:15" puts them ---------------
define("level2_bigHand", 1, caption="big hand", children=[
    put(x=0, y=0, bounds=[0, -4, 80, 8], fill="#202020", caption="big hand", rotation=-60),
    put("hit", x=40, y=-69.28, bounds=[-8, -8, 16, 16], fill="#404040", **BLANK)])
define("level2_smallHand", 1, caption="small hand", children=[
    put(x=0, y=0, bounds=[0, -4, 30, 8], fill="#202020", caption="small hand", rotation=95),
    put("kit", x=-2.61, y=29.89, bounds=[-5, -5, 10, 10], fill="#404040", **BLANK)])
define("clockFun", 2, [-100, -100, 200, 200], fill="#f0ead8", captions={1: "wall clock", 2: "wall clock (open)"},
       children=[put("hit1", x=80, y=0, bounds=[-8, -8, 16, 16], fill="#b0a890", caption="3", span=1, **shown),
                 put("hit2", x=-30, y=0, bounds=[-5, -5, 10, 10], fill="#b0a890", caption="9", span=1, **shown),
                 put("small", "level2_smallHand", span=1),
                 put("big", "level2_bigHand", span=1),
                 pickup(6, -45, -30, span=2)])

# --- the colour dials: four cells of four colours, all built on red -------------------------------
define("level2_cell", 4, [0, 0, 80, 80], fill=GREY, captions={f: c for f, (c, _) in COLOURS.items()},
       fills={f: v for f, (_, v) in COLOURS.items()})
define("colorfun", 1, [0, 0, 460, 180], fill="#5b5b7a", caption="colour dials",
       children=[put(f"c{k}", "level2_cell", x=30 + (k - 1) * 105, y=70) for k in range(1, 5)])

# --- the exit: the door on the overview, the lock in "z13" ---------------------------------------------
define("bjk__676", 3, [0, 0, 110, 110], fill="#6b4f2f",
       captions={1: "exit door (locked)", 2: "exit door (opening)", 3: "exit door (open)"})
define("level2_exitLock", 2, [0, 0, 260, 220], fill=METAL, captions={1: "exit lock (locked)", 2: "exit lock (key turned)"})

# --- holders ---------------------------------------------------------------------------------------------
define("level2_drawers", 1, children=[
    put("colordraw", "rxocopy2_774", x=0, y=0), put("key", "rxocopy_705", x=0, y=190)])
define("level2_drawersView", 1, children=[
    put("colordraw", "rxocopy3_698", x=0, y=0, **shown), put("key", "level2_keyView", x=0, y=40, **shown),
    put("wash1", "level2_basinCopy", x=0, y=81, scale=0.44, **shown)])
define("level2_basin", 1, children=[put("wash1", "ty8_684")])
define("level2_basinCorner", 1, children=[
    put("wash1", "level2_basinCopy", x=0, y=0, **shown), put("key", "level2_keyView", x=0, y=110, **shown),
    put("colordraw", "rxocopy3_698", x=0, y=175, **shown)])

# --- strip and items -----------------------------------------------------------------------------------------
def slot_at(k):
    return ((k - 1) * 100, 0) if k <= 5 else ((k - 6) * 100, -250)  # slots 6+ above the stage


define("level2_strip", 1, children=[backdrop(500, 100, x=-10, y=-10, fill="#262626")] +
       [put(f"pos{k}", x=x, y=y, w=80, h=80, fill="#595959", inp=False, **BLANK) for k, (x, y) in map(
           lambda k: (k, slot_at(k)), range(1, 11))] +
       [put(f"obj{k}", x=0.45, y=-428.6, w=80, h=80, fill=ITEM, caption=ITEMS[k]) for k in range(1, 9)])

# --- the room: the overview, then the close-ups by frame --------------------------------------------------------
room = []
CELL_W, CELL_H = 170, 125


def scene(frame, caption, *kids):
    room.extend(spanned(frame, [backdrop(1100, 650, fill=ROOM), backdrop(700, 34, x=200, y=112, fill=BAR,
                                                                          caption=caption)] + list(kids)))


# Hotspots in a grid of four by three, the clock beside it (its hands take presses there too).
SPOTS = {1: (20, 155, "wall with colours"), 2: (205, 155, "drawer unit"), 3: (390, 155, "lamp"),
         4: (575, 155, "shelf"), 5: (20, 290, "small mirror"), 6: (205, 290, "little cabinet"),
         7: (390, 290, "big mirror"), 9: (575, 290, "clock corner"), 8: (20, 425, "basin"),
         10: (205, 425, "exit door"), 11: (390, 425, "shelf, left end"), 12: (575, 425, "shelf, right end")}


def in_spot(n, w, h):
    """Where a picture `w` by `h` stands centred on hotspot n's cell, hiding the cell's caption."""
    x, y, _ = SPOTS[n]
    return dict(x=x + (CELL_W - w) / 2, y=y + (CELL_H - h) / 2)


# The hotspots lie under the pictures, which let presses through to them: a cell
# shows the picture's words (the thing and its state), an empty cell its own.
scene(1, "the dark room",
      *[put(f"hit{n}", x=x, y=y, w=CELL_W, h=CELL_H, fill=HOT, alpha=0.35, caption=c) for n, (x, y, c) in
        sorted(SPOTS.items())],
      put("light", "level2_lampView", **in_spot(3, 120, 90), **shown),
      put("draw1", "level2_drawersView", **in_spot(2, 165, 121), **shown),
      picture(2, **in_spot(4, 60, 40)),
      put("mirror2", "level2_mirror2View", **in_spot(5, 120, 100), **shown),
      put("spr", "level2_sprView", **in_spot(6, 120, 100), **shown),
      put("mirror", "level2_mirrorView", **in_spot(7, 120, 100), **shown),
      put("bgobj1", "dtocopy_734", **in_spot(11, 130, 80), **shown),
      put("bgobj2", "ZRIcopy2_730", **in_spot(12, 130, 80), **shown),
      put("finaldoor", "bjk__676", **in_spot(10, 110, 110), **shown),
      put("clock", "clockFun", x=900, y=330))
scene(2, "a wall painted in four colours",
      *[put(x=200 + (f - 1) * 180, y=260, w=150, h=150, fill=v, caption=c, **shown) for f, (c, v) in COLOURS.items()])
scene(3, "the drawer unit",
      put("draw1", "level2_drawers", x=150, y=160),
      pickup(1, 265, 220),
      put("colorhit", x=520, y=170, w=200, h=130, fill=HOT, caption="colour dials on the drawer"),
      use_target("keyhit", 520, 360, 200, 130, "keyhole of the key drawer"))
scene(4, "the lamp", put("light", "hyuyurtuturut_644", x=330, y=190),
      use_target("lamphit", 640, 260, 200, 110, "empty lamp socket"))
scene(5, "the shelf",
      put("bgobj1", "dto_778", x=120, y=200), put("bgobj2", "ZRI_776", x=440, y=200), pickup(2, 780, 300))
scene(6, "the small mirror", put("mirror2", "p__716", x=300, y=170),
      use_target("mirrorhit2", 660, 260, 200, 110, "gap in the small mirror"))
scene(7, "the little cabinet", put("spr", "Symbol1copy6_649", x=300, y=170),
      use_target("sprhit", 660, 260, 200, 110, "keyhole of the little cabinet"), picture(2, 820, 460))
scene(8, "the colour dials", put("color", "colorfun", x=320, y=250))
scene(9, "")
scene(10, "the big mirror", put("mirror", "o_784", x=250, y=160),
      use_target("mirrorhit", 640, 240, 200, 120, "frame of the big mirror"),
      put("mirror2", "level2_mirror2View", x=860, y=400, **shown))
scene(11, "the basin", put("wash", "level2_basin", x=300, y=190))
scene(12, "the clock", put("clock", "clockFun", x=550, y=340))
scene(13, "the exit corner", put("wash", "level2_basinCorner", x=200, y=200),
      put("doorkit", x=560, y=200, w=260, h=260, fill="#6b4f2f", caption="exit door"))
scene(14, "the exit door's lock", put("keydr", "level2_exitLock", x=300, y=220),
      use_target("finalhit", 640, 270, 200, 110, "keyhole of the exit lock"))

# the parts every scene shares, in drawing order: the darkness over the scenes, the back button,
# the start blocker, the strip along the top and its pager (never armed: covered)
DARK = dict(x=0, y=150, w=1100, h=420, fill="#05050c", alpha=0.7, caption="darkness", inp=False)
room += [
    put("dark1", span=[1, 7], **DARK),
    put("dark1", span=[10, 13], **DARK),
    back_button("backbtn", 20, 590, 140, 45, GREY, span=[1, 14]),
    blank(cover("stop_panel", 1100, 650, alpha=0.3)),
    put("inventorybox1", "level2_strip", x=250, y=20),
    put("prev_inv", x=770, y=20, w=90, h=38, alpha=0.5, fill=GREY, caption="previous"),
    put("next_inv", x=770, y=62, w=90, h=38, alpha=0.5, fill=GREY, caption="next"),
    put("prevhit", x=770, y=20, w=90, h=38, alpha=0.5, fill="#202020", **BLANK),
    put("nexthit", x=770, y=62, w=90, h=38, alpha=0.5, fill="#202020", **BLANK),
]
labels = {"bg1": 1}
labels.update({f"z{n}": n + 1 for n in range(1, 14)})
define("level2", 14, [0, 0, 1100, 650], labels=labels, children=room)

write("level2")
