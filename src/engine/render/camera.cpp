/*
 * Keeps a list of the enabled cameras and converts points between the world, the screen and the
 * viewport. `OnEnable` and `OnDisable` maintain the list, which `Main` and `Sees` search. All the
 * conversions rest on `View`, worked out afresh from the object's position and the current screen
 * size, so nothing needs refreshing when a window is resized.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"

namespace Engine {
namespace {

// Keeps the view's height above zero, since `WorldToScreen` divides by it.
constexpr float kSmallestSize = 1e-3f;

std::vector<Camera*> enabledCameras;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
  fields.Animatable("size", &Camera::size_)
      .Add("minAspect", &Camera::minAspect_)
      .Add("depth", &Camera::depth_)
      .Add("clearColor", &Camera::clearColor_)
      .Add("overInterface", &Camera::overInterface_)
      .Add("cullingMask", &Camera::cullingMask_);
}

const std::vector<Camera*>& Camera::All() { return enabledCameras; }

Camera* Camera::Main() {
  for (Camera* camera : enabledCameras) {
    if (camera->Self()->Tag() == "MainCamera") return camera;
  }
  return enabledCameras.empty() ? nullptr : enabledCameras.front();
}

void Camera::OnEnable() { enabledCameras.push_back(this); }
void Camera::OnDisable() { std::erase(enabledCameras, this); }

bool Camera::Names(std::string_view layer) const {
  return std::find(cullingMask_.begin(), cullingMask_.end(), layer) != cullingMask_.end();
}

// A camera with a mask ignores what other cameras name. Without one, the answer for a layer can
// change whenever another camera is enabled or disabled.
bool Camera::Sees(std::string_view layer) const {
  if (!cullingMask_.empty()) return Names(layer);
  return std::ranges::none_of(enabledCameras,
                              [layer](const Camera* other) { return other->Names(layer); });
}

Rect Camera::View() const {
  const Vec2 screen = Screen::Size();
  const float aspect = screen.x / screen.y;
  // With size 5 and `minAspect_` 1.5, a square window gets a height of 10 * 1.5 = 15 and so a
  // width of 15, the same width as at an aspect of 1.5.
  const float height = 2 * std::max(size_, kSmallestSize) * std::max(minAspect_ / aspect, 1.0f);
  return Rect::Around(Self()->Position(), {height * aspect, height});
}

Affine Camera::WorldToScreen() const {
  const Rect view = View();
  const float pixelsPerUnit = Screen::Size().y / view.Size().y;
  return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, -view.min * pixelsPerUnit};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vec2 Camera::WorldToViewportPoint(Vec2 point) const {
  return ScreenToViewportPoint(WorldToScreenPoint(point));
}

Vec2 Camera::ViewportToWorldPoint(Vec2 point) const {
  const Rect view = View();
  return view.min + view.Size() * point;
}

Vec2 Camera::ScreenToViewportPoint(Vec2 point) const {
  const Vec2 screen = Screen::Size();
  return {point.x / screen.x, point.y / screen.y};
}

}  // namespace Engine
