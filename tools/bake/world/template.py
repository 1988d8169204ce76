"""The world map's template: its landscape, and what belongs to each node."""

from ..rooms.stamps import Box, Stamp
from .landscape import Landscape, Region

_SHRINE_REGION_SIZE = 0.62
_SHRINE_OFFSET = 1.1
# The camera looks this far above a node, to take in its landmark and its name.
_VIEW_OFFSET = 1.6
_ACTIVATION_RADIUS = 4
# The map draws copies of the themes' sprites under these names, kept on pages of its own, so that
# it loads none of the pages that the levels' rooms draw from.
COPY_PREFIX = "world/"
_THEMES = "themes/"


def world_template(road, dressing, theme_named):
    regions, places, clear = [], [], []
    for code, (x, y) in road.nodes.items():
        shrine = code.startswith("1")
        look = dressing["shrines"] if shrine else dressing["levels"][code]
        regions.append(_region(look, (x, y), _SHRINE_REGION_SIZE if shrine else 1, theme_named))
        places.append(_place(code, (x, y), road.blockers.get(code), shrine))
        clear.append(Box(x - 1.7, y - 1.6, x + 1.7, y + 4 if shrine else y + 1))

    screens = [_screen(node) for node in dressing["screens"].items()]
    pieces = [[copy_of(name), *rest] for name, *rest in Landscape(road, regions, clear).pieces()]
    scenery = {"sortingLayer": "Background", "sortingOrder": -1000, "pieces": pieces}
    groups = [place["name"] for place in places if "components" in place]
    return {
        "name": "Valley",
        "components": {"ZorCullingGroupManager": {"ZorCullingGroups": groups}},
        "children": [{"name": "Landscape", "components": {"SceneryRenderer": scenery}},
                     *places, *screens, _ambience(road, dressing)],
    }


def copy_of(sprite):
    """The name under which the map draws a sprite."""
    return COPY_PREFIX + sprite if sprite.startswith(_THEMES) else sprite


def copied_sprites(template):
    """The names of the copies that a map's template draws."""
    if isinstance(template, dict):
        return {name for value in template.values() for name in copied_sprites(value)}
    if isinstance(template, list):
        return {name for value in template for name in copied_sprites(value)}
    copied = isinstance(template, str) and template.startswith(COPY_PREFIX + _THEMES)
    return {template} if copied else set()


def _region(look, centre, size, theme_named):
    look.only("theme", "ground", "glow", "ambience", "landmarks")
    landmarks = []
    for node in look.get("landmarks", []).items():
        node.only("sprite", "at", "scale")
        dx, dy = node["at"].pair()
        landmarks.append(Stamp(theme_named(look["theme"]).picture(node["sprite"]), centre[0] + dx,
                               centre[1] + dy, node.get("scale", 1).positive()))
    return Region(centre, theme_named(look["theme"]), size, look["ground"].text(),
                  look["glow"].text(), landmarks)


def _place(code, cell, blocker, shrine):
    """The node's name, its camera moves, and a shrine's building."""
    def looking_at(name, x, y):
        return {"name": name, "components": {"CameraMoveTriggerAction": {"movePosition": [x, y]}}}

    x, y = cell
    view = x, y + _VIEW_OFFSET
    place = {
        "extends": "world/parts/Place",
        "name": f"Place{code}",
        "position": [x, y],
        "children": [
            {"name": "Description", "components": {"LevelBlipDescription": {"levelMap": code}}},
            looking_at("CameraArea", *view),
            looking_at("Unlock", *(blocker or view)),
            looking_at("Return", *view),
        ],
    }
    if shrine:
        place["components"] = {"ZorCullingGroup": {
            "CullingType": "Manual", "ActivationRadius": _ACTIVATION_RADIUS,
            "Cullables": ["Shrine/Gem/Hover", "Shrine/Rays/Spin"]}}
        place["children"].append({
            "extends": "world/parts/Shrine",
            "position": [0, _SHRINE_OFFSET],
            "components": {"ShrineAnimation": {"LevelMap": code}},
        })
    return place


def _screen(node):
    """Scenery in front of a corner of the road, which fades while the hero stands behind it."""
    node.only("sprite", "at")
    return {
        "extends": "world/parts/Screen",
        "position": list(node["at"].pair()),
        "children": [{"name": "Picture", "components": {
            "SpriteRenderer": {"sprite": copy_of(node["sprite"].text())}}}],
    }


def _ambience(road, dressing):
    levels = dressing["levels"]
    sounds = [{"extends": "world/parts/Ambience", "position": list(cell),
               "components": {"ObjectSound": {"sound": levels[code]["ambience"].text()}}}
              for code, cell in road.nodes.items() if code in levels]
    return {"name": "Ambience", "active": False, "children": sounds}
