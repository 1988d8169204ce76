#pragma once

#include <span>
#include <string_view>

/// Short names for what the rules reach for in every other line. For source files only, which
/// include the headers of the classes they use.
namespace Drov {

class LevelManager;
inline namespace HUD {
class HUDController;
}
inline namespace Map {
class InteractionsManager;
class MapController;
}  // namespace Map
inline namespace Player {
class PlayerController;
}
inline namespace Sound {
class EffectSoundSource;
struct SoundClip;
}  // namespace Sound

/// Null until the hero is spawned, and in scenes that have none.
PlayerController* Hero();
bool OnWorldMap();

// Every scene with a hero has these.

MapController& Level();
LevelManager& LevelHolder();
InteractionsManager& Grid();
HUDController& Hud();

EffectSoundSource* PlaySound(const SoundClip& clip);
EffectSoundSource* PlayRandomSound(std::span<const SoundClip> clips);
/// Tints the whole screen for a moment, in the colour of that kind of flash.
void ShowFlash(std::string_view kind);

}  // namespace Drov
