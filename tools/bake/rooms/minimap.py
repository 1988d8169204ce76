"""A level's minimap template: a tile for each room, with its floor, icons and connections."""

from .tiled import COLUMNS, KEY_DOOR, ROWS

_UNIT = 64  # a cell, as the minimap's canvas counts
_PADDING = (2, 2)  # cells between two tiles
_MAX_FLOORS = 3  # the screen has as many labels
_PARTS = "minimap/parts"
# By element code. Blocks come first: the game takes the first icon of a cell, and a block can be
# pushed onto another icon's cell.
_ICONS = {"9": "block", "21": "block", "17": "breakable", "4": "door", "5": "door", "6": "door",
          "11": "switch", "12": "switch", "8": "zevezi", "16": "key", "15": "prize",
          "22": "checkpoint"}
_FIRST_DOOR_STATE = {"4": "door", "5": "door_closed", "6": "door_locked"}
_CONNECTIONS = {"west": "left", "east": "right", "north": "top", "south": "bottom"}
_THIRDS = ("LEFT", "CENTER", "RIGHT")


def minimap_template(level, rooms, rooms_across, secrets, overlays):
    """`secrets` and `overlays` give, by room number, its hidden cells and its masked thirds."""
    floors = []
    for index, (name, numbers) in enumerate(_floors(level, [room.number for room in rooms])):
        tiles = [_tile(room, index, rooms_across, secrets[room.number], overlays[room.number])
                 for room in rooms if room.number in numbers]
        floors.append({"name": name, "components": {"MinimapFloor": {"floorNameCode": name}},
                       "children": tiles})
    return {"components": {"MinimapLevel": {"levelPadding": _PADDING}}, "children": floors}


def overlay_area(third):
    """The room's side of an overlay: where the hero has to stand to lift it."""
    if third.text() not in _THIRDS:
        third.fail(f"expected one of: {', '.join(_THIRDS)}")
    return {"extends": f"{_PARTS}/overlay_area", "components": {"RoomOverlay": {"type": third.text()}},
            "position": (_middle_of(third.text()), (ROWS - 1) / 2)}


def _floors(level, numbers):
    if "floors" not in level:
        return [("MINIMAP_GROUND", numbers)]
    floors = [(name, [room.integer() for room in level["floors"][name].items()])
              for name in level["floors"].object()]
    if len(floors) > _MAX_FLOORS or sorted(n for _, some in floors for n in some) != numbers:
        level["floors"].fail(f"expected each room once, on at most {_MAX_FLOORS} floors")
    return floors


def _tile(room, floor, rooms_across, secret, thirds):
    row, column = divmod(room.number - 1, rooms_across)
    pieces = sorted((piece for piece in room.pieces if piece.code in _ICONS),
                    key=lambda piece: list(_ICONS).index(piece.code))
    icons = [_icon(index, piece) for index, piece in enumerate(pieces)]
    marks = [_connection(index, door) for index, door in enumerate(room.doors)]

    def icons_where(holds):
        return [f"Icons/{icon['name']}" for icon, piece in zip(icons, pieces) if holds(piece)]

    fields = {
        "roomNumber": room.number - 1,
        "roomFloor": floor,
        "roomPos": (column, -row),
        "elements": icons_where(lambda piece: True),
        "lockedDoorsIndex": [i for i, piece in enumerate(pieces) if piece.code == KEY_DOOR],
        "overlays": thirds,
    }
    for side, word in _CONNECTIONS.items():
        fields[f"{word}RoomConnections"] = [
            mark["name"] for mark, door in zip(marks, room.doors) if door.side == side]

    bare = [(x, y) for x in range(COLUMNS) for y in range(ROWS) if (x, y) not in room.walls]
    children = [*marks, {"extends": f"{_PARTS}/frame"},
                _cells("Floor", [cell for cell in bare if cell not in secret], "minimap/cell")]
    if secret:
        children.append(_cells("Secret", [cell for cell in bare if cell in secret],
                               "minimap/cell_secret"))
        fields |= {"secretBackground": "Secret",
                   "secretElements": icons_where(lambda piece: piece.cell in secret)}
    children.append({"name": "Icons", "position": _from_centre((0, ROWS - 1)), "children": icons})
    children += [_overlay(third, icons_where(lambda piece: _third_of(piece.cell) == third))
                 for third in thirds]
    return {
        "name": f"Room{room.number}",
        "position": (column * (COLUMNS + _PADDING[0]) * _UNIT, -row * (ROWS + _PADDING[1]) * _UNIT),
        "components": {"MinimapRoom": fields},
        "children": children,
    }


def _from_centre(cell):
    return (cell[0] - (COLUMNS - 1) / 2) * _UNIT, (cell[1] - (ROWS - 1) / 2) * _UNIT


def _cells(name, cells, sprite):
    return {"name": name, "position": _from_centre((0, 0)), "scale": _UNIT,
            "components": {"SceneryRenderer": {"pieces": [[sprite, *cell] for cell in cells]}}}


def _icon(index, piece):
    x, y = piece.cell
    kind = _FIRST_DOOR_STATE.get(piece.code, _ICONS[piece.code])
    return {"extends": f"{_PARTS}/{kind}", "name": f"Icon{index}",
            "position": (x * _UNIT, (y - (ROWS - 1)) * _UNIT)}


def _connection(index, door):
    return {"extends": f"{_PARTS}/connection", "name": f"Connection{index}",
            "position": _from_centre(door.beyond(0.5 + _PADDING[0] / 2)),
            "rotation": 90 if door.side in ("north", "south") else 0}


def _third_of(cell):
    return _THIRDS[cell[0] * len(_THIRDS) // COLUMNS]


def _middle_of(third):
    return (_THIRDS.index(third) + 0.5) * COLUMNS / len(_THIRDS) - 0.5


def _overlay(third, icons):
    hidden = [f"../{icon}/{part}" for icon in icons for part in ("Picture", "Shadow")]
    return {"extends": f"{_PARTS}/overlay", "name": third,
            "position": _from_centre((_middle_of(third), (ROWS - 1) / 2)),
            "components": {"MinimapOverlay": {"type": third, "elementsToHide": hidden}}}
