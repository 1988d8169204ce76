#pragma once

#include "core/framework/base_component.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Drov {

/// Puts the game's version after the last "v" of its object's text.
class ProjectVersion : public Engine::Component {
 public:
  void Start() override;
};

/// Shows a build number that counts the days since 1 January 2000.
class IncrementBuildScript : public BaseComponent {
 public:
  static void Describe(Engine::Fields<IncrementBuildScript>& fields);
  void Start() override;

 private:
  Engine::Handle<Engine::Text> textVersion_;
};

/// Moves one edge of a label that is stretched over its parent, and keeps the others.
class TextMarginExtension : public Engine::Component {
 public:
  static void Describe(Engine::Fields<TextMarginExtension>& fields);

  void SetLeftMargin(float margin);
  void SetTopMargin(float margin);
  void SetRightMargin(float margin);
  void SetBottomMargin(float margin);

 private:
  Engine::RectTransform& Box() const;
};

/// Marks the camera that takes pictures for print, and says how large they are.
class PrintScreenCamera : public Engine::Component {
 public:
  static void Describe(Engine::Fields<PrintScreenCamera>& fields);

  Engine::Vec2 spriteResolution{3200, 1800};
};

}  // namespace Drov
