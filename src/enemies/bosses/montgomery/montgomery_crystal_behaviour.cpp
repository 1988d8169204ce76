/*
 * Draws a beam from a crystal to its boss and scrolls the beam's textures until the crystal dies.
 * Setup() stores the boss and the line, then starts a routine that runs for as long as the line is
 * held. Kill() lets go of the line, hides it and tells the boss, which takes the crystal off its
 * list.
 */
#include "enemies/bosses/montgomery/montgomery_crystal_behaviour.h"

#include "enemies/bosses/montgomery/bezier_curve_renderer.h"
#include "enemies/bosses/montgomery/boss_montgomery_behaviour.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/time/time.h"

namespace Drov::inline Enemy {

using Crystal = MontgomeryCrystalBehaviour;

void Crystal::Describe(Engine::Fields<Crystal>& fields) {
  fields.Inherit<EnemyBehaviour>()
      .Add("linkOffset", &Crystal::linkOffset_)
      .Add("numVertex", &Crystal::numVertex_)
      .Add("MaterialsScrollSpeed", &Crystal::materialsScrollSpeed_);
}

void Crystal::CheckData() {
  // The curve is drawn in steps of 1 / numVertex_, so a negative count would step away from its
  // end.
  if (!Self()->Get<Engine::LineRenderer>() || numVertex_ < 1) {
    throw Engine::DataError("a crystal needs a LineRenderer, and a \"numVertex\" of at least 1");
  }
}

void Crystal::Setup(BossMontgomeryBehaviour* boss) {
  boss_ = boss;
  lineComponent_ = Self()->Get<Engine::LineRenderer>();
  BezierCurveRenderer::DrawBezierCurve(Self()->Position() + linkOffset_, boss->WandPoint(),
                                       numVertex_, *lineComponent_);
  StartRoutine(ScrollLinkMaterial());
}

Engine::Routine Crystal::ScrollLinkMaterial() {
  while (lineComponent_) {
    auto& materials = lineComponent_->Materials();
    // The shorter list sets the bound, so a material without a speed stays still.
    for (std::size_t i = 0; i < std::min(materials.size(), materialsScrollSpeed_.size()); ++i) {
      materials[i].textureOffset =
          -static_cast<float>(Engine::Time::Now()) * materialsScrollSpeed_[i];
    }
    co_await Engine::NextFrame();
  }
}

void Crystal::Kill() {
  EnemyBehaviour::Kill();
  // Emptying the handle also ends ScrollLinkMaterial() at its next test. It is null for a crystal
  // that was never linked.
  if (Engine::LineRenderer* line = std::exchange(lineComponent_, nullptr)) line->SetEnabled(false);
  if (boss_) boss_->RemoveCrystal(this);
}

}  // namespace Drov::inline Enemy
