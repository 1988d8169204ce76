"""Puts a room's template together from its map, its theme and its dressing file."""

from random import Random

from . import events, interior, secrets, surroundings
from .minimap import overlay_area
from .stamps import Stamp
from .tiled import CLOSED_DOOR, COLUMNS, KEY_DOOR, ROWS

_GATES = {CLOSED_DOOR: "gate", KEY_DOOR: "key_gate"}
# In the layer "Background": below the door signs, the doors and the light of lanterns.
_BACKDROP_ORDER = -1000


def room_template(name, room, theme, dressing):
    """The game looks for doors and icons among the children of the first child, by their cells."""
    props = [node.only("prop", "at") for node in dressing.get("props", []).items()]
    landmarks = [node.only("sprite", "at") for node in dressing.get("landmarks", []).items()]
    objects = dressing.get("objects", []).items()
    taken = [node["at"].pair() for node in props] + [
        node["position"].pair() for node in objects if "position" in node.object()]
    children = [
        *_doors(room, theme, dressing),
        *_switches(room),
        *_lights(room, theme, taken),
        *(theme.prop(node["prop"]) | {"position": node["at"].pair()} for node in props),
        *(events.generate(node) for node in objects),
        *(secrets.secret(node, room, theme, Random(f"{name} secret"))
          for node in dressing.get("secrets", []).items()),
        *map(overlay_area, dressing.get("overlays", []).items()),
    ]
    contents = {
        "name": "Room",
        "components": {"RoomManager": {"walkGFX": theme.walk_effect}},
        "children": children,
    }
    air = {"extends": theme.air, "position": ((COLUMNS - 1) / 2, (ROWS - 1) / 2)}
    return {
        "name": name,
        "components": {"MapManager": {}},
        "children": [contents, _backdrop(name, room, theme, landmarks), air],
    }


def _backdrop(name, room, theme, landmarks):
    """Everything that never moves, as one object. Each part draws its own lots, so that moving a
    wall leaves the scenery as it was."""
    placed = [Stamp(theme.picture(node["sprite"]), *node["at"].pair()) for node in landmarks]
    scenery = surroundings.scenery(room, theme, Random(f"{name} scenery"), placed)
    stamps = [
        *surroundings.ground(theme),
        *surroundings.paths(room, theme, Random(f"{name} paths")),
        *scenery,
        *interior.floor(room, theme, Random(f"{name} floor")),
        *interior.walls(room, theme, Random(f"{name} walls")),
    ]
    renderer = {
        "sortingLayer": "Background",
        "sortingOrder": _BACKDROP_ORDER,
        "pieces": [stamp.piece() for stamp in stamps],
    }
    return {"name": "Backdrop", "components": {"SceneryRenderer": renderer}}


def _doors(room, theme, dressing):
    styles = {door.cell: theme.door_style for door in room.doors}
    for node in dressing.get("doors", []).items():
        cell = node.only("at", "style")["at"].pair()
        if cell not in styles:
            node.fail(f"the map has no door at {cell}")
        styles[cell] = node["style"].text()

    for door in room.doors:
        style = styles[door.cell]
        view = "side" if door.side in ("east", "west") else door.side
        parts = [_GATES.get(door.code), "final" if door.final else "frame"]
        for part in filter(None, parts):
            yield {"extends": f"{style}/{part}_{view}", "position": door.cell}
        name = "DoorIcon_{}_{}".format(*door.cell)
        yield {"extends": f"{style}/icon", "name": name, "position": door.beyond(-1)}


def _switches(room):
    """The icons of each group, below an object that holds the group's sounds."""
    groups = {}
    for switch in room.switches:
        icon = {"extends": "switches/lever", "name": "SwitchIcon_{}_{}".format(*switch.cell),
                "position": switch.cell}
        if switch.order is not None:
            digit = {"SpriteRenderer": {"sprite": f"elements/digit_{switch.order + 1}"}}
            icon |= {"extends": "switches/stone",
                     "children": [{"name": "Numeral", "components": digit}]}
        groups.setdefault(switch.group, []).append(icon)
    for group, icons in groups.items():
        yield {"extends": "switches/group", "name": f"Switches {group}".strip(), "children": icons}


def _lights(room, theme, prop_cells):
    """On the theme's cells that are bare wall, with no door beside them and no switch above."""
    for x, y in theme.light_cells:
        by_door = any(abs(x - door.cell[0]) + abs(y - door.cell[1]) <= 1 for door in room.doors)
        hides_switch = any(tuple(switch.cell) == (x, y + 1) for switch in room.switches)
        is_bare = (x, y) in room.walls and (x, y) not in room.occupied + prop_cells
        if is_bare and not by_door and not hides_switch:
            yield theme.light | {"position": (x, y)}
