#pragma once

#include <bit>
#include <cstdint>

/// What the stream's reader and writer agree on.
namespace Engine::Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied byte for byte");

/// The first byte of a record, named as in MS-NRBF 2.1.2.1.
enum class Tag : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

/// The shapes from `SingleOffset` on carry a lower bound for each dimension.
enum class ArrayShape : std::uint8_t {
  Single,
  Jagged,
  Rectangular,
  SingleOffset,
  JaggedOffset,
  RectangularOffset,
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

}  // namespace Engine::Nrbf
