#pragma once
// The mixer behind the audio device: up to 16 sound-effect voices playing
// whole sounds, and the music as a ring of queued frames that the tick
// keeps filled. All samples are 44100 Hz stereo 16-bit, interleaved. Mix
// runs on the audio thread and never allocates or frees; every other call
// comes from the main thread with the audio device locked (TsoundForm
// does that), so the two never see each other's half-done changes.
#include <cstdint>
#include <memory>

class SoundMixer {
 public:
  static constexpr int kVoices = 16;
  static constexpr int kMusicFrames = 32768;  // ring capacity (about 0.74 s)

  SoundMixer();

  // Audio thread: `frames` frames of the music and every playing voice,
  // summed and held to the 16-bit range.
  void Mix(int16_t* out, int frames);

  // Plays `frames` frames from `samples` (owned by the caller, kept alive
  // while Uses(tag)); with every voice busy the one started first gives way.
  void Start(const int16_t* samples, int frames, const void* tag);
  // Stops the voices of `tag`, or all of them.
  void Stop(const void* tag);
  void StopAll();
  bool Uses(const void* tag) const;
  int Playing() const;

  // Music frames queued and the room left in the ring.
  int MusicQueued() const { return queued_; }
  int MusicSpace() const { return kMusicFrames - queued_; }
  // Queues up to MusicSpace() frames; returns the frames taken.
  int QueueMusic(const int16_t* samples, int frames);
  void ClearMusic();

 private:
  struct Voice {
    const int16_t* samples = nullptr;
    int frames = 0;
    int position = 0;
    const void* tag = nullptr;
    uint64_t order = 0;
  };
  Voice voices_[kVoices];
  uint64_t started_ = 0;
  std::unique_ptr<int16_t[]> ring_;
  int read_ = 0;    // first queued frame
  int queued_ = 0;
};
