// drov-bench: what the game costs, measured in the real game. Build it with the release preset.

#include <chrono>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "bench/measure.h"
#include "core/scenes/shortcuts.h"
#include "core/settings/game_global_variables.h"
#include "core/settings/game_prefs.h"
#include "engine/base/log.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/screen.h"
#include "engine/render/frame.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/time/time.h"
#include "map/level/map_controller.h"
#include "presentation/screens/director/director.h"
#include "turn/hero/player_controller.h"

namespace Bench {
namespace {

/// In the second room of a shrine, beside the door back to the first.
constexpr char kBetweenTwoRooms[] =
    "level 103\ntap\nright right right right right down right down right right";

/// On the world map beside the first node, whose road runs on to the east.
constexpr char kOnTheWorldMap[] = "world\nright up right left";

/// The level playthroughs, the nearest there is to the whole campaign.
constexpr const char* kLevels[] = {"001", "002", "003", "005", "006", "008", "009",
                                   "101", "102", "103", "104", "105", "106", "107"};
constexpr const char* kBosses[] = {"004", "007", "010"};

/// Walks into the antechamber of a boss level from the south, wherever the level begins.
void EnterAntechamber(const std::string& code) {
  constexpr int kAntechamber = 5;
  Game& game = Game::Get();
  game.Do("level " + code);
  while (Drov::Director::Overlay()) game.Do("tap");
  Drov::GameGlobalVariables::lastCol = 7;
  Drov::GameGlobalVariables::lastRow = 8;
  Drov::Hero()->Reposition({7, 7});
  Drov::Level().ChangingRoom("", kAntechamber, {7, 7}, {7, 8});
  game.Do("settle");
}

void Steps(benchmark::State& state, const char* before, const char* commands) {
  TimeSteps(
      state, [before] { Game::Get().Do(before); }, commands);
}

/// The winning route of a boss fight, from the antechamber: the busiest rooms there are.
void BossFight(benchmark::State& state) {
  const std::string code = kBosses[state.range(0)];
  TimeSteps(
      state, [&] { EnterAntechamber(code); }, "include levels/" + code + "_boss.steps");
  state.SetLabel(code);
}

/// From the antechamber into the boss room; the longest step builds it.
void EnterBossRoom(benchmark::State& state) {
  const std::string code = kBosses[state.range(0)];
  TimeSteps(
      state, [&] { EnterAntechamber(code); }, "up up");
  state.SetLabel(code);
}

/// Plays every level's playthrough, and reports how much faster than real time that went.
void Campaign(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Game& game = Game::Get();
  double seconds = 0;
  int steps = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (const std::string code : kLevels) {
      const int first = Engine::Time::Frame();
      const Clock::time_point start = Clock::now();
      game.Do(fmt::format("level {}\ninclude levels/{}.steps", code, code));
      seconds += std::chrono::duration<double>(Clock::now() - start).count();
      steps += Engine::Time::Frame() - first;
    }
  }
  state.counters["played_s"] = steps / static_cast<double>(Engine::Time::kStepsPerSecond);
  state.counters["faster_than_real_time"] =
      steps / static_cast<double>(Engine::Time::kStepsPerSecond) / seconds;
}

void IdleStep(benchmark::State& state, const char* place) {
  Game& game = Game::Get();
  game.Do(place);
  game.Do("wait 10");
  const std::size_t before = Allocations();
  for ([[maybe_unused]] auto _ : state) game.session.Step();
  state.counters["allocations"] = static_cast<double>(Allocations() - before);
}

/// Reports what has grown between the first tenth of the rounds and their end.
void Growth(benchmark::State& state, const char* before, const char* round) {
  Game& game = Game::Get();
  game.session.aroundStep = nullptr;
  game.Do(before);
  for (int i = 0; i < state.max_iterations / 10; ++i) game.Do(round);
  const int objects = Engine::World::ObjectCount();
  const double megabytes = ResidentMegabytes();
  for ([[maybe_unused]] auto _ : state) game.Do(round);
  state.counters["more_objects"] = Engine::World::ObjectCount() - objects;
  state.counters["more_MB"] = ResidentMegabytes() - megabytes;
  state.counters["peak_MB"] = PeakMegabytes();
}

bool HasDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("there is no display to open a window on");
  return false;
}

/// The same in the window that `Window` opened, showing every step.
void DrawnGrowth(benchmark::State& state, const char* before, const char* round) {
  if (!HasDisplay(state)) return;
  Game::Get().session.aroundStep = [](const std::function<void()>& step) {
    step();
    Engine::Frame::Show();
  };
  Growth(state, before, round);
}

/// A fresh install writes its default settings, quality High among them, on its first scene; they
/// are written first here, so that the quality asked for holds from the first scene on.
void SetQuality(int level) {
  if (!Engine::Settings::Has(Drov::GamePrefs::FirstRun)) {
    Drov::GamePrefs::SetDefaults();
    Engine::Settings::SetString(Drov::GamePrefs::FirstRun, "ValidSave");
  }
  Drov::GamePrefs::SetQuality(level);
}

void InShrine() { Game::Get().Do(kBetweenTwoRooms); }
void InBossRoom() {
  EnterAntechamber("010");
  Game::Get().Do("up up\ntap tap tap tap");
}
void OnWorldMap() { Game::Get().Do("world"); }

/// Includes reading the picture back, which the game does not do.
void Frame(benchmark::State& state, void (*place)()) {
  Game& game = Game::Get();
  SetQuality(static_cast<int>(state.range(0)));
  place();
  game.Do("wait 2");
  Engine::Frame::Capture();
  int drawCalls = 0;
  for ([[maybe_unused]] auto _ : state) {
    game.session.Step();
    Engine::Frame::Capture();
    drawCalls = std::max(drawCalls, Engine::Frame::DrawCalls());
  }
  state.counters["draw_calls"] = drawCalls;
  state.counters["peak_MB"] = PeakMegabytes();
}

/// From starting the game with a fresh data folder to its first frame on screen.
void Launch(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("drov-bench-" + std::to_string(getpid()));
  const std::string shown = (folder / "shown").string();
  for ([[maybe_unused]] auto _ : state) {
    std::filesystem::create_directories(folder);
    const std::string environment[] = {"XDG_DATA_HOME=" + folder.string(),
                                       "DROV_FIRST_PICTURE=" + shown,
                                       std::string("LD_PRELOAD=") + DROV_FIRST_PICTURE_LIBRARY};
    const double start = SteadySeconds();
    RunWithEnvironment(DROV_GAME, environment);
    std::ifstream file(shown);
    long long nanoseconds = 0;
    if (!(file >> nanoseconds)) {
      state.SkipWithError("the game showed no picture");
      break;
    }
    state.SetIterationTime(static_cast<double>(nanoseconds) / 1e9 - start);
    std::filesystem::remove_all(folder);
  }
  std::filesystem::remove_all(folder);
}

/// In a real window at the size of the game's first start, as fast as it can show frames. It stays
/// open for what follows, which would otherwise open a hidden one.
void Window(benchmark::State& state, void (*place)()) {
  if (!HasDisplay(state)) return;
  Game& game = Game::Get();
  static bool open = false;
  if (!std::exchange(open, true)) {
    Engine::Screen::SetVSyncCount(0);
    Engine::OpenWindow("Drov");
  }
  SetQuality(static_cast<int>(state.range(0)));
  // Each step is shown, as in the game, which drops the pages of a scene once it is gone.
  game.session.aroundStep = [](const std::function<void()>& step) {
    step();
    Engine::Frame::Show();
  };
  place();
  // Pages load, and software OpenGL compiles its shaders, when first drawn.
  game.Do("wait 2");
  game.session.aroundStep = nullptr;
  state.counters["MB"] = ResidentMegabytes();
  const double cpuBefore = ProcessCpuSeconds();
  for ([[maybe_unused]] auto _ : state) {
    game.session.Step();
    Engine::Frame::Show();
  }
  // All threads, the driver's included: what a frame costs whatever else the machine runs.
  state.counters["cpu_ms_per_frame"] =
      (ProcessCpuSeconds() - cpuBefore) * 1000 / static_cast<double>(state.iterations());
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["width"] = Engine::Screen::Width();
  state.counters["height"] = Engine::Screen::Height();
  state.counters["peak_MB"] = PeakMegabytes();
}

BENCHMARK_CAPTURE(Steps, RoomChanges, kBetweenTwoRooms, "left right left right")->Iterations(5);
BENCHMARK_CAPTURE(Steps, WorldMap, "world", "right up right left down left")->Iterations(20);
BENCHMARK(BossFight)->DenseRange(0, 2)->Iterations(3);
BENCHMARK(EnterBossRoom)->DenseRange(0, 2)->Iterations(10);
BENCHMARK(Campaign)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(IdleStep, Room, kBetweenTwoRooms)->Iterations(2000);
BENCHMARK_CAPTURE(Steps, WorldMapWalk, kOnTheWorldMap, "up down up down")->Iterations(5);
BENCHMARK_CAPTURE(IdleStep, WorldMap, kOnTheWorldMap)->Iterations(2000);
BENCHMARK_CAPTURE(Growth, RoomChanges, kBetweenTwoRooms, "left right")->Iterations(500);
BENCHMARK_CAPTURE(Growth, LevelLoads, "", "level 107")->Iterations(100);
BENCHMARK(Launch)->Iterations(5)->UseManualTime();
// Last, as the display's memory would count for everything after it.
BENCHMARK_CAPTURE(Window, Shrine, InShrine)->Arg(0)->Iterations(300)->UseRealTime();
BENCHMARK_CAPTURE(Window, BossRoom, InBossRoom)->Arg(0)->Iterations(300)->UseRealTime();
BENCHMARK_CAPTURE(Window, WorldMap, OnWorldMap)->Arg(0)->Iterations(300)->UseRealTime();
BENCHMARK_CAPTURE(DrawnGrowth, RoomChanges, kBetweenTwoRooms, "left right")->Iterations(50);
BENCHMARK_CAPTURE(DrawnGrowth, LevelLoads, "", "level 107")->Iterations(20);
BENCHMARK_CAPTURE(Frame, Shrine, InShrine)->DenseRange(0, 2)->Iterations(120)->UseRealTime();
BENCHMARK_CAPTURE(Frame, BossRoom, InBossRoom)->DenseRange(0, 2)->Iterations(120)->UseRealTime();
BENCHMARK_CAPTURE(Frame, WorldMap, OnWorldMap)->DenseRange(0, 2)->Iterations(120)->UseRealTime();

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
  Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
