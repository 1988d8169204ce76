"""What a step is given, and what it gives back."""

import hashlib
import subprocess
import threading
from typing import NamedTuple

from .errors import BakeError
from .files import write_atomically


class Entry(NamedTuple):
    """One file of a pack."""

    pack: str
    name: str
    data: bytes


class Context:
    """The sources, the cache and the worker threads that all steps share."""

    def __init__(self, assets, cache, workers):
        self.assets = assets
        self._cache = cache
        self._workers = workers
        self._lock = threading.Lock()
        self._shared = {}  # of key: [lock, result]

    def sources(self, folder, suffix):
        """Maps the name of each source below a folder ("hero/head") to its path, in name order."""
        root = self.assets / folder
        paths = sorted(root.rglob(f"*{suffix}"))
        return {path.relative_to(root).with_suffix("").as_posix(): path for path in paths}

    def cached(self, inputs, produce):
        """The bytes that produce() returns, remembered under `inputs`: every text, number or
        bytes that they depend on."""
        digest = hashlib.sha256()
        for part in inputs:
            data = part if isinstance(part, bytes) else str(part).encode()
            digest.update(len(data).to_bytes(8, "little") + data)
        key = digest.hexdigest()
        path = self._cache / key[:2] / key[2:]
        try:
            return path.read_bytes()
        except FileNotFoundError:
            result = produce()
        write_atomically(path, result)
        return result

    def shared(self, key, produce):
        """What produce() returns, worked out once for all steps that ask under `key`."""
        with self._lock:
            slot = self._shared.setdefault(key, [threading.Lock(), None])
        with slot[0]:
            if slot[1] is None:
                slot[1] = produce()
            return slot[1]

    def map(self, function, items):
        """Like map(), on the worker threads. `function` must not call this in turn."""
        return list(self._workers.map(function, items))


def run_tool(command, source, stdin=b""):
    """Runs a program and returns its output. A failure is blamed on the file `source`."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BakeError(source, f"{command[0]} is not installed; ./play installs it") from None
    if result.returncode != 0:
        complaint = result.stderr.decode(errors="replace").strip()
        raise BakeError(source, f"{command[0]} failed: {complaint}")
    return result.stdout
