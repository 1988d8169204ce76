/*
 * Runs untrusted bytes through the game's readers and then uses the result. Errors expected from
 * reading become false, while a broken promise afterwards escapes as an exception.
 */
#include "fuzz/fuzz_targets.h"

#include <stdexcept>

#include "core/framework/zor_json_convert.h"
#include "core/save/codec/save_codec.h"
#include "core/tiled/tmx_parser.h"
#include "presentation/text/localization_json_parser.h"

namespace Fuzz {

using namespace Drov;

bool Save(std::string_view bytes) {
  GameSave save;
  try {
    save = SaveCodec::FromGraph(Engine::Nrbf::Read(bytes));
  } catch (const std::runtime_error&) {
    return false;
  }
  // Whatever loads must also survive being saved and loaded again.
  const std::string text = SaveCodec::Encode(save);
  // Compares the encoded texts, so GameSave itself needs no comparison. The check stands outside
  // the try block, because a failure here must not pass for a refusal.
  if (SaveCodec::Encode(SaveCodec::Decode(text)) != text) {
    throw std::logic_error("Saving changed the game");
  }
  return true;
}

bool Map(std::string_view bytes) {
  constexpr GridPosition kLastCell{14, 8};
  TMXParser::TMXObject map;
  try {
    // The last cell is x 14, y 8, which makes 9 rows and 15 columns.
    map = TMXParser::SetupTMX(bytes, "900", kLastCell.y + 1, kLastCell.x + 1);
  } catch (const Engine::DataError&) {
    return false;
  }
  // Whatever is accepted must put every object on a cell of one room.
  std::size_t placed = 0;
  for (int room = 0; room < std::ssize(map.RoomTiles); ++room) {
    for (const auto& object : TMXParser::GetElementsFromRoom(room, map)) {
      const GridPosition cell = TMXParser::GetCell(*object, map);
      if (cell >= GridPosition::zero && cell <= kLastCell) ++placed;
    }
  }
  // An object found in no room makes the count too low, and one found in two rooms too high.
  if (placed != map.MapElements.size()) throw std::logic_error("An object has no cell");
  return true;
}

bool Localization(std::string_view bytes) {
  try {
    ZorJsonConvert::Deserialize<LocalizationJsonParser>(bytes).FillTables();
  } catch (const Engine::DataError&) {
    return false;
  }
  LocalizationJsonParser::RetrieveLocalizedHUDText(HUDTextMap::PLAY);
  return true;
}

}  // namespace Fuzz
