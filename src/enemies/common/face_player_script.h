#pragma once

#include "core/framework/base_component.h"

namespace Drov::inline Enemy {

class EnemyBehaviour;

/// Mirrors its object to look towards the column where the hero stops.
class FacePlayerScript : public BaseComponent {
 public:
  static void Describe(Engine::Fields<FacePlayerScript>& fields);

  void Start() override;
  void Update() override;

 private:
  /// Which way the art looks.
  bool faceRight_ = true;
  Engine::Handle<EnemyBehaviour> iEnemy_;
  Engine::Handle<Engine::Object> enemyCounter_;
};

}  // namespace Drov::inline Enemy
