"""From rendered samples to a finished clip: loops, loudness and encoding."""

import math
from array import array
from typing import NamedTuple

from ..context import run_tool

# Vorbis overshoots a little, so this stays well below full scale.
_CEILING = 0.8
_SILENCE = 10 ** (-60 / 20)
_LOUDNESS_WINDOW_SECONDS = 0.2
_SOX = ("sox", "-R", "--single-threaded")  # -R: the same output on every run.


class Signal(NamedTuple):
    """Interleaved samples, and the file to blame when a tool fails on them."""

    samples: array
    rate: int
    channels: int
    source: object

    def through(self, *effects):
        """The signal after a chain of sox effects."""
        result = run_tool([*_SOX, *self._format(), "-", *self._format(), "-", *effects],
                          self.source, self.samples.tobytes())
        return self._replace(samples=array("f", result))

    def looped(self, frames):
        """Cut to a length, with what still rings at the cut mixed onto the start."""
        size = frames * self.channels
        loop = self.samples[:size]
        loop.extend([0] * (size - len(loop)))
        for index in range(size, len(self.samples)):
            loop[index % size] += self.samples[index]
        return self._replace(samples=loop)

    def cut(self, frames):
        return self.through("trim", 0, f"{frames}s", "fade", 0, "-0", 0.005)

    def trimmed(self):
        """Without the silence at its end."""
        floor = self.peak() * _SILENCE
        end = len(self.samples)
        while end > self.channels and abs(self.samples[end - 1]) < floor:
            end -= 1
        return self._replace(samples=self.samples[:end - end % self.channels])

    def peak(self):
        return max(max(self.samples), -min(self.samples))

    def encode(self, loudness, sustained, quality):
        """Ogg Vorbis at a loudness in dB, or as near below it as the peaks allow. A sustained
        sound is measured as a whole, any other at its loudest moment."""
        gain = min(10 ** (loudness / 20) / self._loudness(sustained), _CEILING / self.peak())
        wave = run_tool([*_SOX, *self._format(), "-", "-D", "-b", 16, "-e", "signed",
                         "-t", "raw", "-", "vol", gain], self.source, self.samples.tobytes())
        return run_tool(["oggenc", "--quiet", "--serial", 1, "--quality", quality, "--raw",
                         "--raw-rate", self.rate, "--raw-chan", self.channels, "-"],
                        self.source, wave)

    def _loudness(self, sustained):
        # The ear makes little of bass and much of the upper middle.
        heard = self.through("highpass", -1, 120, "treble", 4, 2000).samples
        size = int(_LOUDNESS_WINDOW_SECONDS * self.rate) * self.channels
        levels = [math.hypot(*heard[start:start + size]) / math.sqrt(size)
                  for start in range(0, len(heard), size if sustained else size // 4)]
        return math.hypot(*levels) / math.sqrt(len(levels)) if sustained else max(levels)

    def _format(self):
        return ["-t", "f32", "-r", self.rate, "-c", self.channels]


def describe(ogg):
    """The length and rate of an Ogg Vorbis file, from its last page and its first header."""
    header = ogg.index(b"\x01vorbis")
    last_page = ogg.rindex(b"OggS\x00")
    return {"frames": int.from_bytes(ogg[last_page + 6:last_page + 14], "little"),
            "rate": int.from_bytes(ogg[header + 12:header + 16], "little")}
