#pragma once

#include "engine/base/event.h"
#include "engine/platform/screen.h"
#include "presentation/options/option_changer.h"

namespace Drov {

class QualityChanger : public OptionChanger {
 public:
  using QualityChangeAction = Engine::Event<int>;
  /// Gives the new level, once it is in force.
  static inline QualityChangeAction OnQualityChange;

  void Start() override;
  void UpdateLanguage() override;
  void Apply() override;
};

class VSyncChanger : public OptionChanger {
 public:
  void Start() override;
  void UpdateLanguage() override;
  void Apply() override;
};

/// The resolution is not stored.
class ResolutionChanger : public OptionChanger {
 public:
  void Awake() override;
  void Start() override;
  void Apply() override;

 private:
  std::vector<Engine::Resolution> resolutions_;
};

class LanguageChanger : public OptionChanger {
 public:
  static void Describe(Engine::Fields<LanguageChanger>& fields);

  void Awake() override;
  void Start() override;
  void Apply() override;

 private:
  /// Hides the arrow that leads nowhere.
  void RefreshArrows();

  Engine::Handle<Engine::Object> leftNavigator_, rightNavigator_;
};

}  // namespace Drov
