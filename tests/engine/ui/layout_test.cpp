/*
 * Builds small canvases from JSON, runs a frame and compares where their elements land on screen,
 * or what colour is drawn there. Show wraps the given children in a Canvas and keeps it for Edges
 * to search, so it has to come first. Resize steps a frame as well, so that the layout has caught
 * up before it is measured. The expected numbers start from a 1280 by 720 window with its origin
 * at the bottom left.
 */
#include "engine/platform/screen.h"
#include "engine/render/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "support/input_test.h"

namespace Engine {
namespace {

class LayoutTest : public Testing::InputTest {
 protected:
  void Show(const std::string& children) {
    canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [)" + children + "]}");
    Step();
  }
  /// Left, bottom, right and top in whole screen pixels.
  std::array<int, 4> Edges(std::string_view path) const {
    const Rect bounds = EventSystem::ScreenBounds(*canvas->Find(path));
    // Halves matter: the grid test has edges at 362.5 and 337.5 and expects 362 and 338, so a half
    // goes to the even neighbour.
    return {RoundToInt(bounds.min.x), RoundToInt(bounds.min.y), RoundToInt(bounds.max.x),
            RoundToInt(bounds.max.y)};
  }
  void Resize(int width, int height) {
    Screen::SetResolution(width, height, false);
    Step();
  }

  Object* canvas = nullptr;
};

TEST_F(LayoutTest, AnchorsFollowTheWindowsShapeAndItsSafeArea) {
  Show(R"({"name": "Safe", "components": {"RectTransform": {}, "SafeArea": {}}, "children": [
            {"name": "Corner", "position": [-20, -20],
             "components": {"RectTransform": {"anchor": "TopRight", "size": [100, 100]}}}]})");
  EXPECT_EQ(Edges("#Corner"), (std::array{1160, 600, 1260, 700}));
  Resize(640, 480);
  // The width is halved and the height falls to two thirds; the smaller ratio scales the layout.
  // The margin of 20 becomes 10 and the size of 100 becomes 50, which puts the right edge at 640 -
  // 10 = 630.
  EXPECT_EQ(Edges("#Corner"), (std::array{580, 420, 630, 470}));
  // Set before the resize, so that one step takes in both. The height is back at 720 and the scale
  // at 1, so the right edge is 1600 - 80 - 20 = 1500.
  Screen::SetSafeInsets({}, {80, 0});
  Resize(1600, 720);
  EXPECT_EQ(Edges("#Corner"), (std::array{1400, 600, 1500, 700}));
}

TEST_F(LayoutTest, SettingOneCornerKeepsTheOther) {
  Show(R"({"name": "Box", "components": {"RectTransform": {"pivot": [0.2, 1], "size": [9, 9]}}})");
  auto* rect = canvas->Find("Box")->Get<RectTransform>();
  rect->SetAnchorMin({0.25f, 0.1f});
  rect->SetAnchorMax({0.5f, 0.5f});
  // Offsets count from the anchors: right is 640 + 120 = 760 and top 360 + 10 = 370. Setting the
  // other corner next must not move these, even with a pivot off the centre.
  rect->SetOffsetMax({120, 10});
  rect->SetOffsetMin({-100, -12});
  EXPECT_EQ(Edges("Box"), (std::array{220, 60, 760, 370}));
}

TEST_F(LayoutTest, LinesFitTheirActiveChildren) {
  Show(R"({"name": "List", "components": {"RectTransform": {"anchor": "BottomLeft"},
            "Column": {"fit": true, "spacing": 10, "padding": 5, "alignment": "Right"}},
           "children": [
            {"name": "A", "components": {"RectTransform": {"size": [100, 20]}}},
            {"name": "Pair", "components": {"RectTransform": {}, "Row": {"fit": true, "spacing": 4}},
             "children": [{"name": "B", "components": {"RectTransform": {"size": [10, 30]}}},
                          {"name": "C", "components": {"RectTransform": {"size": [20, 10]}}}]}]})");
  // Width is 100 + 2 * 5 = 110. Height is 5 + 20 + 10 + 30 + 5 = 70, where 30 is the height of the
  // fitted Pair.
  EXPECT_EQ(Edges("#List"), (std::array{0, 0, 110, 70}));
  EXPECT_EQ(Edges("#A"), (std::array{5, 45, 105, 65}));
  EXPECT_EQ(Edges("#B"), (std::array{71, 5, 81, 35}));
  EXPECT_EQ(Edges("#C"), (std::array{85, 15, 105, 25}));

  canvas->Find("#A")->SetActive(false);
  Step();
  EXPECT_EQ(Edges("#List"), (std::array{0, 0, 44, 40}));
}

TEST_F(LayoutTest, AGridFillsItsRowsInOrderAndWidensItsFirstCellOverAHole) {
  Show(R"({"name": "Grid", "components": {"RectTransform": {"size": [210, 300]},
            "GridLayout": {"cell": [100, 20], "spacing": [10, 5], "widenFirst": true}},
           "children": [{"name": "A", "components": {"RectTransform": {}}},
                        {"name": "B", "components": {"RectTransform": {}}},
                        {"name": "C", "components": {"RectTransform": {}}}]})");
  // Three children in two columns leave a hole, so A takes the full 210. The two rows are 45 high
  // together and centred on 360.
  EXPECT_EQ(Edges("#A"), (std::array{535, 362, 745, 382}));
  EXPECT_EQ(Edges("#B"), (std::array{535, 338, 635, 358}));
  EXPECT_EQ(Edges("#C"), (std::array{645, 338, 745, 358}));

  canvas->Find("#B")->SetActive(false);
  Step();
  EXPECT_EQ(Edges("#A"), (std::array{535, 350, 635, 370}));
  EXPECT_EQ(Edges("#C"), (std::array{645, 350, 745, 370}));
}

TEST_F(LayoutTest, AFittedTextGrowsWithWhatItSays) {
  Show(R"({"name": "Tip", "components": {"RectTransform": {}, "Text": {"fit": "Size"}}})");
  auto* text = canvas->GetInChildren<Text>();
  text->SetText("日本語");
  Step();
  EXPECT_EQ(Edges("Tip")[2] - Edges("Tip")[0], 96);
  EXPECT_FALSE(text->Overflows());
}

TEST_F(LayoutTest, SpritesInACanvasKeepItsOrderMaskAndVisibility) {
  Spawn(R"({"components": {"Camera": {}}})");
  Show(R"({"name": "Back", "components": {"Image": {"color": "#ff0000"}}},
          {"name": "Window", "components": {"RectTransform": {"size": [200, 200]}, "RectMask": {}},
           "children": [{"name": "Sprite", "scale": 600, "components": {
             "SpriteRenderer": {"sprite": "ui/white", "color": "#00ff00"}}}]})");
  const auto redAndGreenAt = [](int x) {
    const Picture picture = Frame::Capture();
    const auto* pixel = &picture.pixels[4 * (360 * picture.width + x)];
    return std::pair<int, int>(pixel[0], pixel[1]);
  };
  // The mask spans 540 to 740, so 730 shows the sprite over the red and 750 shows the red alone,
  // although the sprite reaches further.
  EXPECT_EQ(redAndGreenAt(730), std::pair(0, 255));
  EXPECT_EQ(redAndGreenAt(750), std::pair(255, 0));

  canvas->Get<Canvas>()->SetEnabled(false);
  Step();
  EXPECT_EQ(redAndGreenAt(730), std::pair(0, 0));
}

}  // namespace
}  // namespace Engine
