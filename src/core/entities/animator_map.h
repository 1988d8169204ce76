#pragma once

#include "engine/base/named_enum.h"

namespace Drov {

/// The animators' vocabulary. A parameter or a state is named by its enumerator in lower case.
struct AnimatorMap {
  // clang-format off
  ENGINE_MEMBER_ENUM(Bool,
      ACTIVE = 10, ATTACK = 20, AWAKE = 30, CHARGE = 40, CHECKPOINT_SAVED = 50, DEATH = 60,
      DODGE = 70, HAVE_SWORD = 80, HIT = 90, HIT_SLASH = 100, LAUGHTER = 110, MOVE = 120,
      PUNCH = 130, RESSURECT = 140, SCARED = 150, SHIELD = 160, SKILL_HEALING = 163,
      SKILL_SHURIKEN = 165, SKILL_GLOBALSTUN = 167, STUN = 170, SUMMON = 180, SWORD_PICKUP = 190,
      VICTORY = 195, VICTORY_SHRINE = 196, ARREST = 197, TELEPORT = 198, GAS = 199, WALK = 200);
  // clang-format on
  ENGINE_MEMBER_ENUM(State, IDLE = 100);
  ENGINE_MEMBER_ENUM(Trigger, BREAK = 20, COLLECTED = 40, FINISH = 60, PUSH = 80);
};

}  // namespace Drov
