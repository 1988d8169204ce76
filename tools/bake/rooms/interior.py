"""The floor and the walls, as stamps in drawing order."""

from .stamps import Stamp
from .tiled import COLUMNS, ROWS

_CELLS = [(x, y) for y in reversed(range(ROWS)) for x in range(COLUMNS)]


def floor(room, theme, random):
    """The theme's shades alternate like a chessboard's, which makes distances easy to count."""
    bare = [cell for cell in _CELLS if cell not in room.walls]
    for x, y in bare:
        yield Stamp(theme.floor[(x + y) % len(theme.floor)].pick(random), x, y)
    for x, y in bare:
        if (x, y) not in room.occupied and random.random() < theme.litter_chance:
            # Near a corner, where it cannot be taken for something that stops a slide.
            yield Stamp(theme.litter.pick(random), x + random.choice((-0.36, 0.36)),
                        y - random.uniform(0.2, 0.36))


def walls(room, theme, random, cells=None, shadows=True):
    """Eight pieces, laid over one another, cover every arrangement of neighbours. `cells` picks
    some of the room's walls."""
    solid = set(room.walls)
    cells = room.walls if cells is None else cells

    def has_face(x, y):
        return (x, y) in solid and (x, y - 1) not in solid

    layers = (
        ("shadowEast", lambda x, y: shadows and (x + 1, y) not in solid),
        ("shadowSouth", lambda x, y: shadows and has_face(x, y)),
        ("top", lambda x, y: True),
        ("west", lambda x, y: (x - 1, y) not in solid),
        ("east", lambda x, y: (x + 1, y) not in solid),
        ("north", lambda x, y: (x, y + 1) not in solid),
        ("face", has_face),
    )
    for piece, applies in layers:
        for x, y in cells:
            if applies(x, y):
                yield Stamp(theme.wall[piece].pick(random), x, y)
    for x, y in cells:
        for step in (-1, 1):
            if has_face(x, y) and not has_face(x + step, y):
                yield Stamp(theme.wall["faceEnd"].pick(random), x + step / 2, y)
