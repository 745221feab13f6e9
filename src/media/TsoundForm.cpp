#include "media/TsoundForm.h"

#include <algorithm>

#include "core/FileLog.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Clock.h"
#include "platform/Host.h"

TsoundForm* SoundForm = nullptr;

namespace {

// Decoded effects are kept up to this size; past it the ones started
// longest ago (and not playing) go.
constexpr size_t kEffectCacheBytes = size_t{16} << 20;
// The music is kept this far ahead of the device, and read at most this
// many source frames at a time.
constexpr int kMusicAhead = 16384;
constexpr int kMusicPiece = 4096;

std::string TsoundFormUpper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The audio device locked for the life of the object.
class AudioLock {
 public:
  AudioLock() { platform::host().LockAudio(); }
  ~AudioLock() { platform::host().UnlockAudio(); }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;
};

}  // namespace

struct TsoundForm::Stream {
  int32_t entry = -1;
  WavFormat format;
  uint32_t position = 0;  // bytes read past the first sample
  PcmResampler resampler;
};

TsoundForm::TsoundForm(const std::vector<std::string>& archives) {
  for (const std::string& path : archives) archives_.push_back(std::make_unique<Tqo_MrgFile>(path));
  music_ = std::make_unique<Tqo_MrgFile>(kMusicArchive);
  pieceIn_.resize(static_cast<size_t>(kMusicPiece) * 2);
  audioOpen_ = platform::host().OpenAudio(&TsoundForm::AudioCallback, this);
  if (!audioOpen_) WriteErrorLog("no audio device: the game plays without sound");
}

TsoundForm::~TsoundForm() {
  if (audioOpen_) platform::host().CloseAudio();
}

void TsoundForm::AudioCallback(void* user, int16_t* out, int frames) {
  static_cast<TsoundForm*>(user)->mixer_.Mix(out, frames);
}

const TsoundForm::Effect& TsoundForm::FindEffect(const std::string& upperName) {
  if (auto it = effects_.find(upperName); it != effects_.end()) return *it->second;
  auto effect = std::make_unique<Effect>();
  bool found = false;
  for (const auto& archive : archives_) {
    const int32_t index = archive->IndexOf(upperName);
    if (index < 0) continue;
    found = true;
    std::string bytes, error;
    if (!archive->ReadEntry(index, bytes) ||
        !DecodeWavToDevice(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), effect->samples, error)) {
      WriteErrorLog("sound " + upperName + " of " + archive->Path() + ": " + (error.empty() ? "unreadable" : error));
      effect->samples.clear();
    }
    break;
  }
  if (!found) WriteErrorLog("sound " + upperName + " is in no sound archive");
  effectBytes_ += effect->samples.size() * sizeof(int16_t);
  return *effects_.emplace(upperName, std::move(effect)).first->second;
}

void TsoundForm::TrimEffects() {
  if (effectBytes_ <= kEffectCacheBytes) return;
  std::vector<std::pair<int64_t, std::string>> order;
  for (const auto& [name, effect] : effects_) {
    const auto t = lastStart_.find(name);
    order.emplace_back(t == lastStart_.end() ? 0 : t->second, name);
  }
  std::sort(order.begin(), order.end());
  AudioLock lock;
  for (const auto& [when, name] : order) {
    if (effectBytes_ <= kEffectCacheBytes) break;
    auto it = effects_.find(name);
    if (mixer_.Uses(it->second.get())) continue;
    effectBytes_ -= it->second->samples.size() * sizeof(int16_t);
    effects_.erase(it);
  }
}

void TsoundForm::PlaySoundEffect(const std::string& name, bool guard) {
  if (!effectsOn_ || name.empty()) return;
  const std::string key = TsoundFormUpper(name);
  const int64_t now = platform::clock().MonotonicMs();
  if (const auto t = lastStart_.find(key); guard && t != lastStart_.end() && now - t->second < kSoundRepeatGuardMs)
    return;
  const Effect& effect = FindEffect(key);
  if (effect.samples.empty()) return;
  lastStart_[key] = now;
  {
    AudioLock lock;
    mixer_.Start(effect.samples.data(), static_cast<int>(effect.samples.size() / 2), &effect);
  }
  TrimEffects();
}

void TsoundForm::StopSoundEffect(const std::string& name) {
  const auto it = effects_.find(TsoundFormUpper(name));
  if (it == effects_.end()) return;
  AudioLock lock;
  mixer_.Stop(it->second.get());
}

int TsoundForm::PlayingEffects() const {
  AudioLock lock;
  return mixer_.Playing();
}

void TsoundForm::PlayMusic(const std::string& name) {
  if (!musicOn_) {
    current_ = name;
    return;
  }
  if (stream_ && TsoundFormUpper(name) == TsoundFormUpper(current_)) return;
  StopStream();
  current_ = name;
  const int32_t entry = music_->IndexOf(name);
  if (entry < 0) {
    WriteErrorLog("music " + name + " is not in " + music_->Path());
    return;
  }
  auto stream = std::make_unique<Stream>();
  stream->entry = entry;
  std::string error;
  const WavReader read = [&](uint32_t offset, void* buffer, uint32_t count) {
    return music_->ReadAt(entry, buffer, static_cast<int32_t>(count), static_cast<int32_t>(offset)) ==
           static_cast<int32_t>(count);
  };
  if (!ParseWav(read, static_cast<uint32_t>(music_->EntrySize(entry)), stream->format, error)) {
    WriteErrorLog("music " + name + " of " + music_->Path() + ": " + error);
    return;
  }
  stream->resampler.Reset(stream->format.rate, stream->format.channels);
  stream_ = std::move(stream);
  UpdateMusic();  // the first piece at once, not a tick later
}

void TsoundForm::StopStream() {
  stream_.reset();
  AudioLock lock;
  mixer_.ClearMusic();
}

void TsoundForm::StopMusic() { StopStream(); }

void TsoundForm::UpdateMusic() {
  if (!stream_) return;
  Stream& s = *stream_;
  const uint32_t frameBytes = 2u * static_cast<uint32_t>(s.format.channels);
  for (;;) {
    int queued, space;
    {
      AudioLock lock;
      queued = mixer_.MusicQueued();
      space = mixer_.MusicSpace();
    }
    if (queued >= kMusicAhead) return;
    // As many source frames as the room left takes after conversion.
    int frames = kMusicPiece;
    while (frames > 1 && s.resampler.MaxOutput(frames) > space) frames /= 2;
    const uint32_t left = (s.format.dataBytes - s.position) / frameBytes;
    frames = static_cast<int>(std::min<uint32_t>(static_cast<uint32_t>(frames), left));
    if (frames <= 0 || s.resampler.MaxOutput(frames) > space) return;
    const int32_t bytes = static_cast<int32_t>(static_cast<uint32_t>(frames) * frameBytes);
    if (music_->ReadAt(s.entry, pieceIn_.data(), bytes, static_cast<int32_t>(s.format.dataOffset + s.position)) !=
        bytes) {
      WriteErrorLog("music " + current_ + " could not be read");
      StopStream();
      return;
    }
    s.position += static_cast<uint32_t>(bytes);
    if (s.position >= s.format.dataBytes) s.position = 0;  // the track loops
    pieceOut_.clear();
    s.resampler.Convert(pieceIn_.data(), frames, pieceOut_);
    AudioLock lock;
    mixer_.QueueMusic(pieceOut_.data(), static_cast<int>(pieceOut_.size() / 2));
  }
}

void TsoundForm::ToggleMusic() {
  musicOn_ = musicOn_ ? 0 : 1;
  if (!musicOn_) StopStream();
}

void TsoundForm::ToggleSoundEffects() {
  effectsOn_ = effectsOn_ ? 0 : 1;
  if (effectsOn_) return;
  AudioLock lock;
  mixer_.StopAll();
}

void TsoundForm::SetCustomTrack(uint8_t on, const std::string& name) {
  customOn_ = on;
  customName_ = name.substr(0, kMaxCustomTrackName);
}

std::string TsoundForm::MusicSettings() const {
  std::string out(kMusicSettingsSize, '\0');
  out[0] = static_cast<char>(customOn_);
  out[1] = static_cast<char>(customName_.size());
  out.replace(2, customName_.size(), customName_);
  return out;
}

void TsoundForm::LoadMusicSettings(const std::string& bytes) {
  if (bytes.size() < kMusicSettingsSize)
    WriteErrorLog("music settings of " + std::to_string(bytes.size()) + " bytes, not " +
                  std::to_string(kMusicSettingsSize));
  const uint8_t on = bytes.empty() ? 0 : static_cast<uint8_t>(bytes[0]);
  size_t length = bytes.size() < 2 ? 0 : static_cast<uint8_t>(bytes[1]);
  if (length > kMaxCustomTrackName) {
    WriteErrorLog("music settings name of " + std::to_string(length) + " bytes cut to 20");
    length = kMaxCustomTrackName;
  }
  SetCustomTrack(on, bytes.size() > 2 ? bytes.substr(2, length) : std::string());
}

void PlaySoundEffect(const std::string& name, bool guard) {
  if (SoundForm) SoundForm->PlaySoundEffect(name, guard);
}

void StopSoundEffect(const std::string& name) {
  if (SoundForm) SoundForm->StopSoundEffect(name);
}

void PlayMusic(const std::string& name) {
  if (SoundForm) SoundForm->PlayMusic(name);
}

void StopMusic() {
  if (SoundForm) SoundForm->StopMusic();
}
