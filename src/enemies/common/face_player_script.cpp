/*
 * Each frame an object's horizontal scale is set to 1 or -1 by comparing its x with the column of
 * the hero's next cell. An enemy's health row is flipped along with it.
 */
#include "enemies/common/face_player_script.h"

#include "core/scenes/shortcuts.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/common/enemy_health_counter.h"
#include "turn/hero/player_controller.h"

namespace Drov::inline Enemy {

void FacePlayerScript::Describe(Engine::Fields<FacePlayerScript>& fields) {
  fields.Add("faceRight", &FacePlayerScript::faceRight_);
}

void FacePlayerScript::Start() {
  iEnemy_ = Self()->Get<EnemyBehaviour>();
  if (iEnemy_ && iEnemy_->HealthCounter()) enemyCounter_ = iEnemy_->HealthCounter()->Self();
}

void FacePlayerScript::Update() {
  if (iEnemy_ && (iEnemy_->WillDie() || !iEnemy_->IsActive())) return;
  const PlayerController* hero = Hero();
  const float column = hero ? hero->NextPosition().ToVector().x : 0;
  const float x = Self()->Position().x;
  // Straight above or below the hero, the last facing stays.
  if (x == column) return;

  // Art that looks right, at x 5 with the hero's column at 3, gives false == true, so -1.
  const float sign = (x < column) == faceRight_ ? 1 : -1;
  Self()->SetLocalScale({sign, Self()->LocalScale().y});
  if (enemyCounter_) {  // Mirrored back, so that it still reads from the left.
    const Engine::Vec2 scale = enemyCounter_->LocalScale();
    enemyCounter_->SetLocalScale({sign * std::abs(scale.x), scale.y});
  }
}

}  // namespace Drov::inline Enemy
