#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Drov {

/// What a console's maker assigns to a game. This build is for none, so all are empty or zero.
struct Constants {
  enum class Region { None };

  static constexpr Region kRegion = Region::None;
  static constexpr int kParentalLevel = 0;
  static constexpr int kAgeRating = 0;

  static constexpr std::string_view kProduct{};
  static constexpr std::string_view kProductToBuy{};
  static constexpr std::string_view kVersion{};
  static constexpr std::array<std::string_view, 4> kPublisherPrefixes{};
  static constexpr std::array<std::string_view, 0> kServiceIds{};

  static constexpr std::string_view kCommunicationId{};
  static constexpr std::string_view kCommunicationPassphraseText{};
  static constexpr std::string_view kCommunicationSignatureText{};
  static constexpr std::array<std::uint8_t, 128> kCommunicationPassphrase{};
  static constexpr std::array<std::uint8_t, 160> kCommunicationSignature{};
};

}  // namespace Drov
