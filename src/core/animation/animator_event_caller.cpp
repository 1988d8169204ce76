/*
 * Turns the named events in animation clips into calls on the game. Describe offers every event to
 * the engine through one Fields object, filled from the tables and from single entries below.
 * Events that change play first ask PlayingMovelist and are dropped if it says yes; HUD, theme,
 * input, scene and sound events go through regardless. Start looks up the enemy above this object
 * once, and the handlers use that result to tell an enemy's clip from the hero's or anything
 * else's.
 */
#include "core/animation/animator_event_caller.h"

#include "core/scenes/game_manager.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "enemies/bosses/frame/boss_behaviour.h"
#include "enemies/common/enemy_behaviour.h"
#include "enemies/common/enemy_health_counter.h"
#include "enemies/sentry/sentry_bot_enemy_behaviour.h"
#include "engine/scene/scenes.h"
#include "map/camera/letterbox_manager.h"
#include "map/world/shrine_animation.h"
#include "map/world/world_map_properties.h"
#include "presentation/hud/hud_controller.h"
#include "presentation/hud/hud_zevezi_counter.h"
#include "presentation/hud/panels/hud_worldmap.h"
#include "presentation/input/input_locker.h"
#include "presentation/sound/sound_manager.h"
#include "turn/hazards/turret_behaviour.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skills_manager.h"

namespace Drov {
namespace {

using Caller = AnimatorEventCaller;
using Events = Engine::Fields<Caller>;

// One row of an event table: the name a clip carries and what to call for it. Call is a member
// function pointer in the enemy and hero tables, and a plain function pointer in the others, where
// lambdas without captures convert to it.
template <class Call>
struct NamedEvent {
  std::string_view name;
  Call call;
};

// The events of these tables change the game, and are dropped while clips are only being shown.

constexpr NamedEvent<void (EnemyBehaviour::*)()> kEnemyEvents[] = {
    {"FinishEnemyHit", &EnemyBehaviour::FinishEnemyHit},
    {"FinishEnemyHitSlash", &EnemyBehaviour::FinishEnemyHitSlash},
    {"FinishEnemyShield", &EnemyBehaviour::FinishEnemyShield},
    {"FinishEnemyAttack", &EnemyBehaviour::FinishEnemyAttack},
    {"FinishDeath", &EnemyBehaviour::FinishDeath},
    {"PlayerTakeDamage", &EnemyBehaviour::VisualHitPlayer},
    {"Event1", &EnemyBehaviour::Event1},
    {"Event2", &EnemyBehaviour::Event2},
    {"Event3", &EnemyBehaviour::Event3},
    {"Event4", &EnemyBehaviour::Event4},
};

// The string is what clips refer to, and it need not match the method: FinishPlayerSwordPickup
// runs FinishSwordPickup. Rename the method freely, but not the string.
constexpr NamedEvent<void (PlayerController::*)()> kHeroEvents[] = {
    {"PushBlock", &PlayerController::PushBlock},
    {"FinishPlayerHit", &PlayerController::FinishPlayerHit},
    {"PlayerStartOmni", &PlayerController::PlayerStartOmni},
    {"FinishPlayerOmni", &PlayerController::FinishPlayerOmni},
    {"FinishPlayerSwordPickup", &PlayerController::FinishSwordPickup},
};

// One skill with its two clip events, the moment the effect lands and the end of the clip.
struct SkillClip {
  std::string_view effectEvent;
  std::string_view finishEvent;
  SkillMap skill;
};

// For example, SkillHealingEffect leads to DoSkillEffect(HEALING) and FinishPlayerHealing to
// FinishSkillEffect(HEALING). A new skill clip needs only a row here.
constexpr SkillClip kSkillClips[] = {
    {"SkillShurikenDamage", "FinishPlayerShuriken", SkillMap::SHURIKEN},
    {"SkillHealingEffect", "FinishPlayerHealing", SkillMap::HEALING},
    {"SkillGlobalStunEffect", "FinishPlayerGlobalStun", SkillMap::GLOBAL_STUN},
};

/// The enemy is null on anything else's clip.
constexpr NamedEvent<void (*)(EnemyBehaviour*)> kOtherGameEvents[] = {
    {"ShowEnemyHealthCounter",
     [](EnemyBehaviour* enemy) {
       // The counter appears only on a hurt enemy: 3 of 5 health shows it, 5 of 5 does not.
       if (enemy && enemy->HealthCounter() && enemy->HealthPoints() < enemy->MaxHealth()) {
         enemy->HealthCounter()->Show();
       }
     }},
    {"HideEnemyHealthCounter",
     [](EnemyBehaviour* enemy) {
       // Health is not checked here, so a counter that is already up is hidden even if the enemy
       // has healed to full since.
       if (enemy && enemy->HealthCounter()) enemy->HealthCounter()->Hide(true);
     }},
    {"BreakBlock",
     [](EnemyBehaviour* enemy) {
       // A dynamic_cast of null gives null, so the hero's clip skips this line and takes the next.
       // An enemy that is no sentry bot matches neither line, and nothing happens.
       if (auto* bot = dynamic_cast<SentryBotEnemyBehaviour*>(enemy)) bot->VisualHitBlock();
       if (!enemy && Hero()) Hero()->BreakBlock();
     }},
    {"EnemyWokeUp",
     [](EnemyBehaviour* enemy) {
       if (auto* bot = dynamic_cast<SentryBotEnemyBehaviour*>(enemy)) bot->EnemyWokeUp();
     }},
    {"StartBossVunerable",
     [](EnemyBehaviour* enemy) {
       // An ordinary enemy fails the cast, and the event passes without effect.
       if (auto* boss = dynamic_cast<BossBehaviour*>(enemy)) boss->OnVulnerableReady();
     }},
    {"GainShield",
     [](EnemyBehaviour* enemy) {
       // An enemy takes the shield and ends the handler here. The hero is tried only when the clip
       // belongs to no enemy.
       if (enemy) return enemy->GainShield();
       if (Hero()) Hero()->GainShield();
     }},
    {"LoseShield",
     [](EnemyBehaviour* enemy) {
       if (enemy) return enemy->LoseShield();
       if (Hero()) Hero()->LoseShield();
     }},
};

// These always go through.

constexpr NamedEvent<void (*)(const Engine::Tracked*)> kServiceEvents[] = {
    {"ShowKeyHUD", [](auto*) { Hud().AddKey(); }},
    {"ShowZeveziCounter", [](auto*) { Hud().ZeveziCounter()->Show(true); }},
    {"HideZeveziCounter", [](auto*) { Hud().ZeveziCounter()->Hide(); }},
    {"UpdateZeveziCounter", [](auto*) { Hud().ZeveziCounter()->UpdateCount(); }},
    {"PlayMainMenuTheme", [](auto*) { SoundManager::Instance()->PlayMainMenuTheme(); }},
    {"PlayCurrentTheme", [](auto*) { SoundManager::Instance()->PlayCurrentTheme(); }},
    {"PlayWorldmapTheme",
     [](auto*) { GameManager::Instance()->WorldMap()->PlayWorldMapTheme(true); }},
    {"ShowHUD", [](auto* owner) { Hud().ShowHUD(owner); }},
    {"HideHUD", [](auto*) { Hud().HideHUD(); }},
    {"LockInput", [](auto* owner) { InputLocker::LockInputWithPriority(owner, true); }},
    {"UnlockInput", [](auto* owner) { InputLocker::UnlockInput(owner); }},
    {"ShowLetterbox",
     [](auto* owner) { LetterboxManager::Instance()->ShowLetterboxWithPriority(owner); }},
    {"HideLetterbox", [](auto* owner) { LetterboxManager::Instance()->HideLetterbox(owner); }},
};

/// The argument of the two volume events.
struct VolumeChange {
  // The names under which data supplies the two values.
  static void Describe(Engine::Fields<VolumeChange>& fields) {
    fields.Add("percent", &VolumeChange::percent).Add("seconds", &VolumeChange::seconds);
  }
  // The cast comes before the division; in whole numbers 50 / 100 would be 0 instead of 0.5.
  // Nothing is clamped, so 150 gives 1.5.
  float Volume() const { return static_cast<float>(percent) / 100; }

  // Left untouched, the pair means a volume of 1 over 0 seconds.
  int percent = 100;
  float seconds = 0;
};

// Registers the events that change play. The check of PlayingMovelist sits inside each handler, so
// it is made when the event fires and not when it is registered.
void AddGameEvents(Events& events) {
  for (const auto& event : kEnemyEvents) {
    // The capture copies the pointer out of the row, so the handler does not depend on the loop
    // variable.
    events.Action(event.name, [call = event.call](Caller& caller) {
      if (!Caller::PlayingMovelist() && caller.EnemyScript()) (caller.EnemyScript()->*call)();
    });
  }
  for (const auto& event : kHeroEvents) {
    // The hero is looked up at each firing, so the handler holds no pointer to one that may since
    // have gone.
    events.Action(event.name, [call = event.call](Caller&) {
      if (!Caller::PlayingMovelist() && Hero()) (Hero()->*call)();
    });
  }
  for (const auto& event : kOtherGameEvents) {
    events.Action(event.name, [call = event.call](Caller& caller) {
      // A null enemy is passed on deliberately, because some rows then turn to the hero.
      if (!Caller::PlayingMovelist()) call(caller.EnemyScript());
    });
  }
  for (const SkillClip& clip : kSkillClips) {
    events.Action(clip.effectEvent, [skill = clip.skill](Caller&) {
      if (!Caller::PlayingMovelist() && Hero()) SkillsManager::Instance()->DoSkillEffect(skill);
    });
    events.Action(clip.finishEvent, [skill = clip.skill](Caller&) {
      if (!Caller::PlayingMovelist() && Hero()) SkillsManager::Instance()->FinishSkillEffect(skill);
    });
  }
  events.Action("TurretAttack", [](Caller& caller) {
    // Unlike the enemy, the turret is searched for among the parents on each firing, and a clip
    // without one does nothing.
    auto* turret = caller.Self()->GetInParents<TurretBehaviour>();
    if (!Caller::PlayingMovelist() && turret) turret->Shoot();
  });
  events.Action<std::string>("FlashScreen", [](Caller&, const std::string& kind) {
    if (!Caller::PlayingMovelist()) ShowFlash(kind);
  });
}

// Registers the events that skip the PlayingMovelist check, so they still work during a pause or
// after victory.
void AddServiceEvents(Events& events) {
  for (const auto& event : kServiceEvents) {
    // Rows that take and release something, such as LockInput and UnlockInput, pass the same
    // Owner() both times.
    events.Action(event.name, [call = event.call](Caller& caller) { call(caller.Owner()); });
  }
  events.Action("FinishShrineUnlock", [](Caller& caller) {
    Hud().WorldmapController()->FinishShrineUnlock(*caller.Self()->Get<ShrineAnimation>());
  });
  events.Action<std::string>("LoadSceneSingle",
                             [](Caller&, const std::string& name) { Engine::Scenes::Load(name); });
  // Differs from LoadSceneSingle only in asking for additive mode, where the other leaves the mode
  // to the default of Load.
  events.Action<std::string>("LoadSceneAdditive", [](Caller&, const std::string& name) {
    Engine::Scenes::Load(name, Engine::Scenes::Mode::Additive);
  });
}

// Sound handlers make no pause or victory check either, so clips shown in the movelist are heard
// as well.
void AddSoundEvents(Events& events) {
  using Clips = std::vector<SoundClip>;
  // The clip supplies the index into eventSounds_; PlayEventSound checks its range.
  events.Action("PlayEventSound", &Caller::PlayEventSound);
  events.Action<Clips>("PlayRandomAudio",
                       [](Caller&, const Clips& clips) { PlayRandomSound(clips); });
  events.Action<SoundClip>("PlayTheme", [](Caller&, const SoundClip& clip) {
    SoundManager::Instance()->PlayTheme(clip, true, false);
  });
  // The clip gives whole percent, and Volume() turns it into the fraction passed on: 40 becomes
  // 0.4.
  events.Action<VolumeChange>("ChangeThemeVolume", [](Caller&, const VolumeChange& change) {
    SoundManager::Instance()->ChangeThemeVolume(change.Volume(), change.seconds);
  });
  events.Action<VolumeChange>("ChangeEnvironmetalVolume", [](Caller&, const VolumeChange& change) {
    SoundManager::Instance()->ChangeEnvironmetalVolume(change.Volume(), change.seconds);
  });
}

}  // namespace

void AnimatorEventCaller::RandomSoundClips::Describe(Engine::Fields<RandomSoundClips>& fields) {
  fields.Add("RandomClips", &RandomSoundClips::RandomClips);
}

// Describes the data field and registers the events on the same Fields object. An event left out
// of the three helpers can't be reached by name from a clip.
void AnimatorEventCaller::Describe(Events& fields) {
  fields.Add("eventSounds", &AnimatorEventCaller::eventSounds_);
  AddGameEvents(fields);
  AddServiceEvents(fields);
  AddSoundEvents(fields);
}

/// Time runs on for a frame after the pause key. An event dropped in that frame would never come
/// again, and whoever waits for it would wait for ever.
bool AnimatorEventCaller::PlayingMovelist() {
  // Both halves are needed. With the pause flag set and a delta of 0.016 the event still goes
  // through; once the delta is 0 it is dropped. Victory drops events whether time runs or not.
  const bool standingStill = GameGlobalVariables::isPaused && Engine::Time::Delta() == 0;
  return standingStill || GameGlobalVariables::onVictory;
}

// The search is made once, so moving the object under another parent later does not change the
// enemy it reports to.
void AnimatorEventCaller::Start() { enemyScript_ = Self()->GetInParents<EnemyBehaviour>(); }

// Null when no enemy was found above this object, which is how handlers recognise other clips.
EnemyBehaviour* AnimatorEventCaller::EnemyScript() const { return enemyScript_; }

// The identity under which input locks, the letterbox and the HUD are requested. Several callers
// below one enemy share that enemy as owner; without an enemy the caller stands for itself.
const Engine::Tracked* AnimatorEventCaller::Owner() const {
  if (enemyScript_) return enemyScript_.Get();
  return this;
}

void AnimatorEventCaller::PlayEventSound(int index) const {
  // An index outside the list is ignored: with two entries, 0 and 1 play, while -1 and 2 stay
  // silent. std::ssize is signed, so the comparison mixes no signed and unsigned values.
  if (index >= 0 && index < std::ssize(eventSounds_))
    PlayRandomSound(eventSounds_[index].RandomClips);
}

}  // namespace Drov
