/*
 * Loads graph files and resolves the names of states, parameters and channels to indices. Load
 * asks the cache first; on a miss, ReadGraph merges the file with those it extends and reads the
 * result. Parameters come first, then a layer's states, then its transitions, because each stage
 * looks up names that the earlier ones have defined. A name that cannot be resolved fails through
 * the DataNode of its place in the file.
 */
#include "engine/animation/animator_graph.h"

#include <fmt/format.h>

#include "engine/storage/pack.h"

namespace Engine {
namespace {

// The requested file has depth 0, so a chain may hold nine files; the ninth fails if it extends
// yet another.
constexpr int kMaxInheritance = 8;

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? std::nullopt : std::optional<std::size_t>(found - items.begin());
}

void RequireOnly(const DataNode& node, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : node.Members()) {
    // A misspelt key fails here instead of being ignored.
    if (std::ranges::find(keys, key) == keys.end()) {
      node.Fail(fmt::format("unknown key \"{}\"; the keys are: {}", key, fmt::join(keys, ", ")));
    }
  }
}

std::string FileOf(std::string_view path) { return fmt::format("animators/{}.json", path); }

/// Objects merge key by key, where null removes one; anything else is replaced.
void LayOver(Json& base, const Json& patch) {
  if (!base.AsObject() || !patch.AsObject()) {
    base = patch;
    return;
  }
  for (const auto& [key, value] : *patch.AsObject()) LayOver(base[key], value);
  // A base {"loop": true, "speed": 2} under a patch {"speed": null} ends as {"loop": true}: the
  // null first replaces the 2 and is erased here.
  std::erase_if(*base.AsObject(), [](const Json::Member& m) { return m.second.IsNull(); });
}

/// An animator's own transitions are tried before those it inherits.
Json ReadWithBase(const std::string& file, int depth) {
  Json own = Json::Parse(Assets::Require(file), file);
  const DataNode node(own, file);
  if (!node.Has("extends")) return own;
  if (depth == kMaxInheritance) node.Fail("animators extend each other in a circle");

  Json base = ReadWithBase(FileOf(node["extends"].Text()), depth + 1);
  const Json* transitions = own.Find("transitions");
  // LayOver would replace the inherited array whole, so the two are joined first: own [A] and base
  // [B, C] give [A, B, C]. Setting "transitions" to null skips this and so removes the inherited
  // ones. Transitions inside "layers" are not joined.
  if (transitions && !transitions->IsNull() && base["transitions"].AsArray()) {
    Json::Array all = node["transitions"].Items();
    std::ranges::copy(*base["transitions"].AsArray(), std::back_inserter(all));
    own["transitions"] = std::move(all);
  }
  LayOver(base, own);
  return base;
}

std::size_t ReadState(const DataNode& node, const AnimatorGraph::Layer& layer) {
  const auto state = layer.FindState(node.Text());
  if (!state) node.Fail(fmt::format("there is no state \"{}\"", node.Text()));
  return *state;
}

/// `true`, `false`, a number, `{"above": n}` or `{"below": n}`.
AnimatorGraph::Condition ReadCondition(std::size_t parameter, const DataNode& node) {
  // These are the values that SetBool writes. Sign 0 asks for equality, so `true` does not match a
  // parameter that holds 2.
  if (const bool* flag = node.Value().AsBool()) return {parameter, 0, *flag ? 1.0f : 0.0f};
  if (node.Has("above")) return {parameter, 1, node["above"].As<float>()};
  if (node.Has("below")) return {parameter, -1, node["below"].As<float>()};
  return {parameter, 0, node.As<float>()};
}

AnimatorGraph::Transition ReadTransition(const DataNode& node, const AnimatorGraph& graph,
                                         const AnimatorGraph::Layer& layer) {
  RequireOnly(node, {"from", "to", "when", "atEnd", "blend"});
  AnimatorGraph::Transition transition{.to = ReadState(node["to"], layer)};
  const DataNode from = node["from"];
  if (const Json::Array* states = from.Value().AsArray()) {
    for (std::size_t i = 0; i < states->size(); ++i) {
      transition.from.push_back(ReadState(from.Item(i), layer));
    }
  } else if (from.Text() != "*") {
    transition.from.push_back(ReadState(from, layer));
  }

  if (node.Has("when")) {
    const DataNode when = node["when"];
    for (const auto& [name, value] : when.Members()) {
      const auto parameter = graph.FindParameter(name);
      if (!parameter) when.Fail(fmt::format("there is no parameter \"{}\"", name));
      transition.conditions.push_back(ReadCondition(*parameter, when.Child(value, name)));
    }
  }
  // With neither conditions nor an "atEnd" key, the transition waits for the clip's end; otherwise
  // it would be due in the very next step.
  transition.atEnd = node.Has("atEnd") ? node["atEnd"].As<bool>() : transition.conditions.empty();
  if (node.Has("blend")) transition.blend = node["blend"].As<float>();
  return transition;
}

AnimatorGraph::Layer ReadLayer(const DataNode& node, const AnimatorGraph& graph) {
  AnimatorGraph::Layer layer;
  const DataNode states = node["states"];
  for (const auto& [name, clip] : states.Members()) {
    // The clips of a layer add to one channel list, so a track's channel index means the same in
    // each of them and in the Pose built from that list.
    layer.states.push_back({name, Clip::Read(states.Child(clip, name), layer.channels)});
    const std::string& factor = layer.states.back().clip.speedParameter;
    // GetFloat gives 0 for an unknown name, which would freeze the clip, so the name is checked
    // while loading.
    if (!factor.empty() && !graph.FindParameter(factor)) {
      states.Child(clip, name).Fail(fmt::format("there is no parameter \"{}\"", factor));
    }
  }
  if (layer.states.empty()) states.Fail("there must be a state");
  if (node.Has("initial")) layer.initial = ReadState(node["initial"], layer);
  if (node.Has("transitions")) {
    const DataNode transitions = node["transitions"];
    for (std::size_t i = 0; i < transitions.Items().size(); ++i) {
      layer.transitions.push_back(ReadTransition(transitions.Item(i), graph, layer));
    }
  }
  return layer;
}

AnimatorGraph ReadGraph(const std::string& file) {
  const Json json = ReadWithBase(file, 0);
  const DataNode node(json, file);
  RequireOnly(node, {"extends", "parameters", "initial", "states", "transitions", "layers"});

  AnimatorGraph graph{file};
  if (node.Has("parameters")) {
    using Kinds = std::map<std::string, AnimatorGraph::ParameterKind>;
    // The map sorts by name, so parameter indices follow that order and not the file's.
    for (const auto& [name, kind] : node["parameters"].As<Kinds>()) {
      graph.parameters.push_back({name, kind});
    }
  }
  // The top level is itself the first layer, and ReadLayer refuses a layer without states.
  // CurrentState relies on both when it reads `layers[0]`.
  graph.layers.push_back(ReadLayer(node, graph));
  if (node.Has("layers")) {
    const DataNode layers = node["layers"];
    for (std::size_t i = 0; i < layers.Items().size(); ++i) {
      RequireOnly(layers.Item(i), {"initial", "states", "transitions"});
      graph.layers.push_back(ReadLayer(layers.Item(i), graph));
    }
  }
  return graph;
}

}  // namespace

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Load(const std::string& path) {
  static AssetCache<AnimatorGraph> cache;
  std::shared_ptr<const AnimatorGraph>& graph = cache.Entries()[path];
  // If reading throws, the entry stays empty and the next call tries again.
  if (!graph) graph = std::make_shared<const AnimatorGraph>(ReadGraph(FileOf(path)));
  return graph;
}

void AnimatorGraph::LoadNamedIn(const Json& description) {
  if (const Json* components = description.Find("components");
      components && components->AsObject()) {
    for (const auto& [type, fields] : *components->AsObject()) {
      if (type != "Animator" && !type.starts_with("Animator#")) continue;
      const Json* graph = fields.Find("graph");
      // The returned graph is not needed here; the call is made for the cache entry it fills.
      if (graph && graph->AsString()) Load(*graph->AsString());
    }
  }
  if (const Json* children = description.Find("children"); children && children->AsArray()) {
    for (const Json& child : *children->AsArray()) LoadNamedIn(child);
  }
}

std::optional<std::size_t> AnimatorGraph::FindParameter(std::string_view name) const {
  return IndexOf(parameters, name);
}

std::optional<std::size_t> AnimatorGraph::Layer::FindState(std::string_view name) const {
  return IndexOf(states, name);
}

}  // namespace Engine
