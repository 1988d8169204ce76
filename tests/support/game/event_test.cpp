/*
 * Builds a level whose rooms are JSON templates given by the test, and fills in the dialogue lines
 * their events can use. Stage must come first; Find and AwaitDialogue then work on the running
 * level.
 */
#include "support/game/event_test.h"

#include <fmt/format.h>

#include "core/assets/asset_bundle_manager.h"
#include "core/scenes/game_manager.h"
#include "map/level/map_controller.h"
#include "presentation/text/localization_manager.h"

namespace Testing {

using namespace Drov;

void EventTest::Stage(std::vector<std::string> rows, const std::vector<std::string>& rooms,
                      Legend legend) {
  Play(std::move(rows), std::move(legend));
  // Rooms count from 1: rooms[0] goes to "rooms/900/90001/Level", while its dialogue lines carry
  // the unpadded room "1".
  for (std::size_t number = 1; number <= rooms.size(); ++number) {
    Engine::Assets::Override(
        Engine::Template::EntryName(fmt::format("rooms/900/900{:02}/Level", number)),
        R"({"components": {"MapManager": {}}, "children": [
             {"name": "Room", "components": {"RoomManager": {}}, "children": [)" +
            rooms[number - 1] + "]}]}");
    const std::string room = std::to_string(number);
    AddLine(room, "one", "Pim_plain", "Hello there!");
    AddLine(room, "three", "Pim_plain", "First, a line that takes a while to be typed out.");
    AddLine(room, "three", "Pim_plain", "Second.");
    AddLine(room, "three", "Drov_plain", "Third.");
  }
  // A sketch has no pack of its own, and the overrides are seen through any.
  AssetBundleManager::BundleCurrentMap = AssetBundleManager::Open("dialogs");
  // Play opened the level before the overrides were registered, so the restart has to come after
  // them.
  MapController::Instance()->RestartAll();
  Do("wait 0.1\nsettle");
}

void EventTest::AddLine(std::string room, std::string id, std::string image, std::string text) {
  DialogOptions& line = LocalizationManager::Dialogs.emplace_back();
  line.level = "900";
  line.room = std::move(room);
  line.id = std::move(id);
  // Read before `image` is moved from. "Pim_plain" gives "Pim"; a name without an underscore is
  // used whole.
  line.title = image.substr(0, image.find('_'));
  line.image = std::move(image);
  line.english = line.japanese = std::move(text);
}

Engine::Object* EventTest::Find(const std::string& name) {
  return MapController::Instance()->CurrentPrefabLevel()->Find("#" + name);
}

void EventTest::AwaitDialogue() {
  const Engine::Object* screen = GameManager::Instance()->InteractionDialog();
  // Gives up after 600 frames. The assertion then ends only this method, and the caller runs on.
  for (int frame = 0; frame < 600 && !screen->ActiveSelf(); ++frame) session.Step();
  ASSERT_TRUE(screen->ActiveSelf());
}

}  // namespace Testing
