#!/usr/bin/env python3
"""The layout of room 3, the painter's room: writes assets/level3.json.

Run from anywhere after changing a position or a caption:  python3 rooms/level3/layout.py

The strip runs along the top of the stage (slots 1 to 5 at x 0..400 of its own
coordinates, the later slots above the stage), so that the pager's parking
place (0.45, -428.6) and every item at rest lie wholly above the stage. The
tube panels wait above the stage and open over the scene, below the strip and
its pager, which stay usable.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "tools"))
from layout import back_button, backdrop, cover, define, put, spanned, write  # noqa: E402

# --- colours -----------------------------------------------------------------
ROOM, BAR, HOT, USE, ITEM = "#3f4a44", "#26302a", "#8fb0c8", "#93c47d", "#f2c94c"
FIT, WOOD, METAL, GREY, PANEL = "#8a7a66", "#8b5a2b", "#9a9a9a", "#cccccc", "#e8e0d0"
PAINTS = {1: ("pink", "#f4a7c3"), 2: ("green", "#6cc070"), 3: ("purple", "#9b6bc9")}  # tubes 1 to 3
DIALS = {1: ("red", "#d03030"), 2: ("yellow", "#e0c020"), 3: ("blue", "#3050d0")}
FAINT = 0.2  # an unpainted part or an empty mark: there, and pressable, but faint

ITEMS = {1: "pink paint tube", 2: "green paint tube", 3: "purple paint tube", 4: "bath plug", 5: "round token",
         6: "star token", 7: "square token", 8: "door key", 9: "screwdriver", 10: "brush"}
shown = dict(inp=False)  # a picture: a press goes to what lies under it
BLANK = dict(captions={1: ""})  # a slot, cover, blocker or mark: nothing to read on it


def blank(placement):
    placement.setdefault("look", {})["captions"] = {"1": ""}
    return placement


def pickup(k, x, y, span=None, w=90, h=60, name=None):
    return put(name or f"stobj{k}", x=x, y=y, w=w, h=h, span=span, fill=ITEM, caption=ITEMS[k])


def picture(k, x, y, span=None, w=60, h=40, name=None):
    return put(name or f"stobj{k}", x=x, y=y, w=w, h=h, span=span, fill=ITEM, caption=ITEMS[k], **shown)


def use_target(name, x, y, w, h, caption, span=None, alpha=None):
    return put(name, x=x, y=y, w=w, h=h, span=span, fill=USE, caption=caption, alpha=alpha)


# --- the tubes: capped, brush inside, squeezing, loaded, open --------------------------------
def tube_states(paint):
    return {1: f"{paint} tube (capped)", 2: f"{paint} tube (brush inside)", 3: f"{paint} tube (squeezing)",
            4: f"{paint} tube (brush loaded)", 5: f"{paint} tube (open)"}


TUBES = {1: ("fyhylk_209", "hj", "paste1", "press1", "st1obj10"),
         2: ("hjydhcopy_214", "hj1", "pastee2", "press2", "st2obj11"),
         3: ("ghhcopy_220", "hj2", "pastee3", "press3", "st3obj12")}
for t, (cls, cap, mouth, squeeze, loaded) in TUBES.items():
    paint, fill = PAINTS[t]
    define(cls, 5, [0, 0, 420, 220], fill=fill, captions=tube_states(paint), children=[
        put(cap, x=330, y=70, w=80, h=80, fill=METAL, caption="cap", span=1),
        put(squeeze, x=20, y=40, w=260, h=140, fill=fill, caption=f"{paint} tube, brush inside", span=2),
        put(loaded, x=300, y=60, w=110, h=100, fill=ITEM, caption=f"brush with {paint} paint", span=4),
        put(mouth, x=300, y=60, w=110, h=100, fill="#404040", caption="mouth of the tube", span=5)])

# the tubes' pictures in the strip, one frame per tube frame, in words that fit an item
STRIP_STATES = {1: "capped", 2: "brush inside", 3: "squeezing", 4: "brush loaded", 5: "open"}
define("ghdghdcopy2_182", 5, [0, 0, 80, 80], fill=PAINTS[1][1], captions=STRIP_STATES,
       children=[put("st1obj10", x=50, y=50, w=25, h=25, fill=ITEM, caption="brush", span=4, **shown)])
define("level3_tube3Picture", 5, [0, 0, 80, 80], fill=PAINTS[3][1], captions=STRIP_STATES)


# --- the tube panels ---------------------------------------------------------------------------
def tube_panel(cls, k, tube):
    define(cls, 1, [-380, -200, 760, 400], fill=PANEL, caption=ITEMS[k], children=[
        tube, put(f"close{k}", x=260, y=-190, w=100, h=40, fill="#c06060", caption="close")])


define("level3_tubeHolder1", 1, children=[put("paste_mc", "fyhylk_209")])
define("level3_tubeHolder3", 1, children=[put("paste3", "ghhcopy_220")])
tube_panel("level3_panel1", 1, put("obj1", "level3_tubeHolder1", x=-210, y=-110))
tube_panel("level3_panel2", 2, put("paste2", "hjydhcopy_214", x=-210, y=-110))
tube_panel("level3_panel3", 3, put("obj3", "level3_tubeHolder3", x=-210, y=-110))

# --- the basin and its copy -------------------------------------------------------------------
BASIN = {1: "basin (tap off)", 2: "basin (water running)", 3: "basin (full of water)", 4: "basin (brush soaking)",
         5: "basin (brush washed)"}
define("jyj_97", 5, [0, 0, 460, 320], fill="#d0d8e0", captions=BASIN, children=[
    put("waterhit3", x=20, y=20, w=120, h=60, fill=METAL, caption="tap (off)", span=1),
    put("waterhit2", x=20, y=20, w=120, h=60, fill=METAL, caption="tap (on)", span=2),
    use_target("shit", 170, 200, 140, 70, "plughole", span=2),
    pickup(10, 330, 110, span=3),
    use_target("shit2", 170, 110, 140, 70, "water", span=3),
    put("br", x=170, y=110, w=140, h=70, fill=ITEM, caption="brush in the water", span=4)])
define("level3_basinCopy", 5, [0, 0, 120, 90], fill="#d0d8e0", captions=BASIN)

# --- the picture: four parts to paint, each naming its colour ------------------------------------
PARTS = {1: 1, 2: 3, 3: 2, 4: 1}  # part: paint


def picture_class(cls, box, scale_parts):
    w, h = box
    pw, ph = w / 2 - 20, h / 2 - 20
    parts = [put(f"f{k}", x=10 + ((k - 1) % 2) * (w / 2), y=10 + ((k - 1) // 2) * (h / 2), w=pw, h=ph,
                 fill=PAINTS[p][1], caption=f"{PAINTS[p][0]} part", alpha=FAINT, **({} if scale_parts else shown))
             for k, p in PARTS.items()]
    define(f"{cls}_baby", 1, children=parts)
    return [put("baby", f"{cls}_baby", span=1)]


define("hfgbdcopy_71", 2, [0, 0, 420, 300], fill="#f8f4e8", captions={1: "picture (unpainted parts)",
                                                                      2: "picture (finished)"},
       children=picture_class("hfgbdcopy_71", (420, 300), True) + [pickup(6, 165, 120, span=2)])
define("level3_pictureView", 2, [0, 0, 120, 90], fill="#f8f4e8",
       captions={1: "picture", 2: "picture (finished)"}, children=picture_class("level3_pictureView", (120, 90), False))
define("level3_picture", 1, children=[put("frame_mc", "hfgbdcopy_71")])
define("level3_pictureCopy", 1, children=[put("frame_mc", "level3_pictureView", **shown)])
define("level3_pictureCopyHolder", 1, children=[put("frame", "level3_pictureCopy", **shown)])

# --- the red shape, the dials, the drawers, the screen -----------------------------------------------
define("level3_shape", 2, [0, 0, 260, 200], fill="#c03030",
       captions={1: "red shape", 2: "red shape, turned over: red, yellow, blue"})
define("level3_shapeView", 2, [0, 0, 110, 80], fill="#c03030", captions={1: "red shape", 2: "red shape (turned)"})
define("level3_cell", 3, [0, 0, 90, 90], fill=GREY, captions={f: c for f, (c, _) in DIALS.items()},
       fills={f: v for f, (_, v) in DIALS.items()})
define("puz111", 1, [0, 0, 380, 190], fill="#5b5b7a", caption="colour dials",
       children=[put(f"c{k}", "level3_cell", x=30 + (k - 1) * 115, y=70) for k in range(1, 4)])

define("hghb_157", 2, [0, 0, 320, 140], fill=WOOD, captions={1: "upper drawer (locked)", 2: "upper drawer (open)"},
       children=[pickup(9, 115, 50, span=2)])
define("htgh_160", 2, [0, 0, 320, 140], fill=WOOD, captions={1: "lower drawer (shut)", 2: "lower drawer (open)"},
       children=[pickup(7, 115, 50, span=2)])
define("level3_drawers", 1, children=[put("draw1", "hghb_157"), put("draw2", "htgh_160", y=180)])
define("level3_drawerView", 2, [0, 0, 110, 45], fill=WOOD, captions={1: "drawer (shut)", 2: "drawer (open)"})
define("level3_drawersView", 1, children=[put("draw1", "level3_drawerView", **shown),
                                          put("draw2", "level3_drawerView", y=45, **shown)])

SCREEN = {1: "screen (screwed shut)", 2: "screen (unscrewing)", 3: "screen (unscrewing)", 4: "screen (open)"}
define("hhyt_144", 4, [0, 0, 360, 260], fill="#404850", captions=SCREEN, children=[
    put("knife", x=20, y=200, w=320, h=40, fill=METAL, caption="cover plate", span=[1, 4], **shown),
    pickup(5, 135, 90, span=4)])
define("level3_screenView", 4, [0, 0, 110, 80], fill="#404850", captions=SCREEN)

# --- the colour board, the box, the door -------------------------------------------------------------------
TOKENS = {1: 5, 2: 7, 3: 6}  # slot a<k>: item
MARKS = {1: 6, 2: 7, 3: 5}   # mark b<k>: item
PATCHES = {1: "left patch", 2: "middle patch", 3: "right patch"}
BOX = {1: "box (locked)", 7: "box (open)"}
BOX.update({f: "box (opening)" for f in range(2, 7)})
define("YUYRE_232", 7, [0, 0, 300, 220], fill=WOOD, captions=BOX, children=[pickup(8, 105, 80, span=7)])
define("Symbol80_231", 7, [0, 0, 100, 70], fill=WOOD, captions=BOX, children=[picture(8, 25, 20, span=7, w=50, h=30)])
BOARD = {1: "colour board (three token slots)", 2: "colour board (three blank patches)", 3: "colour board (open)"}


def board(cls, big):
    s = 1 if big else 0.3
    kids = []
    if big:
        kids += [use_target(f"a{k}", 30 + (k - 1) * 150, 40, 120, 90, f"{ITEMS[TOKENS[k]].split()[0]} slot", span=1)
                 for k in range(1, 4)]
    slot_of = {item: a for a, item in TOKENS.items()}  # each mark under the slot of its token
    words = (lambda caption: dict(caption=caption)) if big else (lambda caption: BLANK)  # the copy is too small
    kids += [put(f"b{k}", x=(45 + (slot_of[MARKS[k]] - 1) * 150) * s, y=170 * s, w=90 * s, h=40 * s, fill=ITEM,
                 alpha=FAINT, **words(ITEMS[MARKS[k]].split()[0] + " mark"), span=1, **shown) for k in range(1, 4)]
    kids += [put(f"v{k}", x=(30 + (k - 1) * 150) * s, y=40 * s, w=120 * s, h=150 * s, fill="#f8f4e8", alpha=FAINT,
                 **words(PATCHES[k]), span=2, **({} if big else shown)) for k in range(1, 4)]
    if big:  # the overview shows its own box beside its copy of the board, which holds none
        kids.append(put("x1", "Symbol80_231", x=170, y=20, span=3, **shown))
        kids.append(put("khit", x=20, y=20, w=120, h=80, fill=HOT, caption="box behind the board", span=3))
    define(cls, 3, [0, 0, 480 * s, 240 * s], fill="#b0a070",
           captions=BOARD if big else {1: "colour board", 2: "colour board", 3: "colour board (open)"}, children=kids)


board("fjhcopy_230", True)
board("fjhcopy2_146", False)

DOOR = {1: "door (locked)", 2: "door (unlocking)", 3: "door (open)"}
define("HDGHESR_233", 3, [0, 0, 260, 380], fill="#6b4f2f", captions=DOOR)
define("hghsdg_137", 3, [0, 0, 110, 110], fill="#6b4f2f", captions=DOOR)

# --- strip and items ------------------------------------------------------------------------------------------
def slot_at(k):
    return ((k - 1) * 100, 0) if k <= 5 else (((k - 6) % 5) * 100, -200 - ((k - 6) // 5) * 100)  # 6+ above the stage


# the brush shows its paint as its colour; its smears are small patches of the paints
BRUSH = {1: "brush", 2: "pink brush", 3: "green brush", 4: "purple brush"}
define("level3_brush", 4, [0, 0, 80, 80], fill="#c8a060", captions=BRUSH,
       fills={f: PAINTS[f - 1][1] for f in range(2, 5)}, children=[
    put(n, x=5 + i * 25, y=58, w=20, h=18, fill=PAINTS[i + 1][1], alpha=0, **BLANK, **shown)
    for i, n in enumerate(["s", "y1", "r"])])
define("level3_tube2Item", 5, [0, 0, 80, 80], fill=PAINTS[2][1],
       captions={1: "green tube", 2: "green (brush in)", 3: "green (squeezing)", 4: "green (loaded)",
                 5: "green tube (open)"})
define("level3_tube1Item", 1, [0, 0, 80, 80], caption="pink tube",
       children=[put("paste_mc", "ghdghdcopy2_182", **shown)])
define("level3_tube3Item", 1, [0, 0, 80, 80], caption="purple tube",
       children=[put("paste3", "level3_tube3Picture", **shown)])
ITEM_CLASS = {1: "level3_tube1Item", 2: "level3_tube2Item", 3: "level3_tube3Item", 10: "level3_brush"}
define("level3_strip", 1, children=[backdrop(500, 100, x=-10, y=-10, fill="#262626")] +
       [put(f"pos{k}", x=x, y=y, w=80, h=80, fill="#595959", inp=False, **BLANK) for k, (x, y) in
        ((k, slot_at(k)) for k in range(1, 31))] +
       [put(f"obj{k}", ITEM_CLASS.get(k, ""), x=0.45, y=-428.6, **({} if k in ITEM_CLASS else dict(
           w=80, h=80, fill=ITEM, caption=ITEMS[k]))) for k in range(1, 11)])

# --- the room: the overview, then the close-ups by frame --------------------------------------------------------
room = []


def scene(frame, caption, *kids):
    room.extend(spanned(frame, [backdrop(1100, 650, fill=ROOM), backdrop(700, 34, x=200, y=112, fill=BAR,
                                                                          caption=caption)] + list(kids)))


SPOTS = {1: (20, 155, "basin"), 2: (280, 155, "table"), 3: (540, 155, "picture"), 4: (20, 290, "red shape"),
         5: (280, 290, "drawers"), 6: (540, 290, "screen"), 7: (20, 425, "colour board"), 8: (280, 425, "door"),
         9: (540, 425, "sketch on the wall")}


def in_spot(n, w, h, dx=None, dy=None):
    """Where a picture `w` by `h` stands on hotspot n's cell: centred, hiding the cell's words, unless placed."""
    x, y, _ = SPOTS[n]
    return dict(x=x + ((CELL_W - w) / 2 if dx is None else dx), y=y + ((CELL_H - h) / 2 if dy is None else dy))


CELL_W, CELL_H = 240, 125
# The hotspots lie under the pictures, which let presses through to them: a cell
# shows the picture's words (the thing and its state), an empty cell its own. The
# table's items lie above and below its words, which show as each is taken.
scene(1, "the painter's room",
      *[put(f"hit{n}", x=x, y=y, w=CELL_W, h=CELL_H, fill=HOT, alpha=0.35, caption=c) for n, (x, y, c) in
        sorted(SPOTS.items())],
      put("water", "level3_basinCopy", **in_spot(1, 120, 90), **shown),
      *[picture(k, **in_spot(2, 105, 45, 10 + ((k - 1) % 2) * 115, 5 + ((k - 1) // 2) * 70), w=105, h=45)
        for k in range(1, 5)],
      put("frame", "level3_pictureCopy", **in_spot(3, 120, 90), **shown),
      put("shape", "level3_shapeView", **in_spot(4, 110, 80), **shown),
      put("draw_mc", "level3_drawersView", **in_spot(5, 110, 90), **shown),
      put("screen", "level3_screenView", **in_spot(6, 110, 80), **shown),
      put("color", "fjhcopy2_146", **in_spot(7, 144, 72, 6), **shown),
      put("x1", "Symbol80_231", **in_spot(7, 100, 70, 136), **shown),
      put("doorr", "hghsdg_137", **in_spot(8, 110, 110), **shown),
      put("framcopy", "level3_pictureCopyHolder", x=860, y=200, **shown))
scene(2, "the basin", put("water", "jyj_97", x=150, y=170),
      put("sec", "level3_pictureCopyHolder", x=750, y=250, **shown))
scene(3, "the table", *[pickup(k, 200 + (k - 1) * 180, 300, w=130, h=80) for k in range(1, 5)])
scene(4, "the picture", put("frame", "level3_picture", x=340, y=190))
scene(5, "the red shape", put("shape", "level3_shape", x=300, y=220, **shown),
      put("redhit", x=650, y=250, w=200, h=120, fill="#c03030", caption="red shape"))
scene(6, "the drawers", put("draw_mc", "level3_drawers", x=200, y=180),
      put("puz1hit", x=620, y=190, w=220, h=110, fill=HOT, caption="colour dials on the upper drawer"))
scene(7, "the colour dials", put("", "puz111", x=360, y=250))
scene(8, "the screen", put("screen", "hhyt_144", x=370, y=190))
scene(9, "the colour board", put("color", "fjhcopy_230", x=310, y=200))
scene(10, "the box", put("x1", "YUYRE_232", x=400, y=220))
scene(11, "the door", put("doorr", "HDGHESR_233", x=300, y=160),
      use_target("doorhit", 640, 280, 180, 100, "keyhole of the door"))
scene(12, "a sketch of the colour board: left patch purple, middle patch green, right patch purple")

# the parts every scene shares, in drawing order: the back button, the panel backdrop and start
# blocker, the strip along the top, its pager with the covers, then the tube panels above the stage
room += [
    back_button("backbtn", 20, 590, 140, 45, GREY, span=[1, 12]),
    blank(cover("stop_panel", 1100, 650, alpha=0.3)),
    put("inventorybox1", "level3_strip", x=250, y=20),
    put("next_inv", x=770, y=62, w=90, h=38, alpha=0.58, fill=GREY, caption="next"),
    put("prev_inv", x=770, y=20, w=90, h=38, alpha=0.58, fill=GREY, caption="previous"),
    put("nexthit", x=770, y=62, w=90, h=38, alpha=0.5, fill="#202020", **BLANK),
    put("prevhit", x=770, y=20, w=90, h=38, alpha=0.5, fill="#202020", **BLANK),
    put("panel1", "level3_panel1", x=507.85, y=-445.5),
    put("panel2", "level3_panel2", x=507.85, y=-445.5),
    put("panel3", "level3_panel3", x=507.85, y=-445.5),
]
labels = {"bg1": 1}
labels.update({f"z{n}": n + 1 for n in range(1, 12)})
define("level3", 12, [0, 0, 1100, 650], labels=labels, children=room)

write("level3")
