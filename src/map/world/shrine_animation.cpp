/*
 * Sets a shrine's animator flags and takes over the camera for the larger animations.
 * PlayAnimation raises a global flag and starts a zoom whose tween it keeps; ResetCamera, also
 * offered as an action by name, kills that tween, restores the view stored in the world map's
 * properties and lowers the flag.
 */
#include "map/world/shrine_animation.h"

#include "core/scenes/game_manager.h"
#include "core/settings/game_global_variables.h"
#include "engine/animation/animator.h"
#include "map/camera/camera_controller.h"
#include "map/world/world_map_properties.h"

namespace Drov::inline Map {

void ShrineAnimation::Describe(Engine::Fields<ShrineAnimation>& fields) {
  fields.Add("LevelMap", &ShrineAnimation::LevelMap)
      .Add("finalCameraSize", &ShrineAnimation::finalCameraSize_)
      .Add("cameraResizeTime", &ShrineAnimation::cameraResizeTime_)
      .Add("cameraSizeEase", &ShrineAnimation::cameraSizeEase_)
      .Action("ResetCamera", &ShrineAnimation::ResetCamera);
}

void ShrineAnimation::PlayAnimation(AnimatorMap::Bool anim) {
  if (anim == AnimatorMap::Bool::VICTORY || anim == AnimatorMap::Bool::CHARGE) {
    GameGlobalVariables::playingShrineAnim = true;
    CameraController& camera = *CameraController::Instance();
    camera.ResetShakeTweener();
    cameraTweener_ = camera.ZoomCamera(finalCameraSize_, cameraResizeTime_, cameraSizeEase_, 0);
  }
  // The animator's parameter takes its name from the enumerator, so renaming one means renaming
  // the other.
  Self()->Get<Engine::Animator>()->SetBool(Engine::LowerCaseName(anim), true);
}

void ShrineAnimation::ResetCamera() {
  // The zoom may still be running; left alive, it would go on changing the size after the cut
  // below.
  cameraTweener_.Kill();
  const WorldMapProperties& world = *GameManager::Instance()->WorldMap();
  const CameraSizeToggle& size = world.LastCameraAreaSizeSettings;
  CameraController& camera = *CameraController::Instance();
  camera.MoveCamera(world.LastCameraAreaMovePosition, 0, cameraSizeEase_, 0);
  // ChangeToDefaultSize wins over Size, whatever Size holds.
  camera.ZoomCamera(size.ChangeToDefaultSize ? camera.DefaultSize : size.Size, 0, cameraSizeEase_,
                    0);
  GameGlobalVariables::playingShrineAnim = false;
}

}  // namespace Drov::inline Map
