"""Line icons on a 48-unit grid, in ivory for dark grounds and in ink for light ones."""

from ornaments import ring, star
from svg import INK, IVORY, document, line, path

PEN = 3.4
SLASH, SLASH_EDGE = "#E0524C", "#1C2B27"


def loop(x, y, r):
    return f"M{x - r:g} {y}a{r} {r} 0 1 0 {2 * r:g} 0a{r} {r} 0 1 0 {-2 * r:g} 0z"


def dot(x, y):
    """A tiny square under the round pen; Qt leaves a hole in a tiny circle."""
    return f"M{x - 0.4:g} {y - 0.4:g}h.8v.8h-.8z"


def box(x, y, width, height, r=4):
    across, down = width - 2 * r, height - 2 * r
    corner = f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}h{across}{corner} {r} {r}v{down}{corner} {-r} {r}h{-across}"
            f"{corner} {-r} {-r}v{-down}{corner} {r} {-r}z")


def cog():
    points = list(ring(24, 24, (19, 19, 14, 14, 14, 19), 48))
    return "M" + "L".join(point for step, point in enumerate(points) if step % 3) + "Z"


DIAL = loop(24, 24, 18)
FRIEND = loop(18, 16, 7) + "M5 40c0-8 5-11 13-11s13 3 13 11"
SPEAKER = "M6 19h7l10-9v28l-10-9H6z"
BUBBLE = "M12 8h24a6 6 0 0 1 6 6v14a6 6 0 0 1-6 6H23l-9 8v-8h-2a6 6 0 0 1-6-6V14a6 6 0 0 1 6-6z"

STROKES = {
    "back": "M30 10L16 24l14 14",
    "bell": "M8 35c4-4 4-8 4-15a12 12 0 0 1 24 0c0 7 0 11 4 15zM20 41q4 3 8 0",
    "block": DIAL + "M11.5 11.5l25 25",
    "cards": box(18, 7, 23, 32) + "M12 13l-4 1q-3 1-2 4l6 22q1 3 4 2.5M29.5 18l3.5 5-3.5 5-3.5-5z",
    "chat": BUBBLE + dot(16, 21) + dot(24, 21) + dot(32, 21),
    "check": "M9 25l10 10 20-22",
    "clock": DIAL + "M24 14v10l7 5",
    "close": "M12 12l24 24M36 12L12 36",
    "crown": "M10 33L6 13l10 8 8-12 8 12 10-8-4 20zM11 40h26",
    "down": "M10 18l14 14 14-14",
    "edit": "M8 40l2-10L31 9q2-2 4 0l4 4q2 2 0 4L18 38zM27 13l8 8",
    "exit": "M21 7h-9a4 4 0 0 0-4 4v26a4 4 0 0 0 4 4h9M19 24h23M33 15l9 9-9 9",
    "eye": "M4 24C14 7 34 7 44 24C34 41 14 41 4 24z" + loop(24, 24, 5.5),
    "forward": "M18 10l14 14-14 14",
    "friend_add": FRIEND + "M38 15v12M32 21h12",
    "friend_remove": FRIEND + "M32 21h12",
    "friends": FRIEND + "M31 9.5a7 7 0 0 1 0 13M36 30c5 1.5 7 5 7 10",
    "gift": box(6, 16, 36, 9, 2) + "M10 25v14q0 3 3 3h22q3 0 3-3V25M24 16v26"
            "M24 16C20 2 9 7 14 13q3 3 10 3C28 2 39 7 34 13q-3 3-10 3",
    "globe": DIAL + "M6 24h36M24 6c-11 9-11 27 0 36c11-9 11-27 0-36",
    "help": DIAL + "M18.5 19a5.5 5.5 0 1 1 8.5 4.6q-3 1.7-3 3.9" + dot(24, 34),
    "history": "M7.5 29A17.5 17.5 0 1 0 8.5 17M7 8v9.5h9.5M24.5 15v10l7 4",
    "home": "M5 23L24 7l19 16M10 20v21h10V29h8v12h10V20",
    "info": DIAL + "M24 23v10" + dot(24, 15.5),
    "invite": "M26 37H9a4 4 0 0 1-4-4V14a4 4 0 0 1 4-4h28a4 4 0 0 1 4 4v9M6 13l17 12 17-12M38 30v12M32 36h12",
    "link": "M21 27a8 8 0 0 0 11.5 0l7-7A8 8 0 0 0 28 8.5l-3 3M27 21a8 8 0 0 0-11.5 0l-7 7A8 8 0 0 0 20 39.5l3-3",
    "list": "M18 12h23M18 24h23M18 36h23" + dot(8, 12) + dot(8, 24) + dot(8, 36),
    "lock": box(9, 21, 30, 21) + "M15 21v-6a9 9 0 0 1 18 0v6M24 29v5",
    "mail": box(5, 10, 38, 28) + "M6 13l18 13 18-13",
    "menu": "M8 13h32M8 24h32M8 35h32",
    "minus": "M10 24h28",
    "move": "M24 5v38M5 24h38M18 11l6-6 6 6M18 37l6 6 6-6M11 18l-6 6 6 6M37 18l6 6-6 6",
    "play": "M15 9l24 15-24 15z",
    "plus": "M24 10v28M10 24h28",
    "refresh": "M40.5 29A17.5 17.5 0 1 1 39.5 17M41 8v9.5h-9.5",
    "report": "M10 43V8c10-6 18 6 29 0v20c-11 6-19-6-29 0",
    "robot": box(9, 15, 30, 25, 7) + "M24 15V9M4 25v6M44 25v6M20 33h8" + loop(24, 7, 1.5)
             + loop(18, 25, 1) + loop(30, 25, 1),
    "score": box(7, 7, 34, 34, 5) + "M16 33v-8M24 33V15M32 33V21",
    "search": loop(21, 21, 13) + "M31 31l10 10",
    "send": "M42 6L5 20l15 8 8 15zM20 28L42 6",
    "settings": cog() + loop(24, 24, 5.5),
    "sound": SPEAKER + "M30 18q5 6 0 12M36 12q11 12 0 24",
    "sound_off": SPEAKER + "M31 19l10 10M41 19L31 29",
    "star": star(24, 25.5, 19, 9),
    "swipe": "M19 32V19a3.5 3.5 0 0 1 7 0v8l9 2q4 1 3 6l-2 8H20l-8-9q2-5 7-2"
             "M9 9h27M13 5L9 9l4 4M32 5l4 4-4 4",
    "trash": "M7 13h34M18 13V7h12v6M11 13l2 26q0 3 3 3h16q3 0 3-3l2-26M20 21v13M28 21v13",
    "trophy": "M14 7h20v12a10 10 0 0 1-20 0zM14 11H6c0 8 3 11 9 12M34 11h8c0 8-3 11-9 12M24 29v11M15 41h18",
    "up": "M10 30l14-14 14 14",
    "user": loop(24, 15, 8) + "M9 41c0-8 6-11 15-11s15 3 15 11",
    "video": box(5, 10, 38, 28, 6) + "M20 18l10 6-10 6z",
    "warning": "M21 8q3-4 6 0l16 28q2 5-3 5H8q-5 0-3-5zM24 18v9" + dot(24, 34),
    "wifi_off": "M5 18q19-15 38 0M11 26q13-10 26 0M18 33q6-4 12 0M9 7l31 33" + dot(24, 40),
}


def icon(name, colour, pen=PEN, **attributes):
    return line(STROKES[name], colour, pen, **attributes)


def crossed_out(strokes):
    """Dimmed strokes under a red slash with a dark edge, so they read as "not allowed" on any ground."""
    slash = "M7 41L41 7"
    return document(48, 48, line(strokes, IVORY, PEN, stroke_opacity=0.7),
                    path(slash, stroke=SLASH_EDGE, stroke_width=9),
                    path(slash, stroke=SLASH, stroke_width=4.6))


def files():
    for name in STROKES:
        yield f"icons/{name}.svg", document(48, 48, icon(name, IVORY))
        yield f"icons/dark/{name}.svg", document(48, 48, icon(name, INK))
    yield "icons/chat_closed.svg", crossed_out(BUBBLE)
