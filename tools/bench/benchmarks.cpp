// drov-bench: what the game costs, measured in the real game. Build it with the release preset.

#include "bench/measure.h"
#include "core/settings/game_prefs.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/frame.h"
#include "engine/scene/world.h"

namespace Bench {
namespace {

/// In the second room of a shrine, beside the door back to the first.
constexpr char kBetweenTwoRooms[] =
    "level 103\ntap\nright right right right right down right down right right";

/// On the world map beside the first node, whose road runs on to the east.
constexpr char kOnTheWorldMap[] = "world\nright up right left";

void Steps(benchmark::State& state, const char* before, const char* commands) {
  TimeSteps(state, before, commands);
}

void IdleStep(benchmark::State& state, const char* place) {
  Game& game = Game::Get();
  game.Do(place);
  game.Do("wait 10");
  const std::size_t before = Allocations();
  for (auto _ : state) game.session.Step();
  state.counters["allocations"] = static_cast<double>(Allocations() - before);
}

/// Reports what has grown between the first tenth of the rounds and their end.
void Growth(benchmark::State& state, const char* before, const char* round) {
  Game& game = Game::Get();
  game.Do(before);
  for (int i = 0; i < state.max_iterations / 10; ++i) game.Do(round);
  const int objects = Engine::World::ObjectCount();
  const double megabytes = PeakMegabytes();
  for (auto _ : state) game.Do(round);
  state.counters["more_objects"] = Engine::World::ObjectCount() - objects;
  state.counters["more_MB"] = PeakMegabytes() - megabytes;
  state.counters["peak_MB"] = PeakMegabytes();
}

/// Includes reading the picture back, which the game does not do.
void Frame(benchmark::State& state, const char* place) {
  Game& game = Game::Get();
  game.Do("level 101");
  Drov::GamePrefs::SetQuality(static_cast<int>(state.range(0)));
  game.Do(place);
  game.Do("wait 2");
  Engine::Frame::Capture();
  for (auto _ : state) {
    game.session.Step();
    Engine::Frame::Capture();
  }
  state.counters["draw_calls"] = Engine::Frame::DrawCalls();
  state.counters["peak_MB"] = PeakMegabytes();
}

BENCHMARK_CAPTURE(Steps, RoomChanges, kBetweenTwoRooms, "left right left right")->Iterations(5);
BENCHMARK_CAPTURE(IdleStep, Room, kBetweenTwoRooms)->Iterations(2000);
BENCHMARK_CAPTURE(Steps, WorldMapWalk, kOnTheWorldMap, "up down up down")->Iterations(5);
BENCHMARK_CAPTURE(IdleStep, WorldMap, kOnTheWorldMap)->Iterations(2000);
BENCHMARK_CAPTURE(Growth, RoomChanges, kBetweenTwoRooms, "left right")->Iterations(500);
BENCHMARK_CAPTURE(Growth, LevelLoads, "", "level 107")->Iterations(100);
// Last, as the display's memory would count for everything after it.
BENCHMARK_CAPTURE(Frame, Room, kBetweenTwoRooms)->DenseRange(0, 2)->Iterations(120)->UseRealTime();
BENCHMARK_CAPTURE(Frame, WorldMap, kOnTheWorldMap)->Arg(2)->Iterations(120)->UseRealTime();

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
  Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
