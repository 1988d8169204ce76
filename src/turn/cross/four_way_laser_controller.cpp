/*
 * Computes where each of four beams ends and scales the beam objects to match. SetupLaser stores
 * the ends as vectors, CheckPlayerBound may pull one of them in to the hero, and DoLaserScale
 * turns them into lengths. The calls have to come in that order, because SetupLaser overwrites all
 * four ends. Visibility is separate: nothing here shows a beam again after Init.
 */
#include "turn/cross/four_way_laser_controller.h"

#include "core/scenes/shortcuts.h"
#include "turn/cross/four_way_attack_utils.h"
#include "turn/hero/player_controller.h"

namespace Drov {
namespace {

// The inverse of the beam's length at scale 1: 1 / 1.25 = 0.8.
constexpr float kScalePerCell = 0.8f;

}  // namespace

void LaserObjectStruct::Describe(Engine::Fields<LaserObjectStruct>& fields) {
  fields.Add("laserTransform", &LaserObjectStruct::laserTransform)
      .Add("offset", &LaserObjectStruct::offset);
}

void FourWayLaserController::Describe(Engine::Fields<FourWayLaserController>& fields) {
  fields.Add("topLaser", &FourWayLaserController::topLaser_)
      .Add("leftLaser", &FourWayLaserController::leftLaser_)
      .Add("rightLaser", &FourWayLaserController::rightLaser_)
      .Add("bottomLaser", &FourWayLaserController::bottomLaser_)
      .Add("stopsAtLowWalls", &FourWayLaserController::stopsAtLowWalls_);
}

void FourWayLaserController::Init() {
  for (const LaserObjectStruct* laser : {&topLaser_, &leftLaser_, &rightLaser_, &bottomLaser_}) {
    // All four beams must be assigned, here as well as in DoLaserScale.
    laser->laserTransform->SetActive(false);
  }
}

void FourWayLaserController::SetupLaser(GridPosition from, bool checkPlayerCollision) {
  const ObstacleBounds bounds = ObstacleBounds::Around(from, stopsAtLowWalls_);
  leftBound_ = bounds.Left.ToVector();
  rightBound_ = bounds.Right.ToVector();
  upperBound_ = bounds.Upper.ToVector();
  lowerBound_ = bounds.Lower.ToVector();
  if (checkPlayerCollision) CheckPlayerBound(from);
}

// Only the end on the hero's side can change, and only if the hero is nearer than what already
// stops the beam; a hero behind an obstacle changes nothing. The margins push the end slightly
// past the hero: to the right, a hero at x = 4 gives 4.1.
void FourWayLaserController::CheckPlayerBound(GridPosition from) {
  const GridPosition direction = GridPosition::GetDirection(from, Hero()->NextPosition());
  const Engine::Vec2 hero = Hero()->NextPosition().ToVector();
  if (direction == GridPosition::left && leftBound_.x < hero.x) {
    leftBound_ = {hero.x - 0.2f, hero.y};
  } else if (direction == GridPosition::right && rightBound_.x > hero.x) {
    rightBound_ = {hero.x + 0.1f, hero.y};
  } else if (direction == GridPosition::up && upperBound_.y > hero.y) {
    upperBound_ = {hero.x, hero.y + 0.6f};
  } else if (direction == GridPosition::down && lowerBound_.y < hero.y) {
    lowerBound_ = {hero.x, hero.y - 0.6f};
  }
}

void FourWayLaserController::DoLaserScale(GridPosition from) const {
  DoLaserScale(from, leftLaser_, leftBound_);
  DoLaserScale(from, rightLaser_, rightBound_);
  DoLaserScale(from, topLaser_, upperBound_);
  DoLaserScale(from, bottomLaser_, lowerBound_);
}

void FourWayLaserController::DoLaserScale(GridPosition from, const LaserObjectStruct& laser,
                                          Engine::Vec2 targetPosition) {
  // Takes off the half cell at each end, leaving the cells in between. From x = 3 to a bound at 7
  // that is 3 cells, and without an offset the scale becomes 0.8 * 3 = 2.4.
  float length = Engine::Distance(from.ToVector(), targetPosition) - 1;
  // With an obstacle in the very next cell the length is 0. The offset is then left out, or a stub
  // of beam would show.
  if (!Engine::Approximately(length, 0)) length += laser.offset;
  Engine::Object& beam = *laser.laserTransform;
  // Only the length changes; x keeps the beam's width.
  beam.SetLocalScale({beam.LocalScale().x, kScalePerCell * length});
}

}  // namespace Drov
