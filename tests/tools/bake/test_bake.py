from fixture import BakeTest


def svg(attributes='width="8" height="4"', body=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


def hud(**changes):
    columns = {"code": "go", "english": "Go", "portuguese": "Já", "japanese": "行け",
               "chinesesimple": "出发", "chinesetraditional": "出發"}
    return {"hud": [columns | changes]}


class PipelineTest(BakeTest):
    def test_errors_name_the_file_and_the_place(self):
        for sources, expected in [
            ({"scenes/a.json": '{\n "a": 1,\n}'}, "a.json:3:1: error"),
            ({"templates/a.json": '{"x": {"a": "}"},\n "a": 1, "a": 2}'},
             'a.json:2:10: error: duplicate key "a"'),
            ({"art/ui/a.svg": svg(body="\n<g>")}, "a.svg:2:6: error: mismatched tag"),
            ({"art/ui/a.svg": svg('width="8"')}, "a.svg:height: error"),
            ({"art/ui/a.svg": svg('width="8" height="8" data-border="5 0 5 0"')}, ":data-border:"),
            ({"art/ui/a.svg": svg('width="8" height="8" data-pivto="1 1"')}, ":data-pivto:"),
            ({"texts/a.json": hud(japanese=" ")}, 'a.json:hud[0]: error: "japanese" is missing'),
            ({"texts/a.json": hud(), "texts/b.json": hud()}, 'b.json:hud[0]: error: duplicate code'),
            ({"texts/a.json": hud(english="Go 行")}, "a.json:hud[0].english: error: Dosis"),
            ({"texts/a.json": hud(japanese="\u0e01")}, "no glyph for '\u0e01' (U+0E01)"),
        ]:
            self.assert_refused(sources, expected)

    def test_only_changed_packs_are_written_and_stale_ones_go(self):
        sources = {"templates/blocks/A.json": {}, "templates/rooms/001/Missions.json": {}}
        self.assertCountEqual(self.bake(sources | {"templates/rooms/001/SoundMap.json": {}}),
                              ["base", "other", "blocks", "dialogs", "shrines", "001"])
        self.assertEqual(self.bake(sources), [])
        self.assertFalse((self.root / "packs/001").exists())
        self.assertEqual(self.bake(sources | {"templates/blocks/A.json": {"name": "A"}}), ["blocks"])
        self.assertEqual(self.baked("other", "assets/prefabs/dynamic/rooms/001/Missions.prefab"), {})

    def test_each_art_folder_has_its_own_page_and_variants_are_sprites(self):
        self.bake({
            "art/ui/a.svg": svg(body='<style data-variant="red">* { fill: red }</style>'),
            "art/hero/b.svg": svg('width="8" height="4" data-pivot="1 3" data-pixels-per-unit="64"'),
        })
        sprites = self.baked("base", "atlases/index.json")["sprites"]
        self.assertEqual(sprites["hero/b"], {"page": 0, "rect": [2, 2, 8, 4], "pivot": [1, 3],
                                             "border": [0, 0, 0, 0], "pixelsPerUnit": 64})
        self.assertEqual([sprites[name]["rect"][0] for name in ("ui/a", "ui/a_red")], [2, 14])
        self.assertEqual((sprites["ui/a"]["page"], sprites["ui/a"]["pivot"]), (1, [4, 2]))
