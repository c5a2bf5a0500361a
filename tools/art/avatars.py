"""Round portraits: four men, four women, the robot and the empty seat.

Faces are drawn about x = 0 and moved to the middle of the 120-unit disc.
"""

from typing import NamedTuple

from svg import (BLACK, GOLD, INK, IVORY, RED, WHITE, at, circle, defs, document, ellipse, group,
                 line, linear, mirrored, mix, path, rect)

SHOULDERS = "M-39 105.6C-35 94-20 89 0 89S35 94 39 105.6A60 60 0 0 1-39 105.6Z"
FAIR, WARM, OLIVE, BROWN = "#FAD9BD", "#F0C29A", "#DDA679", "#B57A50"
BLACK_HAIR, CHESTNUT, COPPER, BLOND, GREY = "#2C2529", "#63402A", "#B5502A", "#EBBB58", "#E4E4E6"


class Person(NamedTuple):
    ground: str
    skin: str
    shirt: str
    brows: str
    behind: str = ""  # hair behind the head
    beard: str = ""
    front: str = ""  # fringe, hat, glasses
    lipstick: bool = False


def moustache(colour):
    return mirrored(path("M0 66C6 63 10 68 17 67C15 74 5 74 0 70Z", colour))


def glasses(colour):
    return (mirrored(circle(10.5, 56, 8, WHITE, fill_opacity=0.2, stroke=colour, stroke_width=1.8),
                     line("M18.5 55L24 53", colour, 1.8)) + line("M-2.5 55Q0 53 2.5 55", colour, 1.8))


EARRINGS = mirrored(circle(25, 68, 3.6, "none", stroke=GOLD, stroke_width=1.8))

PEOPLE = (
    Person("#58A9DC", WARM, "#24457E", CHESTNUT,
           front=path("M-24 56C-31 36-24 24-13 22C-6 12 14 13 23 18L20 23C30 29 28 44 24 56"
                      "L21 41C10 42-6 40-13 35C-19 39-22 46-24 56Z", CHESTNUT)),
    Person("#EDB24E", OLIVE, "#1C7150", BLACK_HAIR,
           front=mirrored(path("M25 38L24 56L20 42Z", BLACK_HAIR)) + moustache(BLACK_HAIR)
           + path("M-27 40C-32 22-14 16 0 16S32 22 27 40Z", "#5B6270")
           + path("M-27 41C-20 30 20 30 27 41C16 44-16 44-27 41Z", "#414753")),
    Person("#E57C6B", BROWN, IVORY, BLACK_HAIR,
           beard=path("M-24 54C-26 78-13 90 0 90S26 78 24 54C21 66 15 68 10 67Q0 64-10 67"
                      "C-15 68-21 66-24 54Z", BLACK_HAIR),
           front=mirrored(*(circle(x, y, r, BLACK_HAIR) for x, y, r in
                            ((5, 27, 10), (15, 30, 9), (21, 37, 7), (23, 45, 4))))),
    Person("#6DBF9A", FAIR, "#8E2438", "#A9A9AE",
           front=mirrored(path("M16 31C28 32 30 46 24 57C22 48 22 40 16 31Z", GREY))
           + line("M-8 37Q0 35 8 37", "#E0B08C", 1.2) + moustache(WHITE) + glasses("#4A3B33")),
    Person("#F0919F", WARM, "#17696E", BLACK_HAIR, lipstick=True,
           behind=path("M0 19C-36 19-30 56-34 74C-37 88-28 98-16 97H16C28 98 37 88 34 74"
                       "C30 56 36 19 0 19Z", BLACK_HAIR),
           front=path("M-25 60C-30 34-16 23 0 23S30 34 25 60C22 48 14 44 8 35C0 45-18 44-25 60Z",
                      BLACK_HAIR) + EARRINGS),
    Person("#8F84D8", FAIR, RED, "#B98A3B", lipstick=True,
           behind=path("M0 19C-30 19-34 46-33 70C-32 82-24 86-14 85H14C24 86 32 82 33 70"
                       "C34 46 30 19 0 19Z", mix(BLOND, BLACK, 0.12)),
           front=path("M-24 66C-33 36-18 21 0 21S33 36 24 66C24 54 22 47 19 42C8 44-4 41-10 35"
                      "C-20 42-24 52-24 66Z", BLOND)),
    Person("#55BDC2", FAIR, "#E9A93B", COPPER, lipstick=True,
           behind=circle(0, 19, 12, mix(COPPER, BLACK, 0.15)),
           front=mirrored(path("M-.5 22C20 22 30 36 24 57C21 46 8 44-.5 35Z", COPPER))
           + line("M-9 23Q0 19 9 23", GOLD, 3) + glasses("#7A2A3A") + EARRINGS),
    Person("#F2C879", OLIVE, "#6A4C9C", CHESTNUT, lipstick=True,
           behind=mirrored(*(circle(x, y, 13, CHESTNUT) for x, y in
                             ((8, 29), (21, 37), (26, 53), (26, 69), (19, 81)))),
           front=mirrored(path("M-.5 24C18 24 28 36 24 56C19 48 6 47-.5 38Z", CHESTNUT))
           + line("M-25 42C-18 22 18 22 25 42", RED, 5) + EARRINGS),
)


def disc(ground, *children):
    return document(120, 120, defs(linear("ground", mix(ground, WHITE, 0.25), ground)),
                    circle(60, 60, 60, "url(#ground)"), group(*children, transform=at(60, 0)))


def portrait(person):
    shade = mix(person.skin, "#8A3F20", 0.22)
    neck = (path("M-15 90Q0 114 15 90Z", mix(person.shirt, BLACK, 0.22))
            + path("M-9 74V88L-10.5 90Q0 105 10.5 90L9 88V74Z", shade))
    head = (mirrored(circle(24, 59, 5, shade))
            + path("M-24 50C-24 18 24 18 24 50V58C24 75 11 85 0 85S-24 75-24 58Z", person.skin)
            + mirrored(circle(15, 66, 4.6, "#F0786A", fill_opacity=0.3)))
    eyes = (mirrored(ellipse(10, 56, 2.7, 3.3, INK), line("M6 48.5Q10.5 46 15 48.5", person.brows, 2),
                     line("M12 54.5l3-1.5", INK, 1.2) if person.lipstick else "")
            + circle(-9, 54.8, 0.9, WHITE) + circle(11, 54.8, 0.9, WHITE))
    lips = "#CE3B48" if person.lipstick else "#8C3A32"
    mouth = (path("M-8 71Q0 72.5 8 71C6 80-6 80-8 71Z", lips)
             + path("M-6 72.2Q0 73.3 6 72.2C4 76-4 76-6 72.2Z", WHITE))
    return disc(person.ground, person.behind, path(SHOULDERS, person.shirt), neck, head, person.beard,
                eyes, line("M-3 63.5Q0 66.5 3 63.5", shade, 1.8), mouth, person.front)


def robot():
    shell, glow = "#E6ECF1", "#6FE6D6"
    return disc("#4F7FA8", rect(-8, 78, 16, 14, 0, "#75879A"), path(SHOULDERS, "#B9C6D2"),
                circle(0, 104, 5, GOLD), line("M0 32V20", shell, 3), circle(0, 17, 5, GOLD),
                mirrored(rect(26, 47, 10, 20, 4, GOLD)), rect(-30, 30, 60, 53, 17, shell),
                rect(-23, 39, 46, 35, 12, "#22303E"), mirrored(ellipse(10, 53, 4, 5, glow)),
                line("M-7 64Q0 69 7 64", glow, 2.5))


def empty():
    shadow = "#A9BFB4"
    return disc("#3C5A4D", circle(0, 52, 23, shadow),
                path("M-39 105.6C-35 88-20 81 0 81S35 88 39 105.6A60 60 0 0 1-39 105.6Z", shadow))


def files():
    for number, person in enumerate(PEOPLE):
        yield f"avatars/{number}.svg", portrait(person)
    yield "avatars/robot.svg", robot()
    yield "avatars/empty.svg", empty()
