#pragma once

#include <string>

#include "engine/base/named_enum.h"
#include "engine/data/fields.h"

namespace Drov {

/// The names are stored in the settings.
ENGINE_ENUM(Localization, ENGLISH, PORTUGUESE, JAPANESE, CHINESESIMPLE, CHINESETRADITIONAL);

/// One text in every language.
struct Translations {
  static void Describe(Engine::Fields<Translations>& fields);

  const std::string& In(Localization language) const;

  std::string english;
  std::string portuguese;
  std::string japanese;
  std::string chinesesimple;
  std::string chinesetraditional;
  /// No language selects it.
  std::string korean;
};

struct CodeOptions : Translations {
  static void Describe(Engine::Fields<CodeOptions>& fields);

  std::string code;
};

/// One line of a dialogue.
struct DialogOptions : Translations {
  static void Describe(Engine::Fields<DialogOptions>& fields);

  std::string level;
  std::string room;
  std::string id;
  /// The code of the speaker's name.
  std::string title;
  std::string orientation;
  std::string image;
};

}  // namespace Drov
