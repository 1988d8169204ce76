"""Secret areas, hidden under a false wall of the room's own theme."""

from . import interior
from .tiled import COLUMNS, ROWS

# In the layer "Background": just above the room's backdrop.
_SEAM_ORDER = -999
# In the layer "Foreground": above all that stands in a row, below the row in front of it.
_ROW_ORDER, _ABOVE_ROW = -1000, 600


def cells_between(node):
    """A secret is given by two opposite corners. Its cells run from the top left, row by row."""
    (x1, y1), (x2, y2) = node.only("from", "to")["from"].pair(), node["to"].pair()
    return [(x, y) for y in reversed(range(ROWS)) for x in range(COLUMNS)
            if min(x1, x2) <= x <= max(x1, x2) and min(y1, y2) <= y <= max(y1, y2)]


def secret(node, room, theme, random):
    cells = cells_between(node)
    hidden = [cell for cell in cells if cell not in room.walls]
    if not hidden:
        node.fail("the secret has no floor in it")

    (left, top), (right, bottom) = cells[0], cells[-1]
    centre, size = ((left + right) / 2, (bottom + top) / 2), (right - left + 1, top - bottom + 1)
    layers = [layer | {"position": (-centre[0], -centre[1])}
              for layer in _false_wall(room, hidden, theme, random)]
    spread = {"components": {"ParticleSystem": {"shapeSize": size}}}
    return {
        "extends": "triggers/secret",
        "position": centre,
        "components": {"BoxCollider": {"size": (size[0] - 0.2, size[1] - 0.2)}},
        "children": [{"name": "Cover", "children": [{"name": "Glint"} | spread, *layers]},
                     {"name": "Dust"} | spread],
    }


def _false_wall(room, hidden, theme, random):
    """The true walls around it are drawn again too, without the edges that would give it away."""
    whole = room._replace(walls=room.walls + hidden)
    around = [(x, y) for x, y in room.walls
              if any(max(abs(x - hx), abs(y - hy)) == 1 for hx, hy in hidden)]
    seams = [*interior.walls(whole, theme, random, hidden),
             *interior.walls(whole, theme, random, around, shadows=False)]
    yield _layer("Seams", "Background", _SEAM_ORDER, seams)
    # Only cells that hold something get a lid, which shuts out the light of lanterns as well.
    lidded = [cell for cell in hidden if cell in room.occupied]
    for row in sorted({y for _, y in lidded}):
        cells = [cell for cell in lidded if cell[1] == row]
        yield _layer(f"Row{row}", "Foreground", row * _ROW_ORDER + _ABOVE_ROW,
                     interior.walls(whole, theme, random, cells, shadows=False))


def _layer(name, sorting_layer, order, stamps):
    renderer = {"sortingLayer": sorting_layer, "sortingOrder": order,
                "pieces": [stamp.piece() for stamp in stamps]}
    return {"name": name, "components": {"SceneryRenderer": renderer}}
