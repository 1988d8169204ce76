#include "engine/runtime.h"

#include <malloc.h>

#include "engine/audio/audio_output.h"
#include "engine/base/random.h"
#include "engine/engine_components.h"
#include "engine/input/input.h"
#include "engine/platform/game_service.h"
#include "engine/platform/profiler.h"
#include "engine/platform/screen.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/pack.h"
#include "engine/storage/settings.h"
#include "engine/text/glyph_cache.h"
#include "engine/time/tween.h"
#include "engine/time/workers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/event_system.h"

namespace Engine {
namespace {

std::filesystem::path packFolder;

/// The pictures of atlas pages pass through buffers of several megabytes. By default the C library
/// keeps such a buffer for later once one has been freed, which costs the drawn game a sixth more
/// memory at its peak; so each goes back to the system at once.
void ReturnLargeBuffers() {
#ifdef __GLIBC__
  constexpr int kLargeBuffer = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) {
  ReturnLargeBuffers();
  packFolder = options.packFolder;
  if (!packFolder.empty()) basePack_ = Pack::Require(packFolder / "base");
  Random::Shared() = Random(options.seed);
  Settings::Open(options.dataFolder);
  Profiler::SetFolder(options.dataFolder);
  if (options.sound) audioOutput_ = AudioOutput::OpenSoundCard();
  RegisterEngineComponents();
  Frame::SetInterfacePainter(Canvas::DrawAll);
}

Runtime::~Runtime() {
  Workers::JoinAll();
  World::DestroyAll();
  Scheduler::KillAll();
  Tween::KillAll();
  Scenes::Reset();
  EventSystem::Reset();
  Input::Reset();
  Workers::JoinAll();
  GameService::Reset();
  Profiler::SetFolder({});
  Settings::Close();
}

const std::filesystem::path& Runtime::PackFolder() { return packFolder; }

void Runtime::SetSuspended(bool suspended) {
  if (audioOutput_) audioOutput_->SetPaused(suspended);
}

void Runtime::Step() {
  Profiler::BeginStep();
  Workers::JoinAll();
  Time::Advance();
  Input::Update(Screen::Size());
  EventSystem::Update();
  Scenes::ActivateLoaded();
  World::StartNewComponents();
  if (Time::Delta() > 0) World::Run(Phase::FixedUpdate);
  World::Run(Phase::Update);
  Scheduler::ResumeDue();
  Tween::AdvanceAll();
  World::Run(Phase::Animate);
  World::Run(Phase::LateUpdate);
  Scheduler::ResumeAtEndOfFrame();
  World::Run(Phase::Present);
  Canvas::LayOutAll();
  GlyphCache::Trim();
  Renderer::UpdateVisibility();
  World::FinishFrame();
  Profiler::EndStep();
}

}  // namespace Engine
