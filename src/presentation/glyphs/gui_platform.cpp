/*
 * Swaps button glyphs and scene objects to suit the device in use. Icons and platform objects
 * follow HUDPlatformManager: they read its current set when enabled, and it calls their Setup
 * again when the set changes. Touch objects do without the manager and look at the active input
 * device on each update.
 */
#include "presentation/glyphs/gui_platform.h"

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "presentation/glyphs/hud_platform_manager.h"

namespace Drov {

void GUIPlatformIcon::Describe(Engine::Fields<GUIPlatformIcon>& fields) {
  fields.Add("iconCode", &GUIPlatformIcon::iconCode_)
      .Action("ChangeIcon", &GUIPlatformIcon::ChangeIcon);
}

void GUIPlatformIcon::Setup() {
  const HUDPlatformManager* manager = HUDPlatformManager::Instance();
  if (!manager) return;
  const Engine::Sprite glyph = manager->GetSpriteByActionCode(iconCode_);
  // On an object that has both, the sprite renderer is the one that gets the glyph.
  if (auto* renderer = Self()->Get<Engine::SpriteRenderer>()) {
    renderer->SetSprite(glyph);
  } else if (auto* image = Self()->Get<Engine::Image>()) {
    image->SetSprite(glyph);
  }
}

void GUIPlatformIcon::ChangeIcon(GameActionsMap newIcon) {
  iconCode_ = newIcon;
  // A disabled icon just keeps the new code, and draws it when OnEnable runs Setup.
  if (Enabled()) Setup();
}

void GUIPlatformObject::PlatformObject::Describe(Engine::Fields<PlatformObject>& fields) {
  fields.Add("Platform", &PlatformObject::Platform).Add("Object", &PlatformObject::Object);
}

void GUIPlatformObject::Describe(Engine::Fields<GUIPlatformObject>& fields) {
  fields.Add("platforms", &GUIPlatformObject::platforms_);
}

void GUIPlatformObject::Setup() {
  if (const auto* manager = HUDPlatformManager::Instance()) Setup(manager->CurrentPlatform());
}

void GUIPlatformObject::Setup(Platform platform) {
  // previousPlatform_ starts as PC, the state the objects are authored in, so a first call with PC
  // changes nothing. A first call with XBOX turns on the XBOX entries and turns off the rest.
  if (std::exchange(previousPlatform_, platform) == platform) return;
  for (const PlatformObject& entry : platforms_)
    entry.Object->SetActive(entry.Platform == platform);
}

void GUITouchObject::Describe(Engine::Fields<GUITouchObject>& fields) {
  fields.Add("touch", &GUITouchObject::touch_).Add("buttons", &GUITouchObject::buttons_);
}

void GUITouchObject::Update() {
  const bool touching = Engine::Input::ActiveDevice().kind == Engine::DeviceKind::Touch;
  if (touch_) touch_->SetActive(touching);
  if (buttons_) buttons_->SetActive(!touching);
}

}  // namespace Drov
