"""Runs the steps side by side and writes their entries into packs."""

import os
from concurrent.futures import ThreadPoolExecutor

from .context import Context
from .packs import write_packs
from .steps import atlases, audio, documents, fonts, levels, texts, world

# A step is a module whose bake(context) returns or yields entries.
STEPS = (atlases, audio, documents, levels, world, texts, fonts)


def run(assets, output, cache, steps=STEPS):
    """Returns the names of the packs that changed. Writes none if any step fails."""
    with ThreadPoolExecutor(os.cpu_count()) as workers, ThreadPoolExecutor(len(steps)) as runners:
        context = Context(assets, cache, workers)
        results = runners.map(lambda step: list(step.bake(context)), steps)
        entries = [entry for result in results for entry in result]
    return write_packs(entries, output)
