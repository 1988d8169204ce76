#pragma once

#include <string_view>
#include <vector>

#include "core/framework/zor_log.h"
#include "engine/scene/template.h"
#include "presentation/screens/director/screen_behaviour.h"
#include "presentation/text/localization.h"
#include "turn/triggers/trigger_action.h"

namespace Drov {

/// A conversation: the lines of the localization file that have its id, level and room.
class DialogTriggerAction : public DelayedTriggerAction {
 public:
  static void Describe(Engine::Fields<DialogTriggerAction>& fields);

  void Start() override { Setup(); }
  using TriggerAction::DoAction;
  void DoAction(TriggerAction* parent) override;
  void TriggerFinished() override;
  virtual ScreenParms SetParams();

  /// What the boxes of a level's lines are made of, to be read before they are built.
  static std::vector<Engine::Template> TemplatesOf(std::string_view level);

  /// Builds a box for each line, under the dialogue screen.
  void Setup();
  bool IdMatch(const DialogOptions& dialog) const;

 private:
  static constexpr ZorLog<DialogTriggerAction> Log{};

  void StartDialog();

  std::string id_;
  /// The lines are filed under these two texts, not under the current level and room.
  bool customEntry_ = false;
  std::string customLevel_;
  std::string customRoom_;

  /// Its boxes among the screen's children.
  int initialDialog_ = 0;
  int dialogCount_ = 0;
  bool wasShowingLetterbox_ = false;
};

}  // namespace Drov
