// drov-check: builds all the baked content without waking it, and reports what does not fit.

#include <set>

#include <fmt/format.h>

#include "app/components/component_table.h"
#include "engine/animation/animator_graph.h"
#include "engine/platform/application.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/pack.h"

namespace {

using namespace Engine;

// Opens each entry of the pack folder but "base". The caller owns the packs and holds them for as
// long as it checks.
std::vector<std::unique_ptr<Pack>> OpenOtherPacks() {
  std::vector<std::unique_ptr<Pack>> packs;
  for (const auto& file : std::filesystem::directory_iterator(Runtime::PackFolder())) {
    if (file.path().filename() != "base") packs.push_back(Pack::Open(file.path()));
  }
  return packs;
}

/// "scenes/Intro.json" gives "Intro".
std::vector<std::string> DocumentsIn(std::string_view folder) {
  std::vector<std::string> names = Assets::List(folder);
  for (std::string& name : names) {
    // Subfolders stay in the name and only the last extension goes: "animators/a/b.json" listed
    // under "animators" gives "a/b".
    name = std::filesystem::path(name).lexically_relative(folder).replace_extension();
  }
  return names;
}

// Compares whole steps of the path, so "a/parts/b" is left out while "a/spareparts/b" is checked.
bool StandsAlone(const Template& candidate) {
  return std::ranges::none_of(std::filesystem::path(candidate.Path()),
                              [](const auto& step) { return step == "rigs" || step == "parts"; });
}

std::set<std::string> FindProblems() {
  // Declared before the packs, and so destroyed after them.
  Runtime runtime({.packFolder = Application::PackFolder()});
  Drov::RegisterGameComponents();
  const auto packs = OpenOtherPacks();

  // A set, so that a fault met through several documents is reported once, and in sorted order.
  std::set<std::string> problems;
  const auto attempt = [&problems](const std::function<void()>& check) {
    try {
      check();
    } catch (const DataError& error) {
      // A data error ends only its own check, and the next one still runs. Any other exception
      // leaves FindProblems, and the problems gathered so far go with it.
      problems.insert(error.what());
    }
    // Reached after a failed check as well, so each check ends its own frame before the next
    // begins.
    World::FinishFrame();
  };
  for (const std::string& path : DocumentsIn("animators")) {
    attempt([&] { AnimatorGraph::Load(path); });
  }
  for (const Template& candidate : Template::All()) {
    if (StandsAlone(candidate)) attempt([&] { candidate.Check(); });
  }
  for (const std::string& name : DocumentsIn("scenes")) attempt([&] { Scenes::Check(name); });
  return problems;
}

}  // namespace

int main() {
  std::set<std::string> problems;
  try {
    problems = FindProblems();
  } catch (const std::exception& error) {
    // The message becomes the only problem, which also makes the exit code 1.
    problems = {error.what()};
  }
  for (const std::string& problem : problems) fmt::print(stderr, "error: {}\n", problem);
  return problems.empty() ? 0 : 1;
}
