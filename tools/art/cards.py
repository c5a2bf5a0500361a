"""The three sets of card faces and the card back."""

from courts import DRESSES, FIGURES, figure
from glyphs import glyph
from ornaments import rosette, sunburst
from suits import SPADES, SUITS, sign
from svg import (BLACK, GILT, GILT_GRADIENT, GOLD, GOLD_DARK, IVORY, WHITE, at, circle, defs,
                 document, group, line, linear, mix, path, radial, rect, use)

WIDTH, HEIGHT = 160, 230
RANKS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")  # in deck order
HALF_TURN = f"rotate(180 {WIDTH // 2} {HEIGHT // 2})"


def pairs(*rows):
    return [(column, row) for row in rows for column in (-1, 1)]


# Pip positions as (column, row), both from -1 to 1.
PIPS = {
    "2": [(0, -1), (0, 1)],
    "3": [(0, -1), (0, 0), (0, 1)],
    "4": pairs(-1, 1),
    "5": pairs(-1, 1) + [(0, 0)],
    "6": pairs(-1, 0, 1),
    "7": pairs(-1, 0, 1) + [(0, -0.5)],
    "8": pairs(-1, 0, 1) + [(0, -0.5), (0, 0.5)],
    "9": pairs(-1, -1 / 3, 1 / 3, 1) + [(0, 0)],
    "10": pairs(-1, -1 / 3, 1 / 3, 1) + [(0, -2 / 3), (0, 2 / 3)],
}


def pip_size(rank, smallest):
    """The fewer the pips, the larger they are."""
    count = len(PIPS[rank])
    return smallest * (1.35 if count <= 3 else 1.1 if count <= 8 else 1)


def pips(rank, suit, x, spread, size, upright=False):
    """The pips about the vertical line at x; those of the lower half hang upside down."""
    spots = (at(x + column * spread[0], HEIGHT / 2 + row * spread[1], size / 100,
                180 if row > 0 and not upright else 0) for column, row in PIPS[rank])
    return (defs(path(suit.outline, suit.colour, id="pip"))
            + "".join(use("pip", transform=spot) for spot in spots))


def card(paper, *children):
    """A blank whose darker edge keeps overlapping cards apart."""
    return document(WIDTH, HEIGHT, defs(linear("paper", *paper)),
                    rect(0.75, 0.75, WIDTH - 1.5, HEIGHT - 1.5, 12, "url(#paper)",
                         stroke="#8F8873", stroke_width=1.5), *children)


def both_ways(name, drawing):
    return defs(group(drawing, id=name)) + use(name) + use(name, transform=HALF_TURN)


def ace(suit, centre, radius):
    """One large pip, inlaid with gold, in a rosette."""
    x, y = centre
    return (rosette(x, y, radius, GOLD_DARK) + sign(suit, x, y, radius * 1.25)
            + sign(suit, x, y, radius * 0.95, "none", stroke=GOLD, stroke_width=2.5))


def classic(rank, suit):
    """Warm paper, serifs, a gold frame and double-headed courts."""
    index = glyph(rank, 22, 13, 31, suit.colour, 4.2, serifs=True) + sign(suit, 22, 66, 28)
    frame = ("M49 10H144Q150 10 150 16V136Q150 142 144 142H123Q117 142 117 148V214Q117 220 111 220"
             "H16Q10 220 10 214V94Q10 88 16 88H37Q43 88 43 82V16Q43 10 49 10Z")
    if rank in FIGURES:
        half = figure(rank, suit, 52, transform=at(84, 63)) + sign(suit, 136, 24, 17)
        middle = (path(frame, DRESSES[suit].ground, stroke=GOLD_DARK, stroke_width=1.3)
                  + both_ways("figure", half)
                  + rect(10, 111.5, 140, 7, 0, GOLD, stroke=GOLD_DARK, stroke_width=1)
                  + circle(80, 115, 11, IVORY, stroke=GOLD_DARK, stroke_width=1.5)
                  + sign(suit, 80, 115, 14))
    else:
        middle = path(frame, "#FDF8EA", stroke=GOLD_DARK, stroke_width=1.3) + (
            ace(suit, (80, 115), 41) if rank == "A"
            else pips(rank, suit, 80, (19, 74), pip_size(rank, 27)))
    return card(("#F8EED3", "#F0E1BB"), middle, both_ways("index", index))


def modern(rank, suit):
    """Clean paper, the heaviest index and large portraits."""
    index = glyph(rank, 22.5, 14, 34, suit.colour, 5.2) + sign(suit, 22.5, 73, 32)
    paper = ("#FFFEFA", IVORY, "#F5EEDB")
    if rank in FIGURES:
        middle = (sunburst(94, 112, 59, DRESSES[suit].ground)
                  + figure(rank, suit, 84, transform=at(89, 103, 1.38))
                  + rect(25, 216, 108, 5, 2.5, GOLD, stroke=GOLD_DARK, stroke_width=1)
                  + path("M156 173H138Q131 173 131 180V222H156Z", paper[-1])
                  + line("M154 173H138Q131 173 131 180V221", GOLD_DARK, 1.2))
    elif rank == "A":
        middle = ace(suit, (86, 124), 55)
    else:
        middle = pips(rank, suit, 89, (24.5, 74), pip_size(rank, 30))
    return card(paper, middle, defs(group(index, id="index")), use("index"),
                use("index", transform=f"{HALF_TURN} {at(3, 3, 0.52)}"))


def ribbon(rank, suit):
    """For small screens: the index in white on a ribbon, and every pip upright."""
    index = (path("M5 13Q5 5 13 5H42V108L23.5 96L5 108Z", suit.colour)
             + glyph(rank, 23.5, 15, 30, WHITE, 5) + sign(suit, 23.5, 71, 28, WHITE))
    if rank in FIGURES:
        arch = "M47 220V72C47 36 83 32 99 10C115 32 151 36 151 72V220Z"
        middle = (path(arch, DRESSES[suit].ground)
                  + figure(rank, suit, 100, transform=at(99, 102, 1.18))
                  + line(arch, suit.colour, 2.5))
    elif rank == "A":
        middle = sign(suit, 94, 128, 100)
    else:
        middle = pips(rank, suit, 99, (29, 76), pip_size(rank, 36), upright=True)
    return card((WHITE, "#EEF1F4"), middle, defs(group(index, id="index")), use("index"),
                use("index", transform=f"{HALF_TURN} {at(1, 1, 0.45)}"))


def lattice(left, top, columns, rows, cell):
    """Diamonds that fill a rectangle exactly."""
    half = cell // 2
    zigzag = f"l{half}-{half} {half} {half}" * columns + f"l-{half} {half}-{half}-{half}" * columns
    return "".join(f"M{left} {top + half + row * cell}{zigzag}" for row in range(rows))


def back():
    wine = "#8E1F2B"
    dots = "".join(f"M{24 + column * 14} {24 + row * 14}h.01"
                   for row in range(14) for column in range(9))
    medallion = "M80 52C92 74 124 84 124 115S92 156 80 178C68 156 36 146 36 115S68 74 80 52Z"
    return card(
        (IVORY, "#F0E6CC"), defs(radial("wine", "#B02C36", "#701622"), GILT_GRADIENT),
        rect(7, 7, 146, 216, 7, "url(#wine)"),
        line(lattice(17, 17, 9, 14, 14), GOLD, 0.7, stroke_opacity=0.5),
        line(dots, GOLD, 2.2, stroke_opacity=0.7),
        rect(12, 12, 136, 206, 4, "none", stroke=GOLD, stroke_width=1.6),
        rect(17, 17, 126, 196, 0, "none", stroke=GOLD, stroke_width=0.7),
        path(medallion, mix(wine, BLACK, 0.35), stroke=GOLD, stroke_width=2.2),
        rosette(80, 115, 35, GOLD), sign(SPADES, 80, 114, 36, GILT),
        both_ways("tip", path("M80 65l4 6-4 6-4-6z", GOLD)))


def files():
    for number, draw in enumerate((classic, modern, ribbon)):
        deck = (draw(rank, suit) for suit in SUITS for rank in RANKS)
        for index, face in enumerate(deck):
            yield f"cards/{number}/{index}.svg", face
    yield "cards/back.svg", back()
