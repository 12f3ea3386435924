#!/usr/bin/env python3
"""The layout of room 9, the dark room: writes assets/level9.json.

Run from anywhere after changing a position or a caption:  python3 rooms/level9/layout.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "tools"))
from gamepg import quiet  # noqa: E402
from layout import (back_button, backdrop, cover, define, dial, dials, grid, hotspots, item, numbered, pager,  # noqa: E402
                    panel, put, row, slot, spanned, strip, write)

# --- colours -----------------------------------------------------------------
ROOM, BAR, LOCK, TITLE = "#2f3440", "#22262f", "#5b5b7a", "#4a4a66"
LINK, WOOD, DARKWOOD, PANEL, GREY = "#6fa8dc", "#8d6e63", "#5d4037", "#d9d2e9", "#cccccc"
TILE, GAP, LIT, OFF = "#f6b26b", "#444444", "#fff2a8", "#777777"

# What each item is, and its colour.
ITEMS = {1: ("switch lever", "#b7b7b7"), 2: ("brass key", "#e0a800"), 3: ("keys box", "#a0522d"),
         4: ("card", "#fff2cc"), 5: ("note", "#ffe599"), 6: ("book", "#6aa84f"), 7: ("scroll", "#f9cb9c"),
         8: ("light bulb", LIT), 9: ("exit key", "#ffd54a")}
# A word short enough for a copy's small picture of each item.
SHORT = {1: "lever", 2: "key", 3: "box", 4: "card", 5: "note", 6: "book", 7: "scroll", 8: "bulb", 9: "key"}
# What items 3 to 7 show once their clue is read or their box opened.
ITEM_LATER = {3: "open keys box", 4: "card (read)", 5: "note (read)", 6: "book (read)", 7: "scroll (read)"}

# The ring's goal, slot by slot (frame 20 is the gap), drawn on the scroll.
RING_GOAL = [20, 17, 9, 18, 8, 11, 16, 10, 3, 14, 19, 4, 15, 6, 5, 2, 1, 7, 13, 12]
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def name(k):
    return ITEMS[k][0]


def colour(k):
    return ITEMS[k][1]


def pic(k, x, y, size=40, **kw):
    """A picture of item k (a pickup or a copy), too small for words below about 40 by 30."""
    return put(f"object{k}", x=x, y=y, w=size, h=size, fill=colour(k), caption=name(k) if size >= 40 else None, **kw)


def copy_of(k, x, y, span=None):
    """A copy's picture of item k: it only shows, so the fitting under it takes the press."""
    return put(f"object{k}", x=x, y=y, w=30, h=30, fill=colour(k), caption=SHORT[k], span=span, inp=False)


# --- dials, tiles and the ring ---------------------------------------------------------
dial("level9_dial10", 10, [0, 0, 80, 80], fill="#ffffff")
dial("level9_dial4", 4, [0, 0, 80, 80], fill="#ffffff")
dial("level9_letter", 26, [0, 0, 80, 80], fill="#ffffff", captions={f: LETTERS[f - 1] for f in range(1, 27)})
define("level9_tile", 9, [0, 0, 90, 90], fill=TILE, captions={f: str(f) for f in range(1, 10)})
TILE_CAPTIONS = {f: str(f) for f in range(1, 20)}
TILE_CAPTIONS[20] = "empty"
# A ring slot: its area `hit` on every frame, and the face of the tile it holds on each frame.
define("level9_ringslot", 20, children=[put("hit", span=[1, 20], x=10, y=10, w=40, h=40, inp=False)] + [
    put(span=f, w=60, h=60, fill=GAP if f == 20 else TILE, caption=TILE_CAPTIONS[f], inp=False) for f in range(1, 21)])
TILE_HELD = {f: str(f) for f in range(1, 20)}
TILE_HELD[20] = "empty"
define("level9_pickertile", 20, [0, 0, 50, 50], fill="#ffffff", captions=TILE_HELD, fills={20: GAP})


def lock(cls, dial_cls, count, title):
    w = 100 * count + 40
    define(cls, children=[backdrop(w, 170, fill=LOCK), backdrop(w, 40, fill=TITLE, caption=title)] +
           dials("z", count, dial_cls, 30, 60, 100))


lock("puzzlei1", "level9_dial10", 4, "number lock")
lock("puzzlei2", "level9_letter", 6, "letter lock")
lock("puzzlei3", "level9_dial10", 4, "book cupboard lock")
lock("puzzlei4", "level9_dial10", 4, "drawer lock")
lock("puzzlei5", "level9_dial4", 4, "keys box lock")

# The nine-tile swap: a 3 by 3 square.
define("puzzleiswap", children=[backdrop(330, 360, fill=LOCK), backdrop(330, 30, fill=TITLE, caption="tile swap")] +
       [put(f"s{k}", "level9_tile", x=x, y=y) for k, (x, y) in enumerate(grid(9, 15, 45, 100, 100, cols=3), start=1)])

# The ring: twenty slots round the edge of a 6 by 6 square, slot 1 top left, going clockwise.
PITCH = 70
CELLS = [(c, 0) for c in range(6)] + [(5, r) for r in range(1, 5)] + [(c, 5) for c in range(5, -1, -1)] + \
        [(0, r) for r in range(4, 0, -1)]


def cell_at(c, r):
    return (20 + PITCH * c, 50 + PITCH * r)


# The picker: on frame P it stands over slot P; its tile, step and take buttons are the same objects
# on every frame, each put at its place of that frame. The buttons sit one cell inwards from the
# slot, apart from each other.
tile_at, arrow_at, hand_at = {}, {}, {}
for p, (c, r) in enumerate(CELLS, start=1):
    sx, sy = cell_at(c, r)
    ix, iy = cell_at(min(max(c, 1), 4), min(max(r, 1), 4))
    tile_at[p], arrow_at[p], hand_at[p] = (sx + 5, sy + 5), (ix, iy), (ix, iy + 32)
picker = [put("s", "level9_pickertile", span=[1, 20], x=tile_at[1][0], y=tile_at[1][1], inp=False, at=tile_at),
          put("ballh1", span=[1, 20], x=arrow_at[1][0], y=arrow_at[1][1], w=60, h=28, fill="#93c47d",
              caption="picker arrow", at=arrow_at),
          put("ballh2", span=[1, 20], x=hand_at[1][0], y=hand_at[1][1], w=60, h=28, fill="#e06666",
              caption="picker hand", at=hand_at)]
define("level9_picker", 20, children=picker)
define("puzzleigap", children=[backdrop(460, 480, fill=LOCK), backdrop(460, 30, fill=TITLE, caption="ring of tiles")] +
       [put(f"s{k}", "level9_ringslot", x=cell_at(c, r)[0], y=cell_at(c, r)[1]) for k, (c, r) in
        enumerate(CELLS, start=1)] +
       [put("ball", "level9_picker")])

# --- the fittings ---------------------------------------------------------------------------
CUPBOARD = {1: "cupboard (locked)", 2: "cupboard (open)"}
define("erg_1262", 2, [0, 0, 240, 280], fill=WOOD, captions={1: "switch cupboard (locked)", 2: "switch cupboard (open)"},
       children=[pic(1, 80, 100, 80, span=2)])
define("gsdgfd_1165", 2, [0, 0, 120, 140], fill=WOOD, captions={1: "switch cupboard", 2: "switch cupboard (open)"},
       children=[copy_of(1, 45, 50, span=2)])
BOX_STATES = {1: "box cupboard (locked)", 2: "the key turns", 3: "click", 4: "clack", 5: "box cupboard (unlocked)",
              6: "box cupboard (open)"}
define("liop_1263", 6, [0, 0, 240, 280], fill=DARKWOOD, captions=BOX_STATES, children=[pic(3, 70, 90, 100, span=6)])
define("vsfdgdf_1176", 6, [0, 0, 120, 140], fill=DARKWOOD, captions={1: "box cupboard", 6: "box cupboard (open)"},
       children=[copy_of(3, 45, 50, span=6)])
define("_8900p_1308", 5, [0, 0, 240, 280], fill=DARKWOOD, captions=BOX_STATES)
define("jyhju_1279", 2, [0, 0, 240, 280], fill=WOOD, captions={1: "small cupboard (locked)", 2: "small cupboard (open)"},
       children=[pic(5, 80, 100, 80, span=2)])
define("sfdhfdg_1185", 2, [0, 0, 120, 140], fill=WOOD, captions={1: "small cupboard", 2: "small cupboard (open)"},
       children=[copy_of(5, 45, 50, span=2)])
define("gygn_1282", 2, [0, 0, 240, 280], fill=WOOD, captions={1: "book cupboard (locked)", 2: "book cupboard (open)"},
       children=[pic(6, 80, 100, 80, span=2)])
define("hfhj_1174", 2, [0, 0, 120, 140], fill=WOOD, captions={1: "book cupboard", 2: "book cupboard (open)"},
       children=[copy_of(6, 45, 50, span=2)])

# The wardrobe: 1 shut, 2 open, 3 with its gap open.
WARDROBE = {1: "wardrobe (locked)", 2: "wardrobe (open)", 3: "wardrobe (open, a gap behind)"}
define("level9_drawers", 2, [0, 0, 200, 60], fill=DARKWOOD, captions={1: "drawers (locked)", 2: "drawers (open)"})
define("level9_drawers_small", 2, [0, 0, 100, 30], fill=DARKWOOD, captions={1: "drawers", 2: "drawers (open)"})
define("_7t698uko0k_1281", 2, [0, 0, 300, 100], fill=DARKWOOD, captions={1: "drawers (locked)", 2: "drawers (open)"},
       children=[pic(2, 120, 25, 60, span=2)])
LINK3 = dict(w=140, h=60, fill=LINK)
define("kik_1274", 3, [0, 0, 520, 400], fill=WOOD, captions=WARDROBE, children=[
    put("drawers", "level9_drawers", span=[2, 3], x=160, y=320, inp=False),
    copy_of(2, 370, 335, span=[2, 3]),  # beside the drawers, clear of their caption
    copy_of(8, 400, 240, span=3),
    put("dress1", span=2, x=20, y=60, caption="dress", **LINK3),
    put("zoomcup", span=2, x=190, y=60, caption="wardrobe drawers", **LINK3),
    put("zooms", span=2, x=360, y=60, caption="back panel", **LINK3),
    put("dress2", span=3, x=20, y=60, caption="dress", **LINK3),
    put("zoomcup2", span=3, x=190, y=60, caption="wardrobe drawers", **LINK3),
    put("zooms2", span=3, x=360, y=60, caption="gap in the back", **LINK3)])
define("sfadgdsfgd_1143", 3, [0, 0, 200, 160], fill=WOOD, captions=WARDROBE, children=[
    put("drawers", "level9_drawers_small", span=[2, 3], x=50, y=120, inp=False),
    copy_of(2, 15, 120, span=[2, 3]),
    copy_of(8, 150, 60, span=3)])
define("mkk_1285", 3, [0, 0, 520, 400], fill=WOOD, captions={1: "drawers (locked)", 2: "wardrobe drawers", 3: "wardrobe drawers"},
       children=[put("drawers", "_7t698uko0k_1281", span=[2, 3], x=110, y=200),
                 copy_of(8, 440, 40, span=3),
                 put("zoomcups", span=2, x=170, y=60, w=180, h=60, fill=LINK, caption="drawer lock"),
                 put("zoomcups1", span=3, x=170, y=60, w=180, h=60, fill=LINK, caption="drawer lock")])
define("u7u67u_1314", 3, [0, 0, 420, 360], fill=WOOD, captions={1: "back panel", 2: "back panel",
                                                                 3: "gap in the back panel"},
       children=[put("zoompuzz", span=2, x=110, y=150, w=200, h=60, fill=LINK, caption="ring of tiles"),
                 pic(8, 170, 140, 80, span=3)])
define("gt5y_1286", 2, [0, 0, 300, 380], fill="#c27ba0", captions={1: "dress (in the locked wardrobe)",
                                                                    2: "dress, a pocket"},
       children=[pic(7, 110, 160, 80, span=2)])
define("fsagd_1147", 2, [0, 0, 120, 150], fill="#c27ba0", captions={1: "dress", 2: "dress"},
       children=[copy_of(7, 45, 60, span=2)])

# The light: the switch, the glass, the tube light, the fitting and its bulb.
SWITCH = {1: "light switch (no lever)", 2: "light switch (lever in)", 3: "light switch (on)"}
define("level9_switchon", 3, [0, 0, 90, 120], fill="#999999",
       captions={1: "switch (no lever)", 2: "switch (lever in)", 3: "switch (on)"})  # fits its small picture
define("ui8_1270", 3, [0, 0, 200, 260], fill="#999999", captions=SWITCH,
       children=[put("click1", span=2, x=50, y=90, w=100, h=80, fill="#b7b7b7", caption="switch lever")])
define("jhuh_1268", 2, [0, 0, 90, 90], fill="#a4c2f4", captions={1: "glass (dark)", 2: "glass (lit)"})
define("level9_tubelight", 2, [0, 0, 300, 50], fill=OFF,
       captions={1: "tube light (off)", 2: "lit: " + " ".join(LETTERS[f - 1] for f in (11, 9, 12, 12, 5, 18))},
       fills={2: LIT})
define("level9_lights", 4, [0, 0, 120, 90], fill=OFF,
       captions={1: "light fitting (empty)", 3: "light fitting (bulb in)", 4: "light fitting (lit)"}, fills={4: LIT})
define("mnh__1301", 4, [0, 0, 260, 260], fill=OFF,
       captions={1: "light fitting (empty)", 2: "the bulb goes in", 3: "light fitting (bulb in)",
                 4: "light fitting (lit)"}, fills={4: LIT},
       children=[put("ltfit", span=3, x=60, y=90, w=140, h=80, fill=LIT, caption="bulb"),
                 put("ltzoom", span=4, x=60, y=90, w=140, h=80, fill=LIT, caption="lit bulb")])
define("level9_lightholder", 1, children=[put("lights1", "mnh__1301")])
define("level9_pat", 2, [0, 0, 160, 60], fill=ROOM, captions={1: "bare wall", 2: "pattern: 3 2 1 4"}, fills={2: "#b4a7d6"})
define("level9_dark", 1, [0, 0, 960, 650], fill="#000000", caption="darkness")

# The exit: the keyhole and the door.
EXIT = {1: "keyhole", 2: "the key turns", 3: "click", 4: "clack", 5: "unlocked", 6: "exit door (open)"}
define("level9_escapeway", 6, [0, 0, 110, 170], fill="#783f04", captions={1: "exit door", 6: "exit door (open)"})
define("kj9il_1312", 5, [0, 0, 220, 260], fill="#434343", captions={k: v for k, v in EXIT.items() if k <= 5})
define("_90p9_1310", 6, [0, 0, 240, 340], fill="#783f04",
       captions={1: "exit door (locked)", 2: "exit door", 3: "exit door", 4: "exit door", 5: "exit door",
                 6: "exit door (open)"})

# --- what the item panels show -------------------------------------------------------------
define("o50__1243", 2, [0, 0, 400, 280], fill=colour(4), captions={2: "card: 1 2 3 / 4 5 6 / 7 8 9"},
       children=[put("clues1", span=1, w=400, h=280, fill=colour(4), caption="card (folded)")])
define("jiu_1246", 2, [0, 0, 400, 280], fill=colour(5), captions={2: "note: 10 2 3 1"},
       children=[put("nuclue", span=1, w=400, h=280, fill=colour(5), caption="note (folded)")])
# The scroll shows the ring's goal in the ring's own shape.
define("_7ui_1253", 2, [0, 0, 460, 420], fill=colour(7), captions={2: "scroll"},
       children=[put("roundc", span=1, w=460, h=420, fill=colour(7), caption="scroll (rolled)")] +
       [put(span=2, x=20 + 70 * c, y=20 + 66 * r, w=60, h=56, fill=GAP if g == 20 else TILE,
            caption="gap" if g == 20 else str(g), inp=False) for (c, r), g in zip(CELLS, RING_GOAL)])
PAGES = {1: "book (closed)", 2: "page: drawers", 3: "page: 5 9 . .", 4: "page: a wardrobe",
         5: "page: . . 2 .", 6: "page: a key", 7: "page: . . . 3"}
define("i89_1249", 7, [0, 0, 400, 300], fill=colour(6), captions=PAGES,
       children=[put(f"book{k}", span=k, w=400, h=300, fill="#d9ead3" if k > 1 else colour(6), caption=PAGES[k])
                 for k in range(1, 8)])
define("t565_1256", 3, [0, 0, 600, 380], fill=colour(3),
       captions={1: "keys box (shut)", 2: "keys box, locked", 3: "keys box (open)"},
       children=[put("symbox", span=1, x=150, y=90, w=300, h=200, fill="#783f04", caption="keys box lid"),
                 put("", "puzzlei5", span=2, x=70, y=110),
                 pic(9, 250, 150, 100, span=3)])


def item_panel(cls, k, content):
    """Item panel `k`: a backdrop, what it shows, then its close button `closek`."""
    panel(cls, [content], put(f"close{k}", x=280, y=-240, w=90, h=40, fill=GREY, caption="close"),
          under=[backdrop(760, 500, x=-380, y=-250, fill=PANEL)])


item_panel("level9_panel1", 1, put("", "o50__1243", x=-200, y=-150))
item_panel("level9_panel2", 2, put("", "jiu_1246", x=-200, y=-150))
item_panel("level9_panel3", 3, put("", "i89_1249", x=-200, y=-160))
item_panel("level9_panel4", 4, put("", "_7ui_1253", x=-230, y=-200))
item_panel("level9_panel5", 5, put("keysbox", "t565_1256", x=-300, y=-200))


# --- strip and items ------------------------------------------------------------------------
def empty_slot(k):
    """Slot `posk`: it reads "empty" until an item covers it, rather than its own name."""
    s = slot(k, *slot_at(k), [-40, -40, 80, 80], "#595959")
    s["look"]["caption"] = "empty"
    return s


def slot_at(k):
    return (0, (k - 1) * 85.7) if k <= 5 else (200, (k - 6) * 85.7)  # slots 6+ off the stage


strip("level9_strip", [empty_slot(k) for k in range(1, 31)],
      [item(k, f"level9_obj{k}", y=-1200) for k in range(1, 10)],
      under=[backdrop(90, 432.8, x=-45, y=-45, fill="#262626")])
ITEM_BOX = [-37, -37, 74, 74]
for k in range(1, 10):
    later = {2: ITEM_LATER[k]} if k in ITEM_LATER else None
    define(f"level9_obj{k}", 2 if later else 1, ITEM_BOX, fill=colour(k), caption=name(k), captions=later)

# --- the room: the overview, then the close-ups by frame -----------------------------------------
room = []


def scene(frame, caption, *kids):
    room.extend(spanned(frame, [backdrop(960, 650, fill=ROOM), backdrop(790, 34, x=160, y=608, fill=BAR,
                                                                         caption=caption)] + list(kids)))


def links(names, x, y, dx, captions, w=170, h=60):
    return row(names, x, y, dx, w=w, h=h, fill=LINK, captions=captions)


shown = dict(inp=False)  # a picture: what lies under it takes the press
scene(1, "the room",
      *hotspots(10, 20, 20, 188, 120, 5, ["painting", "cupboards", "light switch", "tube light", "wardrobe",
                                           "wardrobe door", "small cupboard", "book cupboard", "exit door",
                                           "light fitting"], w=170, h=100, fill=LINK),
      put("swichcup1", "gsdgfd_1165", x=20, y=270, **shown),
      put("boxcupboard", "vsfdgdf_1176", x=150, y=270, **shown),
      put("bookcupboard", "hfhj_1174", x=280, y=270, **shown),
      put("clueswap", "sfdhfdg_1185", x=410, y=270, **shown),
      put("alamary1", "sfadgdsfgd_1143", x=540, y=270, **shown),
      put("escapeway", "level9_escapeway", x=770, y=260, **shown),
      put("switchon", "level9_switchon", x=20, y=430, **shown),
      put("glass", "jhuh_1268", x=130, y=440, **shown),
      put("tubelight", "level9_tubelight", x=240, y=450, **shown),
      put("lights", "level9_lights", x=560, y=440, **shown),
      put("pat", "level9_pat", x=700, y=460, **shown),
      pic(4, 890, 300, 40, **shown),
      put("dark", "level9_dark", alpha=0.6, **shown))
scene(2, "painting", backdrop(300, 200, x=330, y=150, fill="#b4a7d6", caption="painting: 9 6 3 5"))
scene(3, "two cupboards",
      put("swichcup1", "erg_1262", x=150, y=100),
      *links(["hita1"], 185, 420, 0, ["number lock"]),
      put("boxcupboard", "liop_1263", x=560, y=100),
      *links(["hita4"], 595, 420, 0, ["box cupboard lock"]))
scene(4, "number lock", put("", "puzzlei1", x=270, y=200))
scene(5, "light switch",
      *links(["hita2"], 120, 420, 0, ["light switch"]),
      put("switchon", "level9_switchon", x=160, y=150, **shown),
      put("glass", "jhuh_1268", x=330, y=170, **shown),
      put("tubelight", "level9_tubelight", x=460, y=60, **shown),
      put("alamary1", "fsagd_1147", x=620, y=250, **shown))
scene(6, "light switch",
      put("hitobj1", x=600, y=200, w=160, h=100, fill="#666666", caption="lever socket"),
      put("switchon", "ui8_1270", x=250, y=130))
scene(7, "letter lock", put("", "puzzlei2", x=180, y=200))
scene(8, "wardrobe",
      *links(["hita3"], 20, 40, 0, ["letter lock"]),
      put("alamary1", "kik_1274", x=220, y=40),
      pic(4, 800, 60, 70),
      put("switchon", "level9_switchon", x=20, y=300, **shown),
      put("glass", "jhuh_1268", x=20, y=450, **shown),
      put("tubelight", "level9_tubelight", x=220, y=460, scale=0.6, **shown),
      put("bookcupboard", "hfhj_1174", x=780, y=170, **shown),
      put("boxcupboard", "vsfdgdf_1176", x=780, y=330, **shown),
      put("swichcup1", "gsdgfd_1165", x=540, y=450, scale=0.7, **shown))
scene(9, "small cupboard",
      put("clueswap", "jyhju_1279", x=200, y=100),
      *links(["hita5"], 560, 220, 0, ["tile lock"]))
scene(10, "the dress",
      put("alamary1", "gt5y_1286", x=330, y=80),
      put("switchon", "level9_switchon", x=60, y=200, **shown))
scene(11, "tile swap", put("", "puzzleiswap", x=315, y=100))
scene(12, "book cupboard",
      put("bookcupboard", "gygn_1282", x=200, y=100),
      *links(["hita6"], 235, 420, 0, ["book cupboard lock"]),
      put("boxcupboard", "vsfdgdf_1176", x=650, y=150, **shown))
scene(13, "book cupboard lock", put("", "puzzlei3", x=270, y=200))
scene(15, "wardrobe drawers",
      put("alamary1", "mkk_1285", x=220, y=60),
      put("bookcupboard", "hfhj_1174", x=780, y=200, **shown))
scene(16, "drawer lock", put("", "puzzlei4", x=270, y=200))
scene(17, "ring of tiles", put("", "puzzleigap", x=250, y=50))
scene(18, "light fitting",
      put("lights", "level9_lightholder", x=350, y=120),
      put("hitobj4", x=650, y=200, w=160, h=100, fill=OFF, caption="empty light socket"))
scene(19, "lit fitting", backdrop(400, 300, x=280, y=150, fill=LIT, caption="the bulb glows"))
scene(20, "box cupboard lock",
      put("boxcupboard", "_8900p_1308", x=200, y=100),
      put("hitobj2", x=600, y=200, w=160, h=100, fill="#434343", caption="box cupboard keyhole"))
scene(23, "exit door",
      put("escapeway", "_90p9_1310", x=360, y=60),
      *links(["hitb"], 660, 220, 0, ["keyhole"]))
scene(24, "keyhole",
      put("escapeway", "kj9il_1312", x=250, y=120),
      put("hitobj3", x=600, y=200, w=140, h=100, fill="#222222", caption="keyhole slot"))
scene(25, "back of the wardrobe", put("alamary1", "u7u67u_1314", x=270, y=80))

# The pager: a cover shows its button's word, not its own name.
PAGER = pager(1000, 85, 568, 80, 40, GREY, 0.5, hit_alpha=0.5, hit_fill="#202020", prev="previous")
for button, hit in zip(PAGER[0::2], PAGER[1::2]):
    hit.setdefault("look", {})["caption"] = button["look"]["caption"]

# the parts every scene shares, in drawing order: the back button under the panels' cover, the strip
# and pager beside the room, the item panels parked above the stage, the wait cover over all
room += [
    back_button("backbtn", 20, 590, 120, 45, GREY, span=[2, 25]),
    quiet(cover("panel_stop", 960, 650)),  # covers show no words
    put("inventory", "level9_strip", x=1040, y=175),
    *PAGER,
    *[put(f"panel{k}_mc", f"level9_panel{k}", x=507.85, y=-445.5) for k in range(1, 6)],
    quiet(cover("stop_mc", 1100, 650, alpha=0.3)),
]
define("level9", 25, labels={"bg1": 1, "s1": 2, "s2": 3, "s3": 4, "s4": 5, "s5": 6, "s6": 7, "s43": 8, "s7": 9,
                             "s8": 10, "s9": 11, "s10": 12, "s11": 13, "s13": 15, "s14": 16, "s15": 17, "s16": 18,
                             "s17": 19, "s18": 20, "s21": 23, "s22": 24, "s23": 25},
       children=room)

write("level9")
