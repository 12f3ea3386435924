#!/usr/bin/env python3
"""The layout of room 1, the bathroom: writes assets/level1.json.

Run from anywhere after changing a position or a caption:  python3 rooms/level1/layout.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "tools"))
from layout import (back_button, cover, define, dial, dials, grid, hotspots, item, link, numbered, pager,  # noqa: E402
                    panel, put, row, slot, spanned, strip, write)

# --- colours -----------------------------------------------------------------
WALL, FIT, TARGET, PICKUP = "#d8d0c0", "#8fa8c0", "#f0e0a0", "#e08040"
HOT, LINK, DIAL, CELL, PIECE, STRIP = "#b0c8b0", "#a0c0e0", "#e8e8f0", "#c8c8c8", "#d09050", "#606878"
LOCK, NOTE, SOCKET = "#c8b8d8", "#f8f4e8", "#9098a8"

# The faces of the colour lock, in face order.
COLOURS = [("red", "#cc2222"), ("yellow", "#e8c020"), ("green", "#2e9e44"), ("blue", "#2a5cc8"),
           ("purple", "#8a3fb8")]
# The faces of the symbol lock, in face order.
SYMBOLS = ["circle", "square", "triangle", "cross"]
# The pictures of the tile swap, in picture order.
PICTURES = ["fish", "shell", "boat", "wave"]

# What each item is: the strip, the pickups and the pictures show it so.
ITEMS = {
    1: ("screwdriver", PICKUP), 2: ("hammer", PICKUP), 3: ("shower handle", PICKUP), 4: ("hex key", PICKUP),
    5: ("small key", PICKUP), 6: ("wrench", PICKUP), 7: ("white stone", "#f4f4f4"), 8: ("red stone", "#c62828"),
    9: ("blue stone", "#1e5bc6"), 10: ("green stone", "#2e7d32"), 11: ("black stone", "#222222"),
    12: ("wooden box", PICKUP), 13: ("bronze ring", "#8c6239"), 14: ("iron ring", "#6b6b6b"),
    15: ("copper ring", "#b87333"), 16: ("silver ring", "#c0c0c0"), 17: ("gold ring", "#d4af37"),
}
SOCKET_ITEMS = (8, 11, 9, 10, 7)  # the socket panel's sockets p1..p5 take these stones
RING_ITEMS = (17, 16, 15, 14, 13)  # the door's ring sockets s1..s5 take these rings


def name(k):
    return ITEMS[k][0]


def colour(k):
    return ITEMS[k][1]


def pickup(obj, k, x, y, w=100, h=60, span=None):
    """Item k where it lies: a pickup, or a picture of it on a view that takes no taps."""
    return put(obj, span=span, x=x, y=y, w=w, h=h, caption=name(k), fill=colour(k))


# --- small parts ----------------------------------------------------------------
for faces in (5, 10):
    dial(f"level1_dial{faces}", faces, [0, 0, 80, 80], fill=DIAL)
dial("level1_dial4", 4, [0, 0, 80, 80], fill=DIAL, captions=dict(enumerate(SYMBOLS, start=1)))
dial("level1_colourDial", 5, [0, 0, 80, 80], captions={f: c for f, (c, _) in enumerate(COLOURS, start=1)},
     fills={f: v for f, (_, v) in enumerate(COLOURS, start=1)})
define("level1_tile", 4, [0, 0, 80, 80], fill="#e0c8a0", captions=dict(enumerate(PICTURES, start=1)))
define("level1_socket", 2, [0, 0, 110, 110], fill=SOCKET)
define("level1_socketView", 2, [0, 0, 14, 14], fill=SOCKET)
define("level1_cell", 2, [-20, -20, 40, 40], fill=CELL, fills={2: PIECE})
define("level1_box", 3, [0, 0, 80, 80], fill=PICKUP, captions={1: name(12), 2: name(12), 3: "open box"})


# --- fittings (a use target on frame 1, a pickup on the last frame) -------------
def fitting(cls, frames, target, shows, pickup_name, k, moving, done, extra=()):
    """A fitting: its use target shows the thing on frame 1; the frames after say what it does, then its state."""
    kids = [put(target, span=1, x=20, y=20, w=280, h=190, caption=shows, fill=TARGET)]
    if pickup_name:
        kids.append(pickup(pickup_name, k, 110, 225, span=frames))
    captions = {f: moving for f in range(2, frames)}
    captions[frames] = done
    define(cls, frames, [0, 0, 320, 300], fill=FIT, captions=captions, children=kids + list(extra))


fitting("ghhj_971", 4, "hit_mc", "flower vase", "object1", 1, "vase tipping", "vase tipped over")
fitting("fhfgh_973", 7, "hitm1", "loose floor tile", "object15", 15, "tile lifting", "tile lifted")
fitting("fhgfh_979", 4, "hitm2", "shower, no handle", "object6", 6, "water running", "shower open")
fitting("gdfg_976", 4, "hitm3", "bolted pipe", None, 0, "pipe opening", "pipe open, scratched: 2 8 2 3",
        [put("mirror1_mc", "dfg_812", span=[1, 4], x=200, y=225, w=100, h=60)])
fitting("hgjg_860", 3, "hitm6", "wicker basket", "object12", 12, "basket opening", "basket cut open")
fitting("dsgrtyrty_870", 3, "hiy_mc", "mirror", "object8", 8, "mirror cracking", "mirror cracked")
fitting("iui9_865", 3, "hito_mc", "chair, seat screwed down", "object11", 11, "seat opening", "chair seat open")
fitting("tyu_876", 3, "yhit", "air vent, screwed shut", "object14", 14, "vent opening", "vent open")
fitting("uiu9_799", 5, "keyhit", "cabinet keyhole", "object4", 4, "key turning", "cabinet open")


# --- display copies and scriptless views ------------------------------------------
def view(cls, frames, captions, pics=(), extra=()):
    # an item's picture is too small for its name: its colour marks it
    kids = [put(n, span=f, x=40, y=10, w=30, h=25, fill=colour(k)) for n, f, k in pics]
    define(cls, frames, [0, 0, 80, 50], fill=FIT, captions=captions, children=kids + list(extra))


view("ghhjcopy2_874", 4, {1: "flower vase", 4: "vase tipped"}, [("object1", 4, 1)])
view("fdvcxd_795", 7, {1: "floor tile", 7: "tile lifted"}, [("sobj13_mc", 7, 15)])
view("dfg545copy_838", 4, {1: "shower", 4: "shower open"}, [("kush", 4, 6)])
view("dsgrtyrtycopy_1081", 3, {1: "mirror", 3: "mirror cracked"}, [("object8", 3, 8)])
view("dfg_812", 2, {1: "mirror lock", 2: "mirror lock open"}, [("object7", 2, 7)])
view("fhfghr5copy_886", 2, {1: "colour lock", 2: "colour lock open"}, [("ring", 2, 17)])
view("gfhgj45_804", 3, {1: "symbol lock", 3: "symbol lock open"}, [("sym", 3, 10)])
view("cvgf_992", 3, {1: "socket panel", 2: "jigsaw", 3: "picture done"}, [("sobj3_mc", 3, 16)],
     [put(n, "level1_socketView", span=1, x=x, y=y, fills={2: colour(k)})
      for n, (x, y), k in zip(numbered("p", 1, 5), grid(5, 2, 32, 15), SOCKET_ITEMS)])
define("y7789_1080", 1, [0, 0, 120, 40], fill="#b8a890", caption="shelf",
       children=[pickup("sobj14_mc", 5, 10, 5, 40, 30)])
view("level1_acView", 3, {1: "air vent", 3: "vent open"})
view("level1_chairView", 3, {1: "chair", 3: "chair open"})
view("level1_bottleView", 2, {1: "four tiles", 2: "tiles in order"})
view("level1_bascutView", 3, {1: "wicker basket", 3: "basket open"})
view("level1_lock1View", 5, {1: "cabinet", 5: "cabinet open"})
view("level1_pipeView", 4, {1: "pipe", 4: "pipe open"}, (),
     [put("mirror1", "dfg_812", span=[1, 4], x=85, y=0, w=80, h=50)])
define("level1_ringsView", 1, [0, 0, 75, 15],
       children=[put(n, x=x, y=y, w=12, h=12, alpha=0.35, fill=colour(k))
                 for n, (x, y), k in zip(numbered("s", 1, 5), grid(5, 0, 0, 15), RING_ITEMS)])
view("level1_doorView", 4, {1: "door", 2: "door lock", 4: "door open"}, (),
     [put("r_mc", "level1_ringsView", span=1, x=2, y=33)])
define("level1_tileView", 1, [0, 0, 1, 1], children=[put("tile1_mc", "fdvcxd_795")])
define("level1_lockView", 1, [0, 0, 1, 1], children=[
    put("lock1_mc", "level1_lock1View"), put("lock2_mc", "gfhgj45_804", x=85)])

# --- holders in the close-ups --------------------------------------------------------
define("level1_tileBox", 1, [0, 0, 1, 1], children=[put("tile1_mc", "fhfgh_973")])
define("level1_vaseBox", 1, [0, 0, 1, 1], children=[put("vase1", "ghhjcopy2_874")])
define("level1_lockBox", 1, [0, 0, 1, 1], children=[
    put("lock1_mc", "uiu9_799"), put("lock2_mc", "gfhgj45_804", x=360, y=0, w=200, h=120)])

# --- dial locks -----------------------------------------------------------------------
define("puzzle1", 2, [0, 0, 460, 260], fill=LOCK, captions={1: "colour lock", 2: "colour lock open"},
       children=dials("g", 4, "level1_colourDial", 20, 30, 110, span=1, w=90, h=90) +
       row(numbered("s", 1, 4), 20, 140, 110, span=1, w=90, h=60, caption="knob", fill=TARGET) +
       [pickup("object17", 17, 180, 120, span=2)])
define("puzzle2", 2, [0, 0, 460, 260], fill=LOCK, captions={1: "mirror lock", 2: "mirror lock open"},
       children=dials("s", 4, "level1_dial5", 20, 30, 110, span=1, w=90, h=90) + [pickup("object7", 7, 180, 120, span=2)])
define("puzzle3", 3, [0, 0, 460, 260], fill=LOCK, captions={1: "symbol lock", 3: "symbol lock open"},
       children=dials("s", 4, "level1_dial4", 20, 30, 110, span=1, w=90, h=90) +
       [pickup("object10", 10, 180, 120, span=3)])
define("puzzle4", 3, [0, 0, 400, 200], fill=LOCK, captions={1: "box lock", 3: "box open"},
       children=dials("s", 4, "level1_dial10", 0, 0, 100, span=1, w=80, h=80) +
       [pickup("object13", 13, 150, 100, span=3)])
define("puzzle5", 1, [0, 0, 360, 80], fill=LOCK, caption="door lock",
       children=dials("s", 5, "level1_dial5", 0, 0, 72, span=1, w=62, h=62))

# --- tile swap, socket panel, jigsaw, rings, door ------------------------------------------
define("hfgh45_902", 2, [0, 0, 460, 200], fill=FIT,
       captions={1: "four loose tiles",
                 2: "under the tiles: " + " ".join(SYMBOLS[f - 1] for f in (4, 1, 3, 2))},
       children=[put(n, "level1_tile", span=1, x=x, y=y)
                 for n, (x, y) in zip(numbered("c", 1, 4), grid(4, 20, 60, 110))])

cells = [put(f"lt{k}", "level1_cell", x=x, y=y, caption=str(k))
         for k, (x, y) in enumerate(grid(36, 20, 20, 40, 40, cols=6), start=1)]
define("level1_board", 1, [0, 0, 240, 240], fill="#a8a8a8", caption="picture frame", children=cells)
pieces = []
for k in range(1, 37):
    t = ((k - 1) * 7) % 36  # tray place: never on the board
    pieces.append(put(f"p{k}", x=40 + (t % 6) * 70, y=40 + (t // 6) * 70, bounds=[-20, -20, 40, 40],
                      caption=str(k), fill=PIECE))
define("_89copy3_1069", 1, [0, 0, 1, 1], children=[put("puz", "level1_board", x=540, y=40)] + pieces)
define("_9iyui8_994", 3, [0, 0, 880, 480], fill="#b8c0c8",
       captions={1: "socket panel", 2: "jigsaw", 3: "the picture is whole"},
       children=[put(f"p{i}", "level1_socket", span=1, x=x, y=y,
                     captions={1: f"{name(k).split()[0]} socket", 2: name(k)}, fills={2: colour(k)})
                 for i, (x, y), k in zip(range(1, 6), grid(5, 40, 150, 160), SOCKET_ITEMS)] +
       [put("jig", "_89copy3_1069", span=2), pickup("object16", 16, 390, 220, span=3)])
define("utyucopy4_845", 1, [0, 0, 330, 60],
       children=[put(n, x=x, y=y, w=56, h=56, alpha=0.35, caption=name(k).split()[0], fill=colour(k))
                 for n, (x, y), k in zip(numbered("s", 1, 5), grid(5, 0, 0, 66), RING_ITEMS)])
define("tyt_843", 4, [0, 0, 380, 460], fill="#a08060",
       captions={1: "door (locked)", 2: "door lock", 3: "door", 4: "door open"},
       children=[put("r_mc", "utyucopy4_845", span=1, x=25, y=380),
                 put("doorlock", "puzzle5", span=2, x=10, y=180)])


# --- strip and item panel ----------------------------------------------------------------
def slot_y(k):
    return (k - 1) * 88 if k <= 5 else 760 + (k - 6) * 88  # slots 6+ below the stage


items = [item(k, "level1_box", x=0.45, y=-700) if k == 12 else
         item(k, x=0.45, y=-700, w=80, h=80, caption=name(k), fill=colour(k)) for k in range(1, 18)]
strip("level1_strip", [slot(k, 0, slot_y(k), [0, 0, 80, 80], "#707888") for k in range(1, 21)], items,
      bounds=[-6, -6, 92, 440], fill=STRIP)
panel("level1_panel", [put("box", "puzzle4", x=-200, y=-110)],
      put("close1", x=150, y=-155, w=70, h=40, caption="close", fill="#c06060"),
      bounds=[-230, -165, 460, 330], fill="#e8e0d0", caption=name(12))

# The clue on the wall of "s3": the colour lock's answer in its colours.
define("level1_wallColours", 1, [0, 0, 380, 200], fill=NOTE, caption="scrawled on the wall",
       children=[put(x=x, y=y, w=70, h=70, caption=COLOURS[f - 1][0], fill=COLOURS[f - 1][1], inp=False)
                 for f, (x, y) in zip((4, 3, 2, 5), grid(4, 30, 90, 85))])

# --- the room ---------------------------------------------------------------------------------
labels = {"pg1": 1, "end": 24}
for n in range(1, 23):
    labels[f"s{n}"] = n + 1
names = ["basin", "floor tile", "wall writing", "colour lock", "shower", "pipe", "wicker basket", "tiled wall",
         "loose tiles", "symbol lock", "vase corner", "mirror", "chair", "note", "mirror lock", "socket panel",
         "socket panel up close", "shelf", "cabinet", "air vent", "door", "carving above the door"]
scene_caps = {1: "bathroom", 24: "the door is open"}
scene_caps.update({n + 1: nm for n, nm in enumerate(names, start=1)})
room = []
FIT_AT = dict(x=330, y=120)
CELLS = grid(20, 15, 15, 190, 140, cols=5)  # the overview's cells, one hotspot each


def in_cell(i, dx=8, dy=75):
    """A view in the bottom of cell i, clear of the hotspot's caption in the cell's middle."""
    cx, cy = CELLS[i - 1]
    return dict(x=cx + dx, y=cy + dy)


# pg1: views under the hotspots, so the hotspots take the presses
room += [
    put("vash_mc", "ghhjcopy2_874", span=1, **in_cell(1)),
    put("tile_mc", "level1_tileView", span=1, **in_cell(2)),
    put("color_mc", "fhfghr5copy_886", span=1, **in_cell(4)),
    put("shower_mc", "dfg545copy_838", span=1, **in_cell(5)),
    put("pipe_mc", "level1_pipeView", span=1, **in_cell(6)),
    put("bascut_mc", "level1_bascutView", span=1, **in_cell(7)),
    put("bottle_mc", "level1_bottleView", span=1, **in_cell(9)),
    pickup("sobj9_mc", 2, span=1, w=60, h=40, **in_cell(11)),
    put("mirror_mc", "dsgrtyrtycopy_1081", span=1, **in_cell(12)),
    put("chair_mc", "level1_chairView", span=1, **in_cell(13)),
    pickup("object9", 9, span=1, w=60, h=40, **in_cell(13, dx=100)),
    put("puzzl_mc", "cvgf_992", span=1, **in_cell(16)),
    pickup("object5", 5, span=1, w=60, h=40, **in_cell(17)),
    put("ac_mc", "level1_acView", span=1, **in_cell(18)),
    put("door_mc", "level1_doorView", span=1, **in_cell(19)),
    put("lock_mc", "level1_lockView", span=1, **in_cell(20)),
]
# The hotspots in cell order, each captioned with what its cell shows (which scene it
# opens is the room's hotspot table).
hot_caps = ["basin", "floor tile", "wall writing", "colour lock", "shower", "pipe", "wicker basket", "tiled wall",
            "loose tiles", "symbol lock", "vase corner", "mirror", "chair", "note", "mirror lock", "socket panel",
            "shelf", "air vent", "door", "cabinet"]
room += hotspots(20, 15, 15, 190, 140, 5, hot_caps, span=1, w=175, h=125, alpha=0.5, fill=HOT)
room.append(pickup("object3", 3, 60, 585, w=80, h=50, span=1))


def scene(n, *kids):
    room.extend(spanned(n + 1, list(kids)))


def note(text, x=300, y=150, w=380, h=200):
    return put(x=x, y=y, w=w, h=h, caption=text, fill=NOTE)


scene(1, put("vash_mc", "ghhj_971", **FIT_AT))
scene(2, put("tile_mc", "level1_tileBox", **FIT_AT))
scene(3, put("", "level1_wallColours", x=300, y=150))
scene(4, put("pipe_mc", "puzzle1", x=250, y=150))
scene(5, put("shower_mc", "fhgfh_979", **FIT_AT))
scene(6, put("pipe_mc", "gdfg_976", **FIT_AT))
scene(7, put("bascut_mc", "hgjg_860", **FIT_AT))
scene(8, note("tiles on the wall: " + " ".join(PICTURES)))
scene(9, put("bottle_mc", "hfgh45_902", x=250, y=180))
scene(10, put("drah_mc", "puzzle3", x=250, y=150))
scene(11, put("vase", "level1_vaseBox", x=120, y=200), pickup("object2", 2, 330, 330, w=90),
      link("hitmk", 620, 180, 200, 160, "basin", LINK))
scene(12, put("mirror_mc", "dsgrtyrty_870", **FIT_AT))
scene(13, pickup("object9", 9, 100, 420, w=90), put("chair_mc", "iui9_865", **FIT_AT))
scene(14, note("note: 2 4 4 5"))
scene(15, put("mirror1", "puzzle2", x=250, y=150))
scene(16, put("puze", "cvgf_992", x=200, y=250), link("hits1", 500, 150, 300, 250, "socket panel", LINK))
scene(17, put("puzzle_mc", "_9iyui8_994", x=40, y=30))
scene(18, put("", "y7789_1080", x=340, y=330), pickup("object5", 5, 350, 270, w=90))
scene(19, put("lock_mc", "level1_lockBox", x=150, y=120))
scene(20, put("ac_mc", "tyu_876", **FIT_AT))
scene(21, put("door_mc", "tyt_843", x=300, y=40), link("hitu", 740, 200, 190, 200, "carving above the door", LINK))
scene(22, put("door_mc", "tyt_843", x=300, y=40),
      note("carved above: 5 5 5 5 5", x=720, y=60, w=220, h=80))

# the parts every scene shares, in drawing order: the back button under the panel backdrop
room += [
    back_button("back_btn", 20, 585, 130, 50, "#c0c0c0"),
    cover("panel_mc", 980, 650, fill="#303030", alpha=0.6, visible=False),
    # under the shell's options button (top right): the pager starts below it
    put("inventory", "level1_strip", x=1005, y=148),
    *pager(1005, 88, 590, 80, 50, "#80a0c0", 0.58),
    put("panel1_mc", "level1_panel", x=507.85, y=329.5, visible=False),
    put("invent_mc", x=0, y=0, w=10, h=10, visible=False),
    put("name_txt", x=20, y=20, w=200, h=30, visible=False, text=""),
]
define("level1", 24, [0, 0, 980, 650], fill=WALL, captions=scene_caps, children=room, labels=labels)

write("level1")
