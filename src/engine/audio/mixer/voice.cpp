/*
 * Resamples by sliding between two neighbouring source frames, which Pull supplies from a small
 * buffer that Refill loads through the reader. Restart drops that buffer, so Seek must pull both
 * frames anew.
 */
#include "engine/audio/mixer/voice.h"

namespace Engine::Audio {

Voice::Voice(const Sound& sound, float gain, bool loop)
    : reader_(sound.Open()), rateRatio_(static_cast<double>(sound.Rate()) / kMixRate), loop_(loop) {
  gain_.Jump(gain);
  current_ = Pull();
  next_ = Pull();
}

void Voice::Mix(std::span<Frame> out, float pitch) {
  const double step = rateRatio_ * pitch;
  for (Frame& frame : out) {
    if (IsFinished()) return;
    const Frame slope = next_.frame - current_.frame;
    frame += (current_.frame + slope * static_cast<float>(fraction_)) * gain_.Next();
    // A 22050 Hz sound at pitch 1 steps by 0.5, so each source frame spans two output frames. A
    // step of 2.5 pulls two frames and carries 0.5 over.
    for (fraction_ += step; fraction_ >= 1; fraction_ -= 1) {
      current_ = next_;
      next_ = Pull();
    }
  }
}

void Voice::Seek(std::int64_t frame) {
  Restart(frame);
  current_ = Pull();
  next_ = Pull();
  fraction_ = 0;
  gain_.value = 0;  // The middle of a sound is rarely at a zero crossing.
}

Voice::Sample Voice::Pull() {
  if (unread_.empty() && !Refill()) {
    if (!loop_) return {.position = kPastEnd};
    Restart(0);
    // Still nothing after rewinding means an empty sound, which ends instead of looping forever.
    if (!Refill()) return {.position = kPastEnd};
  }
  const Frame frame = unread_.front();
  unread_ = unread_.subspan(1);
  return {frame, readPosition_++};
}

void Voice::Restart(std::int64_t frame) {
  reader_->Seek(frame);
  readPosition_ = frame;
  unread_ = {};
}

bool Voice::Refill() {
  unread_ = std::span(buffer_).first(reader_->Read(buffer_));
  return !unread_.empty();
}

}  // namespace Engine::Audio
