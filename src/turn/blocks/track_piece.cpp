/*
 * Chooses a track cell's sprite and rotation once, in Start, from which of its four neighbours
 * hold track. The grid must therefore have the neighbours' records by then.
 */
#include "turn/blocks/track_piece.h"

#include <algorithm>

#include "core/scenes/shortcuts.h"
#include "core/tiled/check_type.h"
#include "core/utils/utils_functions.h"
#include "engine/render/sprite_renderer.h"
#include "turn/grid/interactions_manager.h"

namespace Drov::inline Element {

void TrackPiece::Describe(Engine::Fields<TrackPiece>& fields) {
  fields.Add("end", &TrackPiece::end_)
      .Add("straight", &TrackPiece::straight_)
      .Add("bend", &TrackPiece::bend_)
      .Add("tee", &TrackPiece::tee_)
      .Add("cross", &TrackPiece::cross_);
}

bool TrackPiece::LiesAt(GridPosition cell) {
  return std::ranges::any_of(Grid().ObjectsAt(cell), [](const ObjectRecord& record) {
    return CheckType::IsTrackType(record->type);
  });
}

void TrackPiece::Start() {
  TransformEntity::Start();
  // Whether the rails lead up, right, down and left.
  using Links = std::array<bool, 4>;
  const std::pair<Links, Engine::Sprite> shapes[] = {{{true, false, false, false}, end_},
                                                     {{true, false, true, false}, straight_},
                                                     {{true, true, false, false}, bend_},
                                                     {{true, true, true, false}, tee_},
                                                     {{true, true, true, true}, cross_}};
  Links links{};
  // CircularPositions must run up, right, down, left to match the order of Links.
  std::ranges::transform(UtilsFunctions::CircularPositions, links.begin(),
                         [this](GridPosition side) { return LiesAt(CurrentPosition() + side); });

  // Five shapes in four turns cover every set of one to four links. Rails to the right and down,
  // {false, true, true, false}, match nothing at 0; shifted one place they become {true, true,
  // false, false}, the bend, at -90. A piece with no neighbours matches nothing and keeps its
  // sprite and rotation.
  for (const float degrees : {0.0f, -90.0f, -180.0f, -270.0f}) {
    for (const auto& [shape, sprite] : shapes) {
      if (shape != links) continue;
      if (auto* rails = Self()->Get<Engine::SpriteRenderer>()) rails->SetSprite(sprite);
      Self()->SetLocalRotation(degrees);
      return;
    }
    std::rotate(links.begin(), links.begin() + 1, links.end());
  }
}

}  // namespace Drov::inline Element
