/*
 * Reads a scene's name from data and fails on the data node itself if no such scene exists.
 */
#include "core/scenes/scene_field.h"

#include "engine/scene/scenes.h"

namespace Drov {

void ReadData(const Engine::DataNode& node, SceneField& field) {
  field.sceneName_ = node.Text();
  if (!Engine::Scenes::Exists(field)) node.Fail("there is no scene \"" + node.Text() + "\"");
}

}  // namespace Drov
