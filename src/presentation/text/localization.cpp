/*
 * Ties each language to the member of a record that holds its text. One array of member pointers
 * serves both reading records from data and choosing a text at run time. It is indexed by the
 * enumerator's value, so its order must follow that of `Localization`.
 */
#include "presentation/text/localization.h"

#include <array>

namespace Drov {
namespace {

/// By `Localization`.
constexpr std::array kColumns = {&Translations::english, &Translations::portuguese,
                                 &Translations::japanese, &Translations::chinesesimple,
                                 &Translations::chinesetraditional};

}  // namespace

void Translations::Describe(Engine::Fields<Translations>& fields) {
  for (const Engine::Enumerator& language : Engine::Enumerators<Localization>()) {
    fields.Add(language.lowerCaseName, kColumns.at(language.value));
  }
  // Added by hand: the enum has no such language, so the loop does not reach this member.
  fields.Add("korean", &Translations::korean);
}

// `JAPANESE`, third in the enum, picks the third column; a value past the array makes `at` throw.
const std::string& Translations::In(Localization language) const {
  return this->*kColumns.at(static_cast<std::size_t>(language));
}

void CodeOptions::Describe(Engine::Fields<CodeOptions>& fields) {
  fields.Inherit<Translations>().Add("code", &CodeOptions::code);
}

void DialogOptions::Describe(Engine::Fields<DialogOptions>& fields) {
  fields.Inherit<Translations>()
      .Add("level", &DialogOptions::level)
      .Add("room", &DialogOptions::room)
      .Add("id", &DialogOptions::id)
      .Add("title", &DialogOptions::title)
      .Add("orientation", &DialogOptions::orientation)
      .Add("image", &DialogOptions::image);
}

}  // namespace Drov
