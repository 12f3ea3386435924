#!/usr/bin/env python3
"""The layout of room 5, the bathroom with the window: writes assets/level5.json.

Run from anywhere after changing a position or a caption:  python3 rooms/level5/layout.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "tools"))
from layout import INVISIBLE, back_button, backdrop, cover, define, dial, dials, put, write  # noqa: E402
from gamepg import COL, ROW_A as A, ROW_B as B, Room, cell_hot, hot, note, picture, quiet, top_strip  # noqa: E402

# --- colours -----------------------------------------------------------------
ROOM, USE, ITEM = "#3f4a52", "#93c47d", "#f2c94c"
TILE, WOOD, GLASS, CLOTH, PANEL = "#b7c9d3", "#8b5a2b", "#a4c2f4", "#d5a6bd", "#e8e0d0"
LOCK, TITLE, GREY, DIAL = "#5b5b7a", "#4a4a66", "#cccccc", "#ffffff"
# The colour lock's faces 1..5; the bath shows faces 2 and 5.
COLOURS = [("red", "#e06666"), ("yellow", "#ffd966"), ("green", "#6aa84f"), ("blue", "#3d85c6"),
           ("purple", "#8e7cc3")]


# --- dials and locks ------------------------------------------------------------------------
dial("level5_dial4", 4, [0, 0, 70, 70], fill=DIAL)
dial("level5_colour", 5, [0, 0, 70, 70], captions={f: c for f, (c, _) in enumerate(COLOURS, start=1)},
     fills={f: fill for f, (_, fill) in enumerate(COLOURS, start=1)})
define("level5_colourlock", children=[backdrop(220, 150, fill=LOCK), backdrop(220, 36, fill=TITLE, caption="colour lock")] +
       dials("a", 2, "level5_colour", 30, 55, 90))
define("level5_colourlockbox", children=[put("color1", "level5_colourlock")])
define("level5_bottlelock", children=[backdrop(380, 150, fill=LOCK), backdrop(380, 36, fill=TITLE, caption="bottle lock")] +
       dials("b", 4, "level5_dial4", 30, 55, 90))
define("level5_bottleview", 1, [0, 0, 190, 60], fill=LOCK, caption="four bottles",
       children=dials("b", 4, "level5_dial4", 5, 20, 46, w=40, h=40))

# --- the bath and its copy: its colours on every frame -----------------------------------------
# the colours stand below the rim's caption, which is drawn in its corner, also on the small copy
define("level5_colours", 1, [0, 0, 150, 70], fill="#ffffff", caption="painted on the rim",
       children=[put(x=8 + 72 * i, y=32, w=62, h=32, fill=dict(COLOURS)[n], caption=n, inp=False)
                 for i, n in enumerate(["yellow", "purple"])])
BATH = {1: "bath (empty)", 2: "bath: the salts fizz.", 3: "bath: the salts fizz..", 4: "bath: foam",
        5: "bath: the plug opens.", 6: "bath: draining..", 7: "bath: draining...", 8: "bath (drained)"}


def bath(cls, scale, pickup):
    kids = [put("color_mc", "level5_colours", x=145 * scale, y=40 * scale, scale=scale, inp=False),
            put("hole", span=[5, 8], x=110 * scale, y=120 * scale, w=60 * scale, h=40 * scale, fill="#222222",
                caption="plughole", inp=False),
            put("thing2", span=8, x=30 * scale, y=110 * scale, w=70 * scale, h=50 * scale, fill=ITEM,
                caption="small key", inp=None if pickup else False)]
    define(cls, 8, [0, 0, 300 * scale, 180 * scale], fill=TILE, captions=BATH, children=kids)


bath("vxcvxmvcv_406", 1, True)
bath("nj_knk_266", 0.6, False)

# --- the basket, the drawer, the window ------------------------------------------------------------
BASKET = {1: "towel basket (closed)", 2: "towel basket", 3: "towel basket (open)"}
define("xbcbvx_419", 3, [0, 0, 260, 200], fill=CLOTH, captions=BASKET, children=[
    put("cloth1", x=20, y=20, w=100, h=40, fill="#c27ba0", caption="towel", inp=False),
    put("cloth2", x=140, y=20, w=100, h=40, fill="#c27ba0", caption="towel", inp=False),
    put("thing8", span=3, x=90, y=110, w=80, h=60, fill=ITEM, caption="hook")])
define("level5_basketview", 3, [0, 0, 200, 150], fill=CLOTH, captions=BASKET,
       children=[put("thing8", span=3, x=70, y=80, w=60, h=40, fill=ITEM, caption="hook")])
DRAWER = {1: "drawer (shut)", 2: "drawer (open)"}
define("vxcvmxcvcopy_425", 2, [0, 0, 280, 160], fill=WOOD, captions=DRAWER,
       children=[put("thing7", span=2, x=100, y=50, w=80, h=60, fill=ITEM, caption="rope")])
define("level5_drawerbox", children=[put("draw1", "vxcvmxcvcopy_425")])
define("level5_drawerview", 2, [0, 0, 200, 140], fill=WOOD, captions=DRAWER,
       children=[put("thing7", span=2, x=70, y=50, w=60, h=40, fill=ITEM, caption="rope")])
define("level5_drawerviewbox", children=[put("draw1", "level5_drawerview")])
WINDOW = {1: "window (shut)", 2: "window (ajar)", 3: "window (open)", 4: "window, wound open",
          5: "window, a rope hangs out"}
define("bnmbmn_301", 5, [0, 0, 360, 320], fill=GLASS, captions=WINDOW, children=[
    put("thing6", span=[1, 4], x=20, y=20, w=90, h=40, fill="#999999", caption="stuck latch", inp=False),
    put("windowhit1", span=[2, 5], x=40, y=200, w=130, h=60, fill=USE, caption="crank socket"),
    put("finalhit", span=[4, 5], x=190, y=200, w=130, h=60, fill=USE, caption="hook in the frame")])
define("bnmbmncopy5_422", 3, [0, 0, 200, 150], fill=GLASS,
       captions={1: "window (shut)", 2: "window (opening)", 3: "window (open)"})

# --- the item panels -----------------------------------------------------------------------------------
define("bxcvnxmvccopy9_400", 3, [0, 0, 300, 220], fill="#b4a7d6",
       captions={1: "tin (locked)", 2: "tin: the key turns", 3: "tin (open)"},
       children=[put("thing6", span=3, x=100, y=120, w=100, h=70, fill=ITEM, caption="crank")])
define("cgyif_389", 4, [0, 0, 300, 220], fill=WOOD,
       captions={1: "wooden box (locked)", 2: "wooden box: the key turns.", 3: "wooden box: the key turns..",
                 4: "wooden box (open)"},
       children=[put("thing5", span=4, x=100, y=120, w=100, h=70, fill=ITEM, caption="tin")])


def item_panel(cls, fitting, close, title):
    define(cls, 1, [-400, -200, 800, 400], fill=PANEL, caption="a closer look", children=[
        backdrop(300, 34, x=-390, y=-190, fill="#c9bfe0", caption=title),
        put(fitting[0], fitting[1], x=-150, y=-110),
        put(close, x=300, y=-190, w=90, h=40, fill=GREY, caption="close")])


item_panel("yhuyh_388", ("thing3", "cgyif_389"), "close1_mc", "the wooden box")
item_panel("yh65_399", ("thing5", "bxcvnxmvccopy9_400"), "close2_mc", "the tin")

# --- the strip: slots 6 to 10 wait above the stage --------------------------------------------------------
ITEMS = {1: "bath salts", 2: "small key", 3: "wooden box", 4: "screwdriver", 5: "tin", 6: "crank", 7: "rope",
         8: "hook", 9: "item 9", 10: "item 10"}
FRAMES = {3: {4: "wooden box (open)"}, 5: {2: "tin, the key in", 3: "tin (open)"}}
for k, name in ITEMS.items():
    extra = FRAMES.get(k, {})
    define(f"level5_obj{k}", max(extra, default=1), [0, 0, 80, 80], fill=ITEM, caption=name, captions=extra or None)
top_strip("level5_strip", 10, 10, "level5_obj", -1400,
          slot_at=lambda k: (100 * k, 0) if k <= 5 else (100 * (k - 5), -706))

# --- the overview's pictures --------------------------------------------------------------------------
define("level5_mirror", 2, [0, 0, 90, 140], fill=GLASS, captions={1: "mirror", 2: "mirror (loose)"})
define("level5_dresser", 1, [0, 0, 100, 140], fill=WOOD, caption="dresser",
       children=[put("thing4", x=20, y=80, w=60, h=40, fill=ITEM, caption="screwdriver")])

# --- the room: the overview, then the close-ups by frame --------------------------------------------------
room = Room(ROOM)
scene = room.scene

# The overview: two rows of pictures, each with its hotspot below it.
scene(1, "the bathroom",
      picture(put("water", "nj_knk_266", x=COL[0], y=A)),
      cell_hot("hit2", 0, "A", "bath"),
      picture(put("flower", x=COL[1] + 50, y=A + 20, w=100, h=100, fill=ITEM, caption="bath salts")),
      cell_hot("hit1", 1, "A", "flower pot"),
      picture(put("thing3", x=COL[2] + 50, y=A + 20, w=100, h=100, fill=ITEM, caption="wooden box")),
      cell_hot("hit3", 2, "A", "bucket"),
      picture(put("drs_mc", "level5_dresser", x=COL[3], y=A)),
      picture(put("mirror", "level5_mirror", x=COL[3] + 110, y=A)),
      cell_hot("hit4", 3, "A", "dresser"),
      note("a poster", x=COL[4], y=A, w=200, h=140),
      cell_hot("hit5", 4, "A", "poster"),
      picture(put("draw_mc", "level5_drawerviewbox", x=COL[0], y=B)),
      cell_hot("hit6", 0, "B", "drawer"),
      picture(put("windowhit", "bnmbmncopy5_422", x=COL[1], y=B)),
      cell_hot("hit7", 1, "B", "window"),
      picture(put("basket", "level5_basketview", x=COL[2], y=B)),
      cell_hot("hit8", 2, "B", "towel basket"),
      picture(put("bott", "level5_bottleview", x=COL[3], y=B + 40)),
      cell_hot("hit9", 3, "B", "bottle shelf"))
scene(2, "a poster", note("a poster of four bottles, in this order: 2 4 1 3"))
scene(3, "a flower pot", put("thing1", x=480, y=300, w=120, h=90, fill=ITEM, caption="bath salts"))
scene(4, "the bath", put("bath", "vxcvxmvcv_406", x=250, y=220),
      hot("hitf", 700, 260, 200, 100, "tap of the bath"))
scene(5, "beside the bath", put("color_mc", "level5_colourlockbox", x=440, y=250))
scene(7, "a bucket", put("thing3", x=480, y=300, w=140, h=100, fill=ITEM, caption="wooden box"))
scene(8, "the dresser", put("thing4", x=480, y=300, w=120, h=80, fill=ITEM, caption="screwdriver"))
scene(9, "the towel basket", put("basket", "xbcbvx_419", x=420, y=220))
scene(10, "the window", put("windowhit", "bnmbmn_301", x=370, y=170))
scene(12, "the bottle shelf", put("bottle", "level5_bottlelock", x=360, y=250))
scene(13, "the drawer", put("draw_mc", "level5_drawerbox", x=410, y=250))

# the parts every scene shares, in drawing order: the back button under the panel backdrop, the strip,
# its pager and the pager's covers, the item panels parked above the stage
room.shared(
    back_button("bck_btn", 20, 585, 140, 50, GREY, span=[2, 19]),
    quiet(cover("wholepanel", 1100, 650)),
    put("inventory", "level5_strip", x=100, y=40),
    put("prevInv", x=100, y=40, w=80, h=80, alpha=0.58, fill=GREY, caption="previous"),
    put("nextInv", x=700, y=40, w=80, h=80, alpha=0.58, fill=GREY, caption="next"),
    put("phit", x=100, y=40, w=80, h=80, alpha=INVISIBLE),
    put("nhit", x=700, y=40, w=80, h=80, alpha=INVISIBLE),
    put("panel", "yhuyh_388", x=507.85, y=-445.5),
    put("panel2", "yh65_399", x=507.85, y=-445.5))
define("level5", 19, labels={"gamepg": 1, "mobpg": 2, "flowerpg": 3, "waterpg": 4, "bottonpg": 5, "bucketpg": 7,
                             "dresspg": 8, "towelpg": 9, "windowpg": 10, "yellowpg": 12, "drawpg": 13},
       children=room.children)

write("level5")
