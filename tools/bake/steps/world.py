"""levels/<code>/world.json, with the map beside it, to the template "world/parts/<code>"."""

from pathlib import Path

from .. import rooms, world
from ..files import encode_json
from ..node import Node
from ..packs import template_entry
from ..rooms.theme import Theme
from ..world.road import read_road
from ..world.template import world_template


def bake(context):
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
        yield template_entry(f"world/parts/{path.parent.name}", data)
