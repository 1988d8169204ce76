#include "app/components/component_table.h"
#include "engine/scene/component.h"
#include "map/camera/camera_controller.h"
#include "map/camera/camera_player_follow.h"
#include "map/camera/camera_reflex.h"
#include "map/camera/camera_shake_gfx.h"
#include "map/camera/letterbox_manager.h"

namespace Drov {

using Engine::ComponentTable::Add;

void RegisterMapComponents() {
  Add<CameraPlayerFollow>("CameraPlayerFollow");
  Add<LetterboxManager>("LetterboxManager");
  Add<CameraReflex>("CameraReflex");
  Add<CameraShakeGFX>("CameraShakeGFX");
  Add<CameraController>("CameraController");
}

}  // namespace Drov
