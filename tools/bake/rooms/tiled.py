"""Cuts a Tiled map into rooms, by the same rules as the game."""

from typing import NamedTuple

COLUMNS, ROWS = 15, 9
WALL_TILE = 10
OPEN_DOOR, CLOSED_DOOR, KEY_DOOR = DOOR_CODES = ("4", "5", "6")
HERO_START = "3"
SWITCH, SEQUENTIAL_SWITCH = "11", "12"
# The stones of a sequence show one digit, counting from 1.
_ORDERS = [str(order) for order in range(9)]

_OUTWARD = {"north": (0, 1), "south": (0, -1), "east": (1, 0), "west": (-1, 0)}


class Door(NamedTuple):
    cell: tuple
    side: str
    code: str
    final: bool

    def beyond(self, distance):
        """The point that far outside the room; inside it for a negative distance."""
        (x, y), (dx, dy) = self.cell, _OUTWARD[self.side]
        return x + dx * distance, y + dy * distance


class Switch(NamedTuple):
    cell: tuple
    group: str
    order: int | None  # in its sequence; None for a plain switch


class Piece(NamedTuple):
    cell: tuple
    code: str


class Room(NamedTuple):
    number: int  # from 1, row by row from the top left
    walls: list  # of cells; a door takes the place of the wall under it
    doors: list
    switches: list
    pieces: list  # all its objects

    @property
    def occupied(self):
        return [piece.cell for piece in self.pieces]


def read_rooms(tiled):
    """The rooms of a map, without the empty ones: those whose top left tile is blank."""
    layers = tiled["layers"].items()
    if len(layers) < 2:
        tiled["layers"].fail("expected a tile layer and then an object layer")
    width, height = layers[0]["width"].integer(), layers[0]["height"].integer()
    if min(width, height) <= 0 or width % COLUMNS or height % ROWS:
        layers[0].fail(f"the size must be whole rooms of {COLUMNS} by {ROWS} tiles")
    tiles = layers[0]["data"].value
    if not isinstance(tiles, list) or len(tiles) != width * height:
        layers[0]["data"].fail(f"expected a list of {width * height} tiles (layer format CSV)")

    def locate(column, row):
        number = column // COLUMNS + row // ROWS * (width // COLUMNS) + 1
        return number, (column % COLUMNS, ROWS - 1 - row % ROWS)

    rooms = {}
    for index, tile in enumerate(tiles):
        number, cell = locate(index % width, index // width)
        if cell == (0, ROWS - 1) and tile != 0:
            rooms[number] = Room(number, [], [], [], [])
        if tile == WALL_TILE and number in rooms:
            rooms[number].walls.append(cell)

    size = tiled["tileheight"].positive()
    objects = layers[1]["objects"].items()
    for node in objects:
        x, y = node["x"].number(), node["y"].number()
        if x % size or y % size:
            node.fail(f"the object at ({x}, {y}) is off the grid")
        column, row = int(x // size), int(y // size) - 1
        number, cell = locate(column, row)
        if not (0 <= column < width and 0 <= row < height and number in rooms):
            node.fail(f"the object at ({x}, {y}) lies in no room")
        _add_object(rooms[number], cell, node)
    if not any(_code(node) == HERO_START for node in objects):
        layers[1].fail("the map has no hero start")
    return list(rooms.values())


def _code(node):
    return str(node["gid"].value)


def _add_object(room, cell, node):
    room.pieces.append(Piece(cell, _code(node)))
    if _code(node) in DOOR_CODES:
        _add_door(room, cell, node)
    elif _code(node) in (SWITCH, SEQUENTIAL_SWITCH):
        _add_switch(room, cell, node)


def _add_switch(room, cell, node):
    properties = node.get("properties", {}).object()
    order = None
    if _code(node) == SEQUENTIAL_SWITCH:
        if properties.get("order") not in _ORDERS:
            node.fail(f'the switch at {cell} of room {room.number} needs an "order" from 0 to 8')
        order = int(properties["order"])
    room.switches.append(Switch(cell, properties.get("group", ""), order))


def _add_door(room, cell, node):
    x, y = cell
    borders = {"north": y == ROWS - 1, "south": y == 0, "east": x == COLUMNS - 1, "west": x == 0}
    side = next((side for side, on_it in borders.items() if on_it), None)
    if side is None:
        node.fail(f"the door at {cell} of room {room.number} is not on the room's border")
    properties = node.get("properties", {}).object()
    final = properties.get("final") == "true" and not properties.get("to_board")
    room.doors.append(Door(cell, side, _code(node), final))
    if cell in room.walls:
        room.walls.remove(cell)
