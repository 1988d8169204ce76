// Sentry bots that share an id wake together, and hold their doors until the last one dies.

#include <algorithm>

#include "enemies/roster/enemies_manager.h"
#include "enemies/sentry/sentry_bot_enemy_behaviour.h"

namespace Drov::inline Enemy {

std::vector<SentryBotEnemyBehaviour*> EnemiesManager::SentryBots() const {
  std::vector<SentryBotEnemyBehaviour*> bots;
  for (EnemyBehaviour* enemy : enemies_) {
    // The cast gives null for other kinds of enemy and for a null pointer, so both are passed
    // over.
    if (auto* bot = dynamic_cast<SentryBotEnemyBehaviour*>(enemy)) bots.push_back(bot);
  }
  return bots;
}

void EnemiesManager::CalcSentrybotsAwakeningWithId(const GroupId& id, float awakeningTime,
                                                   bool awakeOnDamage) {
  // There is one delay for all groups: the latest call sets it, even if no bot matches.
  sentryAwakeningTime_ = awakeningTime;
  for (SentryBotEnemyBehaviour* bot : SentryBots()) {
    // Two missing ids compare equal, so bots without an id are marked as one group.
    if (bot->IsDormant() && bot->AwakeId() == id) bot->SetAwake(awakeOnDamage);
  }
}

void EnemiesManager::ResolveSentrybotsAwakening(bool awakeOnDamage) {
  Engine::Scheduler::Run(this, WakeSentrybots(awakeOnDamage));
}

Engine::Routine EnemiesManager::WakeSentrybots(bool awakeOnDamage) {
  // A delay of zero or less means no wait.
  if (!awakeOnDamage && sentryAwakeningTime_ > 0) co_await Engine::Seconds(sentryAwakeningTime_);
  // The bots are gathered after the wait, so one that was destroyed meanwhile is not touched.
  for (SentryBotEnemyBehaviour* bot : SentryBots()) {
    // Without damage, bots marked to wake on damage are left for the blow itself.
    if (bot->WillAwake() && (awakeOnDamage || !bot->AwakeOnDamage())) bot->Awaken();
  }
}

bool EnemiesManager::HasStandbotAliveWithId(const GroupId& id) const {
  return std::ranges::any_of(SentryBots(), [&id](const SentryBotEnemyBehaviour* bot) {
    return bot->IsActive() && bot->AwakeId() == id;
  });
}

}  // namespace Drov::inline Enemy
