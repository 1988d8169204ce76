/*
 * Ties an audio filter to the enabled state of a component. Awake finds the filter on the chosen
 * holder, OnEnable has the subclass write its settings and switches the filter on, and OnDisable
 * switches it off.
 */
#pragma once

#include "engine/base/named_enum.h"
#include "presentation/sound/sound_manager.h"

namespace Drov::inline Sound {

ENGINE_ENUM(TargetType, THEME, AUDIO_LISTENER);

/// While enabled, switches on the filter `T` that sits on the theme or on the listener.
template <class T>
class BaseSoundFilter : public Engine::Component {
 public:
  static void Describe(Engine::Fields<BaseSoundFilter>& fields) {
    fields.Add("target", &BaseSoundFilter::target_);
  }

  void Awake() override {
    const SoundManager* manager = SoundManager::Instance();
    const Engine::Object* holder = target_ == TargetType::THEME ? manager->ThemeSource()->Self()
                                                                : manager->AudioListener()->Self();
    // A holder without such a filter leaves this empty, and enabling then does nothing.
    filter_ = holder->Get<T>();
  }

  void OnEnable() override {
    if (!filter_) return;
    // Written before the filter goes on, so it is never heard with old values.
    WriteSettings(*filter_);
    filter_->SetEnabled(true);
  }

  void OnDisable() override {
    if (filter_) filter_->SetEnabled(false);
  }

 private:
  virtual void WriteSettings(T& filter) const = 0;

  TargetType target_ = TargetType::THEME;
  Engine::Handle<T> filter_;
};

}  // namespace Drov::inline Sound
