/*
 * Locks the rows of skills that the save does not contain, and reacts to the list's selections by
 * changing the description and the demonstration shown. `Awake` reads the save into `locked_`, and
 * `OnEnable` applies those flags to the controls each time the list appears. Both walk `Rows`, so
 * a row's index means the same skill in each.
 */
#include "presentation/screens/pause/pause_movelist.h"

#include "core/save/game_save.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/text.h"
#include "presentation/text/hud_text.h"
#include "presentation/text/localization_json_parser.h"

namespace Drov::inline Screen {
namespace {

constexpr Engine::Color kLockedGrey{0.75f, 0.75f, 0.75f, 1};

// Replaces the skill's name by the locked text. The label's object must also carry a `HUDText`,
// which is used unchecked.
void Lock(Engine::Text& label) {
  auto* text = label.Self()->Get<HUDText>();
  text->SetCode(HUDTextMap::LOCKED);
  text->Setup();
  label.SetColor(kLockedGrey);
}

}  // namespace

void PauseMovelist::Describe(Engine::Fields<PauseMovelist>& fields) {
  fields.Add("moveDescription", &PauseMovelist::moveDescription_)
      .Add("skillRegen", &PauseMovelist::skillRegen_)
      .Add("skillShuriken", &PauseMovelist::skillShuriken_)
      .Add("skillGlobalStun", &PauseMovelist::skillGlobalStun_)
      .Add("skillShield", &PauseMovelist::skillShield_)
      .Add("skillHealing", &PauseMovelist::skillHealing_)
      .Add("skillReturnDamage", &PauseMovelist::skillReturnDamage_)
      .Action("ChangeDescription", &PauseMovelist::ChangeDescription)
      .Action("ShowMove", &PauseMovelist::ShowMove);
}

void PauseMovelist::Awake() {
  const auto rows = Rows();
  for (std::size_t i = 0; i < kSkillRows; ++i) {
    // The save is read here only; `OnEnable` reuses the stored flag.
    locked_[i] = !GameSave::CurrentGame().Skills.Contains(static_cast<int>(rows[i].skill));
    if (locked_[i]) Lock(*rows[i].label);
  }
}

void PauseMovelist::OnEnable() {
  const auto rows = Rows();
  for (std::size_t i = 0; i < kSkillRows; ++i) {
    // The control is searched for upwards from the label, so each label must lie within its row's
    // selectable.
    rows[i].label->Self()->GetInParents<Engine::Selectable>()->SetInteractable(!locked_[i]);
  }
}

void PauseMovelist::ChangeDescription(const std::string& localizationEntryCode) {
  moveDescription_->SetText(
      LocalizationJsonParser::RetrieveLocalizedHUDText(localizationEntryCode));
}

void PauseMovelist::ShowMove(Engine::Handle<Engine::Object> demonstration) {
  // Walks all children of the common parent, so the demonstration must have one, and anything else
  // placed under it is hidden too.
  for (Engine::Object* move : demonstration->Parent()->Children()) {
    move->SetActive(move == demonstration);
  }
}

std::array<PauseMovelist::Row, PauseMovelist::kSkillRows> PauseMovelist::Rows() const {
  // The position in this list is the index into `locked_`. A further skill needs a larger
  // `kSkillRows` as well as an entry here.
  return {{{SkillMap::REGEN, skillRegen_},
           {SkillMap::SHURIKEN, skillShuriken_},
           {SkillMap::GLOBAL_STUN, skillGlobalStun_},
           {SkillMap::SHIELD, skillShield_},
           {SkillMap::HEALING, skillHealing_},
           {SkillMap::RETURN_DMG, skillReturnDamage_}}};
}

}  // namespace Drov::inline Screen
