// The pictures of the battle's effects that the battle controller keeps:
// the serpent effect's four pictures, the overlay strip "twelve_9", the war
// effect pictures of the war-mode maps, and the five effect slots. A missing
// archive or entry leaves its picture empty; a damaged entry is logged and
// leaves it empty too.
#include <array>
#include <exception>
#include <memory>
#include <string>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"

namespace battle_effect_pictures {

constexpr const char* kTwelveArchive = "pic\\twelve.mrg";
constexpr const char* kTwelve2Archive = "pic\\twelve2.mrg";
constexpr const char* kBrisomereArchive = "pic\\Brisomere.mrg";
constexpr const char* kOverlayEntry = "twelve_9";

// The war effect pictures: "twelve31".."twelve62" of "pic\twelve.mrg",
// "twelve_1".."twelve_9" of "pic\twelve2.mrg" and "dotavyn1".."dotavyn4"
// of "pic\Brisomere.mrg", one after another.
constexpr int kTwelvePictures = 32, kTwelve2Pictures = 9, kBrisomerePictures = 4;
constexpr int kFirstTwelve2 = kTwelvePictures;
static_assert(kFirstTwelve2 == TVH::kFirstTwelveStrip);
constexpr int kFirstBrisomere = kFirstTwelve2 + kTwelve2Pictures;
static_assert(kFirstBrisomere + kBrisomerePictures == TVH::kWarEffectPictures);

constexpr uint8_t kWarModeKind = 19;
constexpr int32_t kTorchMap = 1736603, kMarkMap = 1739900;

const std::string& WarEffectName(int index) {
  static const std::array<std::string, TVH::kWarEffectPictures> names = [] {
    std::array<std::string, TVH::kWarEffectPictures> out;
    for (int i = 0; i < TVH::kWarEffectPictures; ++i) {
      if (i < kFirstTwelve2) out[static_cast<size_t>(i)] = "twelve" + std::to_string(31 + i);
      else if (i < kFirstBrisomere) out[static_cast<size_t>(i)] = "twelve_" + std::to_string(i - kFirstTwelve2 + 1);
      else out[static_cast<size_t>(i)] = "dotavyn" + std::to_string(i - kFirstBrisomere + 1);
    }
    return out;
  }();
  return names[static_cast<size_t>(index)];
}

const char* WarEffectArchive(int index) {
  if (index < kFirstTwelve2) return kTwelveArchive;
  if (index < kFirstBrisomere) return kTwelve2Archive;
  return kBrisomereArchive;
}

// An archive path under the controller's data folder; without one the
// archive reader puts the program's data folder in front.
std::string ArchivePath(const TVH& vh, const char* name) {
  if (vh.dataFolder.empty()) return name;
  return platform::JoinPath(vh.dataFolder, platform::NormalizePath(name));
}

// The entry as a picture with black as its colour key; nil when the
// archive lacks it or it cannot be read.
std::unique_ptr<Tqo_Mem8bit> LoadKeyed(Tqo_MrgFile& archive, const std::string& entry) {
  try {
    std::unique_ptr<Tqo_Mem8bit> picture = Tqo_Mem8bit::FromMrg(archive, entry);
    if (picture) {
      picture->SetColorKey(0);
      picture->SetColorKeyEnabled(1);
    }
    return picture;
  } catch (const std::exception& e) {
    WriteErrorLog("effect picture " + entry + " of " + archive.Path() + ": " + e.what());
    return nullptr;
  }
}

}  // namespace battle_effect_pictures

void TVH::StartSnakeEffect() {
  using namespace battle_effect_pictures;
  if (VH_Fight) VH_Fight->SnakeEffectOn = 1;
  Tqo_MrgFile archive(ArchivePath(*this, kTwelve2Archive));
  for (size_t n = 1; n <= snakePictures.size(); ++n)
    snakePictures[n - 1] = LoadKeyed(archive, "Snake" + std::to_string(n));
  snakeStep = 0;
  snakeFrame = 0;
  // The frame turns 200 ms after the start.
  snakeStamp = GameClockMs();
}

void TVH::EndSnakeEffect() {
  if (VH_Fight) VH_Fight->SnakeEffectOn = 0;
  snakeStep = 0;
  for (auto& picture : snakePictures) picture.reset();
}

void TVH::LoadOverlayPicture() {
  using namespace battle_effect_pictures;
  if (extraPicture) return;
  Tqo_MrgFile archive(ArchivePath(*this, kTwelve2Archive));
  if (!archive.Contains(kOverlayEntry)) return;
  extraPicture = LoadKeyed(archive, kOverlayEntry);
  if (extraPicture) overlayLoaded = 1;
}

void TVH::LoadWarEffectPictures() {
  using namespace battle_effect_pictures;
  const uint8_t war = VH_Fight ? VH_Fight->warKind : warKind;
  const int32_t map = VH_Fight ? VH_Fight->battleMapId : battleMapId;
  if (war != kWarModeKind && map != kTorchMap && map != kMarkMap) return;
  // Each archive is opened once, and only while one of its pictures is
  // still missing.
  std::unique_ptr<Tqo_MrgFile> archive;
  const char* opened = nullptr;
  for (int i = 0; i < kWarEffectPictures; ++i) {
    std::shared_ptr<Tqo_Mem8bit>& slot = warEffectPictures[static_cast<size_t>(i)];
    if (slot) continue;
    const char* path = WarEffectArchive(i);
    if (path != opened) {
      archive = std::make_unique<Tqo_MrgFile>(ArchivePath(*this, path));
      opened = path;
    }
    slot = LoadKeyed(*archive, WarEffectName(i));
  }
}

void TVH::ClearEffectSlots() {
  for (auto& slot : effectSlots) slot.fill(0);
}

Tqo_Mem8bit* TVH::WarEffectPicture(const std::string& name) const {
  using namespace battle_effect_pictures;
  for (int i = 0; i < kWarEffectPictures; ++i)
    if (CompareMrgNames(name, WarEffectName(i)) == 0) return warEffectPictures[static_cast<size_t>(i)].get();
  return nullptr;
}
