#pragma once

#include "enemies/common/enemy_behaviour.h"

namespace Engine {
class LineRenderer;
}

namespace Drov::inline Enemy {

class BossMontgomeryBehaviour;

/// A crystal, which a beam may link to its master's wand.
class MontgomeryCrystalBehaviour : public EnemyBehaviour {
 public:
  static void Describe(Engine::Fields<MontgomeryCrystalBehaviour>& fields);

  void CheckData() override;
  void Setup(BossMontgomeryBehaviour* boss);
  void Kill() override;

 private:
  Engine::Routine ScrollLinkMaterial();

  /// Where the beam leaves it.
  Engine::Vec2 linkOffset_;
  int numVertex_ = 12;
  /// Repeats a second, for each material of the line.
  std::vector<float> materialsScrollSpeed_;

  Engine::Handle<BossMontgomeryBehaviour> boss_;
  Engine::Handle<Engine::LineRenderer> lineComponent_;
};

}  // namespace Drov::inline Enemy
