/*
 * Keeps a list of the enabled buttons and finds the one under a screen point, as seen through the
 * main camera.
 */
#include "engine/ui/controls/world_button.h"

#include "engine/render/camera.h"
#include "engine/scene/box_collider.h"

namespace Engine {
namespace {

std::vector<WorldButton*> enabledButtons;

}  // namespace

WorldButton* WorldButton::At(Vec2 screenPoint) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Vec2 point = camera->ScreenToWorldPoint(screenPoint);
  // Searched from the back, so where colliders overlap the button enabled last wins. One that
  // refuses presses lets the search go on to those enabled before it.
  const auto found =
      std::find_if(enabledButtons.rbegin(), enabledButtons.rend(), [&](const WorldButton* button) {
        const auto* box = button->Self()->Get<BoxCollider>();
        return box && box->Enabled() && box->Bounds().Contains(point) && button->TakesPresses();
      });
  return found == enabledButtons.rend() ? nullptr : *found;
}

void WorldButton::OnEnable() { enabledButtons.push_back(this); }

void WorldButton::OnDisable() { std::erase(enabledButtons, this); }

}  // namespace Engine
