import subprocess
import zipfile
from array import array

from fixture import BakeTest

TUNE = "X:1\nM:3/4\nL:1/4\nQ:1/4=180\nK:C\n%%MIDI program 48\n"


def effect(**layer):
    return {"audio/effects/a.json": {"hit": {"layers": [layer]}}}


class AudioTest(BakeTest):
    def decoded(self, clip):
        with zipfile.ZipFile(self.root / "packs/base") as archive:
            ogg = archive.read(f"audio/{clip}.ogg")
        command = ["sox", "-t", "ogg", "-", "-t", "f32", "-c", "1", "-"]
        return array("f", subprocess.run(command, input=ogg, capture_output=True).stdout)

    def test_music_is_cut_at_the_bar_and_its_tail_sounds_at_the_start(self):
        self.bake({"audio/music/a.abc": TUNE + "z3 | z2 C |\n"})
        self.assertEqual(self.baked("base", "audio/index.json")["clips"],
                         {"music/a": {"frames": 88200, "rate": 44100, "streamed": True}})
        samples = self.decoded("music/a")
        self.assertEqual(len(samples), 88200)
        self.assertGreater(max(samples[:1000]), max(samples[-1000:]) / 2)

    def test_variants_differ_in_pitch_and_no_level_clips(self):
        recipe = {"variants": 2, "level": 40, "layers": [{"pitch": "A4", "length": 1, "decay": 0}]}
        self.bake({"audio/effects/a.json": {"hit": recipe}})
        for clip, hertz in [("effects/hit_1", 440), ("effects/hit_2", 474)]:
            samples = self.decoded(clip)
            cycles = sum(a < -0.1 <= b for a, b in zip(samples, samples[1:]))
            self.assertAlmostEqual(cycles, hertz, delta=2)
            self.assertTrue(0.7 < max(samples) < 0.9)

    def test_errors_name_the_file_and_the_place(self):
        for sources, expected in [
            ({"audio/music/a.abc": TUNE + "CDE | CD | CDE |\n"}, "a.abc:7: error"),
            (effect(pich=440), "a.json:hit.layers[0].pich: error: unknown field"),
            (effect(pitch=[440, "H2"]), "hit.layers[0].pitch: error: 'H2' is not a note"),
            (effect() | {"audio/effects/b.json": {"hit": {"layers": [{}]}}}, "is also made by"),
        ]:
            self.assert_refused(sources, expected)
