"""Reads an SVG file as a sprite and its variants."""

import copy
from typing import NamedTuple
from pathlib import Path
from xml.etree import ElementTree
from xml.parsers import expat

from .errors import BakeError
from .files import read_text

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
PIXELS_PER_CELL = 128

_ROOT_DATA = ("data-pivot", "data-border", "data-pixels-per-unit")

ElementTree.register_namespace("", SVG_NAMESPACE)


class Sprite(NamedTuple):
    """Sizes and positions are in pixels from the top left."""

    name: str
    source: Path
    svg: bytes
    width: int
    height: int
    pivot: list
    border: list
    pixels_per_unit: float


def read_sprites(name, path):
    """The sprite `name`, then `name_x` for every x that a data-variant attribute lists."""
    root = _parse(path)
    for attribute in root.attrib:
        if attribute.startswith("data-") and attribute not in _ROOT_DATA:
            raise BakeError(path, f"unknown attribute; known are {', '.join(_ROOT_DATA)}", attribute)

    def numbers(attribute, count, default=None):
        try:
            values = [float(word) for word in root.attrib[attribute].split()]
        except KeyError:
            values = default or []
        except ValueError:
            values = []
        if len(values) != count:
            raise BakeError(path, f"expected {count} plain number(s) on the root", attribute)
        return [int(value) if float(value).is_integer() else value for value in values]

    [width], [height] = numbers("width", 1), numbers("height", 1)
    if not all(isinstance(side, int) and side > 0 for side in (width, height)):
        raise BakeError(path, "the size must be whole pixels", "width")
    left, top, right, bottom = border = numbers("data-border", 4, [0, 0, 0, 0])
    if min(border) < 0 or left + right > width or top + bottom > height:
        raise BakeError(path, "the border does not fit inside the picture", "data-border")
    pivot = numbers("data-pivot", 2, [width / 2, height / 2])
    [pixels_per_unit] = numbers("data-pixels-per-unit", 1, [PIXELS_PER_CELL])
    if pixels_per_unit <= 0:
        raise BakeError(path, "must be above zero", "data-pixels-per-unit")

    variants = sorted({variant for element in root.iter() for variant in _variants_of(element)})
    return [
        Sprite(f"{name}_{variant}" if variant else name, path, _picture(root, variant),
               width, height, pivot, border, pixels_per_unit)
        for variant in [None, *variants]
    ]


def _parse(path):
    try:
        return ElementTree.fromstring(read_text(path))
    except ElementTree.ParseError as error:
        line, column = error.position
        raise BakeError(path, expat.ErrorString(error.code), f"{line}:{column + 1}") from None


def _variants_of(element):
    return element.get("data-variant", "").split()


def _picture(root, variant):
    """The document without the elements that belong to other variants only."""
    root = copy.deepcopy(root)
    for parent in list(root.iter()):
        parent[:] = [child for child in parent
                     if not _variants_of(child) or variant in _variants_of(child)]
    return ElementTree.tostring(root)
