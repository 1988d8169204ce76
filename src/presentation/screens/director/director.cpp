#include "presentation/screens/director/director.h"

#include "engine/scene/world.h"
#include "presentation/hud/hud_minimap.h"
#include "presentation/screens/pause/pause_screen.h"
#include "presentation/screens/transitions/flash_screen.h"

namespace Drov {

using Engine::Object;

void Director::Describe(Engine::Fields<Director>& fields) {
  fields.Action<std::string>("ShowOverlay", [](Director&, const std::string& n) { ShowOverlay(n); })
      .Action("HideOverlay", [](Director&) { HideOverlay(); });
}

void Director::Awake() {
  screenMap_.clear();
  for (Object* screen : Self()->Find("Screens")->Children()) {
    if (screen->Name() == DirectorMap::MINIMAP || screen->Name() == "Letterbox") continue;
    if (!Register(screen)) return;
  }

  // A second group of screens may stand in the first child of the parent's second child.
  const Object* sibling = Self()->Parent() ? Self()->Parent()->Child(1) : nullptr;
  if (!sibling || !sibling->Child(0)) return;
  for (Object* screen : sibling->Child(0)->Children()) {
    if (!Register(screen)) return;
  }
}

bool Director::Register(Object* screen) {
  if (!screenMap_.emplace(screen->Name(), screen->Get<ScreenBehaviour>()).second) {
    Log.Error("There are two screens named \"{0}\"", screen->Name());
    return false;
  }
  if (screen->SiblingIndex() > 0) screen->SetActive(false);
  return true;
}

ScreenBehaviour* Director::Find(std::string_view name) {
  const auto found = screenMap_.find(name);
  if (found != screenMap_.end() && found->second) return found->second;
  Log.Error("The scene has no screen named \"{0}\"", name);
  return nullptr;
}

bool Director::PlayerHoldsOverlay() {
  if (!overlay_) return false;
  const std::string& name = overlay_->Self()->Name();
  return name == DirectorMap::PAUSE || name == DirectorMap::MINIMAP;
}

void Director::ShowOverlay(std::string_view name, ScreenParms setupParms) {
  if (auto* flash = dynamic_cast<FlashScreen*>(overlay_.Get())) flash->CompleteFade();
  ScreenBehaviour* screen = Find(name);
  if (!screen) return;
  // The game stops only a frame after the pause menu opens, and what happens in that frame (the
  // hero reaching the goal, say) may bring its own screen. The menu closes for it: left open
  // under another screen, it would cover that screen and could never be closed.
  if (auto* pause = dynamic_cast<PauseScreen*>(overlay_.Get())) pause->Close();
  // So does the map, which holds the pause as well.
  if (overlay_ && overlay_->Self()->Name() == DirectorMap::MINIMAP) {
    if (auto* map = Engine::World::Find<HUDMinimap>()) map->GiveWay();
  }
  overlay_ = screen;
  screen->Parms = std::move(setupParms);
  screen->Show();
}

void Director::ShowOverlay(std::string_view name, std::string paramName) {
  ShowOverlay(name, ScreenParms{{"Name", std::move(paramName)}});
}

void Director::HideOverlay() {
  // Emptied first: a screen's `Hide` may set off a scripted event that shows the next overlay.
  if (ScreenBehaviour* screen = std::exchange(overlay_, nullptr)) screen->Hide();
}

void Director::ChangeTo(std::string_view name, ScreenParms parms) {
  ScreenBehaviour* screen = Find(name);
  if (!screen) return;
  if (current_ && current_->Self()->ActiveInHierarchy()) current_->Hide();
  current_ = screen;
  screen->Parms = std::move(parms);
  screen->Show();
}

void Director::DisableAll() {
  if (current_) current_->Self()->SetActive(false);
}

void Director::FadeScreen() {
  if (current_) current_->Hide();
}

void Director::ResetAll() {
  screenMap_.clear();
  current_ = nullptr;
  overlay_ = nullptr;
}

}  // namespace Drov
