"""Scenes, animators and templates: parsed, minified and put in their packs."""

from ..context import Entry
from ..files import encode_json, read_json
from ..packs import template_entry


def bake(context):
    for folder in ("scenes", "animators"):
        for name, path in context.sources(folder, ".json").items():
            yield Entry("base", f"{folder}/{name}.json", encode_json(read_json(path)))
    for name, path in context.sources("templates", ".json").items():
        yield template_entry(name, encode_json(read_json(path)))
