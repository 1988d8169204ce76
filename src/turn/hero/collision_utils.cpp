#include "turn/hero/collision_utils.h"

#include "core/scenes/shortcuts.h"
#include "core/tiled/check_type.h"
#include "core/utils/utils_functions.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/roster/enemies_manager.h"
#include "enemies/sentry/sentry_bot_enemy_behaviour.h"
#include "map/camera/letterbox_manager.h"
#include "map/checkpoints/checkpoint_element.h"
#include "map/level/map_controller.h"
#include "map/missions/missions_manager.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/hud_tips.h"
#include "turn/grid/interactions_manager.h"
#include "turn/hazards/land_mine_behaviour.h"
#include "turn/hero/player_controller.h"

namespace Drov {
namespace {

int CellsBetween(GridPosition a, GridPosition b) {
  return Engine::RoundToInt(Distance(a.ToVector(), b.ToVector()));
}

/// Null for anything but an enemy that is in the way.
EnemyBehaviour* SolidEnemy(const ObjectProperties& record) {
  auto* enemy = CheckType::IsEnemyType(record.type) ? ComponentOf<EnemyBehaviour>(record) : nullptr;
  return enemy && enemy->IsActive() && enemy->IsColliding() ? enemy : nullptr;
}

EnemyBehaviour* FirstSolidEnemy(const RecordList& cell) {
  for (const ObjectRecord& record : cell) {
    if (EnemyBehaviour* enemy = SolidEnemy(*record)) return enemy;
  }
  return nullptr;
}

/// What moves counts as being where it is going.
bool IsBeside(const ObjectProperties& record, const EnemyBehaviour& enemy) {
  const auto* mover = ComponentOf<MovableEntity>(record);
  return UtilsFunctions::IsTileAdjacent(mover ? mover->NextPosition() : record.position,
                                        enemy.NextPosition());
}

/// Does nothing for other enemies.
void AlertSentryBot(const EnemyBehaviour* enemy) {
  const auto* bot = dynamic_cast<const SentryBotEnemyBehaviour*>(enemy);
  if (!bot) return;
  EnemiesManager::Instance()->CalcSentrybotsAwakeningWithId(bot->AwakeId(),
                                                            bot->CalcAwakeningTime(), false);
}

void OnCollectibleCollision(const ObjectProperties& collectible) {
  PlayerController& hero = *Hero();
  if (!hero.IsAlive()) return;
  const Engine::Vec2 drawnAt = hero.Self()->Position();
  const bool sliding = hero.IsMoving();
  if (sliding) hero.SetCurrentPosition(collectible.position);

  if (const auto* checkpoint = ComponentOf<CheckpointElement>(collectible)) {
    Level().SetLastCheckpoint(checkpoint->CurrentCheckpoint());
    Grid().InteractWithCheckpoint(collectible, Level().LastCheckpoint());
  } else {
    Grid().InteractWithCollectible(collectible);
  }
  // Unless the pick-up has stopped it, the slide goes on without a jolt.
  if (sliding && hero.IsMoving()) hero.Self()->SetPosition(drawnAt);
}

/// Mirrors the coming slide, and picks the thing up half a cell before the hero is on it.
Engine::Routine PickCollectible(ObjectRecord obj, GridPosition from, Engine::Ease ease) {
  co_await Engine::NextFrame();  // By then the slide's length is known.
  const PlayerController* hero = Hero();
  if (!hero) co_return;

  const float distanceToCollectible = static_cast<float>(CellsBetween(from, obj->position)) - 0.5f;
  const auto slideLength = static_cast<float>(CellsBetween(from, hero->NextPosition()));
  const auto watch = [=, collected = false](float progress) mutable {
    if (collected || progress * slideLength < distanceToCollectible || !Hero()) return;
    collected = true;
    OnCollectibleCollision(*obj);
  };
  Engine::Tween::Start(obj->instance.Get(), hero->MoveTime(), [watch] {
    return Engine::Tween::Apply(watch);
  }).SetEase(ease);
}

/// One slide, worked out cell by cell.
class Slide {
 public:
  explicit Slide(GridPosition direction)
      : hero_(*Hero()),
        from_(hero_.CurrentPosition()),
        direction_(direction),
        line_(Grid().GetObjectsToDirection(from_, direction)) {}

  int Resolve() {
    for (index_ = 0; index_ < line_.size(); ++index_) {
      for (const ObjectRecord& record : RecordList(*line_[index_])) {
        if (const std::optional<int> distance = Meet(record)) return *distance;
      }
    }
    return metEnemy_ ? CellsToEdge() : 0;
  }

 private:
  /// Enemies that stand shoulder to shoulder along the line.
  struct Chain {
    int length = 1;
    std::size_t lastIndex = 0;
    bool againstObstacle = false;
  };

  /// The slide's length, if it ends here.
  std::optional<int> Meet(const ObjectRecord& record) {
    if (CheckType::IsEnemyType(record->type)) {
      EnemyBehaviour* enemy = SolidEnemy(*record);
      if (enemy && !Grid().HasSword()) return BumpInto(*enemy);
      if (enemy) CheckEnemyCollision(*enemy);
    } else if (InteractionsManager::IsActiveObstacle(*record)) {
      return CheckObstacleCollision(*record);
    } else if (record->active && CheckType::IsAnyTypeOfCollectible(record->type)) {
      CheckCollectibleCollision(record);
    } else if (CheckType::IsLaserType(record->type)) {
      AlertSentryBot(record->instance->GetInParents<EnemyBehaviour>());
    }
    return std::nullopt;
  }

  int BumpInto(const EnemyBehaviour& enemy) {
    hero_.SetWillBumpOnEnemy(true);
    LetterboxManager::Instance()->ShowLetterbox();
    AlertSentryBot(&enemy);
    return CellsBetween(from_, enemy.NextPosition()) - 1;
  }

  /// The sword passes through an enemy, unless there is no room behind it.
  void CheckEnemyCollision(EnemyBehaviour& enemy) {
    metEnemy_ = true;
    if (index_ + 1 == line_.size()) return MeetLastInLine(enemy);

    const Chain chain = CountEnemiesBeforeObstacle();
    if (chain.againstObstacle && chain.length > 1) {
      index_ = chain.lastIndex;
      tilesBefore_ = chain.length + 1;
      return;
    }
    // Whatever lies under the obstacle, such as the wall that a door replaces, lets the blade in.
    for (const ObjectRecord& record : *line_[index_ + 1]) {
      if (InteractionsManager::IsActiveObstacle(*record) && IsBeside(*record, enemy)) {
        ++tilesBefore_;
        return;
      }
      Slash(enemy);
    }
  }

  /// With nothing behind the enemy, the room's edge serves as the wall.
  void MeetLastInLine(EnemyBehaviour& enemy) {
    if (MapController::IsInsideRoom(enemy.NextPosition() + direction_)) return Slash(enemy);
    ++tilesBefore_;
  }

  int CellsToEdge() const {
    int cells = 0;
    for (auto cell = from_; MapController::IsInsideRoom(cell); cell = cell + direction_) ++cells;
    return cells - tilesBefore_;
  }

  void Slash(EnemyBehaviour& enemy) const {
    if (enemy.WillTakeDamage() || enemy.IsInvulnerable()) return;
    enemy.ResolveDamageCalculation(AttackType::SLASH, hero_.SlashDamage(), false, true);
  }

  Chain CountEnemiesBeforeObstacle() const {
    Chain chain;
    for (std::size_t next = index_ + 1; next < line_.size() && !chain.againstObstacle; ++next) {
      const EnemyBehaviour* enemy = FirstSolidEnemy(*line_[next - 1]);
      if (!enemy) break;
      const auto link = std::ranges::find_if(*line_[next], [&](const ObjectRecord& record) {
        return IsBeside(*record, *enemy) && (CheckType::IsEnemyType(record->type) ||
                                             InteractionsManager::IsActiveObstacle(*record));
      });
      if (link == line_[next]->end()) break;
      if (CheckType::IsEnemyType((*link)->type)) {
        chain.lastIndex = next;
        ++chain.length;
      } else {
        chain.againstObstacle = true;
      }
    }
    return chain;
  }

  int CheckObstacleCollision(const ObjectProperties& obstacle) {
    if (CheckType::IsLandMineType(obstacle.type)) {
      ComponentOf<LandMineBehaviour>(obstacle)->PrepareActivation();
      hero_.SetWillLandOnMine(true);
      hero_.SetWillBumpOnEnemy(true);
    }
    if (CheckType::IsBlockType(obstacle.type)) Level().SortLevelLayer();

    const int distance = CellsBetween(from_, obstacle.position);
    if (distance != 1 || tilesBefore_ != 1) return distance - tilesBefore_;
    if (!obstacle.obj) return 0;
    if (CheckType::IsDoorType(obstacle.type)) return Grid().Interact(obstacle, from_);
    if (CheckType::IsBlockType(obstacle.type))
      return Grid().ResolveBlocksCalculation(obstacle, direction_);
    return CheckType::IsLevelBlockerType(obstacle.type) ? CollisionUtils::kRefused : 0;
  }

  void CheckCollectibleCollision(const ObjectRecord& obj) const {
    Engine::Scheduler::Run(obj->instance.Get(), PickCollectible(obj, from_, hero_.CurrentEase()));
    if (!ComponentOf<CheckpointElement>(*obj)) return;
    Hud().TipsController()->ShowCheckPointTip();
    MissionsManager::Instance().UpdateCheckpoint();
  }

  PlayerController& hero_;
  const GridPosition from_;
  const GridPosition direction_;
  const InteractionsManager::Line line_;
  std::size_t index_ = 0;
  /// How many cells short of the obstacle the hero stops: one, and one for each enemy it backs.
  int tilesBefore_ = 1;
  /// Then the slide takes place even if no obstacle ends it.
  bool metEnemy_ = false;
};

}  // namespace

int CollisionUtils::VerifyStraightCollision(GridPosition direction) {
  return Slide(direction).Resolve();
}

}  // namespace Drov
