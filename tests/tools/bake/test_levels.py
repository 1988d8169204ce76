from pathlib import Path

from fixture import BakeTest

from bake.steps import levels

ASSETS = Path(__file__).parents[3] / "assets"
GARDEN = {
    path.relative_to(ASSETS).as_posix(): path.read_text(encoding="utf-8")
    for pattern in ("themes/garden.json", "themes/common.json", "*/themes/garden/*", "art/themes/common/*")
    for path in ASSETS.glob(pattern)
}
HERO_START = {"gid": 3, "x": 32, "y": 64}


def level(objects=(HERO_START,), settings=None, **dressings):
    """Three rooms in a row, walled all round; the first is blank."""
    tiles = [0 if x < 15 else 10 if x % 15 in (0, 14) or y in (0, 8) else 1
             for y in range(9) for x in range(45)]
    layers = [{"width": 45, "height": 9, "data": tiles},
              {"objects": [item | {"x": item["x"] + 15 * 32} for item in objects]}]
    return GARDEN | {
        "levels/900/map.json": {"tileheight": 32, "layers": layers},
        "levels/900/level.json": {"theme": "garden", "music": {"loop": "a"}} | (settings or {}),
        **{f"levels/900/rooms/{name[4:]}.json": value for name, value in dressings.items()},
    }


class LevelTest(BakeTest):
    steps = (levels,)

    def template(self, name):
        return self.baked("900", f"assets/prefabs/dynamic/rooms/900/{name}.prefab")

    def test_a_door_opens_the_wall_and_has_its_icon_one_cell_inside(self):
        door = {"gid": 6, "x": 14 * 32, "y": 4 * 32, "properties": {"final": "true"}}
        self.bake(level([HERO_START, door]))
        contents, backdrop, _ = self.template("90002/Level")["children"]
        doors = {child["extends"]: child["position"] for child in contents["children"]
                 if child["extends"].startswith("doors/")}
        self.assertEqual(doors, {"doors/parts/wooden/key_gate_side": [14, 5],
                                 "doors/parts/wooden/final_side": [14, 5],
                                 "doors/parts/wooden/icon": [13, 5]})

        pieces = backdrop["components"]["SceneryRenderer"]["pieces"]

        def cells(kind):
            return {(x, y) for sprite, x, y, *_ in pieces if kind in sprite}

        border = {(x, y) for x in range(15) for y in range(9) if x in (0, 14) or y in (0, 8)}
        self.assertEqual(cells("wall_top"), border - {(14, 5)})
        self.assertEqual(len(cells("wall_top") ^ cells("floor")), 15 * 9)

    def test_switches_keep_their_wall_and_have_icons_that_show_their_order(self):
        lever = {"gid": 11, "x": 2 * 32, "y": 32, "properties": {"group": "g"}}
        stone = {"gid": 12, "x": 5 * 32, "y": 32, "properties": {"order": "2"}}
        self.bake(level([HERO_START, lever, stone]))
        contents, backdrop, _ = self.template("90002/Level")["children"]
        (first,), (second,) = (child["children"] for child in contents["children"]
                               if child["extends"] == "switches/group")
        self.assertEqual((first["extends"], first["position"]), ("switches/lever", [2, 8]))
        self.assertIn("elements/digit_3", str(second))
        self.assertTrue(any("wall_top" in sprite and (x, y) == (2, 8) for sprite, x, y, *_
                            in backdrop["components"]["SceneryRenderer"]["pieces"]))

    def test_a_room_may_have_music_of_its_own(self):
        self.bake(level(room03={"music": {"loop": "b"}}))
        table = self.template("SoundMap")["components"]["SoundMapManager"]["audioRooms"]
        self.assertEqual({room["Name"]: room["LoopAudio"] for room in table},
                         {"90002": "a", "90003": "b"})

    def test_a_secret_is_covered_by_wall_that_joins_the_true_ones(self):
        gem = {"gid": 8, "x": 12 * 32, "y": 64}
        self.bake(level([HERO_START, gem], room02={"secrets": [{"from": [13, 7], "to": [12, 7]}]}))
        secret = self.template("90002/Level")["children"][0]["children"][-1]
        self.assertEqual(secret["position"], [12.5, 7])
        _, seams, row = secret["children"][0]["children"]

        def cells(layer, kind):
            pieces = layer["components"]["SceneryRenderer"]["pieces"]
            return {(x, y) for sprite, x, y in pieces if kind in sprite}

        self.assertEqual(cells(row, "wall_top"), {(12, 7)})
        self.assertEqual(cells(row, "wall_west"), {(12, 7)})
        self.assertLess({(13, 7), (14, 7)}, cells(seams, "wall_top") - cells(seams, "wall_west"))

    def test_an_editor_list_generates_the_trigger_and_its_actions(self):
        sequencer = {"trigger": "EnterPosition", "editor": ["Camera", "InputLocker", "Camera"]}
        written = {"InteractionTriggerManager": sequencer, "PopupTriggerAction": {}}
        self.bake(level(room02={"objects": [{"components": written}]}))
        event = self.template("90002/Level")["children"][0]["children"][-1]
        self.assertEqual(list(event["components"]), [
            "InteractionTriggerManager", "EnterPositionTrigger", "CameraMoveTriggerAction",
            "InputLockerTriggerAction", "CameraMoveTriggerAction#3"])

    def test_errors_name_the_file_and_the_place(self):
        goals = ["MOVES", "KILL_ALL", "DONT_DIE"]
        for sources, expected in [
            (level([]), "map.json:layers[1]: error: the map has no hero start"),
            (level([HERO_START | {"x": 40}]), "objects[0]: error: the object at (520, 64) is off"),
            (level([HERO_START | {"x": -32}]), "lies in no room"),
            (level([HERO_START | {"gid": 4}]), "(1, 7) of room 2 is not on the room's border"),
            (level([HERO_START | {"gid": 12}]), 'needs an "order" from 0 to 8'),
            (level(settings={"theme": "moon"}), 'level.json:theme: error: there is no theme "moon"'),
            (level(settings={"missions": {"goals": goals}}), 'missions: error: "maxMoves" is missing'),
            (level(room01={}), "01.json: error: the map has no room"),
            (level(room02={"props": [{"prop": "sofa", "at": [0, 0]}]}), "02.json:props[0].prop: "),
            (level(room02={"doors": [{"at": [0, 4], "style": "x"}]}), "no door at (0, 4)"),
            (level(room02={"secrets": [{"from": [0, 0], "to": [3, 0]}]}), "no floor in it"),
            (level(room02={"objects": [{"components": {"DialogTriggerAction": {"id": "x"}}}]}),
             'no line with the level "900", the room "2"'),
        ]:
            self.assert_refused(sources, expected)
