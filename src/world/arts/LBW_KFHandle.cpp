// Loading a skill-effect script and resolving its pictures. The player half
// of the handle is EffectPlayer.cpp.
#include "world/arts/LBW_KFHandle.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/FileLog.h"
#include "media/Tqo_MrgFile.h"
#include "session/Tqo_GameSet.h"
#include "world/arts/LBW_KFManager.h"

namespace effect_scripts {

constexpr size_t kHeaderBytes = 6;
constexpr size_t kSoundBytes = 61;    // length byte + 60
constexpr size_t kLayerNameBytes = 51;  // length byte + 50
constexpr size_t kEventTextBytes = 61;
// Option switch "武功光影": the client shows skill-effect pictures.
constexpr int kEffectsSwitch = 12;
// A first layer of this picture shows even with the effects option off.
constexpr const char* kAlwaysShownPicture = "160";

// Reads little-endian fields from an entry's bytes and never past its end:
// the first field that does not fit stops the reader for good.
class TEntryReader {
 public:
  explicit TEntryReader(const std::string& bytes) : bytes_(bytes) {}
  bool Ok() const { return ok_; }
  size_t Offset() const { return at_; }
  size_t Left() const { return ok_ ? bytes_.size() - at_ : 0; }
  // Whether `n` more bytes are there; false stops the reader.
  bool Need(size_t n) {
    if (ok_ && bytes_.size() - at_ >= n) return true;
    ok_ = false;
    return false;
  }
  uint8_t U8() {
    if (!Need(1)) return 0;
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  int16_t I16() {
    if (!Need(2)) return 0;
    const auto lo = static_cast<uint8_t>(bytes_[at_]), hi = static_cast<uint8_t>(bytes_[at_ + 1]);
    at_ += 2;
    return static_cast<int16_t>(static_cast<uint16_t>(lo | hi << 8));
  }
  int32_t I32() {
    if (!Need(4)) return 0;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes_[at_ + static_cast<size_t>(i)]);
    at_ += 4;
    return static_cast<int32_t>(v);
  }
  // A short string of `size` bytes: a length byte (cut to the room there
  // is) and the text, padded.
  std::string Short(size_t size) {
    if (!Need(size)) return std::string();
    const size_t length = std::min<size_t>(static_cast<uint8_t>(bytes_[at_]), size - 1);
    std::string text = bytes_.substr(at_ + 1, length);
    at_ += size;
    return text;
  }

 private:
  const std::string& bytes_;
  size_t at_ = 0;
  bool ok_ = true;
};

EffectEvent ReadEvent(TEntryReader& r) {
  EffectEvent e;
  e.A = r.I16();
  e.B = r.I16();
  e.C = r.U8();
  e.Text = r.Short(kEventTextBytes);
  e.D = r.I16();
  e.E = r.U8();
  e.F = r.I32();
  e.G = r.I32();
  return e;
}

EffectLayer ReadLayer(TEntryReader& r) {
  EffectLayer l;
  l.Dx = r.I16();
  l.Dy = r.I16();
  l.BoundFlag = r.U8();
  l.Name = r.Short(kLayerNameBytes);
  l.Slot = r.I16();
  l.Unread = r.U8();
  l.Left = r.I32();
  l.Top = r.I32();
  l.Right = r.I32();
  l.Bottom = r.I32();
  return l;
}

// The picture number a layer names: its decimal text; 0 for text that is
// no number (such a layer resolves to key 0, which the player skips).
int32_t PictureNumber(const std::string& name) {
  int32_t value = 0;
  const char* end = name.data() + name.size();
  const auto [next, error] = std::from_chars(name.data(), end, value);
  if (error != std::errc() || next != end) return 0;
  return value;
}

// The width stored at the start of a picture entry (the paletted picture's
// header begins with it); 0 when the entry is too short.
int32_t PictureWidth(Tqo_MrgFile& archive, int32_t index) {
  uint8_t bytes[2] = {};
  if (archive.ReadAt(index, bytes, 2, 0) != 2) return 0;
  return bytes[0] | bytes[1] << 8;
}

}  // namespace effect_scripts

LBW_KFHandle::LBW_KFHandle() { PictureKeys.fill(TPictureKey{}); }

LBW_KFHandle::~LBW_KFHandle() = default;

bool LBW_KFHandle::IsForcedEffect(const std::string& name) {
  static constexpr const char* kForced[] = {"900001", "900004", "900005", "900011", "900012", "900013", "900014"};
  return std::any_of(std::begin(kForced), std::end(kForced), [&](const char* f) { return name == f; });
}

bool LBW_KFHandle::EffectsOptionOn() {
  // Without the options the switch keeps its default, on.
  return !GameSet || GameSet->Option(effect_scripts::kEffectsSwitch) != 0;
}

void LBW_KFHandle::Load(Tqo_MrgFile& archive, int32_t index, const std::string& name) {
  std::string bytes;
  archive.ReadEntry(index, bytes);
  LoadBytes(bytes, name);
}

void LBW_KFHandle::LoadBytes(const std::string& bytes, const std::string& name) {
  using namespace effect_scripts;
  // A handle loads one script: what an earlier load left goes.
  Header = {};
  LoopStart = ScriptType = LastFrame = 0;
  Pages.clear();
  Pictures.clear();
  PictureKeyNext = 0;
  FrameTime = -1;
  Sound1.clear();
  Sound2.clear();
  Sound1Frame = Sound2Frame = -1;
  TEntryReader r(bytes);
  // A count that runs past the entry ends the load with the whole records
  // read so far; the counts of a page always match what it holds.
  if (r.Need(kHeaderBytes)) {
    for (uint8_t& b : Header) b = r.U8();
    LoopStart = r.U8();
    ScriptType = r.U8();
    LastFrame = r.U8();
    Pages.resize(static_cast<size_t>(LastFrame) + 1);
    for (EffectPage& page : Pages) {
      const uint8_t layers = r.U8();
      const uint8_t events = r.U8();
      if (!r.Ok()) break;
      page.Events.reserve(std::min<size_t>(events, r.Left() / EffectEvent::kBytes));
      for (uint8_t i = 0; i < events && r.Need(EffectEvent::kBytes); ++i) page.Events.push_back(ReadEvent(r));
      page.Layers.reserve(std::min<size_t>(layers, r.Left() / EffectLayer::kBytes));
      for (uint8_t i = 0; i < layers && r.Need(EffectLayer::kBytes); ++i) page.Layers.push_back(ReadLayer(r));
      page.EventCount = static_cast<uint8_t>(page.Events.size());
      page.LayerCount = static_cast<uint8_t>(page.Layers.size());
      if (!r.Ok()) break;
    }
    if (r.Ok()) {
      const int16_t frameTime = r.I16();
      if (r.Ok()) FrameTime = FrameDelay = frameTime;
      Sound1 = r.Short(kSoundBytes);
      Sound2 = r.Short(kSoundBytes);
      const int16_t sound1Frame = r.I16();
      if (r.Ok()) Sound1Frame = sound1Frame;
      const int16_t sound2Frame = r.I16();
      if (r.Ok()) Sound2Frame = sound2Frame;
      r.Need(2);  // the tail's last two bytes are carried unread
    }
  }
  if (!r.Ok())
    WriteErrorLog("skill effect " + name + ": the script ends at byte " + std::to_string(bytes.size()) +
                  " inside what its counts announce; what was read is kept");
  ForcedShow = IsForcedEffect(name) ? 1 : 0;
  PreparePictures();
}

void LBW_KFHandle::PreparePictures() {
  using namespace effect_scripts;
  if (!Pages.empty() && !Pages[0].Layers.empty() && !EffectsOptionOn() && ForcedShow == 0 &&
      Pages[0].Layers[0].Name != kAlwaysShownPicture)
    return;
  PictureKeys.fill(TPictureKey{});
  if (PictureKeyNext < 0 || PictureKeyNext >= kPictureKeys) PictureKeyNext = 0;
  // The handle numbers its pictures from 0: a picture's slot is its index in
  // Pictures.
  auto counter = static_cast<int32_t>(Pictures.size());
  // The picture archives, searched in this order.
  static constexpr int kSearchOrder[] = {2, 9, 8, 7, 6, 5, 4, 3, 1};
  for (EffectPage& page : Pages) {
    for (EffectLayer& layer : page.Layers) {
      if (layer.Name.empty() && layer.BoundFlag == 0) continue;
      const int32_t number = PictureNumber(layer.Name);
      int32_t slot = -1;
      for (const TPictureKey& key : PictureKeys)
        if (key.Slot >= 0 && key.Picture == number) {
          slot = key.Slot;
          break;
        }
      if (slot < 0) {
        PictureKeys[static_cast<size_t>(PictureKeyNext)] = {counter, number};
        PictureKeyNext = (PictureKeyNext + 1) % kPictureKeys;
        EffectPicture picture;
        for (int n : kSearchOrder) {
          Tqo_MrgFile* archive = KFManager ? KFManager->PictureArchive(n) : nullptr;
          const int32_t index = archive ? archive->IndexOf(layer.Name) : -1;
          if (index < 0) continue;
          picture.Request = {number, archive, index, 0};
          picture.Width = PictureWidth(*archive, index);
          break;
        }
        Pictures.resize(static_cast<size_t>(counter) + 1);
        Pictures[static_cast<size_t>(counter)] = picture;
        slot = counter++;
      }
      // Each layer keeps its own slot, wherever empty layers stand. A slot
      // past the layer's 16 bits (only a huge damaged script gets there)
      // is no slot.
      layer.Slot = slot <= INT16_MAX ? static_cast<int16_t>(slot) : int16_t{-1};
      if (page.ResolvedCount < 255) ++page.ResolvedCount;
    }
  }
}
