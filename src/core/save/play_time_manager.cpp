/*
 * Carries on from the current save's play time and adds the real-clock length of the frames not
 * spent loading.
 */
#include "core/save/play_time_manager.h"

#include "core/save/game_save.h"
#include "core/settings/game_global_variables.h"

namespace Drov::inline SaveLoad {

void PlayTimeManager::SingletonAwake() {
  Self()->SurviveSceneLoads();
  SetPlayTime(GameSave::CurrentGame().PlayTime);
}

void PlayTimeManager::Update() {
  if (!GameGlobalVariables::loading) playTime_ += Engine::Time::Delta(Engine::Clock::Real);
}

}  // namespace Drov::inline SaveLoad
