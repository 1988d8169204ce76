/*
 * Adds up the player's progress as a weighted sum of the current save's finished levels and
 * skills, the grid's item count and a flat bonus for a completed game. The weights come from scene
 * data through Describe. The sum is not clamped, so those weights must be chosen to keep it within
 * 1.
 */
#include "core/scenes/game_completion.h"

#include "core/save/game_save.h"
#include "core/utils/utils_functions.h"
#include "turn/grid/interactions_manager.h"

namespace Drov {

void GameCompletion::Describe(Engine::Fields<GameCompletion>& fields) {
  fields.Add("levelCompletionWeight", &GameCompletion::levelCompletionWeight_)
      .Add("shrineCompletionWeight", &GameCompletion::shrineCompletionWeight_)
      .Add("zeveziCountWeight", &GameCompletion::zeveziCountWeight_)
      .Add("bonusCompletionWeight", &GameCompletion::bonusCompletionWeight_);
}

float GameCompletion::Progress() const {
  const GameSave& save = GameSave::CurrentGame();
  // A completed mission whose map code begins with "1" is left out: "004" counts, "104" does not.
  const auto levels = std::ranges::count_if(save.MissionStats, [](const MissionStats& stats) {
    return stats.completed && !UtilsFunctions::StringStartsWith(stats.missionMap, "1");
  });
  InteractionsManager* grid = InteractionsManager::Instance();
  // A scene without a grid adds nothing for this share.
  const int zevezis = grid ? grid->ItemManager().ElementCount() : 0;
  return levelCompletionWeight_ * static_cast<float>(levels) +
         shrineCompletionWeight_ * static_cast<float>(save.Skills.size()) +
         zeveziCountWeight_ * static_cast<float>(zevezis) +
         (save.GameComplete ? bonusCompletionWeight_ : 0);
}

}  // namespace Drov
