"""The shipped maps as Tiled sees them: each one draws, and one that Tiled saves plays after a bake.

Run with the folder of the built programs in DROV_BIN, and the build's bake cache in
DROV_BAKE_CACHE so that only the changed room is baked anew. Tiled's programs must be on the PATH.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
ASSETS = ROOT / "assets"
MAPS = sorted(ASSETS.glob("levels/*/map.json"))
CELL = 32


def tiled_environment(folder):
    """Tiled with no display, set up as docs/making-levels.md tells a designer to set it up."""
    config = folder / "config" / "mapeditor.org"
    config.mkdir(parents=True)
    (config / "tiled.conf").write_text("[Plugins]\nDisabled=libjson.so\nEnabled=libjson1.so\n")
    runtime = folder / "runtime"
    runtime.mkdir(mode=0o700)
    return os.environ | {"QT_QPA_PLATFORM": "offscreen", "XDG_CONFIG_HOME": str(folder / "config"),
                         "XDG_RUNTIME_DIR": str(runtime)}


def run(command, environment=None, stdin=None, folder=None):
    result = subprocess.run(command, env=environment, input=stdin, capture_output=True, text=True,
                            cwd=folder, timeout=120, check=False)
    return result.returncode, result.stdout + result.stderr


class Picture:
    """A binary PPM, which Tiled writes when the file's name asks for one."""

    def __init__(self, path):
        data = path.read_bytes()
        fields, start = [], 0
        while len(fields) < 4:
            end = data.index(b"\n", start) if data[start:start + 1] != b"#" else None
            if end is None:
                start = data.index(b"\n", start) + 1
                continue
            fields += data[start:end].split()
            start = end + 1
        magic, width, height, _ = fields
        assert magic == b"P6", magic
        self.width, self.height, self.pixels = int(width), int(height), data[start:]

    def cell(self, x, y):
        """The 32 by 32 pixels of the map's cell [x, y], counted from the top left."""
        row = 3 * self.width
        starts = ((y * CELL + line) * row + 3 * x * CELL for line in range(CELL))
        return b"".join(self.pixels[start:start + 3 * CELL] for start in starts)


class TiledTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.environment = tiled_environment(self.folder)

    def draw(self, map_path):
        picture = self.folder / "map.ppm"
        picture.unlink(missing_ok=True)
        status, output = run(["tmxrasterizer", str(map_path), str(picture)], self.environment)
        self.assertEqual(status, 0, f"Tiled cannot draw {map_path}:\n{output}")
        self.assertTrue(picture.exists(), f"Tiled drew no picture of {map_path}:\n{output}")
        return Picture(picture)

    def test_every_shipped_map_draws_its_tiles_and_objects(self):
        self.assertGreater(len(MAPS), 10)
        for path in MAPS:
            with self.subTest(path.parent.name):
                tiled = json.loads(path.read_text(encoding="utf-8"))
                tiles, objects = tiled["layers"]
                width = tiles["width"]
                picture = self.draw(path)
                self.assertEqual((picture.width, picture.height),
                                 (width * CELL, tiles["height"] * CELL))
                covered = {(item["x"] // CELL, item["y"] // CELL - 1): item
                           for item in objects["objects"]}
                blank = bytes(3 * CELL * CELL)
                looks = {}
                for index, tile in enumerate(tiles["data"]):
                    cell = (index % width, index // width)
                    if tile and cell not in covered:
                        drawn = picture.cell(*cell)
                        looks.setdefault(tile, drawn)
                        self.assertTrue(drawn == looks[tile], f"tile {tile} at {cell} looks odd")
                for tile, drawn in looks.items():
                    self.assertTrue(drawn != blank, f"tile {tile} is blank")
                self.assertEqual(len(set(looks.values())), len(looks), "two tiles look alike")
                for (x, y), item in covered.items():
                    under = tiles["data"][y * width + x]
                    self.assertTrue(picture.cell(x, y) not in (looks.get(under), blank),
                                    f"object {item['id']} (tile {item['gid']}) is not drawn")

    def test_a_room_that_tiled_saved_plays_after_a_bake(self):
        # A designer walls off the first shrine's starting row in Tiled and saves the map.
        assets = self.folder / "assets"
        shutil.copytree(ASSETS, assets)
        shrine = assets / "levels/101/map.json"
        edited = json.loads(shrine.read_text(encoding="utf-8"))
        tiles = edited["layers"][0]
        tiles["data"][4 * tiles["width"] + 3] = 10
        changed = self.folder / "changed.json"
        changed.write_text(json.dumps(edited), encoding="utf-8")
        status, output = run(["tiled", "--export-map", "json1", str(changed), str(shrine)],
                             self.environment)
        self.assertEqual(status, 0, output)
        saved = shrine.read_text(encoding="utf-8")
        self.assertNotEqual(saved, changed.read_text(encoding="utf-8"), "Tiled wrote nothing")
        self.assertEqual(json.loads(saved)["layers"][0]["data"], tiles["data"])

        # The bake reads it, and the game plays the changed room.
        programs = self.folder / "bin"
        programs.mkdir()
        replay = shutil.copy(Path(os.environ["DROV_BIN"]) / "drov-replay", programs)
        status, output = run([sys.executable, "-m", "bake", "--assets", str(assets),
                              "--output", str(programs / "AssetBundles"),
                              "--cache", str(self.folder / "cache")], folder=ROOT / "tools")
        self.assertEqual(status, 0, output)
        script = "level 101\ntap tap\nright\nexpect /hero/x 2\nexpect /room 0\n"
        status, output = run([replay, "-"], stdin=script)
        self.assertEqual(status, 0, output[-2000:])


if __name__ == "__main__":
    unittest.main()
