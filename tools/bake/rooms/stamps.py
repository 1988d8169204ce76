"""Pictures put down in a room, and the rectangles that they cover."""

from typing import NamedTuple

from .theme import Picture


class Box(NamedTuple):
    left: float
    bottom: float
    right: float
    top: float

    def overlaps(self, other):
        return (self.left < other.right and other.left < self.right
                and self.bottom < other.top and other.bottom < self.top)

    def grown(self, margin):
        return Box(self.left - margin, self.bottom - margin, self.right + margin, self.top + margin)

    def distance_to(self, x, y):
        """Along the axis on which the point is further out; negative inside."""
        return max(self.left - x, x - self.right, self.bottom - y, y - self.top)


class Stamp(NamedTuple):
    picture: Picture
    x: float
    y: float
    scale: float = 1

    def box(self):
        _, left, bottom, right, top = self.picture
        return Box(self.x + left * self.scale, self.y + bottom * self.scale,
                   self.x + right * self.scale, self.y + top * self.scale)

    def piece(self):
        """As a SceneryRenderer lists it."""
        piece = [self.picture.name, round(self.x, 3), round(self.y, 3)]
        return piece if self.scale == 1 else [*piece, {"scale": round(self.scale, 2)}]
