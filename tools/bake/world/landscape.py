"""Everything of the world map that never moves: ground, road, scenery and lamps."""

import math
from random import Random
from typing import NamedTuple

from ..rooms.stamps import Box, Stamp
from ..rooms.surroundings import candidates, steps
from ..rooms.theme import Theme

# How far from the road the widest screen sees, with a sidebar open.
_REACH_X, _REACH_Y = 18, 10
_GROUND_TILE = 4
_PATCH_SPACING = 1.4
_LAMP_SPACING = 5
# A sprite's corners are mostly clear, so it may reach this far over what is kept free.
_TUCK = 0.25


class Region(NamedTuple):
    """The land around one node."""

    centre: tuple
    theme: Theme
    size: float  # against its neighbours
    ground: str  # the colour of the theme's ground
    glow: str
    landmarks: list  # of stamps


class Landscape:
    def __init__(self, road, regions, clear):
        """`clear` lists boxes that scenery keeps out of, besides the road and the landmarks."""
        self._road, self._regions = road, regions
        self._random = Random("world")
        self._owners = {cell: self._owner(*cell) for cell in _within_reach(road.cells)}
        self._distances = _distances(road.cells, self._owners)
        self._taken = set()
        for box in [*clear, *(Box(x, y, x, y).grown(0.5) for x, y in road.cells),
                    *(stamp.box() for region in regions for stamp in region.landmarks)]:
            self._taken.update(_quarters(box))

    def pieces(self):
        """Back to front, as a SceneryRenderer lists them."""
        lamps = list(self._lamps())
        flat, standing = self._scenery()
        standing += [lamp for lamp, _ in lamps]
        standing += [stamp for region in self._regions for stamp in region.landmarks]
        glows = [["fx/glow", lamp.x, lamp.y + 0.4, {"scale": 4.2, "color": glow, "additive": True}]
                 for lamp, glow in lamps]
        return [*self._ground(), *map(Stamp.piece, _in_rows(flat)), *self._paving(),
                *map(Stamp.piece, _in_rows(standing)), *glows]

    def _owner(self, x, y):
        """The nearest region, across a border that meanders."""
        point = x + 1.3 * math.sin(y * 0.55), y + 1.3 * math.sin(x * 0.45)
        return min(self._regions, key=lambda region: math.dist(point, region.centre) / region.size)

    def _region_at(self, x, y):
        return self._owners.get((round(x), round(y)))

    def _ground(self):
        """Square tiles, and round patches that hide their edges where two regions meet."""
        def tile_of(x, y):
            return x // _GROUND_TILE, y // _GROUND_TILE

        tiles = {tile: self._owner(*((index + 0.5) * _GROUND_TILE for index in tile))
                 for tile in sorted({tile_of(*cell) for cell in self._owners})}
        for (column, row), region in tiles.items():
            picture = region.theme.ground
            yield Stamp(picture, column * _GROUND_TILE - picture.left,
                        row * _GROUND_TILE - picture.bottom).piece()

        for region in self._regions:
            area = self._area_of(region)
            for y in steps(area.bottom, area.top, _PATCH_SPACING, 0):
                for x in steps(area.left, area.right, _PATCH_SPACING, 0):
                    near = (tiles.get(tile_of(x + dx, y + dy), region)
                            for dx in (-1, 1) for dy in (-1, 1))
                    if self._region_at(x, y) is region and any(
                            other.ground != region.ground for other in near):
                        yield ["world/patch", round(x, 2), round(y, 2),
                               {"color": region.ground, "rotation": self._random.randrange(360)}]

    def _area_of(self, region):
        xs, ys = zip(*(cell for cell, owner in self._owners.items() if owner is region))
        return Box(min(xs), min(ys), max(xs), max(ys)).grown(1)

    def _paving(self):
        for x, y in self._road.cells:
            yield ["world/kerb", x, y]
        for x, y in self._road.cells:
            shades = self._region_at(x, y).theme.floor
            yield Stamp(shades[(x + y) % len(shades)].pick(self._random), x, y).piece()

    def _lamps(self):
        """A pair at each node; one outside each other corner, and a few along the way."""
        spots = [(x + side * 1.7, y + 0.8) for x, y in self._road.nodes.values() for side in (-1, 1)]
        for (x, y), ways in self._road.corners():
            if (x, y) not in self._road.nodes.values():
                dx, dy = map(sum, zip(*ways))
                spots.append((x - dx * 1.05, y + (0.65 if dy <= 0 else -0.5)))
        cells = set(self._road.cells)
        for x, y in self._road.cells:
            spot = (x, y + 0.7) if (x + 1, y) in cells else (x + 1.05, y)
            if all(math.dist(spot, other) >= _LAMP_SPACING for other in spots):
                spots.append(spot)
        for x, y in spots:
            region = self._region_at(x, y)
            pictures = region.theme.pictures
            lamp = Stamp(pictures.get("light") or pictures["lantern"], x, y)
            self._taken.update(_quarters(lamp.box()))
            yield lamp, region.glow

    def _scenery(self):
        """By each theme's own rules, with the road in the place of a room."""
        flat, standing = [], []
        for region in self._regions:
            def distance(x, y):
                inside = self._region_at(x, y) is region
                return self._distances[round(x), round(y)] - 0.5 if inside else -1

            area = self._area_of(region)
            for rule in region.theme.scenery:
                for stamp in candidates(rule, self._random, area, distance):
                    if self._taken.isdisjoint(_quarters(stamp.box().grown(-_TUCK))):
                        (flat if rule.flat else standing).append(stamp)
                        if rule.flat:
                            self._taken.update(_quarters(stamp.box()))
        return flat, standing


def _within_reach(cells):
    return sorted({(x + dx, y + dy) for x, y in cells
                   for dx in range(-_REACH_X, _REACH_X + 1)
                   for dy in range(-_REACH_Y, _REACH_Y + 1)})


def _distances(sources, cells):
    """How many steps, diagonals too, each of the cells lies from the nearest source."""
    distances = dict.fromkeys(sources, 0)
    queue = list(sources)
    for x, y in queue:
        for cell in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            if cell in cells and cell not in distances:
                distances[cell] = distances[x, y] + 1
                queue.append(cell)
    return distances


def _quarters(box):
    """The quarter cells that a box touches."""
    return [(x, y) for x in range(math.floor(box.left * 2), math.ceil(box.right * 2))
            for y in range(math.floor(box.bottom * 2), math.ceil(box.top * 2))]


def _in_rows(stamps):
    """Back to front in thin rows, which keeps neighbours together for the renderer's culling."""
    return sorted(stamps, key=lambda stamp: (-math.floor(stamp.y * 3), stamp.x))
