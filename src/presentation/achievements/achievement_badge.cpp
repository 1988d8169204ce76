/*
 * Shows achievements as the game service reports them: a badge switches between its earned and
 * locked pictures, and a counter writes the total. Both read the state only when they are enabled,
 * so an unlock that arrives while they are visible appears after the next enabling.
 */
#include "presentation/achievements/achievement_badge.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/graphics/text.h"
#include "presentation/achievements/mobile_service_achievement.h"
#include "presentation/text/localization_json_parser.h"

namespace Drov {

void AchievementBadge::Describe(Engine::Fields<AchievementBadge>& fields) {
  fields.Add("achievement", &AchievementBadge::achievement_)
      .Add("earned", &AchievementBadge::earned_)
      .Add("locked", &AchievementBadge::locked_)
      .Add("title", &AchievementBadge::title_)
      .Add("description", &AchievementBadge::description_);
}

void AchievementBadge::OnEnable() {
  const bool unlocked = MobileServiceAchievement::IsUnlocked(achievement_);
  earned_->SetActive(unlocked);
  locked_->SetActive(!unlocked);
}

void AchievementBadge::OnSelect() {
  // Both text keys are built from the enumerator's name, so renaming an achievement also calls for
  // new keys in the texts.
  const std::string code = "achievement_" + Engine::LowerCaseName(achievement_);
  title_->SetText(LocalizationJsonParser::RetrieveLocalizedHUDText(code));
  description_->SetText(LocalizationJsonParser::RetrieveLocalizedHUDText(code + "_desc"));
}

void AchievementCounter::OnEnable() {
  // The total comes from the enumeration itself, so a new achievement is counted without a change
  // here. With 3 of the 22 unlocked the text reads "3 / 22".
  const auto& all = Engine::Enumerators<DrovAchievement>();
  const auto unlocked = std::ranges::count_if(all, [](const Engine::Enumerator& each) {
    return MobileServiceAchievement::IsUnlocked(DrovAchievement{each.value});
  });
  Self()->Get<Engine::Text>()->SetText(fmt::format("{} / {}", unlocked, all.size()));
}

}  // namespace Drov
