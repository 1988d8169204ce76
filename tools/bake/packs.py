"""Which pack a template belongs in, and the zip archives themselves."""

import io
import zipfile
import zlib

from .context import Entry
from .errors import BakeError
from .files import write_atomically

# The game opens these by name, so they exist even when empty.
STANDING_PACKS = ("base", "other", "blocks", "dialogs", "shrines")
DYNAMIC_ROOT = "assets/prefabs/dynamic/"

_PACK_OF_FOLDER = {"blocks": "blocks", "other": "other", "Dialogs": "dialogs", "shrines": "shrines"}
_ALREADY_COMPRESSED = (".png", ".ogg")


def template_entry(name, data):
    """The entry for the template that data calls `name`, such as "blocks/ZOMBIE"."""
    folder, *rest = name.split("/")
    if folder == "rooms" and len(rest) > 1:
        pack = "other" if rest[1:] == ["Missions"] else rest[0]
    else:
        pack = _PACK_OF_FOLDER.get(folder, "base")
    return Entry(pack, f"{DYNAMIC_ROOT}{name}.prefab", data)


def write_packs(entries, folder):
    """Brings the folder up to date and returns the names of the packs that it rewrote."""
    packs = {name: {} for name in STANDING_PACKS}
    for entry in sorted(entries):
        files = packs.setdefault(entry.pack, {})
        if entry.name in files:
            raise BakeError(entry.name, f'two sources make this file of the pack "{entry.pack}"')
        files[entry.name] = entry.data

    changed = [name for name, files in packs.items() if not _holds(folder / name, files)]
    for name in changed:
        write_atomically(folder / name, _archive(packs[name]))
    for path in folder.iterdir():
        if path.name not in packs and not path.name.startswith(".") and zipfile.is_zipfile(path):
            path.unlink()
    return changed


def _holds(path, files):
    try:
        with zipfile.ZipFile(path) as archive:
            found = [(info.filename, info.file_size, info.CRC) for info in archive.infolist()]
    except (OSError, zipfile.BadZipFile):
        return False
    return found == [(name, len(data), zlib.crc32(data)) for name, data in files.items()]


def _archive(files):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in files.items():
            stored = name.endswith(_ALREADY_COMPRESSED)
            # A bare ZipInfo carries a fixed date, which keeps the archive reproducible.
            archive.writestr(zipfile.ZipInfo(name), data,
                             zipfile.ZIP_STORED if stored else zipfile.ZIP_DEFLATED)
    return buffer.getvalue()
