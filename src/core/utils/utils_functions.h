#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/grid/grid_position.h"
#include "engine/scene/object.h"

namespace Engine {
class AudioSource;
class SpriteRenderer;
}  // namespace Engine

namespace Drov::inline Utils {

/// Small rules that many systems share.
class UtilsFunctions {
 public:
  // Grid and directions

  /// Clockwise.
  static constexpr std::array<GridPosition, 4> CircularPositions{
      GridPosition::up, GridPosition::right, GridPosition::down, GridPosition::left};

  /// In one row or one column, and at most `range` cells apart.
  static bool IsAlignedInsideRange(GridPosition a, GridPosition b, int range);
  /// A cell is beside itself.
  static bool IsTileAdjacent(GridPosition a, GridPosition b);
  /// Anything that is no direction counts as coming before `up`.
  static GridPosition GetNextPositionClockwise(GridPosition pos);
  /// Anything that is no direction counts as `up`.
  static GridPosition GetNextPositionCounterClockwise(GridPosition pos);
  /// Whether the element takes the place of its cell's wall block.
  static bool replaceableElement(std::string_view element);

  /// `rotation` is in degrees about the vertical axis: half a turn swaps left and right.
  static Engine::Vec2 GetLeft(Engine::Vec2 position, float rotation, int blockAmount);
  static Engine::Vec2 GetRight(Engine::Vec2 position, float rotation, int blockAmount);
  static Engine::Vec2 GetUp(Engine::Vec2 position, int blockAmount);
  static Engine::Vec2 GetDown(Engine::Vec2 position, int blockAmount);
  /// Whether the squared distance between the points' cells is below `tolerancy`.
  static bool V3Equal(Engine::Vec2 a, Engine::Vec2 b, float tolerancy);

  // Numbers and text

  static bool Between(int num, int lower, int upper, bool inclusive);
  /// False for every negative number.
  static bool IsNumberOdd(int number);
  static bool IsNumberEven(int number);
  static bool IsPowerOf2(int x);
  /// The least power of two above `x`; 1 when that does not fit.
  static std::uint32_t NextPower2(std::uint32_t x);
  /// Seconds as "01h 02m 05s"; hours do not wrap.
  static std::string FormatTime(float time);
  /// Pads the front.
  static std::string FillString(std::string currentString, std::string_view fillWith,
                                int finalSize);
  /// These two hold whichever text is the longer.
  static bool StringStartsWith(std::string_view a, std::string_view b);
  static bool StringEndsWith(std::string_view a, std::string_view b);

  // Sorting by rows: lower on the screen is further in front.

  static int GetSortingOrder(float yPosition);
  /// How many rows the height lies from the map's row 0.
  static int GetSortingRow(float yPosition);
  /// Gives every "Foreground" renderer below the object, or its own sprite if it has no children,
  /// the one order of that row.
  static void FixedChangeOrder(float yPos, Engine::Object* object, int additionalOrder);
  /// Sorts each child by its row, and the child's own parts just in front of it. Children with a
  /// multi-part arranger are left alone. The arguments after `yOffset` serve the nested calls.
  static void SetTransformSortingOrder(Engine::Object* trans, int yOffset, int parentOffsetX = 0,
                                       int parentOffsetY = 0, float yParent = 0,
                                       int layerDifference = 0, int additionalLayer = 0);
  /// Of the object's own sprite and particle renderers, those on the layer "Foreground".
  static void SetForegroundOrders(const Engine::Object* object, int spriteOrder, int particleOrder);

  // Fades. `speed` is added to the alpha in every frame until it passes 0 or 1. A new fade of a
  // caller replaces that caller's running one. The lists hold pointers or handles.

  template <class Sprites>
  static void FadeSprites(const Sprites& sprites, float speed, int caller) {
    Fade(sprites, speed, "FadeSprite" + std::to_string(caller));
  }
  static void FadeSprite(Engine::SpriteRenderer* sprite, float speed, int caller);
  template <class Texts>
  static void FadeTexts(float speed, int caller, const Texts& texts) {
    Fade(texts, speed, "FadeText" + std::to_string(caller));
  }

  static void FadeOut(Engine::AudioSource* source, float timeFade, float timeDelay);
  /// To the stored music volume.
  static void FadeIn(Engine::AudioSource* source, float timeFade, float timeDelay);

  // Routines

  static Engine::Routine RealTimeInvoke(float delay, std::function<void()> Method);
  /// Clears the interface's selection, and selects `focus` at the end of the next frame.
  static Engine::Routine SetFocus(Engine::Handle<Engine::Object> focus);

 private:
  template <class Targets>
  static void Fade(const Targets& targets, float speed, const std::string& tag) {
    Engine::Scheduler::Kill(tag);
    for (const auto& target : targets) {
      if (target) Engine::Scheduler::Run(&*target, FadeSteps(&*target, speed), tag);
    }
  }
  /// The target owns the routine, so the pointer cannot dangle.
  template <class T>
  static Engine::Routine FadeSteps(T* target, float speed) {
    do {
      co_await Engine::NextFrame();
      target->SetAlpha(target->Alpha() + speed);
    } while ((speed < 0 && target->Alpha() > 0) || (speed > 0 && target->Alpha() < 1));
  }
};

}  // namespace Drov::inline Utils
