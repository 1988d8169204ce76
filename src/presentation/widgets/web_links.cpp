/*
 * Hands the stored address to the platform from the "Open" action or when Space goes down, not for
 * each frame it is held.
 */
#include "presentation/widgets/web_links.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace Drov {

void WebLink::Describe(Engine::Fields<WebLink>& fields) {
  fields.Add("url", &WebLink::url_).Action("Open", &WebLink::Open);
}

void WebLink::Update() {
  if (Engine::Input::State(Engine::Key::Space).WentDown()) Open();
}

void WebLink::Open() const { Engine::Application::OpenUrl(url_); }

}  // namespace Drov
