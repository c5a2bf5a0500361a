#!/usr/bin/env python3
"""Writes every picture and sound of the game. The same code always gives the same files."""

import argparse
from pathlib import Path

import avatars
import badges
import cards
import emblems
import icons
import sounds
import suits

TOPICS = (cards, suits, avatars, icons, badges, emblems, sounds)
ASSETS = Path(__file__).resolve().parents[2] / "assets"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", nargs="?", type=Path, default=ASSETS,
                        help="where to write (default: assets/)")
    folder = parser.parse_args().folder
    for topic in TOPICS:
        for name, content in topic.files():
            target = folder / name
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(content.encode() if isinstance(content, str) else content)


if __name__ == "__main__":
    main()
