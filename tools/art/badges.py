"""The icons in colour: coins, medals, sign-in letters and the table's signals."""

from glyphs import glyph
from icons import icon
from suits import SPADES, sign
from svg import (BLACK, GILT, GILT_GRADIENT, GOLD, GOLD_DARK, GOLD_LIGHT, INK, IVORY, RED, WHITE, at,
                 circle, defs, document, ellipse, group, linear, mix, path)

RIM = "#94691A"
MEDALS = {"1": GOLD, "2": "#C6CED6", "3": "#D38F55"}
LETTERS = {"F": ("#3566B8", WHITE), "G": (IVORY, RED), "A": (INK, WHITE)}


def badge(*children):
    return document(48, 48, *children)


def coin(x, y, scale):
    return group(circle(0, 1.5, 20.5, RIM), circle(0, -0.5, 20.5, GILT),
                 circle(0, -0.5, 15.5, "#E3AE42", stroke=GOLD_DARK, stroke_width=1.4),
                 sign(SPADES, 0, 0, 19, GOLD_LIGHT), sign(SPADES, 0, -1.2, 19, RIM),
                 transform=at(x, y, scale))


def stack(x, bottom, count):
    return group(*(path(f"M{x - 13} {y}v4a13 5.5 0 0 0 26 0v-4z", "#D6A23A")
                   + ellipse(x, y, 13, 5.5, GILT) for y in range(bottom, bottom - 6 * count, -6)),
                 stroke=RIM, stroke_width=0.9)


def medal(place, metal):
    dark = mix(metal, BLACK, 0.3)
    return badge(defs(linear("metal", mix(metal, WHITE, 0.5), metal)),
                 path("M39 2H28L18 19h12z", mix(RED, BLACK, 0.25)), path("M9 2h11l10 17H18z", RED),
                 circle(24, 30, 16, "url(#metal)", stroke=dark, stroke_width=1.4),
                 circle(24, 30, 12.4, "none", stroke=dark, stroke_width=0.8),
                 glyph(place, 24, 23.5, 13, mix(metal, BLACK, 0.65), 6))


def files():
    gilt = defs(GILT_GRADIENT)
    yield "icons/coin.svg", badge(gilt, coin(24, 23.5, 1.05))
    yield "icons/coins.svg", badge(gilt, stack(17, 33, 5), coin(33, 32, 0.66))
    for place, metal in MEDALS.items():
        yield f"icons/medal_{place}.svg", medal(place, metal)
    for letter, (ground, ink) in LETTERS.items():
        yield f"icons/badge_{letter.lower()}.svg", badge(
            circle(24, 24, 22, ground, stroke=IVORY, stroke_width=1.5),
            glyph(letter, 24, 14, 20, ink, 6))
    yield "icons/turn_arrow.svg", badge(
        gilt, path("M17 6h14v15h11L24 43L6 21h11z", GILT, stroke=RIM, stroke_width=2))
    yield "icons/offline.svg", badge(
        circle(24, 24, 23, RED), icon("wifi_off", WHITE, 4, transform=at(8, 8, 2 / 3)))
