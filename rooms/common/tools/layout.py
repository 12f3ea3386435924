"""The layout of a room, written from a short script: classes with their frames,
labels, bounds and looks, and the placed instances inside them.

A room's script (rooms/levelN/layout.py) imports this module, defines its
classes with `define`, places instances with `put` and the shapes below, and
ends with `write("levelN")`, which writes assets/levelN.json, or the same file
name into the folder given as its first argument (the layout check does that).

The file holds one class a line and one placement a line, in the order the
script made them, so a change shows as the few lines it touches. Numbers are
written without float noise (85.7 * 2 is written 171.4), so the same script
always writes the same bytes.

Captions are words for a player: what a thing is and its state. A slot, cover,
blocker or holder takes no caption; a frame that stands for a colour gets that
colour in `fills`.
"""
import json
import os
import sys

classes = {}

# Alpha of a hit area drawn over a button that shows its look: present to the
# hit test, invisible to the player.
INVISIBLE = 0.01


def _frames(table):
    return {str(k): v for k, v in table.items()}


def look(caption=None, fill=None, captions=None, fills=None):
    """A look: a fill colour "#rrggbb", a caption, and per-frame captions and fills."""
    lk = {}
    if fill:
        lk["fill"] = fill
    if fills:
        lk["fills"] = _frames(fills)
    if caption:
        lk["caption"] = caption
    if captions:
        lk["captions"] = _frames(captions)
    return lk


def define(name, frames=1, bounds=None, caption=None, fill=None, captions=None, fills=None, children=None,
           labels=None):
    """Defines class `name`; returns its entry, whose "children" a shape may still extend."""
    assert name not in classes, f"class {name} defined twice"
    d = {"frames": frames}
    if labels:
        d["labels"] = labels
    if bounds:
        d["bounds"] = list(bounds)
    lk = look(caption, fill, captions, fills)
    if lk:
        d["look"] = lk
    d["children"] = list(children or [])
    classes[name] = d
    return d


def put(name="", cls="", x=0, y=0, w=None, h=None, span=None, caption=None, fill=None, captions=None, fills=None,
        alpha=None, visible=None, bounds=None, inp=None, text=None, scale=None, hand=None, rotation=None, at=None):
    """One placement: an instance `name` (may be empty) of class `cls` (empty: a plain box).

    `w`/`h` give bounds [0, 0, w, h]; `bounds` any box. `span` is a frame or
    [from, to] of the parent's frames. `inp=False` lets presses fall through;
    `text` makes a text field; `scale` sets scaleX and scaleY alike; `rotation`
    turns it (degrees, clockwise) about its x, y. `at` ({frame: (x, y)}) places
    it elsewhere on those frames of its span: the same object throughout, put at
    each frame's place as the parent moves (x, y on the frames not named).
    """
    c = {}
    if name:
        c["name"] = name
    if cls:
        c["class"] = cls
    if span is not None:
        c["span"] = span
    c["x"] = x
    c["y"] = y
    if scale is not None:
        c["scaleX"] = scale
        c["scaleY"] = scale
    if rotation is not None:
        c["rotation"] = rotation
    if bounds is not None:
        c["bounds"] = list(bounds)
    elif w is not None:
        c["bounds"] = [0, 0, w, h]
    if alpha is not None:
        c["alpha"] = alpha
    if visible is not None:
        c["visible"] = visible
    if inp is not None:
        c["input"] = inp
    if hand is not None:
        c["hand"] = hand
    if text is not None:
        c["text"] = text
    lk = look(caption, fill, captions, fills)
    if lk:
        c["look"] = lk
    if at:
        c["at"] = {str(f): list(xy) for f, xy in sorted(at.items())}
    return c


def spanned(span, placements):
    """The placements, all shown on the frames `span` of their parent."""
    for p in placements:
        p["span"] = span
    return placements


# --- positions -------------------------------------------------------------------------------------

def grid(count, x, y, dx=0, dy=0, cols=None):
    """Positions of `count` things from (x, y), `cols` a row (all in one row when None)."""
    cols = cols or count
    return [(x + (i % cols) * dx, y + (i // cols) * dy) for i in range(count)]


def row(names, x, y, dx=0, dy=0, cols=None, captions=None, **kw):
    """Placements `names` on a grid (see `grid`), each with its caption from `captions`, the rest from `kw`."""
    at = grid(len(names), x, y, dx, dy, cols)
    caps = captions or [kw.pop("caption", None)] * len(names)
    kw.pop("caption", None)
    return [put(n, x=px, y=py, caption=c, **kw) for n, (px, py), c in zip(names, at, caps)]


def hotspots(count, x, y, dx, dy, cols, captions, prefix="hit", **kw):
    """Hotspots `hit1..` on a grid, each captioned with what it shows (never the scene it opens)."""
    return row(numbered(prefix, 1, count), x, y, dx, dy, cols, captions=captions, **kw)


def numbered(prefix, first, last):
    """Instance names prefix1..prefixN, as the C++ finds them."""
    return [f"{prefix}{k}" for k in range(first, last + 1)]


# --- the shapes every room repeats -----------------------------------------------------------------

def backdrop(w, h, x=0, y=0, fill=None, caption=None, span=None):
    """A box that only shows: it takes no press, so what lies over it does."""
    return put(x=x, y=y, w=w, h=h, fill=fill, caption=caption, span=span, inp=False)


def cover(name, w, h, x=0, y=0, fill="#000000", alpha=0.4, visible=None, caption=None):
    """A cover or blocker: a box over the room that takes the presses while it is shown."""
    return put(name, x=x, y=y, w=w, h=h, fill=fill, alpha=alpha, visible=visible, caption=caption)


def strip(cls, slots, items, bounds=None, fill=None, under=()):
    """The inventory strip class `cls`: the slots `pos1..`, then the items `obj1..` over them.

    `slots`: slot placements in order (see `slot`); `items`: item placements
    (see `item`); `under`: boxes drawn below the slots (a backdrop).
    """
    return define(cls, 1, bounds, fill=fill, children=list(under) + list(slots) + list(items))


def slot(k, x, y, box, fill):
    """Slot `posk` of a strip at (x, y): structure, so no caption and no press."""
    return put(f"pos{k}", x=x, y=y, bounds=box, fill=fill, inp=False)


def item(k, cls="", x=0, y=0, **kw):
    """Item `objk` of a strip, at its rest place until it is picked up."""
    return put(f"obj{k}", cls, x=x, y=y, **kw)


def pager(x, prev_y, next_y, w, h, fill, alpha, hit_alpha=INVISIBLE, hit_fill=None, prev="prev", next="next"):
    """The strip's pager: buttons `prev_inv`/`next_inv`, each under its hit area `prev_hit`/`next_hit`."""
    def pair(name, y, caption):
        return [put(f"{name}_inv", x=x, y=y, w=w, h=h, alpha=alpha, caption=caption, fill=fill),
                put(f"{name}_hit", x=x, y=y, w=w, h=h, alpha=hit_alpha, fill=hit_fill)]
    return pair("prev", prev_y, prev) + pair("next", next_y, next)


def panel(cls, content, close, bounds=None, fill=None, caption=None, under=()):
    """An item panel class `cls`: `under` (its backdrop boxes), the content, then the close button."""
    return define(cls, 1, bounds, fill=fill, caption=caption, children=list(under) + list(content) + [close])


def button(name, x, y, w, h, caption, fill, span=None, alpha=None):
    """A pressable box with its caption: a back button, a close button, a scene link."""
    return put(name, x=x, y=y, w=w, h=h, caption=caption, fill=fill, span=span, alpha=alpha)


def back_button(name, x, y, w, h, fill, span=None, caption="back"):
    return button(name, x, y, w, h, caption, fill, span)


def link(name, x, y, w, h, caption, fill, span=None):
    """A scene link: a box that shows another scene, captioned with what it shows."""
    return button(name, x, y, w, h, caption, fill, span)


def dial(cls, faces, box, fill=None, captions=None, fills=None):
    """A dial class of `faces` frames; captions default to the face numbers.

    A colour dial gives `fills` (frame: colour) and small colour names as captions.
    """
    if captions is None:
        captions = {f: str(f) for f in range(1, faces + 1)}
    return define(cls, faces, box, fill=fill, captions=captions, fills=fills)


def dials(prefix, count, cls, x, y, pitch, span=None, w=None, h=None):
    """Dials `prefix1..` of class `cls` in a row."""
    return [put(f"{prefix}{k}", cls, span=span, x=px, y=py, w=w, h=h)
            for k, (px, py) in enumerate(grid(count, x, y, pitch), start=1)]


# --- writing ---------------------------------------------------------------------------------------

def _clean(v):
    """Numbers as a person would write them: 35 for 35.0, 771.3 for 771.3000000000001."""
    if isinstance(v, bool) or v is None or isinstance(v, str):
        return v
    if isinstance(v, float):
        v = round(v, 6)
        return int(v) if v.is_integer() else v
    if isinstance(v, (int,)):
        return v
    if isinstance(v, dict):
        return {k: _clean(x) for k, x in v.items()}
    if isinstance(v, (list, tuple)):
        return [_clean(x) for x in v]
    raise TypeError(f"cannot write {v!r}")


def _one(v):
    return json.dumps(_clean(v), ensure_ascii=False, separators=(", ", ": "))


def text():
    """The layout file's text: one class a line, one placement a line."""
    lines = ['{', '  "classes": {']
    names = list(classes)
    for i, name in enumerate(names):
        d = dict(classes[name])
        kids = d.pop("children")
        head = _one(d)[:-1]  # the class's own keys, its children after them
        head = f'    {json.dumps(name)}: {head}{", " if len(d) else ""}"children": ['
        end = "," if i + 1 < len(names) else ""
        if not kids:
            lines.append(head + "]}" + end)
            continue
        lines.append(head)
        lines += [f"      {_one(k)}{',' if j + 1 < len(kids) else ''}" for j, k in enumerate(kids)]
        lines.append("    ]}" + end)
    lines += ["  }", "}", ""]
    return "\n".join(lines)


def write(room):
    """Writes `room`.json into the folder given as the first argument, else into the repository's assets/."""
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "..", "assets")
    out = os.path.join(folder, f"{room}.json")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text())
    print("wrote", os.path.normpath(out), len(classes), "classes")
