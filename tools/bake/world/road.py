"""The world map as the rules see it: the road, and the nodes and blockers on it."""

from typing import NamedTuple

from ..rooms.tiled import WALL_TILE

NODE, BLOCKER = "24", "7"
SIDES = ((0, 1), (1, 0), (0, -1), (-1, 0))


class Road(NamedTuple):
    cells: list
    nodes: dict  # cells by map code
    blockers: dict

    def corners(self):
        """Each cell where a slide ends, with the directions that lead on from it."""
        cells = set(self.cells)
        for x, y in self.cells:
            ways = [(dx, dy) for dx, dy in SIDES if (x + dx, y + dy) in cells]
            if any((-dx, -dy) not in ways for dx, dy in ways):
                yield (x, y), ways


def read_road(tiled):
    tiles, objects = tiled["layers"].items()[:2]
    width, height = tiles["width"].integer(), tiles["height"].integer()
    cells = [(index % width, height - 1 - index // width)
             for index, tile in enumerate(tiles["data"].value) if tile != WALL_TILE]
    road = Road(cells, {}, {})
    stops = dict(road.corners())
    size = tiled["tileheight"].positive()
    for node in objects["objects"].items():
        cell = int(node["x"].number() // size), height - int(node["y"].number() // size)
        code = str(node["gid"].value)
        if code == NODE and cell not in stops:
            node.fail(f"no slide ends on the node at {cell}")
        if code in (NODE, BLOCKER):
            (road.nodes if code == NODE else road.blockers)[node["properties"]["id"].text()] = cell
    return road
