#pragma once

#include <string>

#include "core/framework/base_component.h"

namespace Engine {
class Text;
class WorldCanvas;
}  // namespace Engine

namespace Drov {

class CameraMoveTriggerAction;

inline namespace Map {

class FadeScript;
class LevelBlip;

/// The name and the line that float over a node while the hero stands on it.
class LevelBlipDescription : public BaseComponent {
 public:
  /// The alpha that a fade of speed 1 adds in a frame.
  static constexpr float kFadeStep = 0.1f;

  static void Describe(Engine::Fields<LevelBlipDescription>& fields);

  void Awake() override;
  void Start() override { Hide(); }

  /// Does nothing during a shrine's animation.
  void Show();
  void Hide();
  void SetLevelNameText(const std::string& name);
  void SetLevelDescriptionText(const std::string& text);
  /// Lets the node fade with the scenery that it belongs to, if any.
  void CheckFadeRegister(const LevelBlip& blip);

  float FadeInSpeed() const { return fadeInSpeed_; }
  float FadeOutSpeed() const { return fadeOutSpeed_; }
  /// The camera's moves to what the level's completion opens, and back. Either may be null.
  CameraMoveTriggerAction* UnlockTrigger() const;
  CameraMoveTriggerAction* BlipCameraTrigger() const;

  std::string LevelMap;

 private:
  void Fade(float speed);
  std::string HideTag() const;

  float fadeInSpeed_ = 0.5f;
  float fadeOutSpeed_ = 0.5f;
  Engine::Handle<Engine::Text> levelNameText_, levelDescriptionText_;
  Engine::Handle<FadeScript> fader_;
  Engine::Handle<CameraMoveTriggerAction> unlockTrigger_, blipCameraTrigger_;
  Engine::Handle<Engine::WorldCanvas> canvas_;
};

}  // namespace Map
}  // namespace Drov
