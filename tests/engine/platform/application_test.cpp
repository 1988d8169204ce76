/*
 * Checks how a system locale is turned into a language and which addresses may be handed to the
 * system to open.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include "support/logged_lines.h"

namespace Engine {
namespace {

TEST(Application, ReadsTheLanguageOfALocale) {
  using enum SystemLanguage;
  // The first entry of a list such as "ja:en" decides. The region matters for Chinese, and "jam"
  // must not pass for "ja" because of its first two letters.
  const std::pair<std::string_view, SystemLanguage> cases[] = {{"pt_BR.UTF-8", Portuguese},
                                                               {"ja:en", Japanese},
                                                               {"zh_TW.Big5", ChineseTraditional},
                                                               {"zh_CN", ChineseSimplified},
                                                               {"zh", Chinese},
                                                               {"jam_JM", Unknown},
                                                               {"C", Unknown}};
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
  }
}

TEST(Application, OpensOnlyWebAddresses) {
  const Testing::LoggedLines log;
  Application::OpenUrl("https://example.org/");
  EXPECT_TRUE(log.errors.empty());
  Application::OpenUrl("file:///etc/passwd");
  // The list was empty after the web address, so this one error belongs to the file address.
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace Engine
