#pragma once

#include <optional>
#include <vector>

#include "core/framework/base_component.h"
#include "presentation/sound/audio_room.h"

namespace Drov::inline Sound {

/// A level's table of what is heard in which room.
class SoundMapManager : public BaseComponent {
 public:
  static void Describe(Engine::Fields<SoundMapManager>& fields);

  std::optional<AudioRoom> GetAudio(std::string_view roomName) const;

 private:
  std::vector<AudioRoom> audioRooms_;
};

}  // namespace Drov::inline Sound
