#pragma once

#include <string>
#include <string_view>

#include "core/save/game_save.h"
#include "engine/storage/nrbf.h"

/// Between the saved game and its stored text, an MS-NRBF stream in Base64. Halfway stands the
/// object graph, which shares nothing with the save and so may go to another thread.
namespace Drov::SaveCodec {

Engine::Nrbf::Graph ToGraph(const GameSave& save);
std::string ToText(const Engine::Nrbf::Graph& graph);
inline std::string Encode(const GameSave& save) { return ToText(ToGraph(save)); }

/// These two are safe for any input, and throw std::runtime_error for what is no saved game.
///
/// A member that is missing reads as 0, false or none; one that is unknown is skipped. A record
/// that is none reads as a new one, and a list loses its null entries.
GameSave FromGraph(const Engine::Nrbf::Graph& graph);
GameSave Decode(std::string_view text);

}  // namespace Drov::SaveCodec
