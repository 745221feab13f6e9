#include "scene/TZil_EventPack.h"

#include <cstring>

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "platform/Files.h"

TZil_EventPack* Zil_Event = nullptr;

namespace {

constexpr int64_t kMaxFileBytes = 4 * 1024 * 1024;

int32_t Int32At(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}
uint16_t Word16At(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

TNpcPlacement DecodePlacement(const std::string& b, size_t at) {
  TNpcPlacement p;
  p.Number = Word16At(b, at);
  p.Kind = Word16At(b, at + 2);
  const size_t length = std::min<size_t>(static_cast<uint8_t>(b[at + 4]), 20);
  p.Name = b.substr(at + 5, length);
  p.X = Int32At(b, at + 25);
  p.Y = Int32At(b, at + 29);
  p.Direction = static_cast<uint8_t>(b[at + 33]);
  p.WanderMode = static_cast<uint8_t>(b[at + 34]);
  p.SecondX = Int32At(b, at + 35);
  p.SecondY = Int32At(b, at + 39);
  std::memcpy(p.ShowFrom.data(), b.data() + at + 43, 5);
  std::memcpy(p.ShowUntil.data(), b.data() + at + 48, 5);
  p.ChatterId = Int32At(b, at + 53);
  return p;
}

}  // namespace

void TZil_EventPack::Clear() {
  NpcDirectory.clear();
  Texts.clear();
}

void TZil_EventPack::LoadNpcDirectory(uint16_t map) {
  Clear();
  const std::string path = DataPath("Dat\\MapNpc" + std::to_string(map) + ".dat");
  if (!platform::FileExists(path)) return;
  std::string bytes, fault;
  if (!platform::ReadBoundedFile(path, kMaxFileBytes, bytes, fault)) {
    WriteErrorLog("MapNpc" + std::to_string(map) + ".dat: " + fault);
    return;
  }
  ReadNpcDirectory(bytes, "MapNpc" + std::to_string(map) + ".dat");
}

void TZil_EventPack::ReadNpcDirectory(const std::string& b, const std::string& source) {
  Clear();
  auto damaged = [&source](const char* what) { WriteErrorLog(source + ": " + what + "; the rest is skipped"); };
  if (b.size() < 4) return damaged("no record count");
  const int32_t count = Int32At(b, 0);
  if (count < 0) return damaged("a negative record count");
  size_t at = 4;
  for (int32_t i = 0; i < count; ++i) {
    if (b.size() - at < kPlacementRecordSize) return damaged("a record ends early");
    if (i < kMaxNpcEntries) NpcDirectory.push_back(DecodePlacement(b, at));
    at += kPlacementRecordSize;
  }
  if (count > kMaxNpcEntries) WriteErrorLog(source + ": more than 801 NPC records; the rest is skipped");
  if (b.size() - at < 4) return damaged("no text count");
  const int32_t texts = Int32At(b, at);
  at += 4;
  for (int32_t i = 0; i < texts; ++i) {
    if (b.size() - at < 6) return damaged("a text ends early");
    const int32_t id = Int32At(b, at);
    const size_t length = Word16At(b, at + 4);
    at += 6;
    if (b.size() - at < length) return damaged("a text ends early");
    Texts.emplace(id, b.substr(at, length));
    at += length;
  }
}

std::string TZil_EventPack::EventText(int32_t id) const {
  auto it = Texts.find(id);
  return it == Texts.end() ? std::string() : it->second;
}

void TZil_EventPack::Happen(int32_t number, const void* object) { Happenings.push_back({number, object}); }
