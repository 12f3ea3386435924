#!/usr/bin/env python3
"""The layout of room 7, the dressing room: writes assets/level7.json.

Run from anywhere after changing a position or a caption:  python3 rooms/level7/layout.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "tools"))
from layout import (INVISIBLE, back_button, backdrop, cover, define, dial, grid, hotspots, link, numbered,  # noqa: E402
                    panel, put, row, slot, spanned, write)

# --- colours -----------------------------------------------------------------
ROOM, BAR, LOCK, TITLE = "#3b3b4f", "#2b2b3a", "#5b5b7a", "#4a4a66"
LINK, ITEM, GREY, PANEL = "#6fa8dc", "#f2c94c", "#cccccc", "#d9d2e9"
WOOD, DRESS, HAIR, WATER = "#8b5a2b", "#c27ba0", "#6b4f3a", "#76a5af"
DARK, LIT = "#333333", "#ffe14d"

# What each item is, and its colour.
ITEMS = {1: ("lace collar", "#f3f3f3"), 2: ("left sleeve", DRESS), 3: ("right sleeve", DRESS),
         4: ("bodice", "#a64d79"), 5: ("belt", "#783f04"), 6: ("skirt", "#d5a6bd"), 7: ("hem ribbon", "#ea9999"),
         8: ("bow", "#e06666"), 9: ("sponge", ITEM), 10: ("music box", "#b4a7d6"), 11: ("hairpin", GREY),
         12: ("comb", GREY), 13: ("hair ribbon", GREY), 14: ("lantern", "#ffd966"), 15: ("winding key", "#bf9000"),
         16: ("small gear", "#999999"), 17: ("colour card", "#93c47d"), 18: ("spring", "#b7b7b7"),
         19: ("cloth", "#cfe2f3"), 20: ("door key", "#f1c232"), 21: ("glass bulb", "#fff2cc")}


def name(k):
    return ITEMS[k][0]


def colour(k):
    return ITEMS[k][1]


def thing(k, x, y, size=60, **kw):
    """Pickup `thingk`: the item as it lies in the room."""
    return put(f"thing{k}", x=x, y=y, w=size, h=size, fill=colour(k), caption=name(k), **kw)


shown = dict(inp=False)  # a picture: what lies under it takes the press
unseen = dict(w=0, h=0, inp=False)  # a child with no part in play: nothing to see, nothing to press

# --- dials and locks -------------------------------------------------------------------------------
for faces in (4, 5, 10):
    dial(f"level7_dial{faces}", faces, [0, 0, 80, 80], fill="#ffffff")
    dial(f"level7_small_dial{faces}", faces, [0, 0, 30, 30], fill="#ffffff")


def lock(cls, faces, count, title):
    w = 100 * count + 40
    define(cls, children=[backdrop(w, 170, fill=LOCK), backdrop(w, 40, fill=TITLE, caption=title)] +
           [put(f"g{k}", f"level7_dial{faces}", x=x, y=y) for k, (x, y) in
            enumerate(grid(count, 30, 60, 100), start=1)])


lock("asol1", 10, 4, "number lock")
lock("asol2", 4, 3, "hair lock")
lock("asol3", 10, 4, "toy box lock")
lock("puz5", 5, 4, "chest lock")
lock("puzzle6", 10, 4, "cloth lock")
lock("puzzle7", 10, 4, "key lock")


def small_dials(count, faces, x, y, span=None):
    """The solved answer shown on an opened clip: small dials `g1..` that take no press."""
    return [put(f"g{k}", f"level7_small_dial{faces}", x=px, y=py, span=span, **shown)
            for k, (px, py) in enumerate(grid(count, x, y, 36), start=1)]


# --- clips that open after a lock ------------------------------------------------------------------
def opener(cls, what, link_name, link_caption, prizes, dials=None, extra=(), size=(300, 240)):
    """Closed on frame 1 with its link to the lock; open on frame 2 with its prizes."""
    w, h = size
    kids = [put(link_name, span=1, x=w / 2 - 80, y=h - 70, w=160, h=55, fill=LINK, caption=link_caption)]
    kids += [thing(k, 20 + 75 * i, 30, span=2) for i, k in enumerate(prizes)]
    if dials:
        kids += small_dials(dials[0], dials[1], 20, h - 45, span=2)
    define(cls, 2, [0, 0, w, h], fill=WOOD, captions={1: f"{what} (locked)", 2: f"{what} (open)"},
           children=kids + list(extra))


opener("cd1_1529", "jewel box", "puz1", "number lock", [9, 10], (4, 10))
opener("cd2_1546", "toy chest", "puz2", "hair lock", [14, 15, 16], (3, 4))
opener("Symbol10copy9_1518", "toy box", "puz3", "toy box lock", [18], (4, 10))
opener("mac_1134", "cloth box", "zsb", "cloth lock", [19], size=(220, 200))
opener("cd3_1557", "colour chest", "puzzz4", "chest lock", [17], (4, 5),
       extra=[put("clothpuz", "mac_1134", span=2, x=400, y=20)], size=(640, 260))
opener("Symbol13copy6_1700", "key box", "zssc", "key lock", [20])
define("t12_1560", 2, [0, 0, 200, 55], fill=WOOD, captions={1: "key box (locked)", 2: "key box (open)"},
       children=small_dials(4, 10, 60, 12) + [thing(20, 10, 8, size=40, span=2)])

# --- the dress, the suit and the hair spots --------------------------------------------------------
DRESS_STATES = {1: "dress form"} | {k + 1: f"dress, {k} of 8 pieces" for k in range(1, 8)} | {9: "dress (whole)"}
define("Dress_1582", 9, [0, 0, 260, 380], fill=DRESS, captions=DRESS_STATES,
       children=[put(f"hitstobj{k}", x=20 + 40 * (k - 3), y=330, **unseen) for k in range(3, 9)])
define("level7_suit", 9, [0, 0, 160, 240], fill=DRESS, captions=DRESS_STATES)
define("level7_suit_small", 9, [0, 0, 110, 40], fill=DRESS,
       captions={1: "dress form"} | {k + 1: f"dress, {k} of 8" for k in range(1, 8)} | {9: "dress (whole)"})
define("level7_suit_copy", 1, children=[put("dress", "level7_suit_small", **shown)])
HAIR_STATES = {1: "tangled hair", 2: "washing", 3: "rinsing", 4: "clean hair"}


def hair_spot(cls, what, mark, target=None):
    kids = [put(f"thing{10 + mark}", x=170, y=20, w=80, h=30, fill=GREY, caption=name(10 + mark), **shown)]
    if target:
        kids.append(put(target, span=[1, 4], x=60, y=150, w=140, h=60, fill=HAIR, caption="hair"))
    define(cls, 4, [0, 0, 260, 240], fill=WATER,
           captions={f: f"{what}: {c}" for f, c in HAIR_STATES.items()} | {4: f"{what}: clean, mark {mark + 1}"},
           children=kids)


hair_spot("tiessu_1526", "wig", 1)
hair_spot("WashBasion_1515", "basin", 2, "hitstobj10")
hair_spot("wash_1511", "tub", 3, "hitstobj11")
for n, what in ((1, "wig"), (2, "basin"), (3, "tub")):
    define(f"level7_hair{n}_copy", 4, [0, 0, 90, 40], fill=WATER, captions={1: what, 4: f"{what} (clean)"})

# --- the panel content, the key clue, the bulb ------------------------------------------------------
CONTENT = {1: "music box (closed)"} | {f: "the key turns" for f in range(2, 9)} | {9: "music box, wound"} | \
          {f: "the gear turns" for f in range(10, 15)} | {15: "music box, gear in"} | \
          {f: "the spring winds" for f in range(16, 24)} | {24: "music box (open)", 25: "music box (open)"}
define("fhgh_1650", 25, [0, 0, 600, 350], fill=colour(10), captions=CONTENT, children=[
    put("hitstobj12", span=[1, 25], x=40, y=250, w=150, h=60, fill="#8e7cc3", caption="keyhole"),
    put("hitstobj13", span=[9, 25], x=225, y=250, w=150, h=60, fill="#8e7cc3", caption="gear socket"),
    put("hitstobj14", span=[15, 25], x=410, y=250, w=150, h=60, fill="#8e7cc3", caption="spring socket"),
    thing(21, 250, 100, size=90, span=24)])
define("level7_card", 1, [0, 0, 400, 280], fill=colour(17), caption="colour card")
define("dust_1682", 7, [0, 0, 300, 260], fill="#999999",
       captions={1: "dusty frame", 2: "wiping", 3: "wiping", 4: "wiping", 5: "wiping", 6: "wiping",
                 7: "clean frame"},
       children=[put("hitstobj16", span=[1, 7], x=80, y=180, w=140, h=60, fill="#7f7f7f", caption="glass")])
define("level7_keyclue", 1, children=[put("keyclue2", "dust_1682", x=10, y=10)])
define("level7_clue", 7, [0, 0, 60, 50], fill="#999999", captions={1: "dusty frame", 7: "clean frame"})
define("level7_button", 2, [0, 0, 90, 90], fill="#990000", fills={2: "#38761d"},
       captions={1: "button (up)", 2: "button (down)"})
BULB = {1: "lamp (empty)", 2: "lamp with bulb", 3: "the stick moves", 4: "the stick moves", 5: "lamp, stick 1 down",
        6: "the stick moves", 7: "the stick moves", 8: "lamp, stick 2 down", 9: "the stick moves",
        10: "the stick moves", 11: "lamp, stick 3 down", 12: "the stick moves", 13: "the stick moves",
        14: "lamp (lit)", 15: "lamp (lit), four buttons", 19: "lamp with bulb"}
define("Symbol2copy11_1681", 19, [0, 0, 600, 400], fill="#444444", captions=BULB, fills={14: "#bf9000", 15: "#bf9000"},
       children=[put(f"stick{s}", span=3 * s - 1, x=40 + 130 * (s - 1), y=300, w=100, h=70, fill=WOOD,
                     caption=f"stick {s}") for s in range(1, 5)] +
       [put("zsa1", span=[14, 15], x=220, y=300, w=160, h=70, fill=LINK, caption="four buttons"),
        put("hitstobj19", x=500, y=20, **unseen),
        put("zsss1", x=20, y=20, **unseen),
        put("keyclue", "level7_clue", span=15, x=470, y=110, **shown)] +
       [put(f"but{k}", "level7_small_button", span=15, x=100 + 70 * (k - 1), y=120, scale=1.5, **shown)
        for k in range(1, 5)])
define("level7_cloth", 5, [0, 0, 80, 30], fill="#cfe2f3", captions={1: "cloth", 5: "cloth (used)"})
define("Symbol12copy5_1566", 22, [0, 0, 176, 40], fill="#444444",
       captions={1: "lamp", 6: "lamp with bulb", 21: "lamp (lit)", 22: "lamp (lit)"},
       children=[put("cloth", "level7_cloth", span=22, x=92, y=5, **shown)])
define("level7_small_button", 2, [0, 0, 38, 26], fill="#990000", fills={2: "#38761d"}, captions={1: "up", 2: "down"})
define("Symbol2copy_1692", 1, [0, 0, 440, 200], fill="#666666", caption="four buttons", children=[
    put(f"but{k}", "level7_button", x=20 + 105 * (k - 1), y=60) for k in range(1, 5)])

# --- place1, the door, the tool, the two views ------------------------------------------------------
define("Toilet_1577", 3, [0, 0, 260, 300], fill="#eeeeee",
       captions={1: "cabinet (shut)", 2: "cabinet (open)", 3: "cabinet (open, grid done)"},
       children=[put("zss2", span=1, x=60, y=200, w=140, h=60, fill=WOOD, caption="cabinet door"),
                 put("zss1", span=[2, 3], x=60, y=200, w=140, h=60, fill=LINK, caption="light grid")])
define("Symbol9copy14_1703", 4, [0, 0, 240, 360], fill="#783f04",
       captions={1: "exit door (locked)", 2: "the key turns", 3: "the door opens", 4: "exit door (open)"})
define("gtrey_1568", 5, [0, 0, 100, 40], fill="#783f04", captions={1: "door (shut)", 5: "door (open)"})
define("level7_dub", 1, children=[put("dub1", "level7_dub1", **shown)])
define("level7_dub1", 3, [0, 0, 110, 40], fill="#eeeeee",
       captions={1: "cabinet (shut)", 2: "cabinet (open)", 3: "grid done"})
define("hhh_1646", 2, [0, 0, 400, 300], fill="#b6d7a8", captions={1: "picture, front", 2: "picture, back"},
       children=[put("zs2", span=1, x=130, y=220, w=140, h=55, fill=LINK, caption="picture's back"),
                 put("zs3", span=2, x=130, y=220, w=140, h=55, fill=LINK, caption="picture's front")])
define("level7_cell", 2, [0, 0, 60, 60], fill=DARK, fills={2: LIT}, captions={1: "dark cell", 2: "lit cell"})
define("puzzle8", 3, [0, 0, 460, 460], fill="#222222", captions={1: "light grid", 3: "light grid (done)"},
       children=[put("ikNode_1", x=0, y=0, **unseen)] +
       [put(f"g{k}", "level7_cell", span=[1, 3], x=x, y=y)
        for k, (x, y) in enumerate(grid(16, 20, 20, 110, 110, cols=4), start=1)])
define("level7_copy2", 2, [0, 0, 50, 40], fill=WOOD, captions={1: "closed", 2: "open"})
define("level7_colorpuz_copy", 2, [0, 0, 120, 60], fill=WOOD,
       captions={1: "colour chest (locked)", 2: "colour chest (open)"})

# --- strip, items and panels -----------------------------------------------------------------------
ITEM_BOX = [-37, -37, 74, 74]
for k in range(1, 22):
    if k in (10, 14):
        continue
    define(f"level7_stobj{k}", 1, ITEM_BOX, fill=colour(k), caption=name(k))
define("level7_stobj10", 24, ITEM_BOX, fill=colour(10), caption=name(10),
       captions={9: "wound box", 15: "geared box", 24: "open box"})
define("gfhfh_1634", 2, ITEM_BOX, fill=colour(14), captions={1: name(14), 2: "lantern (flash)"}, fills={2: "#ffffff"},
       children=[put("hit", span=[1, 2], x=-18, y=-18, w=36, h=36, fill="#ff9900", caption="light", **shown)])


def slot_at(k):
    return (0, (k - 1) * 85.7) if k <= 5 else (200, (k - 6) * 85.7)  # slots 6+ off the stage


define("level7_strip", 1, children=[backdrop(90, 432.8, x=-45, y=-45, fill="#262626")] +
       [slot(k, *slot_at(k), [-40, -40, 80, 80], "#595959") for k in range(1, 31)] +
       [put(f"stobj{k}", "gfhfh_1634" if k == 14 else f"level7_stobj{k}", y=-1200) for k in range(1, 22)])


def item_panel(cls, k, content):
    panel(cls, [content], put(f"close{k}", x=280, y=-240, w=90, h=40, fill=GREY, caption="close"),
          under=[backdrop(760, 500, x=-380, y=-250, fill=PANEL)])


item_panel("level7_panel1", 1, put("stobj10", "fhgh_1650", x=-300, y=-190))
item_panel("level7_panel2", 2, put("", "level7_card", x=-200, y=-160, **shown))

# --- the room: the start card, the overview, then the close-ups by frame ------------------------------
room = []


def scene(frame, caption, *kids):
    room.extend(spanned(frame, [backdrop(960, 650, fill=ROOM), backdrop(790, 34, x=160, y=608, fill=BAR,
                                                                         caption=caption)] + list(kids)))


def target(n, x, y, w, h, caption, fill=HAIR):
    return put(f"hitstobj{n}", x=x, y=y, w=w, h=h, fill=fill, caption=caption)


scene(1, "a girl with a rose", put("rosegirl", x=380, y=200, w=200, h=200, fill="#e06666", caption="girl with a rose"))

PLACES = ["shelf", "wash basin", "drawer", "vanity", "chair", "window sill", "rug", "hat stand", "wardrobe",
          "jewel box", "wig stand", "wash tub", "toy chest", "bathroom", "toy box", "lamp", "colour chest",
          "dusty frame", "key box", "exit door"]
SPOTS = grid(20, 20, 15, 188, 122, cols=5)


def inside(n, dx=110, dy=66):
    """A point inside hotspot `hitn` for a picture that lies on it."""
    x, y = SPOTS[n - 1]
    return x + dx, y + dy


def copy(name_, cls, n, dx=110, dy=66, **kw):
    x, y = inside(n, dx, dy)
    return put(name_, cls, x=x, y=y, **shown, **kw)


scene(2, "the dressing room",
      *hotspots(20, 20, 15, 188, 122, 5, PLACES, w=176, h=110, fill=LINK),
      *[put(f"thing{k}", x=inside(k, 10, 70)[0], y=inside(k, 10, 70)[1], w=70, h=30, fill=colour(k),
            caption=name(k), **shown) for k in range(1, 9)],
      copy("hair2bg", "level7_hair2_copy", 2, dx=84),
      copy("suit", "level7_suit_copy", 9, dx=60),
      copy("puz1bg", "level7_copy2", 10),
      copy("hair1bg", "level7_hair1_copy", 11, dx=80),
      copy("hair3bg", "level7_hair3_copy", 12, dx=80),
      copy("puz2bg", "level7_copy2", 13),
      copy("dub", "level7_dub", 14, dx=60),
      copy("toypuzbg", "level7_copy2", 15),
      copy("bulpbg", "Symbol12copy5_1566", 16, dx=0),
      *[copy(f"but{k}", "level7_small_button", 16, dx=6 + 42 * (k - 1), dy=8) for k in range(1, 5)],
      copy("puz4bg", "level7_copy2", 17),
      copy("doorbg", "gtrey_1568", 20, dx=70),
      put("keybg", "t12_1560", x=400, y=500))
scene(3, "shelf", thing(1, 450, 300))
scene(4, "wash basin", thing(2, 700, 300), put("hair2", "WashBasion_1515", x=250, y=180))
for k, place in zip(range(3, 9), ["drawer", "vanity", "chair", "window sill", "rug", "hat stand"]):
    scene(k + 2, place, thing(k, 450, 300))
scene(11, "wardrobe", put("suit", "level7_suit", x=200, y=150, **shown),
      link("zs1", 190, 420, 180, 60, "mannequin", LINK),
      put("colorpuz", "level7_colorpuz_copy", x=600, y=250, **shown))
scene(12, "mannequin", put("dress2", "Dress_1582", x=350, y=60), target(1, 650, 300, 160, 70, "dress form", DRESS))
scene(13, "number lock", put("nopuz", "asol1", x=240, y=220))
scene(14, "jewel box", put("puz1", "cd1_1529", x=330, y=180))
scene(15, "wig stand", put("hair1", "tiessu_1526", x=250, y=180), target(9, 600, 300, 160, 70, "wig hair"))
scene(17, "wash tub", put("hair3", "wash_1511", x=350, y=180))
scene(18, "hair lock", put("hairpuz", "asol2", x=290, y=220))
scene(19, "toy chest", put("hairpuz1", "cd2_1546", x=330, y=180))
scene(20, "bathroom", thing(1, 80, 400), put("hair2", "WashBasion_1515", x=150, y=100),
      put("place1", "Toilet_1577", x=550, y=120))
scene(21, "light grid", put("a", "puzzle8", x=250, y=80))
scene(22, "toy box lock", put("", "asol3", x=240, y=220))
scene(23, "toy box", put("toypuz", "Symbol10copy9_1518", x=330, y=180))
scene(24, "a picture", put("", "hhh_1646", x=280, y=150))
scene(26, "four buttons", put("", "Symbol2copy_1692", x=260, y=200))
scene(27, "lamp", put("bulp", "Symbol2copy11_1681", x=180, y=60),
      target(15, 380, 480, 200, 60, "lamp socket", "#666666"))
scene(28, "chest lock", put("puz4", "puz5", x=240, y=220))
scene(29, "colour chest", put("colorpuz", "cd3_1557", x=160, y=150))
scene(30, "cloth lock", put("clothpuzzz", "puzzle6", x=240, y=220))
scene(32, "dusty frame", put("keyclue", "level7_keyclue", x=320, y=150))
scene(34, "key lock", put("keypuz", "puzzle7", x=240, y=220))
scene(35, "key box", put("keyy", "Symbol13copy6_1700", x=330, y=180))
scene(36, "exit door", put("door", "Symbol9copy14_1703", x=360, y=60),
      target(17, 660, 300, 140, 60, "keyhole", "#222222"))

# the parts every scene shares, in drawing order: the back button, the panel backdrop over it, the
# strip and pager beside the room, the item panels parked above the stage, the wait cover over all
WIDE = [2, 36]
room += spanned(WIDE, [
    back_button("back_btn", 20, 590, 120, 45, GREY),
    cover("panel_stop_mc", 960, 650, visible=False),
    put("storagedevice", "level7_strip", x=1040, y=175),
    put("prev_inv", x=1000, y=85, w=80, h=40, alpha=0.58, fill=GREY, caption="previous"),
    put("phit", x=1000, y=85, w=80, h=40, alpha=INVISIBLE, fill="#202020"),
    put("next_inv", x=1000, y=568, w=80, h=40, alpha=0.58, fill=GREY, caption="next"),
    put("nhit", x=1000, y=568, w=80, h=40, alpha=INVISIBLE, fill="#202020"),
    put("panel1", "level7_panel1", x=507.85, y=-445.5),
    put("panel2", "level7_panel2", x=507.85, y=-445.5),
    cover("stop_mc", 1100, 650, alpha=0.3, visible=False),
])
LABELS = {"bg1": 2} | {f"zoom{f - 2}": f for f in range(3, 37) if f not in (16, 25, 33)}
define("level7", 36, labels=LABELS, children=room)

write("level7")
