"""levels/<code>/world.json, with the map beside it, to the template "world/parts/<code>"."""

import json
from pathlib import Path

from .. import rooms, world
from ..files import encode_json
from ..node import Node
from ..packs import template_entry
from ..rooms.theme import Theme
from ..world.road import read_road
from ..world.template import COPY_PREFIX, copied_sprites, world_template


def bake(context):
    for code, data in _templates(context):
        yield template_entry(f"world/parts/{code}", data)


def copied_theme_sprites(context):
    """Maps each copy that the maps draw, such as "world/themes/garden/tree", to its original."""
    names = {name for _, data in _templates(context) for name in copied_sprites(json.loads(data))}
    return {name: name.removeprefix(COPY_PREFIX) for name in sorted(names)}


def _templates(context):
    return context.shared("world templates", lambda: list(_bake_templates(context)))


def _bake_templates(context):
    for path in sorted(context.assets.glob("levels/*/world.json")):
        dressing = Node.read(path).only("levels", "shrines", "screens")
        road = read_road(Node.read(path.with_name("map.json")))
        looks = [dressing["shrines"], *(dressing["levels"][code]
                                        for code in dressing["levels"].object())]
        themes = {look["theme"].text(): Theme(context, look["theme"]) for look in looks}
        code = [source.read_bytes() for package in (rooms, world)
                for source in sorted(Path(package.__file__).parent.glob("*.py"))]
        data = context.cached(
            [*code, road, dressing.value, *map(vars, themes.values())],
            lambda: encode_json(world_template(road, dressing, lambda name: themes[name.text()])))
        yield path.parent.name, data
