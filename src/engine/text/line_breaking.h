#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// The characters from `begin` up to `end`, without the spaces or the newline it was broken at.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
  bool splitsWord = false;  ///< It ends inside a word that is wider than the box.
};

/// Whether a line may end after `before` and the next one start with `after`.
bool CanBreakBetween(char32_t before, char32_t after);

/// Breaks `text` into lines of at most `maxWidth`; `advances` holds each character's width. Lines
/// break at newlines, after spaces and hyphens, and between ideographs, but never so that closing
/// punctuation starts a line or opening punctuation ends one. A paragraph takes as many lines as
/// filling them one by one would, but they are made as even as they can be, so that no word is
/// left alone at the end. In Japanese and Chinese a break goes after punctuation or at a space
/// where one is near, and inside a word only where nothing else fits, not even one more line, if
/// the box has room for `maxLines` lines.
std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const float> advances,
                                 float maxWidth, size_t maxLines = 0);

}  // namespace Engine
