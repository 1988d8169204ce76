/*
 * Puts the state that scenes share back to its starting values, but leaves the sound, victory and
 * default health fields alone.
 */
#include "core/settings/game_global_variables.h"

namespace Drov {

void GameGlobalVariables::Reset() {
  lastRow = lastCol = 0;
  attackDelay = 0;
  maxHealth = 5;
  lastMap.reset();
  // Both offsets are 0 until the first Reset.
  yMap = 4;
  xMap = 7;
  layerRange = -1000;
  isPaused = returnToMap = restoreCheckpoint = mapCompleted = restarted = false;
  playingIntroAnim = playingShrineAnim = loading = false;
}

}  // namespace Drov
