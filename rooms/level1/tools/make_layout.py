#!/usr/bin/env python3
"""Writes assets/level1.json, the layout of room 1 (the bathroom).

The layout is data only: frames, labels, placed instances, bounds and looks,
so that a person can play the room in the schematic window. Run it from the
repository root after changing a position:  python3 rooms/level1/tools/make_layout.py
"""
import json
import os
import sys

classes = {}


def look(caption=None, fill=None, captions=None):
    lk = {}
    if fill:
        lk["fill"] = fill
    if caption:
        lk["caption"] = caption
    if captions:
        lk["captions"] = {str(k): v for k, v in captions.items()}
    return lk


def define(name, frames=1, bounds=None, caption=None, fill=None, captions=None, children=None, labels=None):
    assert name not in classes, name
    d = {"frames": frames}
    if labels:
        d["labels"] = labels
    if bounds:
        d["bounds"] = bounds
    lk = look(caption, fill, captions)
    if lk:
        d["look"] = lk
    d["children"] = children or []
    classes[name] = d


def put(name, cls="", x=0, y=0, w=None, h=None, span=None, caption=None, fill=None, captions=None,
        alpha=None, visible=None, bounds=None, inp=None, text=None):
    c = {}
    if name:
        c["name"] = name
    if cls:
        c["class"] = cls
    if span is not None:
        c["span"] = span
    c["x"] = x
    c["y"] = y
    if bounds is not None:
        c["bounds"] = bounds
    elif w is not None:
        c["bounds"] = [0, 0, w, h]
    if alpha is not None:
        c["alpha"] = alpha
    if visible is not None:
        c["visible"] = visible
    if inp is not None:
        c["input"] = inp
    if text is not None:
        c["text"] = text
    lk = look(caption, fill, captions)
    if lk:
        c["look"] = lk
    return c


# --- colours -----------------------------------------------------------------
WALL, FIT, TARGET, PICKUP, PICTURE = "#d8d0c0", "#8fa8c0", "#f0e0a0", "#e08040", "#c09060"
HOT, LINK, DIAL, CELL, PIECE, STRIP = "#b0c8b0", "#a0c0e0", "#e8e8f0", "#c8c8c8", "#d09050", "#606878"

# --- small parts ----------------------------------------------------------------
for faces in (4, 5, 10):
    define(f"level1_dial{faces}", faces, [0, 0, 80, 80], fill=DIAL,
           captions={f: str(f) for f in range(1, faces + 1)})
define("level1_tile", 4, [0, 0, 80, 80], fill="#e0c8a0",
       captions={f: f"picture {f}" for f in range(1, 5)})
define("level1_socket", 2, [0, 0, 110, 110], fill="#9098a8", captions={1: "empty socket", 2: "filled"})
define("level1_socketView", 2, [0, 0, 14, 14], fill="#9098a8", captions={1: "", 2: "x"})
define("level1_cell", 2, [-20, -20, 40, 40], fill=CELL, captions={1: "", 2: "ok"})
define("level1_box", 3, [0, 0, 80, 80], fill=PICKUP,
       captions={1: "item 12: closed box", 2: "item 12", 3: "item 12: open box"})

# --- fittings (a use target on frame 1, a pickup on the last frame) -------------
def fitting(cls, frames, target, target_caption, pickup, item, captions, extra=None):
    kids = [put(target, span=1, x=20, y=20, w=280, h=190, caption=target_caption, fill=TARGET)]
    if pickup:
        kids.append(put(pickup, span=frames, x=110, y=225, w=100, h=60, caption=f"take item {item}", fill=PICKUP))
    kids += extra or []
    define(cls, frames, [0, 0, 320, 300], fill=FIT, captions=captions)
    classes[cls]["children"] = kids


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
     [put(f"p{k}", "level1_socketView", span=1, x=2 + (k - 1) * 15, y=32) for k in range(1, 6)])
define("y7789_1080", 1, [0, 0, 120, 40], fill="#b8a890", caption="shelf",
       children=[put("sobj14_mc", x=10, y=5, w=40, h=30, caption="item 5 outline", fill=PICTURE)])
view("level1_acView", 3, {1: "air vent", 3: "vent open"})
view("level1_chairView", 3, {1: "chair", 3: "chair open"})
view("level1_bottleView", 2, {1: "tiles", 2: "tiles solved"})
view("level1_bascutView", 3, {1: "basket", 3: "basket open"})
view("level1_lock1View", 5, {1: "cabinet", 5: "cabinet open"})
view("level1_pipeView", 4, {1: "pipe", 4: "pipe open"}, (),
     [put("mirror1", "dfg_812", span=[1, 4], x=0, y=55, w=80, h=40)])
define("level1_ringsView", 1, [0, 0, 75, 15], children=[
    put(f"s{k}", x=(k - 1) * 15, y=0, w=12, h=12, alpha=0.35, fill="#c0a040") for k in range(1, 6)])
view("level1_doorView", 4, {1: "door", 2: "door lock", 4: "door open"}, (),
     [put("r_mc", "level1_ringsView", span=1, x=2, y=33)])
define("level1_tileView", 1, [0, 0, 1, 1], children=[put("tile1_mc", "fdvcxd_795")])
define("level1_lockView", 1, [0, 0, 1, 1], children=[
    put("lock1_mc", "level1_lock1View"), put("lock2_mc", "gfhgj45_804", x=85)])

# --- containers in the close-ups --------------------------------------------------------
define("level1_tileBox", 1, [0, 0, 1, 1], children=[put("tile1_mc", "fhfgh_973")])
define("level1_vaseBox", 1, [0, 0, 1, 1], children=[put("vase1", "ghhjcopy2_874")])
define("level1_lockBox", 1, [0, 0, 1, 1], children=[
    put("lock1_mc", "uiu9_799"), put("lock2_mc", "gfhgj45_804", x=360, y=0, w=200, h=120)])

# --- dial locks -----------------------------------------------------------------------
def dials(n, faces, x0=20, y0=30, pitch=110, size=90, prefix="s"):
    return [put(f"{prefix}{k}", f"level1_dial{faces}", span=1, x=x0 + (k - 1) * pitch, y=y0, w=size, h=size)
            for k in range(1, n + 1)]


def prize(name, item, span):
    return put(name, span=span, x=180, y=120, w=100, h=60, caption=f"take item {item}", fill=PICKUP)


define("puzzle1", 2, [0, 0, 460, 260], fill="#c8b8d8", captions={1: "colour lock", 2: "colour lock open"},
       children=dials(4, 5, prefix="g") +
       [put(f"s{k}", span=1, x=20 + (k - 1) * 110, y=140, w=90, h=60, caption="turn", fill=TARGET)
        for k in range(1, 5)] + [prize("object17", 17, 2)])
define("puzzle2", 2, [0, 0, 460, 260], fill="#c8b8d8", captions={1: "mirror lock", 2: "mirror lock open"},
       children=dials(4, 5) + [prize("object7", 7, 2)])
define("puzzle3", 3, [0, 0, 460, 260], fill="#c8b8d8", captions={1: "symbol lock", 3: "symbol lock open"},
       children=dials(4, 4) + [prize("object10", 10, 3)])
define("puzzle4", 3, [0, 0, 400, 200], fill="#c8b8d8", captions={1: "box lock", 3: "box open"},
       children=dials(4, 10, x0=0, y0=0, pitch=100, size=80) +
       [put("object13", span=3, x=150, y=100, w=100, h=60, caption="take item 13", fill=PICKUP)])
define("puzzle5", 1, [0, 0, 360, 80], fill="#c8b8d8", caption="door lock",
       children=dials(5, 5, x0=0, y0=0, pitch=72, size=62))

# --- tile swap, socket panel, jigsaw, rings, door ------------------------------------------
define("hfgh45_902", 2, [0, 0, 460, 200], fill=FIT,
       captions={1: "four tiles: swap them", 2: "tiles in order; under them: 4 1 3 2"},
       children=[put(f"c{k}", "level1_tile", span=1, x=20 + (k - 1) * 110, y=60) for k in range(1, 5)])

cells = [put(f"lt{k}", "level1_cell", x=20 + ((k - 1) % 6) * 40, y=20 + ((k - 1) // 6) * 40,
             captions={1: str(k), 2: f"[{k}]"}) for k in range(1, 37)]
define("level1_board", 1, [0, 0, 240, 240], fill="#a8a8a8", caption="board", children=cells)
pieces = []
for k in range(1, 37):
    t = ((k - 1) * 7) % 36  # tray place: never on the board
    pieces.append(put(f"p{k}", x=40 + (t % 6) * 70, y=40 + (t // 6) * 70, bounds=[-20, -20, 40, 40],
                      caption=f"piece {k}", fill=PIECE))
define("_89copy3_1069", 1, [0, 0, 1, 1], children=[put("puz", "level1_board", x=540, y=40)] + pieces)
define("_9iyui8_994", 3, [0, 0, 880, 480], fill="#b8c0c8",
       captions={1: "socket panel", 2: "jigsaw", 3: "the picture is whole"},
       children=[put(f"p{k}", "level1_socket", span=1, x=40 + (k - 1) * 160, y=150,
                     captions={1: f"socket: item {item}", 2: f"item {item} in"})
                 for k, item in zip(range(1, 6), (8, 11, 9, 10, 7))] +
       [put("jig", "_89copy3_1069", span=2), put("object16", span=3, x=390, y=220, w=100, h=60,
                                                 caption="take item 16", fill=PICKUP)])
define("utyucopy4_845", 1, [0, 0, 330, 60], children=[
    put(f"s{k}", x=(k - 1) * 66, y=0, w=56, h=56, alpha=0.35, caption=f"ring {item}", fill="#c0a040")
    for k, item in zip(range(1, 6), (17, 16, 15, 14, 13))])
define("tyt_843", 4, [0, 0, 380, 460], fill="#a08060",
       captions={1: "door with five ring sockets", 2: "door lock", 3: "door", 4: "door open"},
       children=[put("r_mc", "utyucopy4_845", span=1, x=25, y=380),
                 put("doorlock", "puzzle5", span=2, x=10, y=180)])

# --- strip and item panel ----------------------------------------------------------------
def slot_y(k):
    return (k - 1) * 88 if k <= 5 else 760 + (k - 6) * 88  # slots 6+ below the stage


strip = [put(f"pos{k}", x=0, y=slot_y(k), w=80, h=80, inp=False, fill="#707888") for k in range(1, 21)]
for k in range(1, 18):
    if k == 12:
        strip.append(put("obj12", "level1_box", x=0.45, y=-700))
    else:
        strip.append(put(f"obj{k}", x=0.45, y=-700, w=80, h=80, caption=f"item {k}", fill=PICKUP))
define("level1_strip", 1, [-6, -6, 92, 440], fill=STRIP, children=strip)
define("level1_panel", 1, [-230, -165, 460, 330], fill="#e8e0d0", caption="box", children=[
    put("box", "puzzle4", x=-200, y=-110),
    put("close1", x=150, y=-155, w=70, h=40, caption="close", fill="#c06060")])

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


def cell(i):
    return 15 + ((i - 1) % 5) * 190, 15 + ((i - 1) // 5) * 140


def in_cell(i, dx=8, dy=68):
    cx, cy = cell(i)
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
targets = ["s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10", "s11", "s12", "s13", "s14", "s15", "s16",
           "s18", "s20", "s21", "s19"]
for i in range(1, 21):
    cx, cy = cell(i)
    sc = targets[i - 1]
    room.append(put(f"hit{i}", span=1, x=cx, y=cy, w=175, h=125, alpha=0.5, fill=HOT,
                    caption=f"to {sc}: {names[int(sc[1:]) - 1]}"))
room.append(put("object3", span=1, x=60, y=585, w=80, h=50, caption="take item 3", fill=PICKUP))


def scene(n, *kids):
    for k in kids:
        k["span"] = n + 1
    room.extend(kids)


def hint(text):
    return put("", x=300, y=150, w=380, h=200, caption=text, fill="#f8f4e8")


scene(1, put("vash_mc", "ghhj_971", **FIT_AT))
scene(2, put("tile_mc", "level1_tileBox", **FIT_AT))
scene(3, hint("scrawled on the wall: 4 3 2 5"))
scene(4, put("pipe_mc", "puzzle1", x=250, y=150))
scene(5, put("shower_mc", "fhgfh_979", **FIT_AT))
scene(6, put("pipe_mc", "gdfg_976", **FIT_AT))
scene(7, put("bascut_mc", "hgjg_860", **FIT_AT))
scene(8, hint("tiles on the wall: 1 2 3 4"))
scene(9, put("bottle_mc", "hfgh45_902", x=250, y=180))
scene(10, put("drah_mc", "puzzle3", x=250, y=150))
scene(11, put("vase", "level1_vaseBox", x=120, y=200),
      put("object2", x=330, y=330, w=90, h=60, caption="take item 2", fill=PICKUP),
      put("hitmk", x=620, y=180, w=200, h=160, caption="to s1: basin", fill=LINK))
scene(12, put("mirror_mc", "dsgrtyrty_870", **FIT_AT))
scene(13, put("object9", x=100, y=420, w=90, h=60, caption="take item 9", fill=PICKUP),
      put("chair_mc", "iui9_865", **FIT_AT))
scene(14, hint("a note: 2 4 4 5"))
scene(15, put("mirror1", "puzzle2", x=250, y=150))
scene(16, put("puze", "cvgf_992", x=200, y=250),
      put("hits1", x=500, y=150, w=300, h=250, caption="to s17: the socket panel", fill=LINK))
scene(17, put("puzzle_mc", "_9iyui8_994", x=40, y=30))
scene(18, put("", "y7789_1080", x=340, y=330),
      put("object5", x=350, y=270, w=90, h=60, caption="take item 5", fill=PICKUP))
scene(19, put("lock_mc", "level1_lockBox", x=150, y=120))
scene(20, put("ac_mc", "tyu_876", **FIT_AT))
scene(21, put("door_mc", "tyt_843", x=300, y=40),
      put("hitu", x=740, y=200, w=190, h=200, caption="to s22: closer to the door", fill=LINK))
scene(22, put("door_mc", "tyt_843", x=300, y=40),
      put("", x=720, y=60, w=220, h=80, caption="carved above: 5 5 5 5 5", fill="#f8f4e8"))

# the parts every scene shares, in drawing order: the back button under the panel backdrop
room += [
    put("back_btn", x=20, y=585, w=130, h=50, caption="back", fill="#c0c0c0"),
    put("panel_mc", x=0, y=0, w=980, h=650, fill="#303030", alpha=0.6, visible=False),
    # under the shell's options button (top right): the pager starts below it
    put("inventory", "level1_strip", x=1005, y=148),
    put("prev_inv", x=1005, y=88, w=80, h=50, alpha=0.58, caption="prev", fill="#80a0c0"),
    put("next_inv", x=1005, y=590, w=80, h=50, alpha=0.58, caption="next", fill="#80a0c0"),
    put("prev_hit", x=1005, y=88, w=80, h=50, alpha=0.01),
    put("next_hit", x=1005, y=590, w=80, h=50, alpha=0.01),
    put("panel1_mc", "level1_panel", x=507.85, y=329.5, visible=False),
    put("invent_mc", x=0, y=0, w=10, h=10, visible=False),
    put("name_txt", x=20, y=20, w=200, h=30, visible=False, text=""),
]
define("level1", 24, [0, 0, 980, 650], fill=WALL, captions=scene_caps, children=room, labels=labels)

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
out = os.path.join(root, "assets", "level1.json")
if len(sys.argv) > 1:
    out = sys.argv[1]
with open(out, "w") as f:
    json.dump({"classes": classes}, f, indent=1)
    f.write("\n")
print("wrote", out, len(classes), "classes")
