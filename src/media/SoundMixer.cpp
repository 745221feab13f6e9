#include "media/SoundMixer.h"

#include <algorithm>

SoundMixer::SoundMixer() : ring_(new int16_t[static_cast<size_t>(kMusicFrames) * 2]()) {}

void SoundMixer::Mix(int16_t* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    int32_t left = 0, right = 0;
    if (queued_ > 0) {
      left = ring_[2 * read_];
      right = ring_[2 * read_ + 1];
      read_ = (read_ + 1) % kMusicFrames;
      --queued_;
    }
    for (Voice& v : voices_) {
      if (!v.samples) continue;
      left += v.samples[2 * v.position];
      right += v.samples[2 * v.position + 1];
      if (++v.position >= v.frames) v = Voice{};
    }
    out[2 * i] = static_cast<int16_t>(std::clamp(left, -32768, 32767));
    out[2 * i + 1] = static_cast<int16_t>(std::clamp(right, -32768, 32767));
  }
}

void SoundMixer::Start(const int16_t* samples, int frames, const void* tag) {
  if (!samples || frames <= 0) return;
  Voice* slot = &voices_[0];
  for (Voice& v : voices_) {
    if (!v.samples) {
      slot = &v;
      break;
    }
    if (v.order < slot->order) slot = &v;
  }
  *slot = Voice{samples, frames, 0, tag, ++started_};
}

void SoundMixer::Stop(const void* tag) {
  for (Voice& v : voices_)
    if (v.samples && v.tag == tag) v = Voice{};
}

void SoundMixer::StopAll() {
  for (Voice& v : voices_) v = Voice{};
}

bool SoundMixer::Uses(const void* tag) const {
  return std::any_of(std::begin(voices_), std::end(voices_), [&](const Voice& v) { return v.samples && v.tag == tag; });
}

int SoundMixer::Playing() const {
  return static_cast<int>(std::count_if(std::begin(voices_), std::end(voices_), [](const Voice& v) { return v.samples; }));
}

int SoundMixer::QueueMusic(const int16_t* samples, int frames) {
  const int take = std::clamp(frames, 0, MusicSpace());
  int write = (read_ + queued_) % kMusicFrames;
  for (int i = 0; i < take; ++i) {
    ring_[2 * write] = samples[2 * i];
    ring_[2 * write + 1] = samples[2 * i + 1];
    write = write + 1 == kMusicFrames ? 0 : write + 1;
  }
  queued_ += take;
  return take;
}

void SoundMixer::ClearMusic() {
  read_ = 0;
  queued_ = 0;
}
