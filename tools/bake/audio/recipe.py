"""What a recipe for an effect or an ambience may say. docs/content.md explains the fields."""

import re
from typing import NamedTuple

from ..errors import BakeError

WAVES = ("sine", "triangle", "square", "saw", "noise")
_NOTE = re.compile(r"([A-G])([#b]?)(\d)")


class Layer(NamedTuple):
    wave: str = "sine"
    pitch: tuple = (440,)
    notes: tuple = ()
    at: float = 0
    length: float = 0.2
    attack: float = 0.002
    decay: float = 3
    gain: float = 1
    repeat: int = 1
    every: float = 0.1
    fade: float = 1
    scatter: float = 0
    fm: tuple = ()
    vibrato: tuple = ()
    tremolo: tuple = ()
    lowpass: tuple = ()
    bandpass: tuple = ()
    highpass: tuple = ()
    q: float = 0.8
    drive: float = 0


class Recipe(NamedTuple):
    layers: tuple = ()
    level: float = 0
    variants: int = 0
    reverb: float = 0
    loop: float = 0


def parse(document, source, place):
    recipe = _record(Recipe, document, source, place)
    if not recipe.layers:
        raise BakeError(source, "a recipe needs layers", place)
    return recipe._replace(layers=tuple(_record(Layer, layer, source, f"{place}.layers[{index}]")
                                        for index, layer in enumerate(recipe.layers)))


def _record(kind, document, source, place):
    if not isinstance(document, dict):
        raise BakeError(source, "expected an object", place)
    fields = {}
    for key, value in document.items():
        try:
            if key not in kind._fields:
                raise ValueError(f"unknown field; there are {', '.join(kind._fields)}")
            fields[key] = _READERS.get(key, _amount)(value)
        except ValueError as error:
            raise BakeError(source, error, f"{place}.{key}") from None
    return kind(**fields)


def _number(value):
    if type(value) not in (int, float):
        raise ValueError(f"{value!r} is not a number")
    return value


def _amount(value):
    if _number(value) < 0:
        raise ValueError("must not be negative")
    return value


def _positive(value):
    if _number(value) <= 0:
        raise ValueError("must be above 0")
    return value


def _count(value):
    return int(_positive(value))


def _list(value):
    if not isinstance(value, list):
        raise ValueError("expected a list")
    return value


def _pair(value):
    if len(_list(value)) != 2:
        raise ValueError("expected two numbers")
    return tuple(map(_amount, value))


def _wave(value):
    if value not in WAVES:
        raise ValueError(f"expected one of {', '.join(WAVES)}")
    return value


def _hertz(value):
    if not isinstance(value, str):
        return _positive(value)
    if not (note := _NOTE.fullmatch(value)):
        raise ValueError(f"{value!r} is not a note such as C#5")
    semitones = "C D EF G A B".index(note[1]) + {"#": 1, "b": -1, "": 0}[note[2]]
    return 440 * 2 ** (int(note[3]) - 4 + (semitones - 9) / 12)


def _slide(value):
    return tuple(map(_hertz, value if isinstance(value, list) and value else [value]))


_READERS = {
    "layers": _list, "level": _number, "variants": _count, "repeat": _count, "wave": _wave,
    "length": _positive, "gain": _positive, "q": _positive,
    "notes": lambda value: tuple(map(_hertz, str(value).split())),
    "pitch": _slide, "lowpass": _slide, "bandpass": _slide, "highpass": _slide,
    "fm": _pair, "vibrato": _pair, "tremolo": _pair,
}
