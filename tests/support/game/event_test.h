#pragma once

#include "engine/scene/object.h"
#include "support/game/game_test.h"

namespace Testing {

/// A sketched level whose rooms hold scripted events.
class EventTest : public GameTest {
 protected:
  using GameTest::GameTest;

  /// `rooms` lists the objects of each room, as a dressing file's "objects" without the brackets.
  /// In every room, the conversation "one" has one line and "three" has three.
  void Stage(std::vector<std::string> rows, const std::vector<std::string>& rooms,
             Legend legend = {});
  static void AddLine(std::string room, std::string id, std::string image, std::string text);
  /// Of the current room, shown or not.
  static Engine::Object* Find(const std::string& name);
  /// Steps until the overlay is the dialogue.
  void AwaitDialogue();
};

}  // namespace Testing
