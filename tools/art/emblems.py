"""The logo, the application icon, the emblems of the variants and the table cloths."""

from glyphs import glyph
from ornaments import rosette
from suits import CLUBS, DIAMONDS, HEARTS, SPADES, sign
from svg import (BLACK, FELT, FELT_DARK, GILT, GILT_GRADIENT, GOLD, GOLD_DARK, GOLD_LIGHT, IVORY,
                 WHITE, at, circle, defs, document, group, line, mix, path, radial, rect)

# Centre, middle and edge of each cloth, in the order of the options.
CLOTHS = (("#17744E", FELT, FELT_DARK), ("#2163AC", "#164A88", "#0A2142"),
          ("#43892F", "#2E6C20", "#12360D"))

# The O is a ring, with room for a spade inside.
WORDMARK = ("M30 84H66V90L60 92V114L83 92L78 90V84H111V90L103 92L80 113L106 148L113 150V156H76V150"
            "L81 148L65 125L60 130V148L66 150V156H30V150L38 148V92L30 90Z"
            "M115 120A39 39 0 1 0 193 120A39 39 0 1 0 115 120Z"
            "M129 120A25 27 0 1 1 179 120A25 27 0 1 1 129 120Z"
            "M202 84H267V94L227 145H252L260 133H268L266 156H199V146L239 95H216L209 106H201Z")


def small_card(ground, *children, transform):
    """A 48 by 68 card that stands on the origin."""
    return group(rect(-25.5, -68.5, 51, 71, 6.5, BLACK, fill_opacity=0.22),
                 rect(-24, -68, 48, 68, 5, ground, stroke="#B5AB90", stroke_width=0.7),
                 *children, transform=transform)


def ace(suit, transform):
    return small_card(IVORY, glyph("A", -16, -62, 9, suit.colour, 6), sign(suit, -16, -46, 8),
                      sign(suit, 2, -34, 26), transform=transform)


def face_down(transform):
    return small_card(IVORY, rect(-20.5, -64.5, 41, 61, 3, "#9C2430"),
                      line("M0-50l11 16-11 16-11-16z", GOLD, 2), transform=transform)


def fan(x, y, scale, reach, angles):
    """The transforms of cards held `reach` above a pivot at (x, y)."""
    return [f"{at(x, y, scale, angle)} translate(0 {-reach})" for angle in angles]


def logo():
    hand = map(ace, (CLUBS, DIAMONDS, SPADES, HEARTS), fan(150, 172, 1.2, 70, (-30, -10, 10, 30)))
    edge = "#3A2706"
    return document(
        300, 170, defs(GILT_GRADIENT), *hand, rect(45, 86, 200, 62, 0, edge),
        path(WORDMARK, edge, stroke=edge, stroke_width=9, transform=at(0, 4)),
        path(WORDMARK, edge, stroke=edge, stroke_width=8), circle(154, 120, 30, FELT_DARK),
        path(WORDMARK, GILT, stroke=GOLD_LIGHT, stroke_width=1), sign(SPADES, 154, 119, 34, GILT))


def app_icon():
    left, right = fan(256, 500, 4.3, 20, (-16, 15))
    return document(512, 512, defs(radial("cloth", *CLOTHS[0]), GILT_GRADIENT),
                    rect(0, 0, 512, 512, 112, "url(#cloth)"),
                    rect(20, 20, 472, 472, 94, "none", stroke=GOLD, stroke_width=8),
                    group(ace(HEARTS, left), ace(SPADES, right), transform=at(0, -22)))


def emblem(ground, *children):
    return document(120, 120,
                    defs(radial("ground", mix(ground, WHITE, 0.15), mix(ground, BLACK, 0.4)),
                         GILT_GRADIENT),
                    circle(60, 60, 59, GILT), circle(60, 60, 55, "url(#ground)"), *children)


def auction():
    gavel = group(rect(-3.5, 0, 7, 50, 3.5, GILT), rect(-17, -10, 34, 20, 2, GILT),
                  rect(-23, -13, 8, 26, 3, GILT), rect(15, -13, 8, 26, 3, GILT),
                  stroke="#6B4A10", stroke_width=1.4, transform=at(70, 52, 0.95, 42))
    return emblem("#A32A33", ace(HEARTS, at(54, 88, 0.92, -14)), gavel)


def partners():
    def player(x, fill):
        return group(path("M-22 42C-22 10 22 10 22 42Q0 48-22 42Z"), circle(0, 0, 13), fill=fill,
                     stroke="#122C52", stroke_width=2.5, transform=at(x, 44))
    return emblem("#2459A0", player(43, IVORY), player(77, GILT), sign(HEARTS, 77, 76, 14),
                  sign(SPADES, 39, 76, 14))


def spades():
    return emblem("#17744E", rosette(60, 60, 50, GOLD_DARK), sign(SPADES, 60, 58, 62, GILT),
                  sign(SPADES, 60, 58, 44, FELT_DARK))


def burying():
    cards = map(face_down, fan(60, 100, 0.62, 48, (-27, -9, 9, 27)))
    return emblem("#68439A", *cards,
                  path("M53 66h14v17h11l-18 21-18-21h11z", GILT, stroke="#3A2706", stroke_width=2))


def cloth(colours):
    """A vignette under a trellis so faint that stretching it does not show."""
    width, height, step = 540, 1080, 36
    # Hairlines: Qt draws any wider thread so slowly that it delays the first frame.
    threads = (path(f"M{x} {y}l{run} {width}", vector_effect="non-scaling-stroke")
               for y in range(-width, height, step) for x, run in ((0, width), (width, -width)))
    trellis = group(*threads, fill="none", stroke=BLACK, stroke_width=1, stroke_opacity=0.06)
    return document(width, height, defs(radial("cloth", *colours, radius=0.74)),
                    rect(0, 0, width, height, 0, "url(#cloth)"),
                    trellis, preserveAspectRatio="none")


def files():
    yield "logo.svg", logo()
    yield "app_icon.svg", app_icon()
    variants = {"Ihale": auction, "Esli": partners, "KozMaca": spades, "Gommeli": burying}
    for name, draw in variants.items():
        yield f"variants/{name}.svg", draw()
    for number, colours in enumerate(CLOTHS):
        yield f"felt/{number}.svg", cloth(colours)
