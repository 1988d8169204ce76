"""A theme: the sprites, templates and scatter rules that dress a level's rooms."""

from typing import NamedTuple

from ..node import Node
from ..sprites import read_sprites

WALL_PIECES = ("top", "face", "faceEnd", "north", "west", "east", "shadowSouth", "shadowEast")


class Picture(NamedTuple):
    """A sprite, and how far it reaches from its pivot, in cells."""

    name: str
    left: float
    bottom: float
    right: float
    top: float


class Choice(NamedTuple):
    """Pictures to draw lots from."""

    pictures: list
    weights: list

    def pick(self, random):
        return random.choices(self.pictures, self.weights)[0]


class Scatter(NamedTuple):
    """One kind of scenery; docs/making-levels.md explains the fields."""

    sprites: Choice
    spacing: float
    chance: float
    distance: tuple
    scale: tuple
    flat: bool


class Theme:
    """Its attributes are plain values, so that they can key the cache."""

    def __init__(self, context, name):
        """`name` is the node that names the theme."""
        node = _read(context, name)
        self.folder = f"themes/{name.text()}"
        self.templates = list(context.sources(f"templates/{self.folder}", ".json"))
        self.pictures = {
            sprite.name: _picture(f"{folder}/{sprite.name}", sprite)
            for folder in ("themes/common", self.folder)
            for stem, source in context.sources(f"art/{folder}", ".svg").items()
            for sprite in read_sprites(stem, source)
        }

        self.ground = self.picture(node["ground"])
        self.floor = [self._choice(shade) for shade in node["floor"].items()]
        if not self.floor:
            node["floor"].fail("expected at least one set of sprites")
        litter = node["litter"].only("sprites", "chance")
        self.litter, self.litter_chance = self._choice(litter["sprites"]), litter["chance"].number()
        wall = node["wall"].only(*WALL_PIECES)
        self.wall = {piece: self._choice(wall[piece]) for piece in WALL_PIECES}
        path = node["path"].only("sprites", "spacing")
        self.path, self.path_spacing = self._choice(path["sprites"]), path["spacing"].positive()
        self.scenery = [self._scatter(rule) for rule in node["scenery"].items()]
        lights = node["lights"].only("prop", "cells")
        self.light = self.prop(lights["prop"])
        self.light_cells = [cell.pair() for cell in lights["cells"].items()]
        self.air = node["air"].text()
        self.walk_effect = node["walkGFX"].text()
        self.door_style = node["doorStyle"].text()

    def prop(self, name):
        """The theme's template of that name, or else an object that shows its sprite."""
        if name.text() in self.templates:
            return {"extends": f"{self.folder}/{name.text()}"}
        renderer = {"sprite": self.picture(name).name, "sortingLayer": "Foreground"}
        return {"name": name.text(), "components": {"SpriteRenderer": renderer}}

    def picture(self, name):
        return self._picture_named(name.text(), name)

    def _picture_named(self, name, node):
        if name not in self.pictures:
            node.fail(f'art/{self.folder} has no sprite "{name}"')
        return self.pictures[name]

    def _choice(self, node):
        """From a sprite's name, or from an object of names and weights."""
        if isinstance(node.value, str):
            return Choice([self.picture(node)], [1])
        if not node.object():
            node.fail("expected at least one sprite")
        return Choice([self._picture_named(name, node) for name in node.object()],
                      [node[name].positive() for name in node.object()])

    def _scatter(self, node):
        node.only(*Scatter._fields)
        return Scatter(self._choice(node["sprites"]), node["spacing"].positive(),
                       node.get("chance", 1).number(), node.get("distance", [0, 99]).pair(),
                       node.get("scale", [1, 1]).pair(), node.get("flat", False).value is True)


def _read(context, name):
    """The theme's keys, laid over those that all themes have in common."""
    path = context.assets / "themes" / f"{name.text()}.json"
    if not path.is_file():
        name.fail(f'there is no theme "{name.text()}"')
    own = Node.read(path).only("ground", "floor", "litter", "wall", "path", "scenery", "lights",
                               "air", "walkGFX", "doorStyle")
    common = path.with_stem("common")
    return Node((Node.read(common).object() if common.is_file() else {}) | own.object(), own.file)


def _picture(name, sprite):
    x, y = sprite.pivot
    reach = (-x, y - sprite.height, sprite.width - x, y)
    return Picture(name, *(pixels / sprite.pixels_per_unit for pixels in reach))
