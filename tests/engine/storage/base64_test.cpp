/*
 * Checks Base64 in both directions against known pairs, and that malformed text throws.
 */
#include "engine/storage/base64.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Zero to four bytes cover no padding, one sign and two; the high bytes bring in + and /.
TEST(Base64, PadsEveryLength) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\xFE!", "+//+IQ=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    // A line end after the text is ignored.
    EXPECT_EQ(Base64::Decode(text + "\r\n"), bytes);
  }
}

TEST(Base64, RefusesOtherTexts) {
  // Padding that is missing, excessive or followed by more text is refused, as are foreign
  // characters.
  for (const char* text : {"Z", "Zg", "Zg=", "Z===", "Zm9v====", "Zg==Zg==", "Zm9*", "Zm9\xFF"}) {
    EXPECT_THROW(Base64::Decode(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace Engine
