#pragma once

#include "engine/scene/component.h"

namespace Drov {

/// How much of the game the player has done.
class GameCompletion : public Engine::Component {
 public:
  static void Describe(Engine::Fields<GameCompletion>& fields);

  /// From 0 to 1.
  float Progress() const;

 private:
  /// What each level, each skill, each Zevezi and the ending are worth.
  float levelCompletionWeight_ = 0;
  float shrineCompletionWeight_ = 0;
  float zeveziCountWeight_ = 0;
  float bonusCompletionWeight_ = 0;
};

}  // namespace Drov
