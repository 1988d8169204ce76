"""Reading sources and writing results."""

import json
import os
import re
import uuid

from .errors import BakeError

_JSON_TOKEN = re.compile(r'(?P<text>"(?:[^"\\]|\\.)*")(?P<colon>\s*:)?|[{}]')


class _DuplicateKey(Exception):
    pass


def read_text(path):
    try:
        return path.read_text(encoding="utf-8")
    except OSError as error:
        raise BakeError(path, error.strerror) from None
    except UnicodeDecodeError as error:
        raise BakeError(path, f"byte {error.start} is not UTF-8") from None


def read_json(path):
    """The JSON object in a file. Unlike json.loads, refuses a key that is given twice."""
    text = read_text(path)

    def refuse_constant(name):
        raise BakeError(path, f"{name} is not a JSON value", _place(text, text.index(name)))

    try:
        document = json.loads(text, object_pairs_hook=_unique, parse_constant=refuse_constant)
    except json.JSONDecodeError as error:
        raise BakeError(path, error.msg, _place(text, error.pos)) from None
    except _DuplicateKey:
        key = _first_duplicate_key(text)
        raise BakeError(path, f"duplicate key {key['text']}", _place(text, key.start())) from None
    if not isinstance(document, dict):
        raise BakeError(path, "expected a JSON object", "1:1")
    return document


def encode_json(document):
    return json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode()


def write_atomically(path, data):
    """A reader, or another bake, sees the old file or the new one and never a part of either."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{uuid.uuid4().hex}")
    try:
        temporary.write_bytes(data)
        os.replace(temporary, path)
    finally:
        temporary.unlink(missing_ok=True)


def _unique(pairs):
    members = dict(pairs)
    if len(members) != len(pairs):
        raise _DuplicateKey
    return members


def _first_duplicate_key(text):
    open_objects = []
    for token in _JSON_TOKEN.finditer(text):
        if token[0] == "{":
            open_objects.append(set())
        elif token[0] == "}":
            open_objects.pop()
        elif token["colon"]:
            key = json.loads(token["text"])
            if key in open_objects[-1]:
                return token
            open_objects[-1].add(key)


def _place(text, offset):
    line = text.count("\n", 0, offset) + 1
    column = offset - text.rfind("\n", 0, offset)
    return f"{line}:{column}"
