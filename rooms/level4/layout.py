#!/usr/bin/env python3
"""The layout of room 4, the cellar: writes assets/level4.json.

Run from anywhere after changing a position or a caption:  python3 rooms/level4/layout.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "tools"))
from layout import back_button, backdrop, define, dial, dials, put, spanned, write  # noqa: E402
from gamepg import COL, ROW_A as A, ROW_B as B, Room, cell_hot, hot, note, picture, top_strip  # noqa: E402

# --- colours -----------------------------------------------------------------
ROOM, USE, ITEM = "#4a4238", "#93c47d", "#f2c94c"
WOOD, STONE, METAL, WATER, EARTH = "#8b5a2b", "#9a9a8a", "#7a8290", "#6fa8dc", "#6b4f2f"
LOCK, TITLE, GREY, DIAL = "#5b5b7a", "#4a4a66", "#cccccc", "#ffffff"
COLOURS = [("red", "#e06666"), ("green", "#6aa84f"), ("blue", "#3d85c6")]  # the colour dials' faces 1..3


# --- dials --------------------------------------------------------------------------------
dial("level4_dial9", 9, [0, 0, 70, 70], fill=DIAL)
dial("level4_dial10", 10, [0, 0, 70, 70], fill=DIAL)
dial("level4_colour", 3, [0, 0, 70, 70], captions={f: c for f, (c, _) in enumerate(COLOURS, start=1)},
     fills={f: fill for f, (_, fill) in enumerate(COLOURS, start=1)})


def lock(cls, title, prefix, count, dial_cls, w):
    define(cls, children=[backdrop(w, 150, fill=LOCK), backdrop(w, 36, fill=TITLE, caption=title)] +
           dials(prefix, count, dial_cls, 30, 55, 90))


lock("level4_drawerlock", "drawer lock", "b", 4, "level4_dial9", 380)
define("level4_drawerlockbox", children=[put("num2_mc", "level4_drawerlock")])
lock("level4_numberlock", "number lock", "n", 3, "level4_dial10", 290)
define("level4_numberlockbox", children=[put("numb1_mc", "level4_numberlock")])
lock("level4_colourlock", "colour lock", "a", 3, "level4_colour", 290)

# --- the cabinet: door, bucket under the tap, the tap ---------------------------------------
define("level4_cabinetdoor", 2, [0, 0, 260, 300], fill=WOOD,
       captions={1: "cabinet door (shut)", 2: "cabinet door (open)"})
define("level4_cabinetdoorview", 2, [0, 0, 150, 140], fill=WOOD,
       captions={1: "cabinet side (shut)", 2: "cabinet side (open)"})
define("vbxvxmnvcvcopy8_627", 4, [0, 0, 260, 220], fill=METAL,
       captions={1: "empty spot under the tap", 2: "bucket under the tap", 3: "bucket filling...",
                 4: "bucket full of water"},
       children=[put("buck", span=[2, 4], x=70, y=90, w=120, h=110, fill="#b7b7b7", caption="bucket", inp=False),
                 put("taab", span=[3, 4], x=95, y=10, w=70, h=80, fill=WATER, caption="running water", inp=False),
                 put("thing4", span=4, x=80, y=120, w=100, h=60, fill=ITEM, caption="full bucket")])
define("vxcvxvncxcopy2_636", 2, [0, 0, 160, 100], fill=METAL, captions={1: "tap (shut)", 2: "tap (turned)"})
define("level4_tap", 1, [0, 0, 220, 160], fill="#595959", caption="tap handle",
       children=[put("tab_mc", "vxcvxvncxcopy2_636", x=30, y=30)])
define("level4_box", 5, [0, 0, 200, 150], fill=WOOD,
       captions={1: "cabinet (shut)", 2: "cabinet (open)", 3: "cabinet: a bucket under the tap", 4: "cabinet",
                 5: "cabinet: the tap turned"},
       children=[put("thing4", span=5, x=70, y=80, w=60, h=50, fill=ITEM, caption="full bucket", inp=False)])

# --- the tub at `buckhit` -------------------------------------------------------------------
define("level4_swirl", 4, [0, 0, 120, 40], fill="#c27ba0",
       captions={1: "colour swirl", 2: "colour swirl .", 3: "colour swirl ..", 4: "colour swirl ..."})
TUB = {1: "tub of water", 2: "the powder dissolves.", 3: "the powder dissolves..", 4: "the powder dissolves...",
       5: "the powder dissolves....", 6: "tub of milky water", 7: "the dye spreads.", 8: "the dye spreads..",
       9: "the tub drains...", 10: "drained tub"}
define("vhxvcnxcvcopy3_561", 10, [0, 0, 200, 190], fill=WATER, captions=TUB,
       children=[put("col4", "level4_swirl", span=6, x=40, y=20, inp=False),
                 put("thing6", span=10, x=60, y=20, w=80, h=50, fill=ITEM, caption="spade")])
define("level4_tubview", 10, [0, 0, 200, 140], fill=WATER, captions=TUB)

# --- the ground ---------------------------------------------------------------------------------
define("cxdvf_550", 10, [0, 0, 200, 130], fill=EARTH,
       captions={1: "ground", **{f: "digging" + "." * (f - 1) for f in range(2, 9)}, 9: "a hole in the ground",
                 10: "a hole with a tile in it"},
       children=[put("thing19", x=20, y=80, w=160, h=40, fill="#8d6e4a", caption="loose earth", inp=False)])
define("gvyuopgo_548", 2, [0, 0, 200, 200], fill=EARTH, captions={1: "ground", 2: "dug ground"},
       children=[put("thing6", "cxdvf_550", span=2, x=0, y=0, inp=False),
                 *spanned(2, [hot("hitf", 40, 140, 120, 50, "hole in the ground")])])

# --- the drawer unit and its copies ---------------------------------------------------------------
define("inobj1", 1, [0, 0, 90, 60], fill=ITEM, caption="hammer")
define("bxmcvxmnvcvxccopy_494", 2, [0, 0, 260, 160], fill=WOOD, captions={1: "drawer (shut)", 2: "drawer (open)"},
       children=[put("thing1", "inobj1", span=2, x=85, y=50)])
define("level4_drawerview", 2, [0, 0, 140, 60], fill=WOOD, captions={1: "drawer (shut)", 2: "drawer (open)"})
define("level4_drawerunit", 1, [0, 0, 200, 150], fill="#6d4c2f", caption="drawer unit",
       children=[put("draw1_mc", "level4_drawerview", x=30, y=20),
                 put("thing2", x=70, y=95, w=60, h=40, fill=ITEM, caption="powder")])

# --- the wall and the exit door ------------------------------------------------------------------
define("level4_wall", 2, [0, 0, 200, 150], fill=STONE,
       captions={1: "brick wall", 2: "broken wall: behind it, written 2 5 5"})
define("level4_wallclose", 2, [0, 0, 420, 300], fill=STONE,
       captions={1: "brick wall, one brick loose", 2: "broken wall: behind it, written 2 5 5"})
# the dials stand below the view's caption, which is drawn in its corner
define("level4_numberview", 1, [0, 0, 230, 120], fill=LOCK, caption="number dials",
       children=dials("n", 3, "level4_dial10", 10, 45, 75))
define("level4_doorview", 1, [0, 0, 200, 150], fill=WOOD, caption="exit door",
       children=[put("numm_mc", "level4_numberview", x=10, y=40, scale=0.5),
                 *dials("a", 3, "level4_colour", 10, 105, 45, w=40, h=40)])
define("vxcmvnxmvcv_526", 2, [0, 0, 320, 380], fill=WOOD, captions={1: "exit door (locked)", 2: "exit door (open)"},
       children=[put("numm_mc", "level4_numberview", span=1, x=40, y=40),
                 *dials("a", 3, "level4_colour", 60, 180, 80, span=1)])

# --- the strip ------------------------------------------------------------------------------------
ITEMS = {1: "hammer", 2: "powder", 3: "empty bucket", 4: "full bucket", 5: "dye", 6: "spade"}
for k, name in ITEMS.items():
    define(f"level4_obj{k}", 1, [0, 0, 80, 80], fill=ITEM, caption=name)
top_strip("level4_strip", 5, 6, "level4_obj", -700)

# --- the holder of the powder ----------------------------------------------------------------------
define("vxvnxmcvccopy3_611", 1, [0, 0, 300, 200], fill="#a98467", caption="shelf",
       children=[put("thing2", x=100, y=60, w=100, h=70, fill=ITEM, caption="powder")])

# --- the room: the overview, then the close-ups by frame ------------------------------------------
room = Room(ROOM)
scene = room.scene


def colour_note(title, names, x=330, y=200):
    fills = dict(COLOURS)
    return [note(title, x=x, y=y, w=440, h=60)] + [
        put(x=x + 20 + 140 * i, y=y + 80, w=120, h=100, fill=fills[n], caption=n, inp=False)
        for i, n in enumerate(names)]


# The overview: two rows of five, each a picture with its hotspot; the tub and the ground
# are fittings with their use targets above them.
scene(1, "the cellar",
      picture(put("box_mc", "level4_box", x=COL[0], y=A)),
      cell_hot("hit1", 0, "A", "cabinet"),
      hot("hit2", COL[1], A, 200, 195, "chart on the wall"),
      put("thing4", "vhxvcnxcvcopy3_561", x=COL[2], y=A),
      put("buckhit", x=COL[2], y=A + 150, w=200, h=45, fill=USE, caption="tub stand"),
      picture(put("draw3_mc", "level4_drawerunit", x=COL[3], y=A)),
      cell_hot("hit6", 3, "A", "drawer unit"),
      picture(put("wall_mc", "level4_wall", x=COL[4], y=A)),
      cell_hot("hit7", 4, "A", "wall"),
      hot("hit5", COL[0], B, 200, 200, "shelf"),
      picture(put("thing3", x=COL[1] + 20, y=B + 20, w=70, h=60, fill=ITEM, caption="empty bucket")),
      picture(put("thing5", x=COL[1] + 110, y=B + 20, w=70, h=60, fill=ITEM, caption="dye")),
      hot("hit4", COL[1], B + 100, 200, 100, "corner"),
      put("grnd_mc", "gvyuopgo_548", x=COL[2], y=B),
      put("hit3", x=COL[2], y=B + 140, w=200, h=55, fill=USE, caption="bare patch of ground"),
      picture(put("door1_mc", "level4_doorview", x=COL[3], y=B)),
      cell_hot("hit10", 3, "B", "exit door"),
      hot("hit8", COL[4], B, 200, 95, "number dials of the door"),
      hot("hit9", COL[4], B + 105, 200, 95, "colour dials of the door"))
scene(2, "the cabinet",
      put("door_mc1", "level4_cabinetdoor", x=200, y=180),
      picture(put("door_mc2", "level4_cabinetdoorview", x=40, y=200)),
      hot("waterhit", 560, 220, 260, 220, "inside the cabinet"))
scene(3, "a chart", *colour_note("a chart of three colours, in this order", ["blue", "red", "green"]))
scene(4, "the hole", note("a tile at the bottom of the hole reads 3 9 6 2"))
scene(5, "a corner",
      put("thing3", x=300, y=260, w=140, h=110, fill=ITEM, caption="empty bucket"),
      put("thing5", x=600, y=280, w=110, h=90, fill=ITEM, caption="dye"))
scene(6, "a shelf", put("powder1_mc", "vxvnxmcvccopy3_611", x=400, y=220))
# the open drawer beside the lock's tap area, not in it: the solved lock hides the area
scene(7, "the drawer unit",
      put("draw_mc", x=160, y=200, w=260, h=200, fill="#6d4c2f", caption="drawer with a lock"),
      put("draw1_mc", "bxmcvxmnvcvxccopy_494", x=470, y=200),
      picture(put("thing2", x=800, y=260, w=100, h=70, fill=ITEM, caption="powder")))
scene(8, "the drawer lock", put("num1_mc", "level4_drawerlockbox", x=360, y=250))
scene(9, "the wall",
      picture(put("wall_mc", "level4_wallclose", x=200, y=180)),
      put("wallhit", x=680, y=260, w=200, h=120, fill=USE, caption="loose brick"))
scene(10, "behind the wall", note("behind the bricks, written: 2 5 5"))
scene(11, "the number lock", put("numb_mc", "level4_numberlockbox", x=400, y=250))
scene(12, "the colour lock", put("color_mc", "level4_colourlock", x=400, y=250))
scene(13, "the exit door",
      put("doorf_mc", "vxcmvnxmvcv_526", x=380, y=150),
      hot("numhit", 120, 200, 200, 100, "number dials"),
      hot("colorhit", 120, 330, 200, 100, "colour dials"),
      picture(put("draw_mc", "level4_drawerunit", x=800, y=250)))
scene(16, "inside the cabinet",
      put("water_mc", "vbxvxmnvcvcopy8_627", x=420, y=260),
      put("buchit", x=420, y=490, w=260, h=50, fill=USE, caption="spot under the tap"),
      hot("tabhit", 740, 180, 200, 100, "tap"))
scene(17, "the tap", put("tab1_mc", "level4_tap", x=440, y=250))

# the parts every scene shares: the back button, the strip and its pager at the top
room.shared(
    back_button("bck_btn", 20, 585, 140, 50, GREY, span=[2, 17]),
    put("inventory", "level4_strip", x=100, y=40),
    put("prevInv", x=100, y=40, w=80, h=80, alpha=0.58, fill=GREY, caption="previous", inp=False, hand=False),
    put("nextInv", x=700, y=40, w=80, h=80, alpha=0.58, fill=GREY, caption="next", inp=False, hand=False))
define("level4", 17, labels={"gamepg": 1, "doorpg": 2, "colorpg": 3, "groundpg": 4, "bucketpg": 5, "powderpg": 6,
                             "puzzle1pg": 7, "puzzlepg": 8, "puzzle2pg": 9, "puz2pg": 10, "puzzle3pg": 11,
                             "color1pg": 12, "door1pg": 13, "waterpg": 16, "water1pg": 17},
       children=room.children)

write("level4")
