"""The four suit signs, each about 100 units high and centred on the origin."""

from typing import NamedTuple

from svg import INK, IVORY, RED, at, document, path


class Suit(NamedTuple):
    outline: str
    colour: str
    on_dark: str


LIGHT_RED = "#FF6B62"

CLUBS = Suit("M17 50H-17C-9 44-5 34-4 21A23.5 23.5 0 1 1-13-8.5A23 23 0 1 1 13-8.5"
             "A23.5 23.5 0 1 1 4 21C5 34 9 44 17 50Z", INK, IVORY)
HEARTS = Suit("M0 49C-10 31-48 9-48-19C-48-36-37-46-24-46C-12-46-3-38 0-27C3-38 12-46 24-46"
              "C37-46 48-36 48-19C48 9 10 31 0 49Z", RED, LIGHT_RED)
SPADES = Suit("M0-51C10-32 46-14 46 12C46 26 36 34 25 34C16 34 8 29 4 22C5 35 9 44 17 50H-17"
              "C-9 44-5 35-4 22C-8 29-16 34-25 34C-36 34-46 26-46 12C-46-14-10-32 0-51Z",
              INK, IVORY)
DIAMONDS = Suit("M0-53Q19-23 42 0Q19 23 0 53Q-19 23-42 0Q-19-23 0-53Z", RED, LIGHT_RED)

SUITS = (CLUBS, HEARTS, SPADES, DIAMONDS)  # in deck order


def sign(suit, x, y, size, fill=None, turn=0, **attributes):
    return path(suit.outline, fill or suit.colour, transform=at(x, y, size / 100, turn),
                **attributes)


def no_trump(colour):
    """All four signs, faint: the trump is still open."""
    spots = ((28, 72), (72, 28), (28, 28), (72, 72))
    order = (DIAMONDS, HEARTS, SPADES, CLUBS)
    return document(100, 100, *(sign(suit, x, y, 38, colour, fill_opacity=0.35)
                                for suit, (x, y) in zip(order, spots)))


def files():
    for number, suit in enumerate(SUITS, 1):
        yield f"suits/{number}.svg", document(100, 100, sign(suit, 50, 50, 92))
        yield f"suits/light/{number}.svg", document(100, 100, sign(suit, 50, 50, 92, suit.on_dark))
    yield "suits/none.svg", no_trump(INK)
    yield "suits/light/none.svg", no_trump(IVORY)
