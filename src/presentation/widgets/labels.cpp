/*
 * Small components that work independently of one another. `ProjectVersion` and
 * `IncrementBuildScript` write their text once, at the start. `TextMarginExtension` offers its
 * setters as actions and moves one edge at a time.
 */
#include "presentation/widgets/labels.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/platform/application.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"

namespace Drov {

void ProjectVersion::Start() {
  auto* label = Self()->Get<Engine::Text>();
  if (!label) return;
  const std::string& text = label->GetText();
  const std::size_t last = text.rfind('v');
  // "Game v0" keeps "Game v" and gets the version after it; a text without a "v" is replaced
  // whole.
  const std::string kept = last == std::string::npos ? "" : text.substr(0, last + 1);
  label->SetText(fmt::format("{}{}", kept, Engine::Application::Version()));
}

void IncrementBuildScript::Describe(Engine::Fields<IncrementBuildScript>& fields) {
  fields.Add("TextVersion", &IncrementBuildScript::textVersion_);
}

void IncrementBuildScript::Start() {
  using namespace std::chrono;
  // Whole days in UTC, so the number steps at midnight there: 2 January 2000 gives 1.
  const days age = floor<days>(system_clock::now()) - sys_days(year(2000) / January / 1);
  if (textVersion_) textVersion_->SetText(fmt::format("Build 0.2.{}", age.count()));
}

void TextMarginExtension::Describe(Engine::Fields<TextMarginExtension>& fields) {
  fields.Action("SetLeftMargin", &TextMarginExtension::SetLeftMargin)
      .Action("SetTopMargin", &TextMarginExtension::SetTopMargin)
      .Action("SetRightMargin", &TextMarginExtension::SetRightMargin)
      .Action("SetBottomMargin", &TextMarginExtension::SetBottomMargin);
}

// Needs a `RectTransform` on the same object.
Engine::RectTransform& TextMarginExtension::Box() const {
  return *Self()->Get<Engine::RectTransform>();
}

void TextMarginExtension::SetLeftMargin(float margin) {
  // An offset holds two edges, left and bottom or right and top, so the other one is read back to
  // keep it.
  Box().SetOffsetMin({margin, Box().OffsetMin().y});
}

void TextMarginExtension::SetTopMargin(float margin) {
  // The upper right corner moves inwards with negative offsets, so a margin of 10 is stored as
  // -10.
  Box().SetOffsetMax({Box().OffsetMax().x, -margin});
}

void TextMarginExtension::SetRightMargin(float margin) {
  Box().SetOffsetMax({-margin, Box().OffsetMax().y});
}

void TextMarginExtension::SetBottomMargin(float margin) {
  Box().SetOffsetMin({Box().OffsetMin().x, margin});
}

void PrintScreenCamera::Describe(Engine::Fields<PrintScreenCamera>& fields) {
  fields.Add("spriteResolution", &PrintScreenCamera::spriteResolution);
}

}  // namespace Drov
