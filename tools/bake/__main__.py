"""The command line: python3 -m bake --assets DIR --output DIR --cache DIR."""

import argparse
import os
import sys
from pathlib import Path

from .errors import BakeError
from .pipeline import run


def main():
    parser = argparse.ArgumentParser(prog="bake", description="Bakes the game's packs.")
    parser.add_argument("--assets", type=Path, required=True, help="the folder of sources")
    parser.add_argument("--output", type=Path, required=True, help="the folder for the packs")
    parser.add_argument("--cache", type=Path, required=True, help="DROV_BAKE_CACHE overrides it")
    arguments = parser.parse_args()
    cache = Path(os.environ.get("DROV_BAKE_CACHE") or arguments.cache)
    try:
        written = run(arguments.assets, arguments.output, cache)
    except (BakeError, OSError) as error:
        print(error, file=sys.stderr)
        return 1
    if written:
        print("-- Baked", ", ".join(written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
