// The world objects' picture groups: each read from its archives once, on
// first need, and released by the table's Clear. A picture the archive
// lacks stays empty and draws nothing; it is logged once per name.
#include <cstdio>
#include <memory>
#include <string>

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "world/arts/LBW_KFManager.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/objects/WorldObjectArchives.h"

namespace world_object_pictures {

constexpr int32_t kItemNpc1 = 1, kItemNpc2 = 2;  // WorldObjectArchive's numbers
constexpr int32_t kKongFu = 1, kKongFu6 = 6;     // the skill catalogue's picture archives

// An archive for one group's load: the one already open when there is one,
// else opened for the load and closed after it. A missing file stays
// unopened (no empty archive is made in the data folder).
class TGroupArchive {
 public:
  TGroupArchive(Tqo_MrgFile* open, const std::string& path) : archive_(open) {
    std::string found;
    if (!archive_ && FindDataFile(path, found)) {
      own_ = std::make_unique<Tqo_MrgFile>(path);
      archive_ = own_.get();
    }
    if (!archive_) WriteErrorLog("world-object pictures: archive " + path + " is missing");
  }
  Tqo_MrgFile* get() const { return archive_; }

 private:
  Tqo_MrgFile* archive_ = nullptr;
  std::unique_ptr<Tqo_MrgFile> own_;
};

TGroupArchive ItemNpcArchive(int32_t n) { return TGroupArchive(WorldObjectArchive(n), WorldObjectArchivePath(n)); }
TGroupArchive SkillArchive(int32_t n) {
  return TGroupArchive(KFManager ? KFManager->PictureArchive(n) : nullptr,
                       n == 1 ? std::string("pic\\KongFu.mrg") : "pic\\KongFu" + std::to_string(n) + ".mrg");
}

std::string Numbered(const char* prefix, int32_t n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%.2d", n);
  return prefix + std::string(digits);
}

constexpr std::array<std::array<uint16_t, 2>, TDru_ItemNpcManager::kLights> kLightOffsets = {{
    {{89, 1}},    {{99, 38}},   {{81, 44}},   {{116, 62}},  {{106, 72}},  {{93, 84}},   {{76, 89}},   {{60, 99}},
    {{131, 88}},  {{116, 103}}, {{104, 115}}, {{88, 123}},  {{66, 130}},  {{48, 135}},  {{35, 143}},  {{147, 133}},
    {{129, 143}}, {{114, 159}}, {{89, 171}},  {{66, 177}},  {{41, 181}},  {{17, 183}},  {{165, 164}}, {{142, 180}},
    {{122, 195}}, {{92, 208}},  {{63, 217}},  {{38, 223}},  {{11, 230}},  {{179, 210}}, {{158, 224}}, {{135, 235}},
    {{99, 250}},  {{73, 258}},  {{42, 261}},  {{14, 265}},  {{193, 247}}, {{173, 264}}, {{141, 274}},
}};

// The flag index of a group code; -1 for another code.
int32_t GroupIndex(uint8_t group) {
  switch (group) {
    case TDru_ItemNpcManager::kCampFireGroup: return 0;
    case TDru_ItemNpcManager::kWishTreeGroup: return 1;
    case TDru_ItemNpcManager::kSandcastleGroup: return 2;
    case TDru_ItemNpcManager::kResourceNodeGroup: return 3;
    case TDru_ItemNpcManager::kStallGroup: return 4;
    default: return -1;
  }
}

template <size_t N>
void FreeAll(TDru_ItemNpcManager& m, std::array<TDru_ItemNpcManager::TPicture, N>& slots) {
  for (TDru_ItemNpcManager::TPicture& slot : slots) m.FreePicture(slot);
}

}  // namespace world_object_pictures

bool TDru_ItemNpcManager::GroupLoaded(uint8_t group) const {
  const int32_t i = world_object_pictures::GroupIndex(group);
  return i >= 0 && groupLoaded[static_cast<size_t>(i)] != 0;
}

void TDru_ItemNpcManager::LoadPicture(Tqo_MrgFile& archive, TPicture& slot, const std::string& name) {
  slot = Tqo_Mem8bit::FromMrg(archive, name);
  if (slot) {
    slot->SetColorKeyEnabled(1);
    slot->SetColorKey(0);
    return;
  }
  for (const std::string& logged : missingLogged_)
    if (logged == name) return;
  missingLogged_.push_back(name);
  WriteErrorLog("world-object pictures: " + archive.Path() + " has no picture " + name);
}

void TDru_ItemNpcManager::FreePicture(TPicture& slot) { slot.reset(); }

void TDru_ItemNpcManager::LoadPictureGroup(uint8_t group) {
  const int32_t i = world_object_pictures::GroupIndex(group);
  if (i < 0) return;
  switch (group) {
    case kCampFireGroup: LoadCampFireGroup(); break;
    case kWishTreeGroup: LoadWishTreeGroup(); break;
    case kSandcastleGroup: LoadSandcastleGroup(); break;
    case kResourceNodeGroup: LoadResourceNodeGroup(); break;
    default: LoadStallGroup(); break;
  }
  groupLoaded[static_cast<size_t>(i)] = 1;
}

void TDru_ItemNpcManager::LoadCampFireGroup() {
  const world_object_pictures::TGroupArchive a = world_object_pictures::ItemNpcArchive(world_object_pictures::kItemNpc1);
  if (!a.get()) return;
  static constexpr const char* kFires[] = {"bfire", "mfire", "sfire"};
  static constexpr const char* kGrills[] = {"gempty", "gother", "gfish", "gchick", "gpig"};
  for (size_t n = 0; n < firePictures.size(); ++n) LoadPicture(*a.get(), firePictures[n], kFires[n]);
  for (size_t n = 0; n < grillPictures.size(); ++n) LoadPicture(*a.get(), grillPictures[n], kGrills[n]);
}

void TDru_ItemNpcManager::LoadWishTreeGroup() {
  using namespace world_object_pictures;
  lightList = std::make_unique<std::vector<std::string>>();
  for (size_t n = 0; n < kLights; ++n) {
    lightX[n] = kLightOffsets[n][0];
    lightY[n] = kLightOffsets[n][1];
  }
  const TGroupArchive a = ItemNpcArchive(kItemNpc1);
  if (!a.get()) return;
  LoadPicture(*a.get(), treePicture, "XMasTree");
  for (size_t n = 0; n < snowmanPictures.size(); ++n)
    if (!snowmanPictures[n]) LoadPicture(*a.get(), snowmanPictures[n], "snowpm" + std::to_string(n + 1));
  for (size_t n = 0; n < kLights; ++n) LoadPicture(*a.get(), lightPictures[n], Numbered("TL", static_cast<int32_t>(n + 1)));
}

void TDru_ItemNpcManager::LoadSandcastleGroup() {
  using namespace world_object_pictures;
  if (const TGroupArchive a = ItemNpcArchive(kItemNpc2); a.get()) {
    for (size_t d = 0; d < sandcastlePictures.size(); ++d)
      for (size_t p = 0; p < sandcastlePictures[d].size(); ++p)
        LoadPicture(*a.get(), sandcastlePictures[d][p], "ksand" + std::to_string(d + 1) + std::to_string(p + 1));
    LoadPicture(*a.get(), sandcastleBase, "ksand00");
  }
  if (const TGroupArchive a = SkillArchive(kKongFu); a.get()) {
    LoadPicture(*a.get(), sandcastleEffects[0], "012");
    LoadPicture(*a.get(), sandcastleEffects[2], "014");
  }
  if (const TGroupArchive a = SkillArchive(kKongFu6); a.get()) LoadPicture(*a.get(), sandcastleEffects[1], "374");
}

void TDru_ItemNpcManager::LoadResourceNodeGroup() {
  using namespace world_object_pictures;
  nodeOffsets = kNodeOffsetRows;
  if (const TGroupArchive a = ItemNpcArchive(kItemNpc1); a.get()) {
    static constexpr const char* kOre[] = {"sun", "moon", "star"};
    static constexpr const char* kWood[] = {"rTree1", "rTree2", "yTree1", "yTree2", "bTree1", "bTree2"};
    static constexpr const char* kFish[] = {"yfish", "rfish", "bfish"};
    for (size_t n = 0; n < orePictures.size(); ++n) LoadPicture(*a.get(), orePictures[n], kOre[n]);
    for (size_t n = 0; n < woodPictures.size(); ++n) LoadPicture(*a.get(), woodPictures[n], kWood[n]);
    for (size_t n = 0; n < fishPictures.size(); ++n) LoadPicture(*a.get(), fishPictures[n], kFish[n]);
  }
  if (const TGroupArchive a = ItemNpcArchive(kItemNpc2); a.get()) {
    static constexpr const char* kFarm[] = {"rSeed", "ySeed", "bSeed"};
    for (size_t n = 0; n < farmPictures.size(); ++n) LoadPicture(*a.get(), farmPictures[n], kFarm[n]);
  }
}

void TDru_ItemNpcManager::LoadStallGroup() {
  using namespace world_object_pictures;
  const TGroupArchive a = ItemNpcArchive(kItemNpc2);
  if (!a.get()) return;
  for (size_t n = 0; n < stallPictures.size(); ++n) {
    const int32_t look = static_cast<int32_t>(n + 1);
    LoadPicture(*a.get(), stallPictures[n], Numbered(look <= 10 ? "Vendor" : "goods", look));
  }
  LoadPicture(*a.get(), signPicture, "Vendor22");
}

void TDru_ItemNpcManager::FreeGroup(uint8_t group) {
  using world_object_pictures::FreeAll;
  const int32_t i = world_object_pictures::GroupIndex(group);
  if (i < 0) return;
  switch (group) {
    case kCampFireGroup:
      FreeAll(*this, firePictures);
      FreeAll(*this, grillPictures);
      break;
    case kWishTreeGroup:
      FreePicture(treePicture);
      FreeAll(*this, snowmanPictures);
      FreeAll(*this, lightPictures);
      lightList.reset();
      break;
    case kSandcastleGroup:
      for (auto& design : sandcastlePictures) FreeAll(*this, design);
      FreePicture(sandcastleBase);
      FreeAll(*this, sandcastleEffects);
      break;
    case kResourceNodeGroup:
      FreeAll(*this, orePictures);
      FreeAll(*this, woodPictures);
      FreeAll(*this, fishPictures);
      FreeAll(*this, farmPictures);
      break;
    default:
      FreeAll(*this, stallPictures);
      FreePicture(signPicture);
      break;
  }
  groupLoaded[static_cast<size_t>(i)] = 0;
}
