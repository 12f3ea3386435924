#!/usr/bin/env python3
"""The layout of room 1, the bathroom: writes assets/level1.json.

Run from anywhere after changing a position or a caption:  python3 rooms/level1/layout.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "tools"))
from layout import (back_button, cover, define, dial, dials, grid, item, link, numbered, pager, panel,  # noqa: E402
                    put, row, slot, spanned, strip, write)

# --- colours -----------------------------------------------------------------
WALL, FIT, TARGET, PICKUP, PICTURE = "#d8d0c0", "#8fa8c0", "#f0e0a0", "#e08040", "#c09060"
HOT, LINK, DIAL, CELL, PIECE, STRIP = "#b0c8b0", "#a0c0e0", "#e8e8f0", "#c8c8c8", "#d09050", "#606878"
LOCK, NOTE = "#c8b8d8", "#f8f4e8"

# --- small parts ----------------------------------------------------------------
for faces in (4, 5, 10):
    dial(f"level1_dial{faces}", faces, [0, 0, 80, 80], fill=DIAL)
define("level1_tile", 4, [0, 0, 80, 80], fill="#e0c8a0",
       captions={f: f"picture {f}" for f in range(1, 5)})
define("level1_socket", 2, [0, 0, 110, 110], fill="#9098a8", captions={1: "empty socket", 2: "filled"})
define("level1_socketView", 2, [0, 0, 14, 14], fill="#9098a8", captions={1: "", 2: "x"})
define("level1_cell", 2, [-20, -20, 40, 40], fill=CELL, captions={1: "", 2: "ok"})
define("level1_box", 3, [0, 0, 80, 80], fill=PICKUP,
       captions={1: "item 12: closed box", 2: "item 12", 3: "item 12: open box"})


# --- fittings (a use target on frame 1, a pickup on the last frame) -------------
def fitting(cls, frames, target, target_caption, pickup, k, captions, extra=()):
    kids = [put(target, span=1, x=20, y=20, w=280, h=190, caption=target_caption, fill=TARGET)]
    if pickup:
        kids.append(put(pickup, span=frames, x=110, y=225, w=100, h=60, caption=f"take item {k}", fill=PICKUP))
    define(cls, frames, [0, 0, 320, 300], fill=FIT, captions=captions, children=kids + list(extra))


def steps(name, frames, last):
    caps = {1: name}
    for f in range(2, frames):
        caps[f] = f"{name} ... ({f}/{frames})"
    caps[frames] = last
    return caps


fitting("ghhj_971", 4, "hit_mc", "tap the vase", "object1", 1, steps("vase", 4, "vase tipped over"))
fitting("fhfgh_973", 7, "hitm1", "loose tile: use item 1", "object15", 15, steps("loose tile", 7, "tile lifted"))
fitting("fhgfh_979", 4, "hitm2", "shower: use item 3", "object6", 6, steps("shower", 4, "shower open"))
fitting("gdfg_976", 4, "hitm3", "pipe: use item 6", None, 0,
        steps("pipe", 4, "pipe open; scratched: 2 8 2 3"),
        [put("mirror1_mc", "dfg_812", span=[1, 4], x=200, y=225, w=100, h=60)])
fitting("hgjg_860", 3, "hitm6", "tap the basket", "object12", 12, steps("basket", 3, "basket cut open"))
fitting("dsgrtyrty_870", 3, "hiy_mc", "mirror: use item 2", "object8", 8, steps("mirror", 3, "mirror cracked"))
fitting("iui9_865", 3, "hito_mc", "chair: use item 1", "object11", 11, steps("chair", 3, "chair seat open"))
fitting("tyu_876", 3, "yhit", "air vent: use item 4", "object14", 14, steps("air vent", 3, "vent open"))
fitting("uiu9_799", 5, "keyhit", "keyhole: use item 5", "object4", 4, steps("cabinet lock", 5, "cabinet open"))


# --- display copies and scriptless views ------------------------------------------
def view(cls, frames, captions, pics=(), extra=()):
    kids = [put(n, span=f, x=40, y=10, w=30, h=25, caption=c, fill=PICTURE) for n, f, c in pics]
    define(cls, frames, [0, 0, 80, 50], fill=FIT, captions=captions, children=kids + list(extra))


view("ghhjcopy2_874", 4, {1: "vase", 4: "vase tipped"}, [("object1", 4, "item 1")])
view("fdvcxd_795", 7, {1: "tile", 7: "tile lifted"}, [("sobj13_mc", 7, "item 15")])
view("dfg545copy_838", 4, {1: "shower", 4: "shower open"}, [("kush", 4, "item 6")])
view("dsgrtyrtycopy_1081", 3, {1: "mirror", 3: "mirror cracked"}, [("object8", 3, "item 8")])
view("dfg_812", 2, {1: "mirror lock", 2: "mirror lock open"}, [("object7", 2, "item 7")])
view("fhfghr5copy_886", 2, {1: "colour lock", 2: "colour lock open"}, [("ring", 2, "item 17")])
view("gfhgj45_804", 3, {1: "symbol lock", 3: "symbol lock open"}, [("sym", 3, "item 10")])
view("cvgf_992", 3, {1: "socket panel", 2: "jigsaw", 3: "picture done"}, [("sobj3_mc", 3, "item 16")],
     [put(n, "level1_socketView", span=1, x=x, y=y) for n, (x, y) in zip(numbered("p", 1, 5), grid(5, 2, 32, 15))])
define("y7789_1080", 1, [0, 0, 120, 40], fill="#b8a890", caption="shelf",
       children=[put("sobj14_mc", x=10, y=5, w=40, h=30, caption="item 5 outline", fill=PICTURE)])
view("level1_acView", 3, {1: "air vent", 3: "vent open"})
view("level1_chairView", 3, {1: "chair", 3: "chair open"})
view("level1_bottleView", 2, {1: "tiles", 2: "tiles solved"})
view("level1_bascutView", 3, {1: "basket", 3: "basket open"})
view("level1_lock1View", 5, {1: "cabinet", 5: "cabinet open"})
view("level1_pipeView", 4, {1: "pipe", 4: "pipe open"}, (),
     [put("mirror1", "dfg_812", span=[1, 4], x=0, y=55, w=80, h=40)])
define("level1_ringsView", 1, [0, 0, 75, 15],
       children=row(numbered("s", 1, 5), 0, 0, 15, w=12, h=12, alpha=0.35, fill="#c0a040"))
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
def prize(name, k, span, x=180, y=120):
    return put(name, span=span, x=x, y=y, w=100, h=60, caption=f"take item {k}", fill=PICKUP)


define("puzzle1", 2, [0, 0, 460, 260], fill=LOCK, captions={1: "colour lock", 2: "colour lock open"},
       children=dials("g", 4, "level1_dial5", 20, 30, 110, span=1, w=90, h=90) +
       row(numbered("s", 1, 4), 20, 140, 110, span=1, w=90, h=60, caption="turn", fill=TARGET) +
       [prize("object17", 17, 2)])
define("puzzle2", 2, [0, 0, 460, 260], fill=LOCK, captions={1: "mirror lock", 2: "mirror lock open"},
       children=dials("s", 4, "level1_dial5", 20, 30, 110, span=1, w=90, h=90) + [prize("object7", 7, 2)])
define("puzzle3", 3, [0, 0, 460, 260], fill=LOCK, captions={1: "symbol lock", 3: "symbol lock open"},
       children=dials("s", 4, "level1_dial4", 20, 30, 110, span=1, w=90, h=90) + [prize("object10", 10, 3)])
define("puzzle4", 3, [0, 0, 400, 200], fill=LOCK, captions={1: "box lock", 3: "box open"},
       children=dials("s", 4, "level1_dial10", 0, 0, 100, span=1, w=80, h=80) +
       [prize("object13", 13, 3, x=150, y=100)])
define("puzzle5", 1, [0, 0, 360, 80], fill=LOCK, caption="door lock",
       children=dials("s", 5, "level1_dial5", 0, 0, 72, span=1, w=62, h=62))

# --- tile swap, socket panel, jigsaw, rings, door ------------------------------------------
define("hfgh45_902", 2, [0, 0, 460, 200], fill=FIT,
       captions={1: "four tiles: swap them", 2: "tiles in order; under them: 4 1 3 2"},
       children=[put(n, "level1_tile", span=1, x=x, y=y)
                 for n, (x, y) in zip(numbered("c", 1, 4), grid(4, 20, 60, 110))])

cells = [put(f"lt{k}", "level1_cell", x=x, y=y, captions={1: str(k), 2: f"[{k}]"})
         for k, (x, y) in enumerate(grid(36, 20, 20, 40, 40, cols=6), start=1)]
define("level1_board", 1, [0, 0, 240, 240], fill="#a8a8a8", caption="board", children=cells)
pieces = []
for k in range(1, 37):
    t = ((k - 1) * 7) % 36  # tray place: never on the board
    pieces.append(put(f"p{k}", x=40 + (t % 6) * 70, y=40 + (t // 6) * 70, bounds=[-20, -20, 40, 40],
                      caption=f"piece {k}", fill=PIECE))
define("_89copy3_1069", 1, [0, 0, 1, 1], children=[put("puz", "level1_board", x=540, y=40)] + pieces)
define("_9iyui8_994", 3, [0, 0, 880, 480], fill="#b8c0c8",
       captions={1: "socket panel", 2: "jigsaw", 3: "the picture is whole"},
       children=[put(f"p{k}", "level1_socket", span=1, x=x, y=y,
                     captions={1: f"socket: item {i}", 2: f"item {i} in"})
                 for k, (x, y), i in zip(range(1, 6), grid(5, 40, 150, 160), (8, 11, 9, 10, 7))] +
       [put("jig", "_89copy3_1069", span=2), prize("object16", 16, 3, x=390, y=220)])
define("utyucopy4_845", 1, [0, 0, 330, 60],
       children=row(numbered("s", 1, 5), 0, 0, 66, captions=[f"ring {i}" for i in (17, 16, 15, 14, 13)],
                    w=56, h=56, alpha=0.35, fill="#c0a040"))
define("tyt_843", 4, [0, 0, 380, 460], fill="#a08060",
       captions={1: "door with five ring sockets", 2: "door lock", 3: "door", 4: "door open"},
       children=[put("r_mc", "utyucopy4_845", span=1, x=25, y=380),
                 put("doorlock", "puzzle5", span=2, x=10, y=180)])


# --- strip and item panel ----------------------------------------------------------------
def slot_y(k):
    return (k - 1) * 88 if k <= 5 else 760 + (k - 6) * 88  # slots 6+ below the stage


items = [item(k, "level1_box", x=0.45, y=-700) if k == 12 else
         item(k, x=0.45, y=-700, w=80, h=80, caption=f"item {k}", fill=PICKUP) for k in range(1, 18)]
strip("level1_strip", [slot(k, 0, slot_y(k), [0, 0, 80, 80], "#707888") for k in range(1, 21)], items,
      bounds=[-6, -6, 92, 440], fill=STRIP)
panel("level1_panel", [put("box", "puzzle4", x=-200, y=-110)],
      put("close1", x=150, y=-155, w=70, h=40, caption="close", fill="#c06060"),
      bounds=[-230, -165, 460, 330], fill="#e8e0d0", caption="box")

# --- the room ---------------------------------------------------------------------------------
labels = {"pg1": 1, "end": 24}
for n in range(1, 23):
    labels[f"s{n}"] = n + 1
scene_caps = {1: "bathroom", 24: "the door is open"}
names = ["basin", "floor tile", "wall writing", "colour lock", "shower", "pipe", "basket", "tiled wall",
         "bottle shelf", "symbol lock", "vase corner", "mirror", "chair", "note", "mirror lock", "socket panel",
         "socket panel close", "shelf", "cabinet", "air vent", "door", "door close"]
for n, nm in enumerate(names, start=1):
    scene_caps[n + 1] = f"s{n}: {nm}"
room = []
FIT_AT = dict(x=330, y=120)
CELLS = grid(20, 15, 15, 190, 140, cols=5)  # the overview's cells, one hotspot each


def in_cell(i, dx=8, dy=68):
    cx, cy = CELLS[i - 1]
    return dict(x=cx + dx, y=cy + dy)


# pg1: views under the hotspots, so the hotspots take the presses
room += [
    put("vash_mc", "ghhjcopy2_874", span=1, **in_cell(1)),
    put("tile_mc", "level1_tileView", span=1, **in_cell(2)),
    put("color_mc", "fhfghr5copy_886", span=1, **in_cell(4)),
    put("shower_mc", "dfg545copy_838", span=1, **in_cell(5)),
    put("pipe_mc", "level1_pipeView", span=1, **in_cell(6, dy=15)),
    put("bascut_mc", "level1_bascutView", span=1, **in_cell(7)),
    put("bottle_mc", "level1_bottleView", span=1, **in_cell(9)),
    put("sobj9_mc", span=1, w=40, h=30, caption="item 2", fill=PICTURE, **in_cell(11)),
    put("mirror_mc", "dsgrtyrtycopy_1081", span=1, **in_cell(12)),
    put("chair_mc", "level1_chairView", span=1, **in_cell(13)),
    put("object9", span=1, w=40, h=30, caption="item 9", fill=PICTURE, **in_cell(13, dx=100)),
    put("puzzl_mc", "cvgf_992", span=1, **in_cell(16)),
    put("object5", span=1, w=40, h=30, caption="item 5", fill=PICTURE, **in_cell(17)),
    put("ac_mc", "level1_acView", span=1, **in_cell(18)),
    put("door_mc", "level1_doorView", span=1, **in_cell(19)),
    put("lock_mc", "level1_lockView", span=1, **in_cell(20)),
]
# The hotspots in cell order; which scene each shows is the room's hotspot table.
hot_caps = ["to s1: basin", "to s2: floor tile", "to s3: wall writing", "to s4: colour lock", "to s5: shower",
            "to s6: pipe", "to s7: basket", "to s8: tiled wall", "to s9: bottle shelf", "to s10: symbol lock",
            "to s11: vase corner", "to s12: mirror", "to s13: chair", "to s14: note", "to s15: mirror lock",
            "to s16: socket panel", "to s18: shelf", "to s20: air vent", "to s21: door", "to s19: cabinet"]
room += row(numbered("hit", 1, 20), 15, 15, 190, 140, cols=5, captions=hot_caps, span=1, w=175, h=125,
            alpha=0.5, fill=HOT)
room.append(put("object3", span=1, x=60, y=585, w=80, h=50, caption="take item 3", fill=PICKUP))


def scene(n, *kids):
    room.extend(spanned(n + 1, list(kids)))


def note(text, x=300, y=150, w=380, h=200):
    return put(x=x, y=y, w=w, h=h, caption=text, fill=NOTE)


scene(1, put("vash_mc", "ghhj_971", **FIT_AT))
scene(2, put("tile_mc", "level1_tileBox", **FIT_AT))
scene(3, note("scrawled on the wall: 4 3 2 5"))
scene(4, put("pipe_mc", "puzzle1", x=250, y=150))
scene(5, put("shower_mc", "fhgfh_979", **FIT_AT))
scene(6, put("pipe_mc", "gdfg_976", **FIT_AT))
scene(7, put("bascut_mc", "hgjg_860", **FIT_AT))
scene(8, note("tiles on the wall: 1 2 3 4"))
scene(9, put("bottle_mc", "hfgh45_902", x=250, y=180))
scene(10, put("drah_mc", "puzzle3", x=250, y=150))
scene(11, put("vase", "level1_vaseBox", x=120, y=200),
      put("object2", x=330, y=330, w=90, h=60, caption="take item 2", fill=PICKUP),
      link("hitmk", 620, 180, 200, 160, "to s1: basin", LINK))
scene(12, put("mirror_mc", "dsgrtyrty_870", **FIT_AT))
scene(13, put("object9", x=100, y=420, w=90, h=60, caption="take item 9", fill=PICKUP),
      put("chair_mc", "iui9_865", **FIT_AT))
scene(14, note("a note: 2 4 4 5"))
scene(15, put("mirror1", "puzzle2", x=250, y=150))
scene(16, put("puze", "cvgf_992", x=200, y=250),
      link("hits1", 500, 150, 300, 250, "to s17: the socket panel", LINK))
scene(17, put("puzzle_mc", "_9iyui8_994", x=40, y=30))
scene(18, put("", "y7789_1080", x=340, y=330),
      put("object5", x=350, y=270, w=90, h=60, caption="take item 5", fill=PICKUP))
scene(19, put("lock_mc", "level1_lockBox", x=150, y=120))
scene(20, put("ac_mc", "tyu_876", **FIT_AT))
scene(21, put("door_mc", "tyt_843", x=300, y=40),
      link("hitu", 740, 200, 190, 200, "to s22: closer to the door", LINK))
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
