/*
 * Moves its object towards the hero by a damped step in each late update, unless there is no hero,
 * he is close enough or the velocity is not positive.
 */
#include "map/camera/camera_player_follow.h"

#include "core/scenes/game_manager.h"
#include "turn/hero/player_controller.h"

namespace Drov {

void CameraPlayerFollow::Describe(Engine::Fields<CameraPlayerFollow>& fields) {
  fields.Add("velocity", &CameraPlayerFollow::velocity_)
      .Add("minDistanceCap", &CameraPlayerFollow::minDistanceCap_);
}

void CameraPlayerFollow::LateUpdate() {
  const GameManager* root = GameManager::Instance();
  const PlayerController* hero = root ? root->LevelManager()->Player.Get() : nullptr;
  if (!hero) return;

  const Engine::Vec2 target = hero->Self()->Position();
  const float distance = Distance(target, Self()->Position());
  if (distance <= minDistanceCap_ || velocity_ <= 0) return;
  // At velocity 1, a hero 4 units away gives a smoothing time of 0.25 seconds.
  Self()->SetPosition(SmoothDamp(Self()->Position(), target, vecZero_, 1 / (distance * velocity_),
                                 Engine::Time::Delta()));
}

}  // namespace Drov
