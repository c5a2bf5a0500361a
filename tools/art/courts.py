"""The jack, queen and king as half figures.

The origin is the middle of the face; headwear reaches up to y = -50, the body is 86 units wide
and ends at the `hem` that the card asks for.
"""

from typing import NamedTuple

from suits import CLUBS, DIAMONDS, HEARTS, SPADES
from svg import (BLACK, GOLD, GOLD_DARK, INK, IVORY, RED, WHITE, circle, ellipse, flat, group,
                 line, mirrored, mix, path, rect)

SKIN, SKIN_SHADE, BLUSH = "#F8D9B8", "#E5B48C", "#F2AE98"
STEEL, LEAF, OUTLINE = "#DCE3EA", "#2E8B5B", "#33262A"


class Dress(NamedTuple):
    robe: str
    tunic: str
    hair: str
    beard: str
    ground: str


DRESSES = {
    CLUBS: Dress("#1C7150", "#8E2438", "#6B4226", "#7A5236", "#D5E8D2"),
    HEARTS: Dress(RED, "#24457E", "#E0A23E", "#F1EDE4", "#F8D8D0"),
    SPADES: Dress("#24457E", RED, "#3B3040", "#D9DCE1", "#D0DFF0"),
    DIAMONDS: Dress("#D9582B", "#17696E", "#9C4522", "#B0602F", "#FAE3B8"),
}


def body(dress, hem):
    """An open robe with gold borders over a quilted tunic."""
    rows = range(46, hem - 5, 12)
    quilt = "".join(f"M0 {y - 4}l4 4-4 4-4-4z" for y in rows)
    stitches = "".join(f"M14.5 {y}h.01" for y in range(42, hem - 2, 6))
    sprigs = "".join(f"M{x} {y - 3}l2 3-2 3-2-3z"
                     for x, start in ((25, 52), (37, 58)) for y in range(start, hem - 4, 12))
    return (rect(-14, 24, 28, hem - 24, 0, dress.tunic) + flat(path(quilt, GOLD)) + mirrored(
        path(f"M9 23C22 28 43 29 43 54V{hem}H11V40Z", dress.robe),
        flat(path(f"M31 50Q33 58 32 {hem}H29Q31 58 31 50Z", mix(dress.robe, BLACK, 0.3))
             if hem > 60 else "", path(sprigs, GOLD) if sprigs else ""),
        path(f"M9 23L16 25L18 40V{hem}H11V40Z", GOLD),
        line(stitches, dress.tunic, 2.4)))


def neck():
    return path("M-7 12V25Q0 33 7 25V12Z", SKIN_SHADE)


def face(brows, lashes=False):
    eye = flat(circle(10, 7, 3.6, BLUSH, fill_opacity=0.7),
               path("M3.5-1Q7-5 11-1Q7 2 3.5-1Z", WHITE), circle(7.1, -1.3, 1.9, OUTLINE))
    lid = line("M3.5-1Q7-5 11-1" + ("l1.6-1.4" if lashes else ""), OUTLINE, 1.1)
    return (path("M-16-8C-16-25 16-25 16-8V2C16 13 7 21 0 21S-16 13-16 2Z", SKIN)
            + mirrored(eye, lid, line("M3.5-6.5Q8-9 12-6", brows, 1.1 if lashes else 1.8))
            + line("M-2.2 6.5Q0 8.5 2.2 6.5", "#B87F58", 1.1))


def hand(x, y):
    return rect(x - 6, y - 5, 12, 11, 4.5, SKIN) + line(f"M{x} {y - 1.5}h5.5m0 3.5h-5.5", OUTLINE, 0.6)


def king(dress, hem):
    grip = min(hem - 9, 62)
    curl = mix(dress.beard, BLACK, 0.3)
    ermine = mirrored(path("M8 21C22 24 36 26 40 38C32 47 14 48 0 43V30Z", WHITE),
                      flat(path("M20 34l1.6 5h-3.2zM29 31l1.6 5h-3.2z", INK)))
    hair = mirrored(path("M14-18C24-14 21 0 24 8C28 16 22 23 14 21Z", dress.beard))
    beard = (path("M-16 2C-19 20-10 34 0 41C10 34 19 20 16 2C14 10 9 11 0 11S-14 10-16 2Z", dress.beard)
             + mirrored(line("M5 22Q6 28 3 33M11 18Q11 23 9 27", curl, 0.8))
             + path("M-4 14.5Q0 19.5 4 14.5Z", "#B5483F")
             + mirrored(path("M0 9.5C5 7.5 8 12 14 10.5C12 17 4 16.5 0 13Z", dress.beard)))
    crown = (path("M-17-20C-22-46 22-46 17-20Z", dress.robe)
             + path("M-17-16L-24-39L-11-28L0-44L11-28L24-39L17-16Z", GOLD)
             + path("M-18-20Q0-24 18-20L17-12Q0-16-17-12Z", GOLD_DARK)
             + mirrored(circle(24, -40, 2.6, IVORY), flat(circle(10, -17, 1.7, IVORY)))
             + circle(0, -45.5, 3, IVORY) + path("M0-35l3.5 5-3.5 5-3.5-5z", dress.tunic)
             + flat(circle(0, -18, 2, IVORY)))
    sword = (path(f"M29.5 {grip - 9}V-16L33.5-26L37.5-16V{grip - 9}Z", STEEL)
             + line(f"M33.5-16V{grip - 11}", "#97A3B0", 0.9)
             + circle(33.5, grip + 7, 3, GOLD) + rect(24.5, grip - 10, 18, 4.5, 2.2, GOLD)
             + hand(33.5, grip))
    return body(dress, hem) + ermine + hair + face(curl) + beard + crown + sword


def queen(dress, hem):
    grip = min(hem - 9, 62)
    strand = mix(dress.hair, BLACK, 0.3)
    veil = path("M-17-24C-30-10-27 14-36 36H36C27 14 30-10 17-24Z", mix(dress.tunic, WHITE, 0.72))
    locks = mirrored(path("M0-26C18-27 24-14 22 2C21 12 27 17 26 27C25 36 19 41 13 40"
                          "C15 33 8 30 0 30Z", dress.hair),
                     line("M18 8C17 18 24 24 19 34", strand, 0.8))
    neckline = (path("M-6 14V23L-14 27Q-12 40 0 43Q12 40 14 27L6 23V14Z", SKIN)
                + flat(path("M-5.5 18V22Q0 27 5.5 22V18Z", SKIN_SHADE))
                + group(*(circle(x, 33 - x * x / 11, 1.5) for x in (-8, -5.5, -3, 3, 5.5, 8)),
                        fill=WHITE, stroke_width=0.5)
                + path("M0 31l3 4-3 4.5-3-4.5z", dress.robe, stroke_width=0.6))
    fringe = mirrored(path("M0-17C3-10 11-11 16.5-1C21-14 14-26 0-25Z", dress.hair),
                      circle(17, 10, 2.2, GOLD, stroke_width=0.6))
    lips = flat(path("M-5.5 11.5Q-2 11 0 12Q2 11 5.5 11.5C3 16.8-3 16.8-5.5 11.5Z", RED))
    tiara = (path("M-15-20L-20-35Q-12-28-9.5-38Q-4-30 0-43Q4-30 9.5-38Q12-28 20-35L15-20Q0-25-15-20Z", GOLD)
             + mirrored(circle(20, -36, 2, WHITE), circle(9.5, -39, 2, WHITE),
                        flat(circle(9, -26, 1.5, dress.tunic)))
             + circle(0, -44, 2.4, WHITE) + ellipse(0, -28.5, 2.6, 3.4, dress.robe))
    tulip = (line(f"M34 8V{grip + 8}", OUTLINE, 3.4) + line(f"M34 8V{grip + 8}", LEAF, 1.8)
             + path("M34 36C35 28 37 23 42 19C43 27 40 33 34 36Z", LEAF)
             + path("M34-12Q40-4 38 4H30Q28-4 34-12Z", mix(RED, BLACK, 0.2))
             + path("M34 11C25 10 28-2 25.5-9Q32-6 34 1Q36-6 42.5-9C40-2 43 10 34 11Z", RED)
             + hand(34, grip))
    return veil + body(dress, hem) + locks + neckline + face(strand, True) + lips + fringe + tiara + tulip


def jack(dress, hem):
    grip = min(hem - 9, 62)
    strand = mix(dress.hair, BLACK, 0.3)
    hair = mirrored(path("M0-20H17C23-10 20 0 23 7C24 14 17 17 11 14H0Z", dress.hair))
    collar = mirrored(path("M0 30L8 20L21 26L13 39Z", WHITE)) + circle(0, 32, 2.6, GOLD)
    smile = line("M-4.5 12.5Q0 16.5 4.5 12.5", "#A8473C", 1.4)
    fringe = path("M-17-16V-3Q-11-7-9-13Q2-7 12-13Q13-7 17-3V-16Z", dress.hair)
    feather = (path("M-8-24C-26-26-32-38-29-49C-15-48-6-39-8-24Z", WHITE)
               + line("M-9-25Q-16-39-26-46M-14-34l-7-1M-18-39l-6-1M-14-34l1-5", GOLD_DARK, 0.8))
    cap = (path("M-19-17C-27-28-12-37 4-37C20-37 31-28 19-17Z", dress.robe) + feather
           + path("M-19-21Q0-27 19-21L18-13Q0-19-18-13Z", GOLD) + circle(-9, -21, 3.6, dress.tunic))
    halberd = (rect(32.5, -16, 3.4, hem + 16, 0, "#9A6636")
               + path("M34.2-36Q41-23 36-15H32.4Q27.4-23 34.2-36Z", STEEL)
               + line("M34.2-30V-16", "#97A3B0", 0.8)
               + path("M31-12L28.5 1H40L37.4-12Z", dress.tunic) + rect(30, -15.5, 8.4, 4, 2, GOLD)
               + hand(34.2, grip))
    return body(dress, hem) + hair + neck() + collar + face(strand) + smile + fringe + cap + halberd


FIGURES = {"J": jack, "Q": queen, "K": king}


def figure(rank, suit, hem, **attributes):
    drawing = FIGURES[rank](DRESSES[suit], hem)
    return group(drawing, stroke=OUTLINE, stroke_width=0.9, **attributes)
