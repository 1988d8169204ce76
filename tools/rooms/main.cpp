// drov-rooms: plays random one-room maps with random inputs, each in a copy of this process, and
// reports every room in which the game got stuck, crashed, broke a sanitizer's rule, or logged an
// error that the room did not ask for.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/scenes/scene_field.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "engine/base/log.h"
#include "engine/base/named_enum.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/time/workers.h"
#include "map/level/map_controller.h"
#include "presentation/screens/director/director.h"
#include "replay/driver/command_line.h"
#include "replay/driver/errors.h"
#include "replay/driver/game_state.h"
#include "replay/driver/player.h"
#include "replay/driver/script.h"
#include "rooms/random_room.h"
#include "turn/hero/player_controller.h"
#include "turn/skills/skill_map.h"
#include "turn/skills/skills_manager.h"

namespace {

using namespace Drov;
using Replay::BadScript;

constexpr char kUsage[] =
    "usage: drov-rooms [--packs DIR] [--first SEED] [--count N] [--jobs N] [--verbose]";

/// How a copy that played its room ends, besides a signal or a sanitizer's own status.
enum Status { kSound = 0, kStuck = 3, kLogged = 4, kThrew = 5 };

/// The last lines of a report that go into the summary.
constexpr std::size_t kMostReported = 12'000;

// `Search` runs the seeds from `first` up to, but not including, `first + count`: 10 and 3 give
// 10, 11 and 12.
struct Request {
  std::uint64_t first = 0;
  std::uint64_t count = 100;
  int jobs = 1;
  bool verbose = false;
};

Request ParseRequest(const std::vector<std::string>& arguments) {
  Request request;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    // Moves the loop's own iterator on to the option's value, so the loop does not take the value
    // for an option. A fraction is cut off: 2.7 becomes 2.
    const auto number = [&](double highest) {
      if (++argument == arguments.end()) throw BadScript(kUsage);
      return static_cast<std::uint64_t>(Replay::ParseNumber(*argument, 0, highest));
    };
    if (*argument == "--first") {
      // Up to 1e15 a double holds every whole number exactly, so the seed is the one that was
      // typed.
      request.first = number(1e15);
    } else if (*argument == "--count") {
      request.count = number(1e9);
    } else if (*argument == "--jobs") {
      // At least 1: with 0, `Search::Run` would wait for a copy before it had started any.
      request.jobs = static_cast<int>(std::max<std::uint64_t>(1, number(64)));
    } else if (*argument == "--verbose") {
      request.verbose = true;
    } else {
      throw BadScript(kUsage);
    }
  }
  return request;
}

bool Showing(std::string_view overlay) {
  return Director::Overlay() && Director::Overlay()->Name() == overlay;
}

bool InLevel() {
  return Engine::Scenes::ActiveName() == SceneMap::LEVEL && !GameGlobalVariables::onVictory;
}

/// Plays one room; on a fault says what it was on standard error.
class RoomPlay {
 public:
  RoomPlay(Replay::Session& session, const Rooms::Room& room, bool verbose)
      : session_(session),
        room_(room),
        verbose_(verbose),
        player_(session, room.device),
        menus_(room.seed) {}

  // Returns `kStuck` on any `Failure`, even if errors were logged as well. Other exceptions leave
  // this method, and `Search::Start` turns them into `kThrew`.
  Status Play() {
    // Starts the game's random numbers afresh from the room's seed, so that what the warm-up drew
    // has no effect on the room.
    Engine::Random::Shared() = Engine::Random(room_.seed);
    Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
      if (level != Engine::Log::Level::Error) return;
      if (verbose_) std::cerr << line << '\n';
      // Kept until the end rather than ending the room, so the report lists every unexpected error
      // of a room that plays through.
      if (!IsAskedFor(line)) unasked_.emplace_back(line);
    });
    try {
      Replay::Session::ReplaceMap("900", Replay::TiledMap(room_.rows, Rooms::RoomLegend()));
      Do("level 900");
      GrantSkills();
      for (const std::vector<Rooms::Press>& round : room_.rounds) {
        for (const Rooms::Press& press : round) {
          // Drops the rest of the round once the level is left or one of these screens is up;
          // `ReturnToPlay` then deals with the screen.
          if (!InLevel() || Showing(DirectorMap::PAUSE) || Showing(DirectorMap::DEFEAT)) break;
          if (verbose_) std::cerr << "> " << press.input << ' ' << press.frames << '\n';
          player_.Make(press.input);
          // Steps a fixed number of frames instead of settling, so the next input may fall in the
          // middle of a turn or an animation.
          session_.Step(press.frames);
          if (verbose_) std::cerr << Replay::GameState().Dump() << '\n';
        }
        ReturnToPlay();
        // A room that was won or left for another scene ends early, which is no fault.
        if (!InLevel()) break;
      }
    } catch (const Replay::Failure& failure) {
      std::cerr << failure.what() << '\n' << Replay::GameState().Dump() << '\n';
      return kStuck;
    }
    if (verbose_) std::cerr << Replay::GameState().Dump() << '\n';
    for (const std::string& line : unasked_) std::cerr << "logged: " << line << '\n';
    return unasked_.empty() ? kSound : kLogged;
  }

 private:
  // Runs script lines through a `Script` of its own and drops the answers. Each line settles as in
  // any script, and a runtime error comes out as a `Failure` that begins with "room:" and the
  // line's number.
  void Do(const std::string& commands) {
    std::istringstream lines(commands);
    std::ostringstream answers;
    Replay::Script(session_, player_, answers).Run(lines, "room");
  }

  // The message is excused only in a room with a door in its wall; anywhere else it counts as a
  // fault.
  bool IsAskedFor(std::string_view line) const {
    static const std::regex kDoorOut("leads out of map");
    return room_.hasDoorOut && std::regex_search(line.begin(), line.end(), kDoorOut);
  }

  // Goes through the enumeration and picks the skills whose names the room lists, which turns the
  // names back into values.
  void GrantSkills() const {
    if (!Hero() || !Hero()->IsAlive()) return;
    for (const Engine::Enumerator& skill : Engine::Enumerators<SkillMap>()) {
      if (std::ranges::count(room_.skills, skill.name) > 0) {
        SkillsManager::Instance()->AddPlayerSkill(static_cast<SkillMap>(skill.value), true);
      }
    }
  }

  /// Leaves the pause, the defeat screen, the map and whatever else covers the room, one way or
  /// another, as a player would.
  void ReturnToPlay() {
    // Overlays are looked at only once the game waits, because one may still be opening or closing
    // after the round's last input.
    session_.Settle();
    // The limit keeps a screen that returns each time from holding the copy forever. After 20
    // tries the next round simply begins.
    for (int tries = 0; tries < 20 && InLevel() && Director::Overlay(); ++tries) {
      if (Showing(DirectorMap::PAUSE)) {
        // About one pause in five ends in a restart of the room, the others in going on.
        Do(menus_.Index(5) == 0 ? "choose Restart\nchoose Yes" : "start");
      } else if (Showing(DirectorMap::MINIMAP)) {
        Do("select");
      } else if (Showing(DirectorMap::FLASH_SCREEN) || Showing(DirectorMap::GO)) {
        // This step is needed because `Settle` makes none when the game already seems to wait;
        // without it the loop could use up its tries with no time passing.
        session_.Step();
        session_.Settle();
      } else {
        Do("tap");
      }
    }
  }

  // Both references must outlive this object: the session belongs to the caller, the room to
  // `Search::Start`.
  Replay::Session& session_;
  const Rooms::Room& room_;
  bool verbose_;
  Replay::Player player_;
  /// For the choices in menus, which depend on what shows.
  Engine::Random menus_;
  std::vector<std::string> unasked_;
};

/// A copy of this process that plays one room, its standard error in a file of its own.
struct Copy {
  // Enough to make the room again for the summary, since `MakeRoom` gives the same room for the
  // same seed.
  std::uint64_t seed = 0;
  // Null with `--verbose`, where copies write to the common standard error. `Start` opens it and
  // `WaitForOne` closes it.
  std::FILE* report = nullptr;
};

std::string ReadAll(std::FILE* file) {
  std::string text;
  // The copy wrote through a descriptor that shares this file's position, which therefore stands
  // at the end.
  std::rewind(file);
  char buffer[4096];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
    text.append(buffer, read);
  }
  // Keeps the end, where the message about the fault is likeliest to be, and marks the cut with
  // "...".
  if (text.size() > kMostReported) text = "..." + text.substr(text.size() - kMostReported);
  return text;
}

// Empty means no fault. The signal is tested first, because an exit status has a meaning only for
// a process that exited: status 3 gives "got stuck", signal 11 "crashed with signal 11".
std::string Verdict(int status) {
  if (WIFSIGNALED(status)) return fmt::format("crashed with signal {}", WTERMSIG(status));
  switch (WEXITSTATUS(status)) {
    case kSound:
      return "";
    case kStuck:
      return "got stuck";
    case kLogged:
      return "logged an error";
    case kThrew:
      return "threw";
    default:
      return fmt::format("ended with status {}, a sanitizer's report", WEXITSTATUS(status));
  }
}

// Plays each seed in a forked copy, at most `jobs` at a time, and counts those that end badly. The
// copies start from the warmed-up session, and nothing they do to it reaches this process or the
// next copy.
class Search {
 public:
  Search(Replay::Session& session, const Request& request) : session_(session), request_(request) {}

  int Run() {
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t seed = request_.first; seed < request_.first + request_.count; ++seed) {
      while (static_cast<int>(copies_.size()) >= request_.jobs) WaitForOne();
      Start(seed);
    }
    while (!copies_.empty()) WaitForOne();
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("# {} rooms from seed {}, {} with faults, in {:.0f} s\n", request_.count,
               request_.first, faults_, seconds);
    return faults_ == 0 ? 0 : 1;
  }

 private:
  void Start(std::uint64_t seed) {
    const Rooms::Room room = Rooms::MakeRoom(seed);
    if (request_.verbose) fmt::print("{}", Rooms::Describe(room));
    Copy copy{seed, request_.verbose ? nullptr : std::tmpfile()};
    if (!request_.verbose && !copy.report) throw std::runtime_error("no temporary file");
    // Output still in the buffers would be copied by the fork and then written twice.
    std::fflush(nullptr);
    Engine::Workers::JoinAll();  // Threads are not copied.
    // Taken before the fork so that the copy can compare it with its own parent.
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
      // The copy asks to be killed when its parent dies. If the parent died before that took
      // effect, no signal would come, but `getppid` already names another process.
      if (prctl(PR_SET_PDEATHSIG, SIGKILL) < 0 || getppid() != parent) _exit(kThrew);
      if (copy.report) dup2(fileno(copy.report), STDERR_FILENO);
      // Stays as it is when `Play` throws.
      Status status = kThrew;
      try {
        status = RoomPlay(session_, room, request_.verbose).Play();
      } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
      }
      std::cerr.flush();
      // `_exit` flushes no buffers, so it is done by hand. It also runs no exit handlers and no
      // destructors of the copied session.
      std::fflush(nullptr);
      _exit(status);
    }
    copies_.emplace(child, copy);
  }

  // Takes whichever copy ends first, so the summary follows the order of ending, not of seeds.
  void WaitForOne() {
    int status = 0;
    const pid_t child = wait(&status);
    if (child < 0) throw std::runtime_error("cannot wait for a copy");
    const auto found = copies_.find(child);
    // A child that was not started here is ignored. Both callers loop on `copies_` and simply wait
    // again.
    if (found == copies_.end()) return;
    const Copy copy = found->second;
    copies_.erase(found);
    const std::string verdict = Verdict(status);
    if (!verdict.empty()) {
      ++faults_;
      const std::string report = copy.report ? ReadAll(copy.report) : "";
      fmt::print("{}{}\n{}\n", Rooms::Describe(Rooms::MakeRoom(copy.seed)), verdict, report);
      // Shows a fault at once, however long the rest of the search takes.
      std::fflush(stdout);
    }
    if (copy.report) std::fclose(copy.report);
  }

  Replay::Session& session_;
  const Request& request_;
  std::map<pid_t, Copy> copies_;
  int faults_ = 0;
};

/// Opens a level once, so that every copy finds what it reads already read.
void WarmUp(Replay::Session& session, Engine::DeviceKind device) {
  // Uses a code other than the rooms' "900", so nothing kept from this map can stand in for one of
  // theirs. The two rows are filled up with wall to nine.
  Replay::Session::ReplaceMap("901", Replay::TiledMap({"###############", "#H............#"}));
  Replay::Player player(session, device);
  std::istringstream lines("level 901");
  std::ostringstream answers;
  Replay::Script(session, player, answers).Run(lines, "warm-up");
}

int Run(const Replay::CommandLine& line) {
  const Request request = ParseRequest(line.rest);
  if (line.options.dataFolder) throw BadScript("the rooms would overwrite the save in --data");
  // Holds for the warm-up and the search; each copy replaces it with the sink of its `RoomPlay`.
  Engine::Log::SetSink([](Engine::Log::Level level, std::string_view text) {
    if (level == Engine::Log::Level::Error) std::cerr << text << '\n';
  });
  Replay::Session session(line.options);
  WarmUp(session, line.options.device);
  return Search(session, request).Run();
}

}  // namespace

int main(int argc, char** argv) { return Replay::CommandLine::Main(argc, argv, Run); }
