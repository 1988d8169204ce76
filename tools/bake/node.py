"""Checked access to a JSON source: every fault is reported with its file and its place."""

from .errors import BakeError
from .files import read_json

_REQUIRED = object()


class Node:
    def __init__(self, value, file, place=""):
        self.value = value
        self.file = file
        self.place = place

    @classmethod
    def read(cls, path):
        return cls(read_json(path), path)

    def fail(self, message):
        raise BakeError(self.file, message, self.place or None)

    def __contains__(self, key):
        return key in self.object()

    def __getitem__(self, key):
        return self.get(key, _REQUIRED)

    def get(self, key, default):
        value = self.object().get(key, default)
        if value is _REQUIRED:
            self.fail(f'"{key}" is missing')
        return Node(value, self.file, f"{self.place}.{key}".lstrip("."))

    def only(self, *keys):
        """Refuses any other key, which is most likely a slip of the pen."""
        for key in self.object():
            if key not in keys:
                self.fail(f'unknown key "{key}"; the keys are: {", ".join(keys)}')
        return self

    def items(self):
        values = self._expect(list, "a list")
        return [Node(value, self.file, f"{self.place}[{i}]") for i, value in enumerate(values)]

    def object(self):
        return self._expect(dict, "an object")

    def text(self):
        return self._expect(str, "a text")

    def integer(self):
        return self._expect(int, "a whole number")

    def number(self):
        return self._expect((int, float), "a number")

    def positive(self):
        if self.number() <= 0:
            self.fail("must be above zero")
        return self.value

    def pair(self):
        numbers = tuple(item.number() for item in self.items())
        if len(numbers) != 2:
            self.fail("expected two numbers")
        return numbers

    def _expect(self, kind, description):
        if not isinstance(self.value, kind) or isinstance(self.value, bool):
            self.fail(f"expected {description}")
        return self.value
