#include "handlers/lifeskills/ResourceAreaFeatures.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "requests/SmallRequests.h"
#include "session/ConfessionRecords.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/services/ServiceWindows.h"
#include "windows/lifeskills/Tmek_Radar.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace resource_area_features {

enum : uint8_t {
  kWorkPermit = 3,
  kRadarValue = 5,
  kSkillRemoved = 7,
  kRestoreResult = 10,
  kUnlockRecords = 37,
  kOfflineTraining = 61,
  kConfessionLists = 63,
  kUnusedValue = 65,
  kArenaChampions = 67,
  kBankLock = 71,
  kConfession = 73,
  kAttributeCode = 74,
};

constexpr size_t kUnlockRecordBytes = 5;
constexpr size_t kRankingBlock = 563, kNameBlock = 28, kChampionBlock = 45;
constexpr size_t kChampionKind = 28, kChampionName = 29;
constexpr uint16_t kArenaMap = 2800;
constexpr int32_t kConfessionSeconds = 1200;
constexpr int32_t kDecline = 2;
constexpr int kBankNoticeColour = 3;

// Block `n` of `size` bytes; the part past the end of the message reads as
// zero bytes.
std::string Block(const std::string& data, size_t n, size_t size) {
  std::string block(size, '\0');
  const size_t at = n * size;
  if (at < data.size()) data.copy(block.data(), std::min(size, data.size() - at), at);
  return block;
}

// A short string at `at` of a fixed block: its length byte, then at most
// `most` bytes that lie inside the block.
std::string ShortText(const std::string& block, size_t at, size_t most) {
  if (at >= block.size()) return {};
  const size_t n = std::min<size_t>({static_cast<uint8_t>(block[at]), most, block.size() - at - 1});
  return block.substr(at + 1, n);
}

size_t BlockCount(const std::string& data, size_t size, size_t most) {
  return std::min((data.size() + size - 1) / size, most);
}

}  // namespace resource_area_features

void OnWorkPermit(const std::string& fields) {
  enum : uint8_t { kPermitted = 1, kFull = 2, kUnskilled = 3, kElsewhere = 4 };
  TPayloadReader r(fields);
  const int32_t player = r.ReadInt32();
  const uint8_t result = r.ReadByte();
  const uint16_t zone = r.ReadWord();
  switch (result) {
    case kPermitted:
      if (player == OwnRoleId()) {
        if (Role) Role->PermittedZone = zone;
        return Notice("你已被授权在此资源区工作");
      }
      return Notice(DirectoryName(player) + "已被授权使用此资源区");
    case kFull: return Notice("人数已满 授权失败");
    case kUnskilled: return Notice("被授权人技能不足 授权失败");
    case kElsewhere: return Notice("对方在别的资源区已被授权 一个人只能被授权一个工作区");
    default: return;
  }
}

void OnRadarValue(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t value = r.Byte(0);
  if (mek_Radar) mek_Radar->Level = value;
}

void OnAdvancedSkillRemoved(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t grade = r.Byte(0), kind = r.Byte(1);
  if (Role && Role->RemoveAdvancedSkill(grade, kind)) Notice("删除成功");
}

void OnRestoreResult(const std::string& fields) {
  constexpr size_t kRecordBytes = 5;
  TPayloadReader r(fields);
  const uint8_t result = r.ReadByte();
  if ((r.Size() - r.Position()) % kRecordBytes != 0) throw TProtocolError("189/10: a restored item cut short");
  struct TItem {
    uint16_t Id, Extra;
    uint8_t Key;
  };
  std::vector<TItem> items;
  while (r.Position() < r.Size()) {
    const uint16_t id = r.ReadWord(), extra = r.ReadWord();
    items.push_back({id, extra, r.ReadByte()});
  }
  Notice(result == 1 ? "还原成功" : "还原失败");
  if (!Role) return;
  if (const Tmek_HighLevelSkill* skill = mek_HighLevelSkill) {
    const auto chosen = static_cast<size_t>(skill->SelectedRestoreEntry);
    if (skill->SelectedRestoreEntry >= 0 && chosen < skill->RestoreEntries.size()) {
      const Tmek_HighLevelSkill::TRestoreEntry& e = skill->RestoreEntries[chosen];
      const auto extra = static_cast<int16_t>(e.Value);
      const int32_t before = Role->TotalItemCount;
      Role->ClearMatchingSlots(e.ItemId, extra, 1, Tqo_Role::kNormal, e.Byte);
      if (Role->TotalItemCount == before) Role->ClearMatchingSlots(e.ItemId, extra, 1, Tqo_Role::kOnShortcut, e.Byte);
    }
  }
  for (const TItem& item : items) Role->AddItem(item.Id, static_cast<int16_t>(item.Extra), Tqo_Role::kNormal, item.Key);
}

void OnUnlockRecords(const std::string& fields) {
  using namespace resource_area_features;
  if (!Role) return;
  Role->UnlockRecords = {};
  const size_t n = BlockCount(fields, kUnlockRecordBytes, Tqo_Role::kUnlockRecords);
  for (size_t i = 0; i < n; ++i) {
    const std::string block = Block(fields, i, kUnlockRecordBytes);
    const TPayloadReader b(block);
    Role->UnlockRecords[i] = {b.Byte(0), b.Int32(1)};
  }
}

void OnConfessionRanking(const std::string& blocks) {
  using namespace resource_area_features;
  ConfessionRecords.Ranking = {};
  const size_t n = BlockCount(blocks, kRankingBlock, TConfessionRecords::kRanking);
  for (size_t i = 0; i < n; ++i) {
    const std::string block = Block(blocks, i, kRankingBlock);
    const TPayloadReader b(block);
    TConfessionRank& rank = ConfessionRecords.Ranking[i];
    rank.Popularity = b.Int32(0);
    rank.Id = b.Int32(4);
    rank.Confessor = ShortText(block, 8, TConfessionRecords::kNameBytes);
    rank.Content = ShortText(block, 17, 254);
    rank.Target = ShortText(block, 272, TConfessionRecords::kNameBytes);
    rank.Reply = ShortText(block, 281, 250);
    rank.Title = ShortText(block, 532, 30);
  }
  ConfessionRecords.RankingCount = static_cast<int32_t>(n);
}

void OnConfessionNames(const std::string& blocks) {
  using namespace resource_area_features;
  ConfessionRecords.List = {};
  const size_t n = BlockCount(blocks, kNameBlock, TConfessionRecords::kList);
  for (size_t i = 0; i < n; ++i) {
    const std::string block = Block(blocks, i, kNameBlock);
    const TPayloadReader b(block);
    TConfessionEntry& entry = ConfessionRecords.List[n - i];  // the last block is record 1
    entry.Id = b.Int32(0);
    entry.Confessor = ShortText(block, 4, TConfessionRecords::kNameBytes);
    entry.Target = ShortText(block, 13, TConfessionRecords::kNameBytes);
    entry.Popularity = b.Word(22);
  }
  ConfessionRecords.ListCount = static_cast<int32_t>(n);
}

void OnArenaChampions(const std::string& fields) {
  using namespace resource_area_features;
  if (fields.empty() || !Session) return;
  for (size_t i = 0; i < Session->Champions.size(); ++i) {
    const std::string block = Block(fields, i, kChampionBlock);
    TGameSession::TChampionRecord& champion = Session->Champions[i];
    champion.Look = static_cast<uint8_t>(block[kChampionKind]);
    champion.Name = champion.Look == 0 ? std::string("从缺")
                                       : ShortText(block, kChampionName, kChampionBlock - kChampionName - 1);
  }
  const Tqo_Man* own = OwnMan();
  if (NPCManager && own && own->MapNo == kArenaMap) NPCManager->RefreshChampionStatues();
}

void OnConfession(const std::string& fields) {
  using namespace resource_area_features;
  const TPayloadReader r(fields);
  const int32_t confessor = r.Int32(0);
  const Tqo_Man* man = ManOfId(confessor);
  if (!man) return;
  const int32_t seconds = Session ? Session->OnlineSeconds : 0;
  if (seconds >= kConfessionSeconds) {
    if (OKCancelForm)
      OKCancelForm->AskYesNo(confessor, "是否接受" + man->PlayerName() + "告白", Tqo_StageCtrl::OnConfessionAnswered,
                             StageCtrl);
    return;
  }
  SendConfessionAnswer(kDecline, confessor);
  Notice("上线时数不足");
}

bool OnResourceAreaFeature(uint8_t subCode, const std::string& fields) {
  using namespace resource_area_features;
  const TPayloadReader r(fields);
  switch (subCode) {
    case kWorkPermit: OnWorkPermit(fields); return true;
    case kRadarValue: OnRadarValue(fields); return true;
    case kSkillRemoved: OnAdvancedSkillRemoved(fields); return true;
    case kRestoreResult: OnRestoreResult(fields); return true;
    case kUnlockRecords: OnUnlockRecords(fields); return true;
    case kOfflineTraining: {
      const uint8_t result = r.Byte(0);
      if (result == 1) Notice(std::string("离线练功") + "设定成功");
      if (result == 2) Notice(std::string("离线练功") + "设定失败");
      return true;
    }
    case kConfessionLists:
      switch (r.Byte(0)) {
        case 1: OnConfessionRanking(r.Rest(1)); break;
        case 2: OnConfessionNames(r.Rest(1)); break;
        case 3:
          if (r.Byte(1) == 1) Notice("删除成功");
          if (r.Byte(1) == 2) Notice("删除失败");
          break;
        case 4:
          if (r.Byte(1) == 1) Notice("加油成功");
          break;
        default: break;
      }
      return true;
    case kUnusedValue: r.Int32(0); return true;
    case kArenaChampions: OnArenaChampions(fields); return true;
    case kBankLock: {
      const uint8_t lock = r.Byte(0);
      if (Role) Role->BankLock = lock;
      if (lock == 0) Notice("钱庄已开锁", kBankNoticeColour);
      if (lock == 1) Notice("钱庄已上锁", kBankNoticeColour);
      return true;
    }
    case kConfession: OnConfession(fields); return true;
    case kAttributeCode: {
      const uint16_t value = r.Word(0);
      if (Role) Role->SetAttributeCode(value);
      return true;
    }
    default: return false;
  }
}
