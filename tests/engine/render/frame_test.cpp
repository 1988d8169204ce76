/*
 * Draws small scenes with a test atlas and compares single pixels of the captured picture with the
 * colors expected. Objects are spawned from JSON, Draw takes one step and captures the frame, and
 * At looks up the pixel under a point of the world. The camera sees 5 units up and down on a 320
 * by 200 screen, so a unit is 20 pixels and the view reaches 8 units to each side. The tests cover
 * sorting, blending, batching, several cameras, post-processing and the loading of atlas pages.
 */
#include "engine/render/frame.h"

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/sprite_highlight.h"
#include "support/engine_test.h"
#include "support/test_atlas.h"

namespace Engine {
namespace {

MATCHER_P(Shows, rgb, fmt::format("is about #{:06x}", rgb)) {
  *result_listener << fmt::format("#{:06x}", arg);
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    // Compares each channel on its own and leaves room for rounding in the blending.
    return std::abs((arg >> shift & 255) - (rgb >> shift & 255)) <= 3;
  });
}

class FrameTest : public Testing::EngineTest {
 protected:
  FrameTest() {
    Testing::UseTestAtlas();
    Screen::SetResolution(320, 200, false);
    camera =
        Spawn(R"({"components": {"Camera": {"size": 5, "clearColor": "#202020"}}})")->Get<Camera>();
  }
  // The painter is shared by the whole process and would otherwise be called in later tests.
  ~FrameTest() override { Frame::SetInterfacePainter(nullptr); }

  static Object* Place(float x, std::string_view fields, std::string_view type = "SpriteRenderer") {
    // Doubled braces come out of fmt::format as single ones; the plain {} are filled in.
    return Spawn(
        fmt::format(R"({{"position": [{}, 0], "components": {{"{}": {{{}}}}}}})", x, type, fields));
  }
  void Draw() {
    Step();
    picture = Frame::Capture();
  }
  int At(float x, float y = 0) const {
    const Vec2 point = camera->WorldToScreenPoint({x, y});
    // Screen points count from the bottom but rows of the picture from the top, so y is turned
    // over. Each pixel takes four bytes, of which the last is not compared.
    const std::size_t index =
        4 * ((picture.height - 1 - FloorToInt(point.y)) * picture.width + FloorToInt(point.x));
    return picture.pixels.at(index) << 16 | picture.pixels[index + 1] << 8 |
           picture.pixels[index + 2];
  }

  Camera* camera;
  Picture picture;
};

TEST_F(FrameTest, SortsByLayerThenOrderThenAge) {
  Place(-2, R"("sprite": "red", "sortingLayer": "Foreground", "sortingOrder": -120000)");
  Place(-2, R"("sprite": "white", "sortingOrder": 5)");
  // In 16 bits 70000 would wrap to 4464 and lose to 5000, so this also checks that large orders
  // survive.
  Place(0, R"("sprite": "white", "sortingOrder": 70000)");
  Place(0, R"("sprite": "red", "sortingOrder": 5000)");
  Object* older = Place(2, R"("sprite": "white")");
  Place(2, R"("sprite": "red")");
  older->SetActive(false);
  // Switching an object off and on must not make it the youngest, or white would cover red.
  older->SetActive(true);
  Draw();
  EXPECT_THAT(At(-2), Shows(0xff0000));
  EXPECT_THAT(At(0), Shows(0xffffff));
  EXPECT_THAT(At(2), Shows(0xff0000));
}

TEST_F(FrameTest, BlendsTintAlphaFlashAndLight) {
  // The background is 0x20. Red at half alpha gives (0xff + 0x20) / 2 = 0x90, while the additive
  // glass keeps the background whole and adds 0x80 of blue to reach 0xa0.
  const std::pair<std::string_view, int> cases[] = {
      {R"("sprite": "white", "color": "#4080c0")", 0x4080c0},
      {R"("sprite": "red", "alpha": 0.5)", 0x901010},
      {R"("sprite": "glass")", 0x101090},
      {R"("sprite": "red", "flash": 0.5)", 0xff8080},
      {R"("sprite": "glass", "flash": 1)", 0x909090},
      {R"("sprite": "glass", "additive": true)", 0x2020a0},
      {R"("sprite": "red", "enabled": false)", 0x202020}};
  for (int i = 0; i < std::ssize(cases); ++i) Place(2 * i - 6, cases[i].first);
  Draw();
  for (int i = 0; i < std::ssize(cases); ++i) {
    EXPECT_THAT(At(2 * i - 6), Shows(cases[i].second)) << cases[i].first;
  }
}

TEST_F(FrameTest, FlipsTilesAndOutlines) {
  Place(-5, R"("sprite": "pair", "flipX": true)");
  Place(0, R"("sprite": "pair", "drawMode": "Tiled", "size": [2.5, 1])");
  Object* lit = Spawn(R"({"position": [5, 0], "components": {"SpriteRenderer": {"sprite": "red"},
      "SpriteHighlight": {"color": "#00ffff", "width": 0.4, "shown": true}}})");
  Step(20);
  Draw();
  // "pair" is green on its left and red on its right, so flipping brings red to the left.
  EXPECT_THAT(At(-5.25f), Shows(0xff0000));
  EXPECT_THAT(At(0.5f), Shows(0xff0000));
  // The tiles start at the left edge, -1.25, so the third begins at 0.75 and is cut off after its
  // green half.
  EXPECT_THAT(At(1), Shows(0x00ff00));
  EXPECT_THAT(At(1.4f), Shows(0x202020));
  EXPECT_THAT(At(5), Shows(0xff0000));
  // The square ends at 5.5 and its outline reaches 0.4 further, to 5.9.
  EXPECT_THAT(At(5.65f), Shows(0x00ffff));

  lit->Get<SpriteHighlight>()->SetShown(false);
  Step(20);
  Draw();
  EXPECT_THAT(At(5.65f), Shows(0x202020));
}

TEST_F(FrameTest, ScrollsALineAndLeavesATrail) {
  auto* line = Place(0, R"("points": [[0, 3], [1.5, 3], [4, 3]],
      "materials": [{"sprite": "pair", "width": 0.5, "tileLength": 2}])",
                     "LineRenderer")
                   ->Get<LineRenderer>();
  Object* mover =
      Place(0, R"("widthOverLife": [1], "colorOverLife": ["#ffffff"])", "TrailRenderer");
  Step();
  mover->SetPosition({4, 0});
  Draw();
  EXPECT_THAT(At(2.5f, 3), Shows(0x00ff00));
  EXPECT_THAT(At(2), Shows(0xffffff));

  // The offset counts tiles: seven whole ones change nothing, and the remaining half swaps green
  // for red.
  line->Materials()[0].textureOffset = -7.5f;
  StepSeconds(0.25f);
  Draw();
  EXPECT_THAT(At(2.5f, 3), Shows(0xff0000));
  EXPECT_THAT(At(2), Shows(0x202020));
}

TEST_F(FrameTest, InterleavedPagesShareDrawCallsWithoutChangingThePicture) {
  for (int x = -6; x <= 6; x += 2) {
    Place(x, R"("sprite": "white")");
    Place(x + 0.5f, R"("sprite": "red")");
  }
  // It overlaps the red square at 0.5, so it may not join the earlier white ones.
  Place(0.75f, R"("sprite": "white", "color": "#0000ff")");
  Draw();
  // The whites do not overlap the reds that come before them, so they can share one call, the reds
  // a second, and the blue square needs a third. Drawn strictly in order, the 15 sprites would
  // switch pages each time.
  EXPECT_EQ(Frame::DrawCalls(), 3);
  EXPECT_THAT(At(6.25f), Shows(0xff0000));
  EXPECT_THAT(At(0.75f), Shows(0x0000ff));
}

TEST_F(FrameTest, SceneryFarAlongItsListIsDrawnWhereTheCameraIs) {
  std::string pieces = R"(["red", -1, 0])";
  for (int x = 0; x < 100; ++x)
    pieces += fmt::format(R"(, ["white", {}, 0, {{"color": "#{:06x}"}}])", x, 2 * x);
  Place(0, R"("pieces": [)" + pieces + "]", "SceneryRenderer");
  camera->Self()->SetPosition({80, 0});
  Draw();
  // The camera at 80 sees from 72 to 88, and each piece carries twice its x as its blue.
  EXPECT_THAT(At(73), Shows(146));
  EXPECT_THAT(At(87), Shows(174));
}

TEST_F(FrameTest, CamerasDrawTheirOwnLayersAndTheInterfaceComesUntreatedAfterThem) {
  Spawn(R"({"position": [3, 0], "components": {"Camera": {"depth": 1, "cullingMask": ["Glow"]}}})");
  Place(0, R"("sprite": "red")")->SetLayer("Glow");
  // This camera draws no objects itself; it treats what the cameras below it drew. The quality
  // level picks the profile by its index.
  Spawn(R"({"components": {"Camera": {"depth": 2, "cullingMask": ["None"]}, "PostProcessing":
      {"profiles": [{}, {"tint": "#808080"}, {"bloom": 1, "bloomThreshold": 0.2}]}}})");
  Frame::SetInterfacePainter([](Graphics& graphics) {
    graphics.SetClip(Rect{{0, 150}, {160, 200}});
    graphics.Fill({{}, Screen::Size()}, {}, {});
  });

  Screen::SetQualityLevel(1);
  Draw();
  // The object at 0 is 3 units left of the second camera's center, so it shows at -3 here, its red
  // halved by the tint.
  EXPECT_THAT(At(-3), Shows(0x800000));
  EXPECT_THAT(At(0), Shows(0x101010));
  // The interface fills the clipped corner with pure white, which the tint would have halved.
  EXPECT_THAT(At(-1, 4), Shows(0xffffff));
  EXPECT_THAT(At(1, 4), Shows(0x101010));

  Screen::SetQualityLevel(2);
  Draw();
  // The square ends at -2.5, so this point is 0.2 outside it, where the plain background would be
  // 0x20.
  EXPECT_GT(At(-2.3f) >> 16, 0x30) << "the red square glows";
  EXPECT_THAT(At(6), Shows(0x202020));
}

TEST_F(FrameTest, BloomLightsUpAroundASmallLightAndNotAroundWhatIsBelowItsThreshold) {
  Spawn(R"({"scale": 0.5, "components": {"SpriteRenderer": {"sprite": "white"}}})");
  Spawn(R"({"position": [-6, 0], "scale": 0.5,
      "components": {"SpriteRenderer": {"sprite": "white", "color": "#b0b0b0"}}})");
  Spawn(R"({"components": {"Camera": {"depth": 2, "cullingMask": ["None"]}, "PostProcessing":
      {"profiles": [{}, {}, {"bloom": 0.6, "bloomThreshold": 0.8}]}}})");

  Screen::SetQualityLevel(2);
  Draw();
  EXPECT_GT(At(0.4f) & 255, 0x30) << fmt::format("#{:06x} beside the light", At(0.4f));
  // The grey is 0xb0 / 0xff = 0.69, below the threshold of 0.8.
  EXPECT_THAT(At(-5.4f), Shows(0x202020)) << "beside the grey square";
}

TEST_F(FrameTest, ASceneChangeLetsGoOfThePagesThatOnlyTheSceneDrew) {
  Place(0, R"("sprite": "red")");
  Frame::SetInterfacePainter([](Graphics& graphics) {
    graphics.DrawSprite(Sprite::Find("white"), {{0, 0}, {8, 8}}, {}, {});
  });
  Draw();
  const AtlasPage& scenePage = *Atlas::Find("red")->page;
  const AtlasPage& interfacePage = *Atlas::Find("white")->page;
  // Pages are loaded by drawing, so both must be present before the scene change can prove
  // anything.
  ASSERT_TRUE(scenePage.texture && interfacePage.texture);

  Atlas::NoteSceneChange();
  EXPECT_FALSE(scenePage.texture) << "gone before the next scene loads its own pages";
  EXPECT_TRUE(interfacePage.texture) << "the interface still shows it";
}

TEST_F(FrameTest, BadArtIsNamed) {
  EXPECT_THAT(ErrorOf([] { Place(0, R"("sprite": "nothing")"); }),
              testing::HasSubstr("unknown sprite \"nothing\""));
  Assets::Override("b.png", "no picture");
  Place(0, R"("sprite": "red")");
  // A wrong sprite name fails at once, but a damaged page is not noticed until something on it is
  // drawn.
  EXPECT_THAT(ErrorOf([this] { Draw(); }), testing::HasSubstr("b.png"));
}

}  // namespace
}  // namespace Engine
