#pragma once

#include <string>
#include <vector>

#include "core/framework/base_component.h"
#include "engine/ui/controls/interface_listener.h"

namespace Engine {
class Text;
}

namespace Drov {

inline namespace Screen {
class PauseScreen;
}

ENGINE_ENUM(Directions, NONE, LEFT, RIGHT, UP, DOWN);

/// A row of a settings page. It shows one of a list of values on its own object's text, steps
/// through them without wrapping around, and applies each new one at once.
class OptionChanger : public BaseComponent, public Engine::InterfaceListener {
 public:
  static void Describe(Engine::Fields<OptionChanger>& fields);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnSelect() override { Select(); }
  void OnDeselect() override { Deselect(); }

  /// While selected, it takes the Left and Right actions.
  void Select() { isSelected_ = true; }
  void Deselect();
  bool IsSelected() const { return isSelected_; }

  virtual void UpdateLanguage() {}
  virtual void ChangeOption(Directions direction);
  /// For the arrow buttons: 1 is left and 2 is right.
  void ChangeOption(int direction) { ChangeOption(Directions{direction}); }
  virtual void Apply() {}

 protected:
  void StartOptions(int count) { Options.assign(count, {}); }
  /// Shows the value in force, applying nothing.
  void StartAt(int index);
  void ShowCurrent();
  void ShowText(std::string_view text);
  int OptionCount() const { return static_cast<int>(Options.size()); }

  std::vector<std::string> Options;
  int CurrentIndex = 0;

 private:
  Engine::Handle<PauseScreen> pause_;

  Engine::Handle<Engine::Text> textOption_;
  /// The index applied last.
  int lastIndex_ = 0;
  bool isSelected_ = false;
};

}  // namespace Drov
