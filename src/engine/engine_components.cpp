/*
 * Enters the engine's component classes in the component table, each under a text name. Every line
 * makes the same call: the template argument gives the class and the string gives its name, so
 * this table is what ties text to a C++ type. The function takes nothing and returns nothing; its
 * whole effect is on the table.
 */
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
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_module.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/world_canvas.h"

namespace Engine {

// The compiler does not compare a string with its type, so a misspelled name, or one left behind
// when a class is renamed, still builds. Each string is the class name without the namespace:
// `Engine::AudioSource` is entered as "AudioSource".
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
  ComponentTable::Add<Canvas>("Canvas");
  ComponentTable::Add<WorldCanvas>("WorldCanvas");
  ComponentTable::Add<CanvasGroup>("CanvasGroup");
  // No include above is named after `RectMask`, `Row`, `Column`, `GridLayout`, `SafeArea` or
  // `Selectable`, so removing a header that seems unreferenced can break one of these lines.
  ComponentTable::Add<RectMask>("RectMask");
  ComponentTable::Add<RectTransform>("RectTransform");
  ComponentTable::Add<Row>("Row");
  ComponentTable::Add<Column>("Column");
  ComponentTable::Add<GridLayout>("GridLayout");
  ComponentTable::Add<SafeArea>("SafeArea");
  ComponentTable::Add<Image>("Image");
  ComponentTable::Add<Text>("Text");
  ComponentTable::Add<Selectable>("Selectable");
  ComponentTable::Add<Button>("Button");
  ComponentTable::Add<Slider>("Slider");
  ComponentTable::Add<InputModule>("InputModule");
}

}  // namespace Engine
