"""Every score and recipe as an Ogg file, and an index of their lengths."""

import multiprocessing
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from ..audio import mastering, recipe, score, synth
from ..context import Entry
from ..errors import BakeError
from ..files import encode_json, read_json, read_text

_STREAMED = ("music/", "ambience/")


def bake(context):
    jobs = {}
    for name, source, module, arguments in _find_clips(context):
        if name in jobs:
            raise BakeError(source, f'the clip "{name}" is also made by {jobs[name][0]}')
        jobs[name] = (source, module, arguments)

    # Synthesis is Python through and through, so threads alone would take turns at it.
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("spawn")) as processes:
        oggs = context.map(lambda job: _render(context, processes, *job), jobs.values())

    index = {}
    for name, ogg in zip(jobs, oggs):
        index[name] = mastering.describe(ogg) | {"streamed": name.startswith(_STREAMED)}
        yield Entry("base", f"audio/{name}.ogg", ogg)
    yield Entry("base", "audio/index.json", encode_json({"clips": index}))


def _find_clips(context):
    """Yields each clip's name and source, and the module and arguments that render it."""
    for name, source in context.sources("audio", ".abc").items():
        yield name, source, score, (read_text(source),)
    for file, source in context.sources("audio", ".json").items():
        for key, document in read_json(source).items():
            parsed = recipe.parse(document, source, key)
            base = Path(file).with_name(key).as_posix()
            names = [f"{base}_{number + 1}" for number in range(parsed.variants)] or [base]
            for variant, name in enumerate(names):
                yield name, source, synth, (name, parsed, variant)


def _render(context, processes, source, module, arguments):
    code = [Path(used.__file__).read_bytes() for used in (module, mastering)]
    return context.cached([*code, *arguments],
                          lambda: processes.submit(module.render, *arguments, source).result())
