/*
 * Looks a room up by its exact name; the first match wins, and the caller gets a copy.
 */
#include "presentation/sound/sound_map_manager.h"

namespace Drov::inline Sound {

void SoundMapManager::Describe(Engine::Fields<SoundMapManager>& fields) {
  fields.Add("audioRooms", &SoundMapManager::audioRooms_);
}

std::optional<AudioRoom> SoundMapManager::GetAudio(std::string_view roomName) const {
  for (const AudioRoom& room : audioRooms_) {
    if (room.Name == roomName) return room;
  }
  return std::nullopt;
}

}  // namespace Drov::inline Sound
