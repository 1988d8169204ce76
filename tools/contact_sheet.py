#!/usr/bin/env python3
"""Draws every room of the given levels, a row per level, into one picture.

Each level is played along its proof playthrough (tests/playthroughs/levels/<code>.replay); the
first time the hero stands in a room, after its dialogue, the room is drawn. Needs the release
build and ImageMagick's `montage`.

    tools/contact_sheet.py [--build build/release] [--out build/contact_sheet.png] [CODE...]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PLAYTHROUGHS = os.path.join(ROOT, "tests", "playthroughs", "levels")
MOVES = {"up", "down", "left", "right", "tap", "cancel", "start", "select",
         "skill1", "skill2", "skill3"}


def commands(path):
    """The script's commands, one a line, with its includes spelled out."""
    out = []
    for line in open(path, encoding="utf-8"):
        line = line.split("#")[0].strip()
        if not line:
            continue
        if line.startswith("include "):
            out += commands(os.path.join(os.path.dirname(path), line.split()[1]))
        elif line.split()[0] in MOVES:
            out += line.split()
        else:
            out.append(line)
    return out


def shots_script(code, folder):
    """The level's proof with a shot at the first visit of every room, and the file names."""
    script, files, seen = [], [], set()
    pending = None

    def shoot():
        if pending not in seen:
            seen.add(pending)
            files.append(os.path.join(folder, "%s_%02d.png" % (code, len(files))))
            script.extend(["wait 1", "shot " + files[-1]])

    for command in commands(os.path.join(PLAYTHROUGHS, code + ".replay")):
        # The room is drawn once its dialogue is over, before the hero moves on.
        if pending is not None and command != "tap" and not command.startswith("expect"):
            shoot()
            pending = None
        script.append(command)
        found = re.fullmatch(r"level \d+|expect /room (\d+)", command)
        if found:
            pending = found.group(1) or "start"
    if pending is not None:
        shoot()
    return "\n".join(script) + "\n", files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "contact_sheet.png"))
    parser.add_argument("--tile", default="320x180", help="size of one room in the sheet")
    parser.add_argument("codes", nargs="*")
    args = parser.parse_args()
    codes = args.codes or sorted(
        name[:-len(".replay")] for name in os.listdir(PLAYTHROUGHS)
        if re.fullmatch(r"\d{3}\.replay", name))
    replay = os.path.join(args.build, "bin", "drov-replay")

    with tempfile.TemporaryDirectory() as folder:
        rows = []
        for code in codes:
            script, files = shots_script(code, folder)
            run = subprocess.run([replay, "-"], input=script, text=True,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            if run.returncode != 0:
                sys.exit("%s: the playthrough stopped: %s" % (code, run.stderr[-400:]))
            row = os.path.join(folder, "row_%s.png" % code)
            subprocess.run(["montage", *files, "-tile", "x1", "-geometry", args.tile + "+2+2",
                            "-background", "#202020", "-label", "", row], check=True)
            labelled = os.path.join(folder, "label_%s.png" % code)
            subprocess.run(["convert", row, "-gravity", "West", "-background", "#202020",
                            "-fill", "white", "-pointsize", "40", "-splice", "110x0",
                            "-annotate", "+10+0", code, "+repage", labelled], check=True)
            rows.append(labelled)
            print("%s: %d rooms" % (code, len(files)))
        subprocess.run(["convert", *rows, "-background", "#202020", "-gravity", "West",
                        "-append", "+repage", "-depth", "8", args.out], check=True)
    print(args.out)


if __name__ == "__main__":
    main()
