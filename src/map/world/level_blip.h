#pragma once

#include <string>
#include <vector>

#include "core/entities/animator_map.h"
#include "core/entities/transform_entity.h"
#include "presentation/sound/sound_clip.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Drov::inline Map {

class LevelBlipDescription;
class LevelBlocker;
class ShrineAnimation;

/// `Insufficient` is a shrine that the player cannot afford yet, `Locked` one that they can.
ENGINE_ENUM(LevelStateMap, Insufficient, Locked, Unlocked, Completed);

/// A level's or a shrine's node on the world map.
class LevelBlip : public TransformEntity {
 public:
  static void Describe(Engine::Fields<LevelBlip>& fields);

  void OnDisable() override;
  void CheckData() override;

  /// Takes its state from the saved game. `description` and `blocker` may be null.
  void Setup(const std::string& levelName, const std::string& levelDescription,
             LevelBlipDescription* description, Map::LevelBlocker* blocker);
  void SetLevelName(const std::string& name);
  void SetLevelDescription(const std::string& text);

  // State

  LevelStateMap LevelState() const { return levelState_; }
  bool IsShrine() const { return LevelMap.starts_with('1'); }
  void CheckLevelUnlock();
  Map::LevelBlocker* LevelBlocker() const;
  /// For the developer menu.
  void SetBlockerActive(bool value);

  // Looks

  /// Marker 0 is the level's completion, the others its missions.
  void SetParticleElementActive(int index, bool active);
  /// All but the markers.
  std::vector<Engine::SpriteRenderer*> GetBlipSprites() const;
  void ShowDescription();
  void HideDescription();
  void ShowElementInfo();
  void HideElementInfo();

  // The hero on the node

  void SetOnBlip(bool value);
  void ExitArea();
  /// The tap: opens the sidebar, or closes it.
  void Interact();
  void ShowStageInfo();
  /// Brings back the description and the markers that the sidebar replaced.
  void HideStageInfo();
  void CheckShrineButtonState() const;

  /// A level always starts: it is the blockers that keep the hero from it.
  void TryStartLevel();
  /// Spends nothing.
  void Unlock();
  void StartLevel() const;

  /// The level's map code.
  std::string LevelMap;
  int ZeveziCost = 0;
  Engine::Handle<Map::ShrineAnimation> ShrineAnimation;

 private:
  void SetBlipType();
  /// False, leaving the road barred, unless the level is completed.
  bool SetupCompleteBlockState();
  void PlayShrine(AnimatorMap::Bool anim) const;
  /// Shown once, on the first return from the completed level or shrine.
  Engine::Routine PlayLevelUnlockAnimation();
  Engine::Routine PlayShrineUnlockAnimation();
  Engine::Routine PlayUnlockAnimation(bool shrine);
  void BreakBlocker() const;
  void FadeMarkers(float speed, bool emitting);

  Engine::Handle<Engine::Object> blipLevelNew_, blipLevelComplete_, blipShrine_;
  std::vector<SoundClip> enterBlipAudio_, exitBlipAudio_;
  std::vector<Engine::Handle<Engine::SpriteRenderer>> elementInfoSprites_;
  std::vector<Engine::Handle<Engine::Object>> elementInfoZevezis_;
  std::vector<Engine::Handle<Engine::ParticleSystem>> elementInfoParticleSystems_;

  bool onBlip_ = false;
  LevelStateMap levelState_ = LevelStateMap::Insufficient;
  Engine::Handle<Map::LevelBlocker> blocker_;
  Engine::Handle<LevelBlipDescription> description_;
};

}  // namespace Drov::inline Map
