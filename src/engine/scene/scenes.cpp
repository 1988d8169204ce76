/*
 * Queues requested scenes and turns them into objects. `LoadInBackground` puts a load in
 * `pending`; `ActivateLoaded` reads its data and, once activation is allowed, takes it off the
 * queue and has `Activate` build and wake the objects. The caller and the queue share the
 * `SceneLoad`, so permission given later is seen here.
 */
#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include "engine/render/atlas.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/pack.h"

namespace Engine {
namespace {

std::vector<std::shared_ptr<SceneLoad>> pending;
std::string activeName;

std::string FileOf(const std::string& name) { return fmt::format("scenes/{}.json", name); }

Json ReadObjects(const std::string& name) {
  const std::string file = FileOf(name);
  const Json source = Json::Parse(Assets::Require(file), file);
  const DataNode root(source, file);
  const DataNode objects = root["objects"];
  Json::Array resolved;
  for (std::size_t i = 0; i < objects.Items().size(); ++i) {
    resolved.push_back(ResolveExtends(objects.Item(i)));
  }
  return resolved;
}

/// Holds the objects of a scene, not yet awake, and the names that their errors go by.
struct SceneBuilder {
  SceneBuilder(const std::string& name, const Json::Array& objects) {
    // The builder keeps views of these strings, and a growing vector would move them.
    places.reserve(objects.size());
    for (const Json& object : objects) {
      const Json* objectName = object.Find("name");
      places.push_back(
          fmt::format("scenes/{}.json, {}", name, objectName ? objectName->Dump() : "(unnamed)"));
      builder.Add(object, places.back(), nullptr);
    }
    builder.ReadFields();
  }

  // Declared before the builder so that the names outlive it.
  std::vector<std::string> places;
  ObjectBuilder builder;
};

}  // namespace

void Scenes::Load(std::string name, Mode mode) {
  LoadInBackground(std::move(name), mode)->AllowActivation();
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name, Mode mode) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = std::move(name);
  load->additive_ = mode == Mode::Additive;
  load->allowActivation_ = false;
  return pending.emplace_back(std::move(load));
}

bool Scenes::Exists(const std::string& name) { return Assets::Contains(FileOf(name)); }

const std::string& Scenes::ActiveName() { return activeName; }

bool Scenes::IsLoading() { return std::ranges::any_of(pending, &SceneLoad::AllowsActivation); }

void Scenes::Check(const std::string& name) {
  const Json objects = ReadObjects(name);
  SceneBuilder(name, *objects.AsArray()).builder.CheckData();
}

void Scenes::ActivateLoaded() {
  // Loops over a copy, because waking objects may request loads; those wait for the next call.
  for (const std::shared_ptr<SceneLoad>& load : std::vector(pending)) {
    if (load->progress_ == 0) {
      load->objects_ = ReadObjects(load->name_);
      load->progress_ = SceneLoad::kReady;
    }
    // Nothing is erased if an earlier activation in this loop cancelled the load, and then it must
    // not run, even if it has been allowed since.
    if (load->allowActivation_ && std::erase(pending, load) > 0) Activate(*load);
  }
}

void Scenes::Activate(SceneLoad& load) {
  if (!load.additive_) {
    // The load being activated has already left the queue. With A allowed, B held and an additive
    // C allowed, A cancels B, and C follows in the same call.
    std::erase_if(pending, [](const auto& other) { return !other->allowActivation_; });
    World::DestroyScene();
    activeName = load.name_;
    Atlas::NoteSceneChange();
    OnUnloaded.Raise();
  }
  load.progress_ = 1;
  // The builder points into this array, so it must live until `Wake` returns.
  const Json objects = std::exchange(load.objects_, nullptr);
  SceneBuilder(load.name_, *objects.AsArray()).builder.Wake();
}

void Scenes::Reset() {
  pending.clear();
  activeName.clear();
}

}  // namespace Engine
