#include "shell/ROV_PhCamera.h"

#include <algorithm>
#include <cstddef>

#include "battle/model/BattleRecords.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "handlers/chat/ChatMessages.h"
#include "media/CharacterSet.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "text/GbBig5Order.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"

ROV_PhCamera* PhCamera = nullptr;

const std::array<uint32_t, 8> ROV_PhCamera::kAddends = {0x1B873593u, 0x0CC9E2D5u, 0x3E6546B6u, 0x21C2B2AEu,
                                                        0x135A2F1Du, 0x27D4EB2Fu, 0x165667B1u, 0x0D3A2646u};
const std::array<uint32_t, 8> ROV_PhCamera::kMasks = {0x9E3779B9u, 0x85EBCA6Bu, 0xC2B2AE35u, 0x27D4EB2Fu,
                                                      0x61C88647u, 0xB5297A4Du, 0x68E31DA4u, 0x1B56C4E9u};

namespace ph_camera {

constexpr uint8_t kMapKind = 1, kBattleKind = 2;
constexpr size_t kFirstEntryRecord = 5;

// Character names are kept as the server sent them; a simplified client
// stores them in GB.
std::string CharacterName(const std::string& name) { return IsSimplifiedChinese(false) ? Big5ToGbText(name) : name; }

void PutU32(std::string& block, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) block[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

int32_t ViewLeft() { return MapCtrl ? MapCtrl->ViewLeft : 0; }
int32_t ViewTop() { return MapCtrl ? MapCtrl->ViewTop : 0; }

}  // namespace ph_camera

std::string ROV_PhCamera::InfoFilePath(const std::string& picturePath) {
  const size_t slash = picturePath.find_last_of("\\/");
  const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = picturePath.find_last_of('.');
  const size_t cut = dot != std::string::npos && dot >= nameAt ? dot : picturePath.size();
  return picturePath.substr(0, cut) + ".psf";
}

uint32_t ROV_PhCamera::Scramble(int32_t slot, uint32_t value, uint32_t r) {
  if (slot < 1 || slot > 8) return value;
  const size_t j = static_cast<size_t>(slot - 1);
  uint32_t sum = value + kAddends[j];
  if (slot == 3 || slot == 6) sum += r * r;
  else if (slot >= 4) sum += r;
  return sum ^ kMasks[j];
}

std::string ROV_PhCamera::StoredName(const std::string& text) {
  std::string reversed = ReverseString(text);
  if (reversed.size() > kNameBytes) reversed.resize(kNameBytes);
  return reversed;
}

void ROV_PhCamera::PutRecord(size_t record, uint32_t field1, uint32_t field2, uint32_t field3, const std::string& name) {
  if (record >= kRecords || Block.size() != kFileSize) return;
  const size_t at = record * kRecordSize;
  ph_camera::PutU32(Block, at, field1);
  ph_camera::PutU32(Block, at + 4, field2);
  ph_camera::PutU32(Block, at + 8, field3);
  const std::string stored = StoredName(name);
  Block[at + 12] = static_cast<char>(stored.size());
  std::fill(Block.begin() + static_cast<std::ptrdiff_t>(at + 13), Block.begin() + static_cast<std::ptrdiff_t>(at + kRecordSize), '\0');
  std::copy(stored.begin(), stored.end(), Block.begin() + static_cast<std::ptrdiff_t>(at + 13));
}

void ROV_PhCamera::PutEntry(size_t record, uint32_t r, const TEntry& entry) {
  PutRecord(record, Scramble(6, static_cast<uint32_t>(entry.Id), r), Scramble(7, static_cast<uint32_t>(entry.X), r),
            Scramble(8, static_cast<uint32_t>(entry.Y), r), entry.Name);
}

void ROV_PhCamera::CollectVisible(int32_t& count, std::vector<TEntry>& list) const {
  list.clear();
  count = 0;
  const Tqo_Man* own = OwnMan();
  if (!own) return;
  const int32_t left = own->X() - kHalfViewWidth, right = own->X() + kHalfViewWidth;
  const int32_t top = own->Y() - kHalfViewHeight, bottom = own->Y() + kHalfViewHeight;
  auto inside = [&](int32_t x, int32_t y) { return x >= left && x < right && y >= top && y < bottom; };
  const int32_t viewLeft = ph_camera::ViewLeft(), viewTop = ph_camera::ViewTop();
  if (qo_Mans) {
    for (int32_t i = 0; i < qo_Mans->Top && static_cast<int32_t>(list.size()) < kMaxCollected; ++i) {
      const Tqo_Man* man = qo_Mans->ManAt(i);
      if (!man || man == own || man->MapNo != own->MapNo || man->CartLink != 0 || !inside(man->X(), man->Y())) continue;
      list.push_back({man->Id, man->X() - viewLeft, man->Y() - viewTop, ph_camera::CharacterName(man->PlayerName())});
    }
  }
  if (NPCManager) {
    for (int32_t i = 0; i < NPCManager->Count && static_cast<int32_t>(list.size()) < kMaxCollected; ++i) {
      const Tqo_NPC* npc = NPCManager->NpcAt(i);
      if (!npc || npc->Visible == 0 || !inside(npc->X, npc->Y)) continue;
      std::string name = ph_camera::CharacterName(npc->Name);
      if (name.size() > kNameBytes) name.resize(kNameBytes);
      list.push_back({kNpcIdBase + npc->Number, npc->X - viewLeft, npc->Y - viewTop, name});
    }
  }
  count = static_cast<int32_t>(list.size());
}

void ROV_PhCamera::FillBattleRecords(uint32_t r) {
  if (!VH_Fight) return;
  VH_Fight->BuildCombinedList();
  const int32_t total = std::min<int32_t>(VH_Fight->countA, TVH_Fight::kSideSlots) +
                        std::min<int32_t>(VH_Fight->countB, TVH_Fight::kSideSlots);
  const Tqo_Man* own = OwnMan();
  size_t next = ph_camera::kFirstEntryRecord;
  for (int32_t i = 0; i < total; ++i) {
    const Human* h = VH_Fight->Combined(i);
    if (!h || !h->inUse || h->fallen) continue;
    const TEntry entry{h->characterId, h->cellX, h->cellY, ph_camera::CharacterName(h->name)};
    if (own && h->characterId == own->Id) {
      PutEntry(4, r, entry);
    } else if (next < kRecords) {
      PutEntry(next++, r, entry);
    }
  }
}

bool ROV_PhCamera::WriteInfoFile(const std::string& picturePath, uint8_t kind, double captureTime,
                                 const std::string& picture) {
  using namespace ph_camera;
  const uint32_t r = static_cast<uint32_t>(ProgramRandom(kRandomBound));
  Block.assign(kFileSize, '\0');
  const uint32_t characterSet = IsSimplifiedChinese(false) ? kSimplifiedCharacterSet : kTraditionalCharacterSet;
  PutRecord(0, Scramble(1, r, r), Scramble(2, kind, r), characterSet, DateTimeToLocalText(captureTime));
  PutRecord(1, 0, 0, 0, Commute ? Commute->GetRemoteAddress() : std::string());
  PutRecord(2, 0, 0, 0, GetLocalIPAddress());
  const Tqo_Man* own = OwnMan();
  const int32_t originX = SceneCtrl ? SceneCtrl->RegionOriginX : 0, originY = SceneCtrl ? SceneCtrl->RegionOriginY : 0;
  if (own) {
    PutRecord(3, Scramble(3, own->MapNo, r), Scramble(4, static_cast<uint32_t>(own->X() + originX), r),
              Scramble(5, static_cast<uint32_t>(own->Y() + originY), r), ServerTimeText);
    PutEntry(4, r, {own->Id, own->X() - ViewLeft(), own->Y() - ViewTop(), CharacterName(own->PlayerName())});
  } else {
    PutRecord(3, Scramble(3, 0, r), Scramble(4, static_cast<uint32_t>(originX), r),
              Scramble(5, static_cast<uint32_t>(originY), r), ServerTimeText);
    PutEntry(4, r, {});
  }

  const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : static_cast<uint8_t>(kTileMapMode);
  if (mode == kBattleSceneMode && kind == kBattleKind) {
    FillBattleRecords(r);
  } else if (mode == kTileMapMode || (mode == kSceneMapMode && kind == kMapKind)) {
    int32_t count = 0;
    std::vector<TEntry> list;
    CollectVisible(count, list);
    for (size_t i = 0; i < list.size(); ++i) PutEntry(kFirstEntryRecord + i, r, list[i]);
  } else {
    Block.clear();
  }

  // The picture and its information file as one set: after a kill both
  // are there or neither.
  const std::string path = InfoFilePath(picturePath);
  platform::AtomicFileSet files;
  files.Add(picturePath, picture);
  files.Add(path, Block);
  const bool written = files.Commit();
  if (!written) {
    WriteErrorLog("the screenshot information file " + path + " could not be written");
    // The picture alone then: a picture is a screenshot without its
    // information file, never the other way round.
    if (!platform::FileExists(picturePath)) platform::WriteFileAtomic(picturePath, picture);
  }
  Finish();
  return written;
}

void ROV_PhCamera::Finish() {
  if (PhCamera == this) FreeGlobal(&PhCamera);
}
