/*
 * Gives each playing of a sound its own reader over shared, constant data, either decoded frames
 * or compressed Ogg Vorbis bytes. Open picks the reader by which of the two the sound holds. The
 * Ogg reader lets libvorbisfile read from memory through callbacks that act on the reader's own
 * offset, so readers of one sound do not disturb each other.
 */
#include "engine/audio/mixer/sound.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Engine::Audio {
namespace {

class MemoryReader final : public SoundReader {
 public:
  explicit MemoryReader(std::shared_ptr<const std::vector<Frame>> frames)
      : frames_(std::move(frames)) {}

  std::size_t Read(std::span<Frame> out) override {
    // At the end nothing remains, so the count is 0, which tells the caller that the sound is
    // over.
    const std::size_t count = std::min(out.size(), frames_->size() - position_);
    std::copy_n(frames_->data() + position_, count, out.data());
    position_ += count;
    return count;
  }

  void Seek(std::int64_t frame) override {
    // Keeps the position within 0 to the size, so the subtraction in Read cannot wrap around.
    position_ = std::clamp<std::int64_t>(frame, 0, std::ssize(*frames_));
  }

 private:
  std::shared_ptr<const std::vector<Frame>> frames_;
  std::size_t position_ = 0;
};

class OggReader final : public SoundReader {
 public:
  explicit OggReader(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
    // No close callback is needed: the bytes belong to `bytes_`, not to the library.
    const ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
    if (ov_open_callbacks(this, &file_, nullptr, 0, callbacks) != 0) {
      throw std::runtime_error("not an Ogg Vorbis file");
    }
  }
  // The library holds `this` as its data source, so a copy would share decoder state that points
  // back to the first reader.
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;
  ~OggReader() override { ov_clear(&file_); }

  int Rate() { return static_cast<int>(ov_info(&file_, -1)->rate); }

  std::size_t Read(std::span<Frame> out) override {
    float** channels = nullptr;
    // May give fewer frames than asked for, so a short read is not the end. The samples stay in
    // the library's buffers until they are copied below.
    const long count = ov_read_float(&file_, &channels, static_cast<int>(out.size()), nullptr);
    if (count <= 0) return 0;  // A damaged stream simply ends.
    // Mono plays its one channel on both sides; channels beyond the second are ignored. Asked on
    // each read because the sections of a chained file can differ.
    const int right = ov_info(&file_, -1)->channels > 1 ? 1 : 0;
    for (long i = 0; i < count; ++i) out[i] = {channels[0][i], channels[right][i]};
    return count;
  }

  void Seek(std::int64_t frame) override { ov_pcm_seek(&file_, frame); }

 private:
  static std::size_t ReadBytes(void* out, std::size_t size, std::size_t count, void* source) {
    auto& self = *static_cast<OggReader*>(source);
    // copy stops at the end of the string but throws if the offset lies beyond it, which SeekBytes
    // prevents.
    const std::size_t read = self.bytes_->copy(static_cast<char*>(out), size * count, self.offset_);
    self.offset_ += read;
    return read / size;
  }

  static int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<OggReader*>(source);
    if (whence == SEEK_CUR) offset += self.offset_;
    if (whence == SEEK_END) offset += std::ssize(*self.bytes_);
    // A refused seek leaves the offset as it was. In 1000 bytes, -100 from the end gives 900,
    // while 100 from the end is refused.
    if (offset < 0 || offset > std::ssize(*self.bytes_)) return -1;
    self.offset_ = offset;
    return 0;
  }

  static long TellBytes(void* source) { return static_cast<OggReader*>(source)->offset_; }

  std::shared_ptr<const std::string> bytes_;
  std::int64_t offset_ = 0;
  OggVorbis_File file_{};
};

}  // namespace

Sound::Sound(std::vector<Frame> frames, int rate)
    : frames_(std::make_shared<const std::vector<Frame>>(std::move(frames))), rate_(rate) {}

Sound Sound::Decoded(std::string ogg) {
  OggReader reader(std::make_shared<const std::string>(std::move(ogg)));
  std::vector<Frame> frames;
  std::array<Frame, 2048> block;
  while (const std::size_t count = reader.Read(block)) {
    frames.insert(frames.end(), block.data(), block.data() + count);
  }
  return {std::move(frames), reader.Rate()};
}

Sound Sound::Streamed(std::string ogg) {
  Sound sound;
  sound.ogg_ = std::make_shared<const std::string>(std::move(ogg));
  // This short-lived reader finds the rate and also makes bad bytes throw here rather than when
  // the sound is first played.
  sound.rate_ = OggReader(sound.ogg_).Rate();
  return sound;
}

std::unique_ptr<SoundReader> Sound::Open() const {
  // Only Streamed sets `ogg_`; such a sound has no `frames_` to read.
  if (ogg_) return std::make_unique<OggReader>(ogg_);
  return std::make_unique<MemoryReader>(frames_);
}

}  // namespace Engine::Audio
