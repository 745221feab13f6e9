#pragma once
// The sound player: sound effects by name from seven archives, and the
// background music streamed from "Sound\Music.mrg". Both are 16-bit PCM
// WAV entries (docs/formats.md) mixed by our own mixer into the platform's
// audio stream; the headless platform pulls that stream in tests.
//
// Effects are looked up by their upper-cased name in the archives in the
// order given at creation, decoded once and kept. Music is read a piece at a
// time by UpdateMusic on every tick and loops at its end.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "media/SoundMixer.h"
#include "media/WavFile.h"

class Tqo_MrgFile;

// The seven effect archives in the order they are searched.
inline const std::vector<std::string>& SoundArchives() {
  static const std::vector<std::string> archives = {
      "Sound\\Sounds.mrg", "Sound\\Sound2.mrg", "Sound\\Sound3.mrg", "Sound\\Sound4.mrg",
      "Sound\\Radar.mrg",  "Sound\\Lighten.mrg", "pic\\Laba.mrg"};
  return archives;
}
inline constexpr const char* kMusicArchive = "Sound\\Music.mrg";

// The same effect asked for again within this time is skipped when the
// caller guards against repeats.
inline constexpr int64_t kSoundRepeatGuardMs = 720;
// The longest custom track name, and the music settings file's size: the
// flag byte, then the length byte and 20 name bytes.
inline constexpr size_t kMaxCustomTrackName = 20;
inline constexpr size_t kMusicSettingsSize = 22;

class TsoundForm {
 public:
  // Opens the archives (missing ones are empty) and the audio device. A
  // machine without an audio device plays nothing but keeps every state.
  explicit TsoundForm(const std::vector<std::string>& archives = SoundArchives());
  ~TsoundForm();
  TsoundForm(const TsoundForm&) = delete;
  TsoundForm& operator=(const TsoundForm&) = delete;

  // Plays the named effect (upper-cased; the first archive holding it
  // wins) while effects are on. With `guard`, an effect of that name that
  // started less than 720 ms ago makes the call do nothing.
  void PlaySoundEffect(const std::string& name, bool guard);
  // Stops every playing voice of that effect.
  void StopSoundEffect(const std::string& name);

  // While music is on: stops the current track and plays the named one,
  // unless that one is already playing (names compared without regard to
  // case). While music is off: only keeps the name as the current track.
  void PlayMusic(const std::string& name);
  // Stops the music; the name stays the current track.
  void StopMusic();
  // Per tick: tops up the music queue from the track, looping at its end.
  void UpdateMusic();
  // Switch music or effects; switching off stops what plays.
  void ToggleMusic();
  void ToggleSoundEffects();

  uint8_t MusicOn() const { return musicOn_; }
  uint8_t SoundEffectsOn() const { return effectsOn_; }
  // The current track's name (empty before the first PlayMusic).
  const std::string& CurrentMusic() const { return current_; }
  bool MusicPlaying() const { return stream_ != nullptr; }
  int PlayingEffects() const;

  // The player's own track: a flag byte (set: the options play this track in
  // place of the map's) and the name, cut to 20 bytes.
  uint8_t CustomTrackOn() const { return customOn_; }
  const std::string& CustomTrackName() const { return customName_; }
  void SetCustomTrack(uint8_t on, const std::string& name);
  // The music settings file: the flag byte, then the name as a length byte
  // and 20 bytes (zero-padded). Loading takes what a short file holds and
  // cuts a length above 20.
  std::string MusicSettings() const;
  void LoadMusicSettings(const std::string& bytes);

 private:
  struct Effect {
    std::vector<int16_t> samples;  // 44100 Hz stereo; empty when the name was not found
  };
  struct Stream;
  static void AudioCallback(void* user, int16_t* out, int frames);
  const Effect& FindEffect(const std::string& upperName);
  void StopStream();
  void TrimEffects();

  std::vector<std::unique_ptr<Tqo_MrgFile>> archives_;
  std::unique_ptr<Tqo_MrgFile> music_;
  SoundMixer mixer_;
  bool audioOpen_ = false;

  std::unordered_map<std::string, std::unique_ptr<Effect>> effects_;
  size_t effectBytes_ = 0;
  std::unordered_map<std::string, int64_t> lastStart_;

  uint8_t musicOn_ = 1;
  uint8_t effectsOn_ = 1;
  std::string current_;
  std::unique_ptr<Stream> stream_;
  std::vector<int16_t> pieceIn_;
  std::vector<int16_t> pieceOut_;

  uint8_t customOn_ = 0;
  std::string customName_;
};

// The program's sound player; created at start-up on the seven archives.
extern TsoundForm* SoundForm;

// The routines every window and game calls; they do nothing while the
// player does not exist.
void PlaySoundEffect(const std::string& name, bool guard = false);
void StopSoundEffect(const std::string& name);
void PlayMusic(const std::string& name);
void StopMusic();
