/*
 * Draws a frame in layers: the cameras below the interface, the interface through a registered
 * painter, then the cameras over it. Showing and capturing share that one path and differ in the
 * render target they set and in what they do with the result. The batcher is shared by the whole
 * namespace; each frame begins it first and flushes it at the end, before the caller switches the
 * target back.
 */
#include "engine/render/frame.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/platform/display.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/device/post_effects.h"
#include "engine/render/renderer.h"

namespace Engine {

void Picture::SavePng(const std::filesystem::path& file) const {
  // The surface only borrows the pixels, so freeing it leaves the picture intact. SDL asks for a
  // mutable pointer, hence the cast.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                         32, width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace Engine

namespace Engine::Frame {
namespace {

using Cameras = std::span<const Camera* const>;

Batcher batcher;
PostEffects postEffects(batcher);
void (*paintInterface)(Graphics&) = nullptr;

Cameras CamerasInOrder() {
  static std::vector<const Camera*> cameras;
  cameras.assign(Camera::All().begin(), Camera::All().end());
  // False sorts before true, so cameras over the interface form the tail of the list. The instance
  // id settles equal depths, which keeps the order the same from frame to frame.
  std::ranges::sort(cameras, {}, [](const Camera* camera) {
    return std::tuple(camera->IsOverInterface(), camera->Depth(), camera->InstanceId());
  });
  // The span views the static vector, so it holds only until the next call.
  return cameras;
}

void DrawCamera(Graphics& graphics, const Camera& camera) {
  static std::vector<const Renderer*> inView;
  inView.clear();
  const Rect view = camera.View();
  for (const Renderer* renderer : Renderer::All()) {
    if (renderer->IsInCanvas()) continue;
    if (renderer->Alpha() <= 0 || !camera.Sees(renderer->Self()->Layer())) continue;
    const std::optional<Rect> bounds = renderer->Bounds();
    if (bounds && bounds->Overlaps(view)) inView.push_back(renderer);
  }
  std::ranges::sort(inView, [](const Renderer* a, const Renderer* b) { return a->IsBehind(*b); });
  const Affine worldToScreen = camera.WorldToScreen();
  for (const Renderer* renderer : inView) renderer->Draw(graphics, worldToScreen);
}

const PostProcessing* EffectsOf(const Camera* camera) {
  const auto* effects = camera->Self()->Get<PostProcessing>();
  return effects && effects->Enabled() ? effects : nullptr;
}

void DrawWorld(Graphics& graphics, Cameras cameras) {
  // Whatever lies behind a camera that clears would only be painted over.
  Color background = kBlack;
  // Searches from the front back. If only the second of three cameras clears, the first is dropped
  // and the other two are drawn over the second's colour.
  for (std::size_t i = cameras.size(); i-- > 0;) {
    if (!cameras[i]->ClearColor()) continue;
    background = *cameras[i]->ClearColor();
    cameras = cameras.subspan(i);
    break;
  }
  // Only the first camera with enabled effects is treated, together with the cameras behind it;
  // later ones are drawn after the effects have ended. If there is none, this is the end iterator,
  // which the loop below never reaches, so neither Begin nor End is called.
  const auto treated = std::ranges::find_if(cameras, EffectsOf);
  if (treated != cameras.end()) postEffects.Begin(EffectsOf(*treated)->Profile());

  SDL_SetRenderDrawColor(Display::Device(), ToByte(background.r), ToByte(background.g),
                         ToByte(background.b), 255);
  SDL_RenderClear(Display::Device());
  for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
    DrawCamera(graphics, **camera);
    if (camera == treated) postEffects.End(EffectsOf(*camera)->Profile(), graphics);
  }
}

void Draw() {
  batcher.Begin(Screen::Size());
  Graphics graphics(batcher);
  const Cameras cameras = CamerasInOrder();
  const auto overInterface = std::ranges::find_if(cameras, &Camera::IsOverInterface);
  DrawWorld(graphics, {cameras.begin(), overInterface});
  Atlas::NoteInterfaceDrawing(true);
  if (paintInterface) paintInterface(graphics);
  Atlas::NoteInterfaceDrawing(false);
  // The painter may leave a clip behind, which would cut the cameras drawn next.
  graphics.SetClip({});
  for (const Camera* camera : Cameras(overInterface, cameras.end())) DrawCamera(graphics, *camera);
  batcher.Flush();
  Atlas::NoteFrameDrawn();
}

}  // namespace

void SetInterfacePainter(void (*paint)(Graphics&)) { paintInterface = paint; }

void Show() {
  SDL_Renderer* device = Display::Device();
  const SDL_Point window = Display::WindowSize();
  if (Screen::Width() == window.x && Screen::Height() == window.y) {
    Draw();
    SDL_RenderPresent(device);
    return;
  }
  // A size chosen for full screen is drawn as it is and then scaled to the monitor.
  const SDL_Rect area = Display::PictureArea();
  static DeviceTexture picture;
  SDL_Texture* target = picture.Ensure(SDL_TEXTUREACCESS_TARGET, Screen::Width(), Screen::Height());
  SDL_SetRenderTarget(device, target);
  Draw();
  SDL_SetRenderTarget(device, nullptr);
  // Drawing the world left its background as the draw colour, so black is set again for whatever
  // the picture does not cover.
  SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
  SDL_RenderClear(device);
  // Copies the picture as it is; blending would let its alpha mix it with the black.
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(device, target, nullptr, &area);
  SDL_RenderPresent(device);
}

Picture Capture() {
  if (!Display::Device()) Display::OpenOffscreen();
  SDL_Renderer* device = Display::Device();
  Picture picture{Screen::Width(), Screen::Height()};
  // Starting from a size_t keeps the whole product out of int arithmetic.
  picture.pixels.resize(std::size_t{4} * picture.width * picture.height);

  DeviceTexture target;
  SDL_SetRenderTarget(device,
                      target.Ensure(SDL_TEXTUREACCESS_TARGET, picture.width, picture.height));
  Draw();
  // Reads from the current target, so this must come before the target is reset.
  if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                           picture.width * 4) != 0) {
    throw std::runtime_error(fmt::format("Cannot read the drawn frame: {}", SDL_GetError()));
  }
  SDL_SetRenderTarget(device, nullptr);
  // Blending can leave any alpha in the target, while a picture promises opaque pixels.
  for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
    picture.pixels[alpha] = 255;
  return picture;
}

int DrawCalls() { return batcher.DrawCalls(); }

}  // namespace Engine::Frame
