#include "engine/engine_components.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/sprite_highlight.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/post_processing.h"
#include "engine/render/scenery_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/component.h"

namespace Engine {

void RegisterEngineComponents() {
  ComponentTable::Add<AudioListener>("AudioListener");
  ComponentTable::Add<AudioSource>("AudioSource");
  ComponentTable::Add<ChorusFilter>("ChorusFilter");
  ComponentTable::Add<DistortionFilter>("DistortionFilter");
  ComponentTable::Add<EchoFilter>("EchoFilter");
  ComponentTable::Add<HighPassFilter>("HighPassFilter");
  ComponentTable::Add<LowPassFilter>("LowPassFilter");
  ComponentTable::Add<ReverbFilter>("ReverbFilter");
  ComponentTable::Add<BoxCollider>("BoxCollider");
  ComponentTable::Add<Camera>("Camera");
  ComponentTable::Add<PostProcessing>("PostProcessing");
  ComponentTable::Add<SpriteRenderer>("SpriteRenderer");
  ComponentTable::Add<SceneryRenderer>("SceneryRenderer");
  ComponentTable::Add<SpriteHighlight>("SpriteHighlight");
  ComponentTable::Add<ParticleSystem>("ParticleSystem");
  ComponentTable::Add<TrailRenderer>("TrailRenderer");
  ComponentTable::Add<LineRenderer>("LineRenderer");
  ComponentTable::Add<Animator>("Animator");
}

}  // namespace Engine
