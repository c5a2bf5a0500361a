"""The palette and a few builders for the subset of SVG that Qt draws (SVG Tiny 1.2)."""

FELT, FELT_DARK = "#0F5A3C", "#072E20"
GOLD, GOLD_DARK, GOLD_LIGHT = "#E9BE5B", "#B98A2B", "#FBE7A8"
IVORY, INK, RED = "#FBF6E9", "#1D2126", "#C8302F"
WHITE, BLACK = "#FFFFFF", "#000000"


def text(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    """One element; stroke_width=2 is written stroke-width="2" and None is left out."""
    pairs = "".join(f' {name.replace("_", "-")}="{text(value)}"'
                    for name, value in attributes.items() if value is not None)
    return f"<{tag}{pairs}>{''.join(children)}</{tag}>" if children else f"<{tag}{pairs}/>"


def document(width, height, *children, **attributes):
    body = "\n".join(child for child in children if child)
    root = {"xmlns": "http://www.w3.org/2000/svg",
            "xmlns:xlink": "http://www.w3.org/1999/xlink" if "xlink:" in body else None}
    return element("svg", f"\n{body}\n", **root, viewBox=f"0 0 {width} {height}",
                   stroke_linecap="round", stroke_linejoin="round", **attributes) + "\n"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def defs(*children):
    return element("defs", *children)


def use(name, **attributes):
    return element("use", **{"xlink:href": f"#{name}"}, **attributes)


def path(d, fill=None, **attributes):
    return element("path", d=d, fill=fill, **attributes)


def line(d, colour, width, **attributes):
    return path(d, "none", stroke=colour, stroke_width=width, **attributes)


def circle(x, y, r, fill=None, **attributes):
    return element("circle", cx=x, cy=y, r=r, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill=None, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(x, y, width, height, radius, fill=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill,
                   **attributes)


def at(x, y, scale=1, turn=0):
    """The transform that puts a drawing's origin at (x, y)."""
    return (f"translate({text(x)} {text(y)})" + (f" rotate({text(turn)})" if turn else "")
            + (f" scale({text(scale)})" if scale != 1 else ""))


def mirrored(*children):
    """A drawing together with its reflection in x = 0."""
    return "".join(children) + group(*children, transform="scale(-1 1)")


def flat(*children):
    """Shapes that opt out of the outline of the group around them."""
    return group(*children, stroke="none")


def stops(colours):
    return [element("stop", offset=index / (len(colours) - 1), stop_color=colour)
            for index, colour in enumerate(colours)]


def linear(name, *colours):
    """A top-to-bottom gradient, used as the paint url(#name)."""
    return element("linearGradient", *stops(colours), id=name, x1=0, y1=0, x2=0, y2=1)


def radial(name, *colours, centre_y=0.45, radius=0.7):
    return element("radialGradient", *stops(colours), id=name, cx=0.5, cy=centre_y, r=radius)


def mix(first, second, share):
    """The colour `share` of the way from the first to the second."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


GILT = "url(#gilt)"
GILT_GRADIENT = linear("gilt", GOLD_LIGHT, GOLD, "#CF9C35")
