/*
 * Covers text from bytes to laid-out lines: breaking into lines, decoding UTF-8, fitting into a
 * box and choosing the font face for a script. Line breaking is tested with made-up widths and
 * needs no fonts, while the layout tests load real ones from the packs. The current script is
 * static state, so tests that change it set Latin again at the end.
 */
#include "engine/text/fonts.h"
#include "engine/text/line_breaking.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

TEST(LineBreaking, FollowsTheRulesOfEachScript) {
  // Every character is 1 wide, so the width counts characters. A word too long for a line is
  // split, and a line takes at least one character even if that is too wide. In the first Japanese
  // case five characters would fit, but the full stop would then begin the next line, so the break
  // comes one earlier.
  const struct {
    const char* text;
    float width;
    const char* lines;
    // With room for three lines the last text breaks after each full stop; with two it has to
    // split a phrase.
    size_t roomForLines = 0;
  } cases[] = {
      {"slide to the door", 8, "slide to|the door|"},
      {"one\n\ntwo  three", 5, "one||two|three|"},
      {"guarda-chuva", 8, "guarda-|chuva|"},
      {"unbreakable", 4, "unbr|eaka|ble|"},
      {"ab", 0.5f, "a|b|"},
      {"扉を開けた。鍵だ", 5, "扉を開け|た。鍵だ|"},
      {"それは「鍵」です", 4, "それは|「鍵」|です|"},
      {"このピムの番", 3, "この|ピム|の番|"},
      {"你走前面。", 4, "你走|前面。|"},
      {"あのショップ", 3, "あの|ショッ|プ|"},
      {"获得Zevezi了！", 7, "获得|Zevezi|了！|"},
      {"", 5, ""},
      // Lines as even as filling allows, with no word left alone at the end.
      {"Today's lesson: how to stop", 22, "Today's lesson:|how to stop|"},
      {"one two three four\nfive six seven eight", 14, "one two|three four|five six|seven eight|"},
      // Japanese and Chinese break after punctuation or at a space where one is near.
      {"本日の稽古：止まりかた", 9, "本日の稽古：|止まりかた|"},
      {"ちょうちん道場　床みがき毎日", 9, "ちょうちん道場|床みがき毎日|"},
      {"谷の明かりがどんどん消えてるよ", 12, "谷の明かりがどんどん|消えてるよ|"},
      {"今日功课：如何停下", 6, "今日功课：|如何停下|"},
      // Where the box has room, one line more keeps every word whole.
      {"雨だ。風だ。雪だ。", 5, "雨だ。風|だ。雪だ。|", 2},
      {"雨だ。風だ。雪だ。", 5, "雨だ。|風だ。|雪だ。|", 3},
  };
  for (const auto& test : cases) {
    const std::u32string text = DecodeUtf8(test.text);
    std::string lines;
    for (const TextLine& line :
         BreakLines(text, std::vector(text.size(), 1.0f), test.width, test.roomForLines)) {
      // The range of a line leaves out the spaces or newline it was broken at, and the bar after
      // each line makes empty ones visible.
      lines += EncodeUtf8(text.substr(line.begin, line.end - line.begin)) + "|";
    }
    EXPECT_EQ(lines, test.lines);
  }
}

TEST(Utf8, MalformedBytesAreReplacedAndTheRestIsKept) {
  // A stray continuation byte, a three-byte sequence cut after two, and an impossible byte become
  // one replacement each; the exclamation mark that interrupts the sequence is kept.
  EXPECT_EQ(DecodeUtf8("a\x80z\xE6\x97!\xFF"), U"a\uFFFDz\uFFFD!\uFFFD");
}

class TextLayoutTest : public Testing::EngineTest {
 protected:
  TextLayoutTest() : EngineTest({.packFolder = DROV_PACKS}) {}
};

TEST_F(TextLayoutTest, WrapsThenShrinksThenOverflows) {
  const char* text = "Slide until something stops you";
  // Without a box the text stays on one line, and this natural size is the measure for the boxes
  // below.
  const Vec2 line = TextLayout(text, {}, {}).Size();

  // There is height to spare, so the text wraps into two lines and keeps the full size of 32.
  const TextLayout wrapped(text, {}, Rect::Around({}, {line.x * 0.7f, 200}));
  EXPECT_EQ(wrapped.LineCount(), 2);
  EXPECT_EQ(wrapped.FontSize(), 32);

  // With height for just one line the text shrinks instead, to about 25, close to 0.8 of 32.
  const TextLayout shrunk(text, {}, Rect::Around({}, {line.x * 0.8f, line.y}));
  EXPECT_FALSE(shrunk.Overflows());
  EXPECT_NEAR(shrunk.FontSize(), 32 * 0.78f, 1);

  // At this width the text overflows rather than shrinking as far as it would take.
  EXPECT_TRUE(TextLayout(text, {}, Rect::Around({}, {line.x * 0.4f, line.y})).Overflows());
}

TEST_F(TextLayoutTest, IdeographsComeFromTheCurrentScriptsFace) {
  EXPECT_EQ(Fonts::Advance(U'語'), 1);
  const GlyphBitmap japanese = Fonts::Rasterize(U'語', 48, 0);
  const GlyphBitmap latin = Fonts::Rasterize(U'g', 48, 0);
  Fonts::SetScript(Script::TraditionalChinese);
  // The same ideograph is drawn differently for another script, while the Latin letter below keeps
  // its shape.
  EXPECT_NE(Fonts::Rasterize(U'語', 48, 0).coverage, japanese.coverage);
  EXPECT_EQ(Fonts::Rasterize(U'g', 48, 0).coverage, latin.coverage);
  Fonts::SetScript(Script::Latin);
}

TEST_F(TextLayoutTest, IdeographicTextTakesItsPunctuationFromItsOwnFace) {
  // The Latin face has an ellipsis too, but a narrow one sitting on the baseline.
  Fonts::SetScript(Script::Latin);
  const float latin = Fonts::Advance(U'…');
  const float letter = Fonts::Advance(U'A');
  const GlyphBitmap low = Fonts::Rasterize(U'…', 48, 0);
  Fonts::SetScript(Script::Japanese);
  EXPECT_EQ(Fonts::Advance(U'…'), 1);
  EXPECT_LT(latin, 1);
  // A greater top means the ellipsis sits higher, as it does in the ideographic face.
  EXPECT_GT(Fonts::Rasterize(U'…', 48, 0).top, low.top);
  EXPECT_EQ(Fonts::Advance(U'A'), letter);
  Fonts::SetScript(Script::Latin);
}

}  // namespace
}  // namespace Engine
