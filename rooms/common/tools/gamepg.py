"""The shapes rooms 4 and 5 share: the strip along the top edge of the stage, the
scene area under it and beside the banner, the overview's grid of pictures with
their hotspots, and the pictures that let presses fall through.

    sys.path.insert(0, ".../rooms/common/tools")
    from gamepg import Room, cell_hot, hot, note, picture, quiet, top_strip
"""
from layout import backdrop, item, put, slot, spanned, strip

HOT, NOTE, BAR = "#8fb3a0", "#f8f4e8", "#2e2922"

# The overview's grid: five columns, two rows of a picture with its hotspot under it.
COL = [15 + 215 * i for i in range(5)]
ROW_A, ROW_B = 140, 350
CELL_W, PICTURE_H, HOT_H = 200, 150, 45

# The strip stands at (100, 40), its slots 100 apart; a scene keeps below its band.
STRIP_AT = (100, 40)


def picture(p):
    """A picture or display copy: it and everything inside it let presses fall through."""
    p["input"] = False
    p["childInput"] = False
    return p


def quiet(p):
    """A slot or cover: it shows no words, where the drawing would otherwise write its instance name."""
    p.setdefault("look", {})["captions"] = {"1": ""}
    return p


def hot(name, x, y, w, h, caption, fill=HOT):
    """A hotspot or tap area, captioned with what it is."""
    return put(name, x=x, y=y, w=w, h=h, fill=fill, caption=caption)


def cell_hot(name, col, row, caption, fill=HOT):
    """The hotspot under the picture of an overview cell (row "A" or "B")."""
    return hot(name, COL[col], (ROW_A if row == "A" else ROW_B) + PICTURE_H, CELL_W, HOT_H, caption, fill)


def note(text, x=300, y=220, w=500, h=200):
    """A clue or a written note in a scene: a picture."""
    return put(x=x, y=y, w=w, h=h, fill=NOTE, caption=text, inp=False)


def top_strip(cls, slots, items, item_cls, rest_y, slot_at=lambda k: (100 * k, 0)):
    """The strip class: slots `pos1..` (where `slot_at` puts them), items `obj1..` of classes
    `item_cls` + number, resting out of view at `rest_y`."""
    return strip(cls, [quiet(slot(k, *slot_at(k), [0, 0, 80, 80], "#3a3a3a")) for k in range(1, slots + 1)],
                 [item(k, f"{item_cls}{k}", x=0.45, y=rest_y) for k in range(1, items + 1)],
                 under=[backdrop(500, 96, x=90, y=-8, fill=BAR)])


class Room:
    """The room clip's placements, scene by scene."""

    def __init__(self, fill):
        self.fill = fill
        self.children = []

    def scene(self, frame, caption, *kids):
        """Frame `frame`'s scene: its backdrop below the strip's band, its title beside the strip, its clips."""
        self.children.extend(spanned(frame, [backdrop(1080, 425, x=10, y=132, fill=self.fill),
                                             backdrop(190, 80, x=795, y=40, fill=BAR, caption=caption)] +
                                     list(kids)))

    def shared(self, *kids):
        """The parts every scene shares, in drawing order after the scenes."""
        self.children.extend(kids)
