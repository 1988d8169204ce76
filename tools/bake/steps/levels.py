"""levels/<code>/ to the level's map, its room templates, its music table and its missions."""

import functools
from pathlib import Path

from .. import rooms
from ..context import Entry
from ..files import encode_json
from ..node import Node
from ..packs import DYNAMIC_ROOT, template_entry
from ..rooms.events import check_dialogs
from ..rooms.minimap import minimap_template
from ..rooms.secrets import cells_between
from ..rooms.template import room_template
from ..rooms.theme import Theme
from ..rooms.tiled import COLUMNS, read_rooms
from .texts import read_conversations

_GOALS = ("ALL_ELEMENTS", "MAX_TIME", "MOVES", "KILL_ALL", "NO_KILL", "DONT_DIE", "NO_DAMAGE")
_LIMIT_OF_GOAL = {"MAX_TIME": "maxTime", "MOVES": "maxMoves"}
_MUSIC_FIELDS = {"intro": "IntroAudio", "loop": "LoopAudio", "ambience": "EnvironmentAudio"}
_DRESSING_KEYS = ("theme", "music", "props", "landmarks", "doors", "objects", "secrets",
                  "overlays")


def bake(context):
    themes = {}
    conversations = read_conversations(context)

    def theme_named(name):
        if name.text() not in themes:
            themes[name.text()] = Theme(context, name)
        return themes[name.text()]

    for folder in sorted(path for path in context.assets.glob("levels/*") if path.is_dir()):
        code = folder.name
        tiled = Node.read(folder / "map.json")
        level = Node.read(folder / "level.json").only("theme", "music", "missions", "floors")
        yield Entry("other", f"{DYNAMIC_ROOT}maps/{code}.json", encode_json(tiled.value))
        if "missions" in level:
            yield template_entry(f"rooms/{code}/Missions", _missions(level["missions"]))
        elif tiled.get("properties", {}).object().get("shrine") == "true":
            # It has no goals, but a node without this template has no sidebar.
            yield template_entry(f"rooms/{code}/Missions",
                                 encode_json({"components": {"MissionsMenu": {}}}))
        if "theme" in level:
            yield from _bake_rooms(context, code, level, tiled, theme_named, conversations)


def _bake_rooms(context, code, level, tiled, theme_named, conversations):
    level_rooms = read_rooms(tiled)
    dressings = {name: Node.read(path).only(*_DRESSING_KEYS)
                 for name, path in context.sources(f"levels/{code}/rooms", ".json").items()}
    music, secrets, overlays = [], {}, {}
    for room in level_rooms:
        name = f"{code}{room.number:02}"
        dressing = dressings.pop(f"{room.number:02}", Node({}, level.file))
        check_dialogs(dressing.get("objects", []), code, room.number, conversations)
        theme = theme_named(dressing["theme"] if "theme" in dressing else level["theme"])
        data = context.cached([_room_code(), name, room, vars(theme), dressing.value],
                              lambda: encode_json(room_template(name, room, theme, dressing)))
        yield template_entry(f"rooms/{code}/{name}/Level", data)
        music.append({"Name": name} | _music(level) | _music(dressing))
        secrets[room.number] = [cell for node in dressing.get("secrets", []).items()
                                for cell in cells_between(node)]
        overlays[room.number] = [third.text() for third in dressing.get("overlays", []).items()]
    for dressing in dressings.values():
        dressing.fail("the map has no room of this number (two digits, from 01)")
    sound_map = {"components": {"SoundMapManager": {"audioRooms": music}}}
    yield template_entry(f"rooms/{code}/SoundMap", encode_json(sound_map))
    rooms_across = tiled["layers"].items()[0]["width"].integer() // COLUMNS
    minimap = minimap_template(level, level_rooms, rooms_across, secrets, overlays)
    yield template_entry(f"other/minimaps/{code}Minimap", encode_json(minimap))


@functools.cache
def _room_code():
    """A change to the code that builds rooms must build them anew."""
    return b"".join(path.read_bytes() for path in sorted(Path(rooms.__file__).parent.glob("*.py")))


def _music(owner):
    """Each entry is a clip's name, a clip with a volume of its own, or null for silence."""
    clips = owner.get("music", {}).only(*_MUSIC_FIELDS).object()
    return {_MUSIC_FIELDS[key]: clip for key, clip in clips.items()}


def _missions(node):
    node.only("goals", *_LIMIT_OF_GOAL.values())
    goals = [goal.text() for goal in node["goals"].items()]
    if len(goals) != 3 or len(set(goals) & set(_GOALS)) != 3:
        node["goals"].fail(f"expected three different goals out of: {', '.join(_GOALS)}")
    limits = {key: node[key].positive() for goal, key in _LIMIT_OF_GOAL.items() if goal in goals}
    return encode_json({"components": {"MissionsMenu": {"missionsMenu": goals} | limits}})
