"""Cuts the game's font down to the characters that the game can show."""

import shutil
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

from kit.paths import ASSETS, ROOT, writable

SOURCE = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
LICENCE = "/usr/share/doc/fonts-lxgw-wenkai/copyright"
HERE = Path(__file__).parent

LATIN = {*range(0x20, 0x7F), *range(0xA0, 0x180)}
SYMBOLS = "–—‘’“”•…€™←↑→↓−∞≈≤≥■□▲▶▼◀○●★☆♥♪✓、。《》「」【】！（），：；？～"


def characters(project):
    texts = [SYMBOLS, (HERE / "characters.txt").read_text()]
    for folder in ("src", "content"):
        texts += [path.read_text(errors="ignore") for path in (project / folder).rglob("*") if path.is_file()]
    return LATIN | {ord(character) for text in texts for character in text if character >= " "}


def build():
    font = TTFont(SOURCE, recalcTimestamp=False)
    cutter = subset.Subsetter(subset.Options(hinting=False, layout_features=["kern"], notdef_outline=True))
    cutter.populate(unicodes=characters(ROOT))
    cutter.subset(font)
    # The licence reserves the original's name for unchanged copies.
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 6):
            record.string = "FrightmarkHand"
    font.save(writable(ASSETS / "fonts" / "main.ttf"))
    shutil.copyfile(LICENCE, ASSETS / "fonts" / "LICENCE.txt")
