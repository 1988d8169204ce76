"""What fills the view around a room: ground, paths from its doors, and scattered scenery."""

import math

from .stamps import Box, Stamp
from .tiled import COLUMNS, ROWS

ROOM = Box(-0.5, -0.5, COLUMNS - 0.5, ROWS - 0.5)
# All that the camera shows on screens from 20:9 to 5:4, and the 2 cells that it slides at a door.
VIEW = Box(-8, -4.5, 22, 12.5)
# A sprite's corners are mostly clear, so it may reach this far behind a wall or over a path.
_TUCK = 0.35
_PATH_WIDTH = 1.1
_JITTER = 0.3


def ground(theme):
    tile = theme.ground
    width, height = tile.right - tile.left, tile.top - tile.bottom
    for y in steps(VIEW.bottom, VIEW.top, height, ROOM.bottom):
        for x in steps(VIEW.left, VIEW.right, width, ROOM.left):
            if max(ROOM.distance_to(x, y), ROOM.distance_to(x + width, y + height)) > 0:
                yield Stamp(tile, x - tile.left, y - tile.bottom)


def paths(room, theme, random):
    for door in room.doors:
        distance = 1.6 if door.side == "north" else 1  # A north door's arch hides the first step.
        while VIEW.distance_to(*door.beyond(distance)) < 0:
            x, y = door.beyond(distance)
            yield Stamp(theme.path.pick(random), x + random.uniform(-0.08, 0.08),
                        y + random.uniform(-0.08, 0.08))
            distance += theme.path_spacing


def scenery(room, theme, random, landmarks):
    """Back to front. Nothing covers the room, a path, a flat piece or a landmark."""
    # What stands to the north is behind the wall, and so may have its foot hidden.
    clear = [ROOM._replace(top=ROOM.top - _TUCK), *map(Stamp.box, landmarks),
             *map(_path_box, room.doors)]
    flat, standing = [], list(landmarks)
    for rule in theme.scenery:
        for stamp in candidates(rule, random, VIEW.grown(1), ROOM.distance_to):
            box = stamp.box()
            body = box.grown(-min(_TUCK, (box.top - box.bottom) / 4))
            if box.overlaps(VIEW) and not any(body.overlaps(other) for other in clear):
                (flat if rule.flat else standing).append(stamp)
                if rule.flat:
                    clear.append(box)
    return flat + sorted(standing, key=lambda stamp: -stamp.y)


def candidates(rule, random, area, distance):
    """A honeycomb of points, shaken so that no rows show."""
    origin_x, origin_y = random.uniform(0, rule.spacing), random.uniform(0, rule.spacing)
    for row, y in enumerate(steps(area.bottom - 1, area.top, rule.spacing * 0.6, origin_y)):
        for x in steps(area.left, area.right, rule.spacing, origin_x + row * rule.spacing / 2):
            point = [value + random.uniform(-_JITTER, _JITTER) * rule.spacing * squash
                     for value, squash in ((x, 1), (y, 0.6))]
            nearest, furthest = rule.distance
            if nearest <= distance(*point) <= furthest and random.random() < rule.chance:
                yield Stamp(rule.sprites.pick(random), *point, random.uniform(*rule.scale))


def _path_box(door):
    (x0, y0), (x1, y1) = door.beyond(0), door.beyond(VIEW.right)
    return Box(min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)).grown(_PATH_WIDTH / 2)


def steps(low, high, step, origin):
    """The starts of the steps, counted from `origin`, that cover low to high."""
    first, last = math.floor((low - origin) / step), math.ceil((high - origin) / step)
    return [origin + index * step for index in range(first, last)]
