#include "fuzz/fuzz_targets.h"

#include <stdexcept>

#include "core/save/codec/save_codec.h"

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
  if (SaveCodec::Encode(SaveCodec::Decode(text)) != text) {
    throw std::logic_error("Saving changed the game");
  }
  return true;
}

}  // namespace Fuzz
