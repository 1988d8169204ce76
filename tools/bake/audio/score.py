"""Music: ABC notation, played on the instrument bank."""

import re
import tempfile
from array import array
from pathlib import Path

from ..context import run_tool
from ..errors import BakeError
from .mastering import Signal

BANK = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")

_RATE = 44100
_LOUDNESS = -22
_TAIL_BEATS = 8
_ENDINGS = ("loop", "ring", "cut")
# The game steps 60 times a second and starts the piece after a cut one in the first step after
# its end: a cut piece of whole steps is followed without a gap.
_STEP_FRAMES = _RATE // 60
_SYNTHESISER = ["synth.dynamic-sample-loading=1", "synth.chorus.active=0", "synth.gain=0.3",
                "synth.reverb.room-size=0.7", "synth.reverb.damp=0.4", "synth.reverb.level=0.7"]
_COMPLAINT = re.compile(r"^(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", re.MULTILINE)


def render(text, source):
    """The Ogg file of a tune."""
    if not BANK.is_file():
        raise BakeError(BANK, "the instrument bank is not installed; ./play installs it")
    declared = re.search(r"^%%ending +(\S+)", text, re.MULTILINE)
    ending = declared[1] if declared else "loop"
    if ending not in _ENDINGS:
        raise BakeError(source, f"%%ending is one of {', '.join(_ENDINGS)}")

    with tempfile.TemporaryDirectory() as folder:
        midi = _Midi(_compile(text, source, Path(folder)))
        signal = _perform(midi, source, Path(folder))
    frames = round(midi.seconds() * _RATE)
    if ending == "cut":
        frames = -(-frames // _STEP_FRAMES) * _STEP_FRAMES
    if ending == "loop":
        signal = signal.looped(frames)
    else:
        signal = signal.cut(frames) if ending == "cut" else signal.trimmed()
    loudness = _LOUDNESS + 4 if ending == "ring" else _LOUDNESS
    return signal.encode(loudness, sustained=ending != "ring", quality=2)


def _compile(text, source, folder):
    """Even a warning fails: a bar of the wrong length would shift its voice against the rest."""
    score, midi = folder / "score.abc", folder / "score.mid"
    score.write_text(text, encoding="utf-8")
    report = run_tool(["abc2midi", score, "-o", midi], source).decode(errors="replace")
    if complaint := _COMPLAINT.search(report):
        raise BakeError(source, complaint[2].strip(), complaint[1])
    if not midi.is_file():
        raise BakeError(source, "holds no tune")
    return midi.read_bytes()


def _perform(midi, source, folder):
    padded, samples = folder / "padded.mid", folder / "samples.raw"
    padded.write_bytes(midi.with_tail())
    options = [word for option in _SYNTHESISER for word in ("-o", option)]
    run_tool(["fluidsynth", "-niq", *options, "-r", _RATE, "-T", "raw", "-O", "float",
              "-F", samples, BANK, padded], source)
    return Signal(array("f", samples.read_bytes()), _RATE, 2, source)


class _Midi:
    """As much of a MIDI file as tells the length of a tune with one tempo and one metre."""

    def __init__(self, data):
        self._data = data
        self._beat_ticks = int.from_bytes(data[12:14], "big")
        self._beat_seconds = 0.5
        self._bar_ticks = 4 * self._beat_ticks
        self._last_note = 0
        self._offset = 14
        while self._offset < len(data):
            self._read_track()

    def seconds(self):
        """Up to the end of the last bar in which a note starts or is held."""
        return self._ticks() / self._beat_ticks * self._beat_seconds

    def with_tail(self):
        """The file with a silent track that lasts longer, so that the last notes ring out."""
        ticks = self._ticks() + _TAIL_BEATS * self._beat_ticks
        delay = bytes([0x80 | ticks >> 21, 0x80 | ticks >> 14 & 0x7F, 0x80 | ticks >> 7 & 0x7F,
                       ticks & 0x7F])
        events = delay + b"\xb0\x40\x00" + b"\x00\xff\x2f\x00"
        tracks = int.from_bytes(self._data[10:12], "big") + 1
        return (self._data[:8] + b"\x00\x01" + tracks.to_bytes(2, "big") + self._data[12:]
                + b"MTrk" + len(events).to_bytes(4, "big") + events)

    def _ticks(self):
        # abc2midi plays everything a few ticks late.
        slack = self._beat_ticks // 16
        return -((slack - self._last_note) // self._bar_ticks) * self._bar_ticks

    def _read_track(self):
        size = int.from_bytes(self._take(8)[4:], "big")
        end, time = self._offset + size, 0
        while self._offset < end:
            time += self._number()
            status = self._take(1)[0]
            if status == 0xFF:
                self._read_meta(self._take(1)[0], self._take(self._number()))
            else:
                self._take(1 if status >> 4 in (0xC, 0xD) else 2)
                if status >> 4 in (0x8, 0x9):
                    self._last_note = max(self._last_note, time)

    def _read_meta(self, kind, body):
        if kind == 0x51:
            self._beat_seconds = int.from_bytes(body, "big") / 1e6
        elif kind == 0x58:
            self._bar_ticks = body[0] * 4 * self._beat_ticks >> body[1]

    def _take(self, count):
        self._offset += count
        return self._data[self._offset - count:self._offset]

    def _number(self):
        value = 0
        while True:
            byte = self._take(1)[0]
            value = value << 7 | byte & 0x7F
            if byte < 0x80:
                return value
