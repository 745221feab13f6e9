// The notice message (opcode 93): the code bytes, the row of each code and
// the rows of codes 1-4 (reward bag, timed effects, refusals, daily gift).
#include "handlers/chat/NoticeMessages.h"

#include <cstdint>
#include <vector>

#include "core/FileLog.h"
#include "core/Timers.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/storage/LBW_BackHandle.h"
#include "windows/rewards/TDay_Login.h"
#include "world/items/ItemTable.h"
#include "world/role/TEffectManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/role/Tqo_Role.h"

namespace {

// The codes that carry a second code byte.
bool HasSecondCode(uint8_t code) { return (code >= 1 && code <= 4) || (code >= 8 && code <= 11); }

void LogIgnored(uint8_t code, int second) {
  WriteErrorLog("notice message: code " + std::to_string(code) +
                (second >= 0 ? "/" + std::to_string(second) : std::string()) + " ignored");
}

}  // namespace

void HandleNoticeMessage(const std::string& payload) {
  TPayloadReader reader(payload);
  const uint8_t code = reader.ReadByte();
  const int second = HasSecondCode(code) ? reader.ReadByte() : -1;
  switch (code) {
    case 1:
      HandleRewardBagRow(second, reader);
      return;
    case 2:
      switch (second) {
        case 1: ShowEffectAddFailure(reader); return;
        case 2: ReadEffectList(reader); return;
        case 3: ShowUseRefusal(reader); return;
        case 4: ReadStateFlags(reader); return;
        default: break;
      }
      break;
    case 3:
      if (second == 2) {
        ShowMoveRefusal(reader);
        return;
      }
      break;
    case 4:
      if (second == 1) {
        ReadDailyGiftState(reader);
        return;
      }
      if (second == 2) {
        ShowDailyRewardResult(reader);
        return;
      }
      break;
    case 5: ShowNumberedNotice(reader); return;
    case 6: ShowSkillGain(reader); return;
    case 7: ShowKindedNotice(reader); return;
    case 8:
      switch (second) {
        case 1: ReadOwnKillValue(reader); return;
        case 2: ReadKillTopPlayers(reader); return;
        case 3: ReadKillTopSects(reader); return;
        default: break;
      }
      break;
    case 9:
      if (second == 1) {
        ShowTrainingExchange(reader);
        return;
      }
      if (second == 2) {
        OpenMallCatalogue(reader);
        return;
      }
      break;
    case 10:
      if (second == 1) {
        ShowSparInvitation(reader);
        return;
      }
      break;
    case 11:
      if (second == 1) {
        StartBattleCountdown(reader);
        return;
      }
      break;
    default:
      break;
  }
  LogIgnored(code, second);
}

// --- Reward bag (code 1) ---------------------------------------------------
// The list, the refusal of an early refresh, an entry taken. The handle
// reads on from the reader's position.
void HandleRewardBagRow(int second, TPayloadReader& reader) {
  switch (second) {
    case 1:
      if (BackHandle) BackHandle->ReceiveList(reader);
      return;
    case 2:
      Notice("还未到刷新时间");
      return;
    case 3:
      if (BackHandle) BackHandle->ReceiveTaken(reader);
      return;
    default:
      LogIgnored(1, second);
  }
}

// --- Timed effects and refusals (codes 2 and 3) ----------------------------
namespace {

// The name of an item id of the message; ids outside the item table's
// 16-bit range count as items the table does not have.
std::string ItemNameOfValue(int32_t id) {
  if (id <= 0 || id > 0xFFFF) return std::string();
  return ItemNameOf(static_cast<uint16_t>(id));
}

const TEffectRecord* EffectRecordOf(int32_t id) { return EffectTBManager ? EffectTBManager->FindById(id) : nullptr; }

// An effect's name followed by `text`, or `text` alone for an effect the
// table does not have.
std::string EffectNameAnd(int32_t id, const std::string& text) {
  const TEffectRecord* record = EffectRecordOf(id);
  return record ? record->EffectName() + text : text;
}

constexpr int32_t kEffectListEnds = 3;

}  // namespace

// Second byte 1: why an effect was not added.
void ShowEffectAddFailure(TPayloadReader& reader) {
  const uint8_t result = reader.ReadByte();
  const int32_t value = reader.ReadInt32();
  switch (result) {
    case 1:
    case 3:
      Notice("效果添加失败");
      return;
    case 2:
      Notice("条件不足,无法添加效果");
      return;
    case 4:
      Notice(EffectNameAnd(value, "效果内无法使用"));
      return;
    case 5:
      if (value != 0) Notice("<" + ItemNameOfValue(value) + ">" + "物品已使用");
      return;
    default:
      return;
  }
}

// Second byte 2: the effects the server started (list kinds 1, 2 and 4)
// or ended (kind 3). The whole list is read before the store changes.
void ReadEffectList(TPayloadReader& reader) {
  struct Entry {
    int32_t id = 0;
    uint8_t mode = 0;
    int64_t remaining = 0;
    int32_t values[3] = {};
  };
  const uint8_t kind = reader.ReadByte();
  const uint8_t count = reader.ReadByte();
  if (count == 0) return;
  const bool starts = kind == 1 || kind == 2 || kind == 4;
  if (!starts && kind != kEffectListEnds) {
    WriteErrorLog("notice message: effect list kind " + std::to_string(kind) + " ignored");
    return;
  }
  std::vector<Entry> entries(count);
  for (Entry& e : entries) {
    e.id = reader.ReadInt32();
    if (!starts) continue;
    e.mode = reader.ReadByte();
    e.remaining = reader.ReadInt64();
    for (int32_t& v : e.values) v = reader.ReadInt32();
  }
  for (const Entry& e : entries) {
    if (!starts) {
      if (e.id == 0) continue;
      if (EffectManager) EffectManager->Remove(e.id);
      Notice(EffectNameAnd(e.id, "效果到达使用时间"));
      continue;
    }
    const TEffectRecord* record = EffectRecordOf(e.id);
    if (EffectManager)
      EffectManager->AddOrReplace(e.id, e.mode, e.remaining, 0, 0, e.values[0], e.values[1], e.values[2], record);
    if (record == nullptr) Notice("效果添加成功");
    else if (e.remaining == 0) Notice(record->StartText());
    else if (e.mode <= 1) Notice(record->StartText() + "," + "剩余时间为" + LbwTime_New::FormatDuration(e.remaining));
  }
}

// Second byte 3: why an item could not be used. Only the low byte of the
// code counts, as a signed value: 0..127 are use conditions, -1 and -2
// name the item or effect in brackets, the other negative codes follow the
// name with a refusal.
void ShowUseRefusal(TPayloadReader& reader) {
  const uint16_t word = reader.ReadWord();
  const int32_t effectId = reader.ReadInt32();
  const int32_t third = reader.ReadInt32();
  const int8_t code = static_cast<int8_t>(word & 0xFF);
  if (code >= 0) {
    // The third field is the hours of the online-time conditions.
    if (EffectManager) EffectManager->ShowConditionFailure(code, third);
    return;
  }
  if (code == -1 || code == -2) {
    const char* tail = code == -1 ? "]已使用" : "]使用期间，无法自修";
    if (third > 0) {
      Notice("[" + ItemNameOfValue(third) + tail);
    } else if (effectId > 0) {
      const TEffectRecord* record = EffectRecordOf(effectId);
      Notice(record ? "[" + record->EffectName() + tail : std::string("无法使用"));
    }
    return;
  }
  if (third > 0) Notice(ItemNameOfValue(third) + "无法使用");
  else if (effectId > 0) Notice(EffectNameAnd(effectId, "效果添加失败"));
}

// Second byte 4: the own character's state-flag word (effect kind 1).
void ReadStateFlags(TPayloadReader& reader) {
  const uint32_t flags = static_cast<uint32_t>(reader.ReadInt32());
  if (EffectManager) EffectManager->SetStateFlags(1, flags);
}

// Code 3, second byte 2: why the own character could not move.
void ShowMoveRefusal(TPayloadReader& reader) {
  static constexpr struct {
    uint8_t reason;
    const char* text;
  } kReasons[] = {
      {2, "移动失败"},           {3, "战斗中，不能移动"},       {4, "运镖中，不能移动"},
      {5, "坐船中，不能移动"},   {6, "搭车中，不能移动"},       {10, "不是队长，不能移动"},
      {11, "队友在战斗中，不能移动"}, {12, "队友在运镖中，不能移动"}, {13, "队友在坐船中，不能移动"},
      {14, "队友在搭车中，不能移动"}, {15, "监狱中，不能移动"},
  };
  const uint8_t reason = reader.ReadByte();
  for (const auto& r : kReasons)
    if (r.reason == reason) {
      Notice(r.text);
      return;
    }
}

// --- Daily gift (code 4) ---------------------------------------------------
// The state (second byte 1): the word and the claim day (zero-extended) go
// to the role; while today's gift is not claimed the daily-login window
// opens, but only the first time since the role was made (the role's flag
// is set by every state message).
void ReadDailyGiftState(TPayloadReader& reader) {
  const uint16_t word = reader.ReadWord();
  const uint16_t day = reader.ReadWord();
  if (!Role) return;
  Role->DailyGiftWord = word;
  Role->DailyGiftClaimDay = day;
  const bool claimed = (word >> 8) != 0;
  if (!claimed && Role->DailyGiftShown == 0) GlobalWindowOnce(Day_Login, "Day_Login").Show();
  Role->DailyGiftShown = 1;
}

// The claim's result (second byte 2): 0 taken, 1 refused, others nothing.
void ShowDailyRewardResult(TPayloadReader& reader) {
  switch (reader.ReadByte()) {
    case 0:
      Notice("领取每日奖励成功");
      return;
    case 1:
      Notice("领取每日奖励失败");
      return;
    default:
      return;
  }
}
