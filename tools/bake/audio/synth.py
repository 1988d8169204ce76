"""Effects and ambience: a recipe's layers, synthesised and mixed."""

import math
import random
from array import array
from itertools import accumulate
from operator import add, mul

from .mastering import Signal

_EFFECT_RATE, _EFFECT_LOUDNESS = 44100, -18
_AMBIENCE_RATE, _AMBIENCE_LOUDNESS = 22050, -34
_RELEASE_SECONDS = 0.004
_REVERB_SECONDS = 1.5
# A filter follows its slide in steps of this many samples.
_FILTER_BLOCK = 32
# In semitones, for the first variant, the second and so on.
_VARIANT_SHIFTS = (0, 1.3, -1.1, 0.6, -1.9)


def render(name, recipe, variant, source):
    """The Ogg file of one variant (counted from 0) of a recipe."""
    ambience = name.startswith("ambience/")
    rate = _AMBIENCE_RATE if ambience else _EFFECT_RATE
    shift = 2 ** (_VARIANT_SHIFTS[variant % len(_VARIANT_SHIFTS)] / 12)
    signal = Signal(_mix(recipe.layers, rate, shift, random.Random(name)), rate, 1, source)
    if recipe.reverb:
        signal = signal.through("pad", 0, _REVERB_SECONDS, "reverb", 55, 50, 80, 0, 10,
                                max(-10, min(10, 20 * math.log10(recipe.reverb))))
    signal = signal.looped(round(recipe.loop * rate)) if recipe.loop else signal.trimmed()
    if ambience:
        return _widened(signal).encode(_AMBIENCE_LOUDNESS + recipe.level, True, quality=2)
    return signal.encode(_EFFECT_LOUDNESS + recipe.level, bool(recipe.loop), quality=4)


def _widened(signal):
    """Stereo from a loop: the right ear hears it from another starting point."""
    mono = signal.samples
    offset = len(mono) * 3 // 7
    stereo = mono * 2
    stereo[0::2], stereo[1::2] = mono, mono[offset:] + mono[:offset]
    return signal._replace(samples=stereo, channels=2)


def _mix(layers, rate, shift, chance):
    mix = []
    for layer in layers:
        pitches = [(note,) for note in layer.notes] or [layer.pitch]
        for index, pitch in enumerate(pitches * layer.repeat):
            start = int((layer.at + (index + layer.scatter * chance.random()) * layer.every) * rate)
            detune = shift * 2 ** (layer.scatter * chance.uniform(-1, 1) / 6)
            gain = layer.gain * layer.fade ** index
            note = _note(layer, pitch, detune, rate, chance)
            end = start + len(note)
            mix.extend([0] * (end - len(mix)))
            mix[start:end] = [mixed + gain * sample for mixed, sample in zip(mix[start:end], note)]
    # Leaves room for sox, which clips at full scale.
    scale = 0.25 / max(map(abs, mix))
    return array("f", [sample * scale for sample in mix])


def _note(layer, pitch, detune, rate, chance):
    count = max(2, int(layer.length * rate))
    envelope = _envelope(layer, count, rate)
    if layer.wave == "noise":
        samples = [2 * chance.random() - 1 for _ in range(count)]
    else:
        samples = _oscillate(layer, _slide(pitch, count, detune / rate), envelope, rate)
    for output, cutoffs in enumerate((layer.lowpass, layer.bandpass, layer.highpass)):
        if cutoffs:
            blocks = -(-count // _FILTER_BLOCK)
            samples = _filter(samples, _slide(cutoffs, blocks, detune / rate), layer.q, output)

    # However much a filter took away, `gain` alone sets the balance between layers.
    scale = 1 / (max(map(abs, samples)) or 1)
    if layer.drive:
        return [math.tanh(sample * scale * layer.drive) * level
                for sample, level in zip(samples, envelope)]
    return [sample * scale * level for sample, level in zip(samples, envelope)]


def _envelope(layer, count, rate):
    rise = min(count - 1, int(layer.attack * rate))
    fall = count - rise
    levels = [math.sin(math.pi / 2 * index / rise) for index in range(rise)]
    levels += [(1 - index / fall) ** layer.decay for index in range(fall)]
    release = min(count, int(_RELEASE_SECONDS * rate))
    for index in range(release):
        levels[-1 - index] *= index / release
    if layer.tremolo:
        hertz, depth = layer.tremolo
        return [level * (1 - depth * (1 - wave) / 2)
                for level, wave in zip(levels, _wobble(hertz, count, rate))]
    return levels


def _wobble(hertz, count, rate):
    step = math.tau * hertz / rate
    return [math.sin(step * index) for index in range(count)]


def _slide(points, count, scale):
    """`count` values that pass through evenly spaced points, evenly to the ear."""
    values = []
    legs = len(points) - 1
    for leg, (start, end) in enumerate(zip(points, points[1:]), 1):
        size = count * leg // legs - len(values)
        values += [scale * start * (end / start) ** (index / size) for index in range(size)]
    return values or [scale * points[0]] * count


def _oscillate(layer, steps, envelope, rate):
    """`steps` are in cycles a sample."""
    if layer.vibrato:
        hertz, semitones = layer.vibrato
        bends = [2 ** (wave * semitones / 12) for wave in _wobble(hertz, len(steps), rate)]
        steps = list(map(mul, steps, bends))
    phases = list(accumulate(steps))
    if layer.fm:
        # The overtones die away with the note, as those of anything struck or plucked do.
        ratio, depth = layer.fm
        phases = map(add, phases, [depth / math.tau * level * math.sin(math.tau * ratio * phase)
                                   for phase, level in zip(phases, envelope)])
    if layer.wave == "sine":
        return [math.sin(math.tau * phase) for phase in phases]
    if layer.wave == "triangle":
        return [4 * abs((phase - 0.25) % 1 - 0.5) - 1 for phase in phases]
    if layer.wave == "saw":
        return list(map(_saw, phases, steps))
    return [_saw(phase, step) - _saw(phase + 0.5, step) for phase, step in zip(phases, steps)]


def _saw(phase, step):
    """The drop is rounded over two samples; a sheer one would add tones that do not belong."""
    phase %= 1
    value = 2 * phase - 1
    if phase < step:
        return value + (1 - phase / step) ** 2
    if phase > 1 - step:
        return value - (1 - (1 - phase) / step) ** 2
    return value


def _filter(samples, cutoffs, q, output):
    """A two-pole state-variable filter; `output` is 0 for low, 1 for band and 2 for high."""
    result = []
    band_state = low_state = 0
    for block, cutoff in enumerate(cutoffs):
        gain = math.tan(math.pi * min(cutoff, 0.48))
        feedback = 1 / q + gain
        scale = 1 / (1 + gain * feedback)
        for sample in samples[block * _FILTER_BLOCK:(block + 1) * _FILTER_BLOCK]:
            high = (sample - feedback * band_state - low_state) * scale
            band = gain * high + band_state
            low = gain * band + low_state
            band_state = gain * high + band
            low_state = gain * band + low
            result.append((low, band, high)[output])
    return result
