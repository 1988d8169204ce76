"""The Latin font as it is, and a CJK font for each script, cut down to what the texts use."""

import re
from pathlib import Path

from ..context import Entry, run_tool
from ..errors import BakeError
from . import texts

_FONT_FOLDER = Path("/usr/share/fonts/opentype")
_LATIN = _FONT_FOLDER / "dosis/Dosis-ExtraBold.otf"
_CJK = _FONT_FOLDER / "noto/NotoSansCJK-Bold.ttc"
# For each language with a face of its own: its file in the pack, and its index in the collection.
_CJK_FACES = {
    "japanese": ("fonts/ja.otf", 0),
    "chinesesimple": ("fonts/zh-hans.otf", 2),
    "chinesetraditional": ("fonts/zh-hant.otf", 3),
}
# Shown whatever the texts hold: numbers, the names of keys and of the languages.
_ALWAYS_KEPT = "".join(map(chr, range(0x20, 0x7F))) + "×…Português日本語简体中文繁體中文"


def bake(context):
    for font in (_LATIN, _CJK):
        if not font.is_file():
            raise BakeError(font, "this font is not installed; ./play installs it")
    records = list(texts.read_records(context))
    yield Entry("base", "fonts/latin.ttf", _LATIN.read_bytes())
    entries = context.map(lambda language: _bake_language(context, language, records),
                          texts.LANGUAGES)
    yield from filter(None, entries)


def _bake_language(context, language, records):
    used = {character for record in records for character in record.columns[language]} - {"\n"}
    file, face = _CJK_FACES.get(language, (None, 0))
    font = _CJK if file else _LATIN

    missing = _missing_characters(context, font, face, used)
    for record in records:
        for character in missing.intersection(record.columns[language]):
            message = f"{font.name} has no glyph for {character!r} (U+{ord(character):04X})"
            raise BakeError(record.source, message, f"{record.place}.{language}")
    if not file:
        return None
    options = ["--no-hinting", "--layout-features=kern", "--output-file=/dev/stdout"]
    kept = "".join(sorted(used.union(_ALWAYS_KEPT)))
    return Entry("base", file, _run_on_font(context, ["hb-subset", *options], font, face, kept))


def _missing_characters(context, font, face, characters):
    """Shapes each character on a line of its own; glyph 0 is a font's sign for "not here"."""
    ordered = sorted(characters)
    if not ordered:
        return set()
    command = ["hb-shape", "--no-glyph-names", "--no-positions", "--no-clusters"]
    lines = _run_on_font(context, command, font, face, "\n".join(ordered)).decode().splitlines()
    return {character for character, glyphs in zip(ordered, lines)
            if "0" in re.findall(r"\d+", glyphs)}


def _run_on_font(context, command, font, face, text):
    command = [*command, f"--font-file={font}", f"--face-index={face}", "--text-file=-"]
    return context.cached([*command, font.stat().st_size, text],
                          lambda: run_tool(command, font, text.encode()))
