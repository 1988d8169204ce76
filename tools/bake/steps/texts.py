"""texts/*.json, merged into the one localization file."""

from pathlib import Path
from typing import NamedTuple

from ..context import Entry
from ..errors import BakeError
from ..files import encode_json, read_json

LANGUAGES = ("english", "portuguese", "japanese", "chinesesimple", "chinesetraditional")

# The columns of each list apart from the languages. A column left out is baked as empty.
_COLUMNS = {
    "titleCodes": ("code", "korean"),
    "hud": ("code", "korean"),
    "dialogs": ("level", "room", "id", "title", "orientation", "image", "korean"),
    "maps": ("code", "korean"),
}


class Record(NamedTuple):
    """One text in every language, and where it was written."""

    table: str
    columns: dict
    source: Path
    place: str


def bake(context):
    tables = {table: [] for table in _COLUMNS}
    for record in read_records(context):
        tables[record.table].append(dict.fromkeys(_COLUMNS[record.table], "") | record.columns)
    yield Entry("other", "localization", encode_json(tables))


def read_records(context):
    """Yields every record, checked, in the order of the files' names."""
    source_of_code = {}
    for path in context.sources("texts", ".json").values():
        for table, rows in read_json(path).items():
            if table not in _COLUMNS or not isinstance(rows, list):
                raise BakeError(path, f"expected one of the lists {', '.join(_COLUMNS)}", table)
            for index, columns in enumerate(rows):
                record = Record(table, columns, path, f"{table}[{index}]")
                _check_columns(record)
                if "code" in columns:
                    code = columns["code"]
                    if (table, code) in source_of_code:
                        message = f'duplicate code "{code}", first in {source_of_code[table, code]}'
                        raise BakeError(path, message, record.place)
                    source_of_code[table, code] = path
                yield record


def read_conversations(context):
    """The (level, room, id) of every line of dialogue, whose speaker and portrait must exist."""
    records = list(read_records(context))
    templates = set(context.sources("templates/Dialogs", ".json"))
    named = {record.columns["code"] for record in records if record.table == "titleCodes"}
    conversations = set()
    for record in (record for record in records if record.table == "dialogs"):
        line = dict.fromkeys(_COLUMNS["dialogs"], "") | record.columns
        for column, known in (("title", templates & named), ("image", templates)):
            if line[column] not in known:
                message = f'there is no {column} "{line[column]}" in templates/Dialogs'
                raise BakeError(record.source, message, record.place)
        room = str(int(line["room"])) if line["room"].isdecimal() else line["room"]
        conversations |= {(line["level"], text, line["id"]) for text in (room, line["room"])}
    return conversations


def _check_columns(record):
    def fail(message):
        raise BakeError(record.source, message, record.place)

    if not isinstance(record.columns, dict):
        fail("expected an object")
    known = _COLUMNS[record.table] + LANGUAGES
    for column, text in record.columns.items():
        if column not in known:
            fail(f'unknown column "{column}"')
        if not isinstance(text, str):
            fail(f'"{column}" must be a text')
    for column in ("code", *LANGUAGES):
        if column in known and not record.columns.get(column, "").strip():
            fail(f'"{column}" is missing or empty')
