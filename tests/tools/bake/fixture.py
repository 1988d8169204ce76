"""A folder of sources to bake in a test."""

import json
import tempfile
import unittest
import zipfile
from pathlib import Path

from bake import pipeline
from bake.errors import BakeError


class BakeTest(unittest.TestCase):
    steps = pipeline.STEPS

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)

    def bake(self, sources):
        """Bakes these files alone (text, or an object to write as JSON)."""
        assets = Path(tempfile.mkdtemp(dir=self.root))
        for name, content in sources.items():
            (assets / name).parent.mkdir(parents=True, exist_ok=True)
            text = content if isinstance(content, str) else json.dumps(content)
            (assets / name).write_text(text, encoding="utf-8")
        return pipeline.run(assets, self.root / "packs", self.root / "cache", self.steps)

    def baked(self, pack, name):
        with zipfile.ZipFile(self.root / "packs" / pack) as archive:
            return json.loads(archive.read(name))

    def assert_refused(self, sources, expected):
        with self.subTest(expected):
            with self.assertRaises(BakeError) as raised:
                self.bake(sources)
            self.assertIn(expected, str(raised.exception))
