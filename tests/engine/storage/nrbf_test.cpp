/*
 * Builds .NET binary serialization streams piece by piece and hands them to Read. Damaged ones
 * must throw an error that says what is wrong, and a valid one must be read correctly past values
 * that are not kept. Sizes claimed by a stream are far beyond the data behind them, so they can't
 * be believed before the data is read.
 */
#include "engine/storage/nrbf.h"

#include <gmock/gmock.h>

#include "support/nrbf_stream.h"

namespace Engine::Nrbf {
namespace {

using Stream = Testing::NrbfStream;

constexpr int kHuge = 2147483647;

// Each array holds the next as its single item, 99,999 levels deep, which would exhaust the stack
// of a reader that recursed without limit.
std::string DeeplyNested() {
  Stream stream;
  for (int id = 1; id < 100000; ++id) stream.Array(id, 1);
  return stream.End();
}

TEST(Nrbf, TrustsNoLengthCountDepthOrReference) {
  // Text lengths carry seven bits per byte: four times FF and then 07 make 28 + 3 set bits, or
  // 2147483647, a valid length with no text behind it. With FF as the fifth byte the number never
  // ends, so it is malformed.
  const std::pair<std::string, const char*> cases[] = {
      {"", "ends too early"},
      {"text", "no header"},
      {Stream().End(), "object 1 is referred to but missing"},
      {Stream().Array(1, 1).Reference(7).End(), "object 7 is referred to but missing"},
      {Stream().Array(1, 0).Array(1, 0).End(), "same id"},
      {Stream().Array(1, -1).End(), "negative"},
      {Stream().Array(1, 2).Nulls(3).End(), "overflows"},
      {Stream().Array(1, kHuge).Nulls(kHuge - 1).Reference(1).End(), "too long"},
      {Stream().Byte(15).Int(1).Int(kHuge).Byte(8).End(), "ends too early"},
      {Stream().Byte(15).Int(1).Int(kHuge).Byte(17).End(), "primitive type 17"},
      {Stream().Byte(7).Int(1).Byte(2).Int(2).Int(kHuge).Int(kHuge).End(), "too long"},
      {Stream().Byte(6).Int(1).Raw("\xFF\xFF\xFF\xFF\x07").End(), "ends too early"},
      {Stream().Byte(6).Int(1).Raw("\xFF\xFF\xFF\xFF\xFF").End(), "malformed"},
      {Stream().Byte(4).Int(1).Text("C").Int(kHuge).End(), "ends too early"},
      {Stream().Byte(1).Int(1).Int(1).End(), "never described"},
      {Stream().Byte(21).Int(1).End(), "out of place"},
      {DeeplyNested(), "too deeply"},
  };
  for (const auto& hostile : cases) {
    EXPECT_THAT([&] { Read(hostile.first); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(hostile.second)));
  }
}

TEST(Nrbf, ReadsPastWhatItDoesNotKeep) {
  Stream stream;
  stream.Array(1, kHuge);
  stream.Byte(8).Byte(3).Raw("神");     // A boxed character,
  stream.Byte(8).Byte(5).Text("1.25");  // a decimal,
  // and two by two bytes with lower bounds.
  stream.Byte(7).Int(2).Byte(5).Int(2).Int(2).Int(2).Int(1).Int(1).Byte(0).Byte(2).Raw("abcd");
  // Character, decimal, byte array, two nulls and 42 fill six places, and the last run of nulls
  // fills the remaining kHuge - 6.
  stream.Nulls(2).Byte(8).Byte(8).Int(42).Nulls(kHuge - 6);

  const Graph graph = Read(stream.End());
  const auto& root = std::get<Array>(graph[graph.root]);
  // Trailing nulls are not stored, which is why this huge array is accepted while one with a value
  // after its long run of nulls is too long.
  ASSERT_EQ(root.items.size(), 6u);
  EXPECT_EQ(std::get<std::int32_t>(root.items[5]), 42);
}

}  // namespace
}  // namespace Engine::Nrbf
