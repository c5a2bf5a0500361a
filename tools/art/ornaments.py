"""Round ornaments shared by cards, emblems and icons."""

from math import cos, pi, sin

from svg import circle, line, path


def ring(x, y, radii, count):
    """`count` points clockwise from the top, taking their distances from `radii` in turn."""
    for step in range(count):
        angle, radius = 2 * pi * step / count, radii[step % len(radii)]
        yield f"{x + radius * sin(angle):.1f} {y - radius * cos(angle):.1f}"


def star(x, y, outer, inner, points=5):
    return "M" + "L".join(ring(x, y, (outer, inner), 2 * points)) + "Z"


def scallops(x, y, radius, petals):
    corners = list(ring(x, y, (radius * 0.9, radius * 1.08), 2 * petals))
    curves = zip(corners[1::2], corners[2::2] + corners[:1])
    return f"M{corners[0]}" + "".join(f"Q{control} {end}" for control, end in curves) + "Z"


def rosette(x, y, radius, colour):
    return (line(scallops(x, y, radius, 16), colour, 1.3)
            + circle(x, y, radius * 0.83, "none", stroke=colour, stroke_width=0.7))


def sunburst(x, y, radius, colour):
    return path(scallops(x, y, radius, 20), colour)
