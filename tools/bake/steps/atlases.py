"""art/**/*.svg to atlas pages. Each folder has pages of its own, so a level loads only its art;
the world map's pages hold copies of the themes' sprites that it draws."""

import base64
import posixpath
from typing import NamedTuple

from ..context import Entry, run_tool
from ..errors import BakeError
from ..files import encode_json
from ..sprites import SVG_NAMESPACE, read_sprites
from . import world

PAGE_SIZES = (128, 256, 512, 1024, 2048)
# Around each sprite: a copy of its outermost pixels, so that filtering finds no seam between
# tiles, and then a clear pixel.
MARGIN = 2


class Page(NamedTuple):
    file: str
    width: int
    height: int
    placed: list  # of (sprite, x, y)


def bake(context):
    sprites = _read_all(context)
    pictures = context.map(lambda sprite: _render(context, sprite.svg, sprite.source), sprites)
    picture_of = {sprite.name: picture for sprite, picture in zip(sprites, pictures)}
    folders = {}
    for sprite in sprites:
        folders.setdefault(posixpath.dirname(sprite.name), []).append(sprite)
    originals = {sprite.name: sprite for sprite in sprites}
    for copy, original in world.copied_theme_sprites(context).items():
        if original in originals:
            folders.setdefault("world", []).append(originals[original]._replace(name=copy))
            picture_of[copy] = picture_of[original]
    pages = [page for folder, members in folders.items() for page in _paginate(folder, members)]

    def render_page(page):
        return Entry("base", page.file, _render(context, _compose(page, picture_of), page.file))

    yield from context.map(render_page, pages)
    yield Entry("base", "atlases/index.json", encode_json(_index(pages)))


def _read_all(context):
    sprites = {}
    for name, path in context.sources("art", ".svg").items():
        for sprite in read_sprites(name, path):
            if sprite.name in sprites:
                other = sprites[sprite.name].source
                raise BakeError(path, f'{other} already makes the sprite "{sprite.name}"')
            largest = PAGE_SIZES[-1] - 2 * MARGIN
            if max(sprite.width, sprite.height) > largest:
                raise BakeError(path, f"a sprite may be {largest} pixels a side at most", "width")
            sprites[sprite.name] = sprite
    return list(sprites.values())


def _render(context, svg, source):
    command = ["rsvg-convert", "--unlimited"]
    return context.cached([*command, svg], lambda: run_tool(command, source, svg))


def _paginate(folder, sprites):
    """Yields the smallest page that holds the sprites, or as many large ones as it takes."""
    waiting = sorted(sprites, key=lambda sprite: (-sprite.height, -sprite.width, sprite.name))
    stem = folder.replace("/", ".") or "art"
    number = 0
    while waiting:
        for size in PAGE_SIZES:
            placed, height, left_over = _shelve(waiting, size)
            if not left_over:
                break
        yield Page(f"atlases/{stem}-{number}.png", size, height, placed)
        waiting = left_over
        number += 1


def _shelve(sprites, size):
    """Fills a square with rows of sprites, which must come tallest first."""
    placed, left_over = [], []
    shelves = []  # of [first free x, y]
    bottom = 0
    for sprite in sprites:
        width, height = sprite.width + 2 * MARGIN, sprite.height + 2 * MARGIN
        shelf = next((shelf for shelf in shelves if shelf[0] + width <= size), None)
        if shelf is None:
            if width > size or bottom + height > size:
                left_over.append(sprite)
                continue
            shelf = [0, bottom]
            shelves.append(shelf)
            bottom += height
        placed.append((sprite, shelf[0] + MARGIN, shelf[1] + MARGIN))
        shelf[0] += width
    return placed, bottom, left_over


def _compose(page, picture_of):
    """The page as an SVG of pixel-aligned pictures: rsvg copies pixels far faster than Python."""
    parts = [f'<svg xmlns="{SVG_NAMESPACE}" width="{page.width}" height="{page.height}">']
    for number, (sprite, x, y) in enumerate(page.placed):
        picture = base64.b64encode(picture_of[sprite.name]).decode()
        parts.append(f'<defs><image id="s{number}" width="{sprite.width}" '
                     f'height="{sprite.height}" href="data:image/png;base64,{picture}"/></defs>')
        for left, source_x, width in _extruded_spans(x, sprite.width):
            for top, source_y, height in _extruded_spans(y, sprite.height):
                parts.append(f'<svg x="{left}" y="{top}" width="{width}" height="{height}">'
                             f'<use href="#s{number}" x="{-source_x}" y="{-source_y}"/></svg>')
    return "\n".join([*parts, "</svg>"]).encode()


def _extruded_spans(start, length):
    """Along one axis, as (place on the page, place in the sprite, length)."""
    return (start - 1, 0, 1), (start, 0, length), (start + length, length - 1, 1)


def _index(pages):
    return {
        "pages": [{"file": page.file, "width": page.width, "height": page.height} for page in pages],
        "sprites": {
            sprite.name: {
                "page": number,
                "rect": [x, y, sprite.width, sprite.height],
                "pivot": sprite.pivot,
                "border": sprite.border,
                "pixelsPerUnit": sprite.pixels_per_unit,
            }
            for number, page in enumerate(pages)
            for sprite, x, y in page.placed
        },
    }
