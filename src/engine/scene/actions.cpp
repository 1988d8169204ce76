/*
 * Reads calls from data, binds each to its action and argument, and runs them on Invoke. Names,
 * actions and arguments are resolved while reading, so mistakes there fail at their place in the
 * data. Only the receiver of a component call without a target is looked up at call time. Each
 * callback is stored with an owner, whose destruction silences it.
 */
#include "engine/scene/actions.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

struct CallData {
  static void Describe(Fields<CallData>& fields) {
    fields.Add("call", &CallData::call)
        .Add("target", &CallData::target)
        .Add("with", &CallData::with);
  }

  std::string call;
  Handle<Object> target;
  Json with;
};

Component* FindReceiver(const Object* caller, const ComponentType& type) {
  // The search starts at the caller itself and climbs through its parents before trying the whole
  // world, inactive components included.
  for (; caller; caller = caller->Parent()) {
    if (Component* found = caller->Get(type)) return found;
  }
  for (Component* component : World::FindAll<Component>(Include::Inactive)) {
    // Comparing addresses matches the exact class, not classes derived from it, since each class
    // has a single ComponentType.
    if (&component->Type() == &type) return component;
  }
  return nullptr;
}

FieldTable::BoundAction Bind(const FieldTable& table, const CallData& data, const DataNode& node) {
  // "MapController.BackToMap" yields "BackToMap". Without a dot, find returns npos, and npos + 1
  // wraps to 0, so the whole text is the action.
  const FieldTable::Action* action = table.FindAction(data.call.substr(data.call.find('.') + 1));
  if (!action) node.Fail(fmt::format("there is no action \"{}\"", data.call));
  return action->bind(node.Child(data.with, "with"));
}

void ReadCall(const DataNode& node, Actions& actions) {
  const CallData data = node.Value().AsString() ? CallData{node.Text()} : node.As<CallData>();
  const std::string typeName = data.call.substr(0, data.call.find('.'));
  if (typeName == "Object") {
    // Unlike a component call, an Object call without a target goes to the object that carries the
    // data.
    Object* object = data.target ? data.target.Get() : node.Self();
    actions.Add(object, [object, call = Bind(FieldsOf<Object>(), data, node)] { call(object); });
    return;
  }

  const ComponentType& type = ComponentTable::Get(typeName, node);
  const FieldTable::BoundAction call = Bind(type.fields(), data, node);
  if (data.target) {
    Component* receiver = data.target->Get(type);
    if (!receiver) node.Fail(fmt::format("\"{}\" has no {}", data.target->Path(), typeName));
    // The raw pointer may be captured because the receiver is also the owner: once it is
    // destroyed, Invoke skips the call.
    actions.Add(receiver, [call, self = type.self(receiver)] { call(self); });
    return;
  }
  actions.Add(node.Self(), [call, &type, name = data.call, caller = node.Self()] {
    if (Component* receiver = FindReceiver(caller, type)) {
      call(type.self(receiver));
    } else {
      Log::Error(fmt::format("Nothing in the scene answers \"{}\"", name));
    }
  });
}

}  // namespace

void Actions::Add(Owner owner, std::function<void()> callback) {
  calls_.push_back({owner, std::move(callback)});
}

void Actions::Invoke() const {
  for (const Call& call : std::vector(calls_)) {  // A call may change the list.
    // Checked just before each call, as an earlier one may have destroyed this owner.
    if (!call.owner.Expired()) call.callback();
  }
}

void ReadData(const DataNode& node, Actions& actions) {
  actions.Clear();
  if (const Json::Array* calls = node.Value().AsArray()) {
    for (std::size_t i = 0; i < calls->size(); ++i) ReadCall(node.Item(i), actions);
  } else if (!node.Value().IsNull()) {
    ReadCall(node, actions);
  }
}

}  // namespace Engine
