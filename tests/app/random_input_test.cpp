// Follows each level's proof route to a random place, then presses whatever a cat would, on all
// three devices and at any frame. For a longer run with other dice:
//
//     DROV_RANDOM_SEED=7 DROV_RANDOM_INPUTS=20000 ./test -R RandomInput

#include <cstdlib>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "core/save/save_load_manager.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/selectable.h"
#include "replay/driver/game_state.h"
#include "support/game/game_test.h"

namespace Drov {
namespace {

using namespace Engine;

const std::filesystem::path kRoutes = DROV_TEST_DATA "/../playthroughs/levels";
constexpr std::string_view kMoves[] = {"up", "down", "left", "right"};
constexpr int kInputsBetweenChecks = 25;
/// Then the route is followed anew, to another place.
constexpr int kInputsInOnePlace = 250;

// Text that is not a number counts as 0, as `std::atoi` has it.
int FromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : otherwise;
}

/// The lines of a route, with those of the routes it includes.
std::vector<std::string> LinesOf(const std::filesystem::path& route) {
  constexpr std::string_view kInclude = "include ";
  std::vector<std::string> lines;
  std::ifstream file(route);
  for (std::string line; std::getline(file, line);) {
    // An included path is relative to the folder of the route that names it. The call is
    // recursive, so routes must not include one another in a circle. A file that cannot be opened
    // gives no lines.
    if (line.starts_with(kInclude)) {
      std::ranges::move(LinesOf(route.parent_path() / line.substr(kInclude.size())),
                        std::back_inserter(lines));
    } else {
      lines.push_back(line);
    }
  }
  return lines;
}

/// Everything that the player has earned, each as a few words.
std::set<std::string> Earnings(const GameSave& save) {
  std::set<std::string> earned;
  for (const MissionStats& level : save.MissionStats) {
    if (level.completed) earned.insert(fmt::format("{} finished", level.missionMap));
    // Each goal is one bit. For a value of 5 the loop tries 1, 2 and 4, stops at 8, and notes
    // goals 1 and 4.
    for (int goal = 1; goal <= level.completedMissions; goal *= 2) {
      if (level.completedMissions & goal) {
        earned.insert(fmt::format("{} goal {}", level.missionMap, goal));
      }
    }
    // One entry for each number up to the count: 3 gives entries 3, 2 and 1. A later count of 4
    // still contains them all, while a fall to 2 would lose one and fail the superset check.
    for (int count = save.GetElementCount(level.missionMap); count > 0; --count) {
      earned.insert(fmt::format("{} Zevezi {}", level.missionMap, count));
    }
  }
  for (const int skill : save.Skills) earned.insert(fmt::format("skill {}", skill));
  for (const std::string& shrine : save.UnlockedShrines) earned.insert(shrine + " unlocked");
  return earned;
}

class RandomInput : public Testing::GameTest, public testing::WithParamInterface<const char*> {
 protected:
  // "boot" and "world" are commands of the driver themselves; any other parameter names a level
  // and its route file. `Index` stays below its bound, so at least the last line of a route is
  // left out.
  void GoSomewhere() {
    const std::string place = GetParam();
    if (place == "boot" || place == "world") {
      Do(place);
      return;
    }
    const std::vector<std::string> route = LinesOf(kRoutes / (place + ".steps"));
    ASSERT_FALSE(route.empty());
    Do("level " + place);
    for (int line = 0, end = random_.Index(route.size()); line < end; ++line) {
      // What was earned meanwhile can lead the route astray; any place will do.
      if (!route[line].starts_with("expect") && !route[line].starts_with("choose")) Do(route[line]);
    }
  }

  // Of 100 rolls, 55 are moves, 10 taps, 10 keys, 12 pad buttons, 12 touches and 1 an unplugged
  // pad. The touches are split evenly between the place of a control and anywhere on the screen.
  void MakeAnInput() {
    const int roll = random_.Index(100);
    if (roll < 55) {
      players_[random_.Index(3)].Make(kMoves[random_.Index(4)]);
    } else if (roll < 65) {
      players_[random_.Index(3)].Make("tap");
    } else if (roll < 75) {
      const auto key = static_cast<Key>(random_.Index(static_cast<int>(Key::Count)));
      Pulse([key](bool down) { return KeyEvent{key, down}; });
    } else if (roll < 87) {
      const auto button = static_cast<PadControl>(random_.Index(kPadButtons));
      Pulse([button](bool down) { return PadButtonEvent{0, button, down}; });
    } else if (roll < 99) {
      const Vec2 place = roll < 93 ? PlaceOfAControl() : Anywhere();
      Pulse([place](bool down) {
        return FingerEvent{down ? FingerEvent::Kind::Down : FingerEvent::Kind::Up, place};
      });
    } else {
      // Here "down" unplugs the pad and "up" plugs it in again, so it is gone for three frames at
      // most.
      Pulse([](bool unplug) {
        return unplug ? RawEvent(PadDetachEvent{0}) : PadAttachEvent{0, DeviceStyle::PlayStation5};
      });
    }
    // From 0 to 29 frames, so that the next input can come in the same frame or in the middle of
    // whatever this one began.
    session.Step(random_.Index(30));
  }

  // Compares the save with the one seen at the last check: it may have gained earnings but must
  // still hold each old one. The new set then becomes the measure for the next check. Before a
  // save manager exists there is nothing to compare.
  void ExpectNothingLost() {
    if (!SaveLoadManager::Instance()) return;
    SaveLoadManager::Instance()->Load([this](const GameSave& save) {
      std::set<std::string> now = Earnings(save);
      EXPECT_THAT(now, testing::IsSupersetOf(earned_));
      earned_ = std::move(now);
    });
  }

 private:
  // Controls that come after `DPadDown` in the enum are never drawn.
  static constexpr int kPadButtons = static_cast<int>(PadControl::DPadDown) + 1;

  /// Down and up again, sometimes within one frame.
  void Pulse(const std::function<RawEvent(bool down)>& event) {
    Input::Inject(event(true));
    // 0 to 3 frames; with 0, both events reach the game before its next step.
    session.Step(random_.Index(4));
    Input::Inject(event(false));
  }

  Vec2 Anywhere() { return {random_.Range(0.f, 1.f), random_.Range(0.f, 1.f)}; }

  // Aims at a random control that can be pressed now, or anywhere if there is none. A touch is
  // given as a fraction of the screen with y turned over: a center 270 pixels along a height of
  // 1080 becomes 0.75.
  Vec2 PlaceOfAControl() {
    const auto controls = EventSystem::Pressable();
    if (controls.empty()) return Anywhere();
    const Object& control = *controls[random_.Index(controls.size())]->Self();
    const Vec2 pixel = EventSystem::ScreenBounds(control).Center();
    return {pixel.x / Engine::Screen::Size().x, 1 - pixel.y / Engine::Screen::Size().y};
  }

  // The seed alone decides the rolls, so a failure can be played again with the same seed and the
  // same number of inputs.
  Random random_{static_cast<std::uint64_t>(FromEnvironment("DROV_RANDOM_SEED", 0))};
  Replay::Player players_[3] = {{session, DeviceKind::Keyboard},
                                {session, DeviceKind::Controller},
                                {session, DeviceKind::Touch}};
  std::set<std::string> earned_;
};

TEST_P(RandomInput, NeverCrashesSticksOrLosesProgress) {
  const int inputs = FromEnvironment("DROV_RANDOM_INPUTS", kInputsInOnePlace);
  // Stops at the first failure, so that the state reported at the end is close to what went wrong.
  for (int made = 0; made < inputs && !HasFailure(); ++made) {
    SCOPED_TRACE(made);
    if (made % kInputsInOnePlace == 0) GoSomewhere();
    MakeAnInput();
    // The checks come after inputs 25, 50 and so on. Input 250 is thus checked before the next
    // round moves the game to another place.
    if ((made + 1) % kInputsBetweenChecks != 0) continue;
    Do("settle");
    ExpectNothingLost();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
  if (HasFailure()) ADD_FAILURE() << Do("state");
}

// The parameter itself serves as the test's name, so a single level can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(, RandomInput,
                         testing::Values("boot", "world", "001", "002", "003", "004", "005", "006",
                                         "007", "008", "009", "010", "101", "102", "103", "104",
                                         "105", "106", "107"),
                         [](const auto& place) { return std::string(place.param); });

}  // namespace
}  // namespace Drov
