#include "world/lifeskills/Tmek_HighLevelSkill.h"

#include "core/NetCommon.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "world/role/Tqo_Role.h"

Tmek_HighLevelSkill* mek_HighLevelSkill = nullptr;


// --- Pills ---------------------------------------------------------------------------

const std::array<Tmek_HighLevelSkill::TPillEntry, Tmek_HighLevelSkill::kPillRecords> Tmek_HighLevelSkill::PillEntries = {{
    {28256, 1, "自修加倍丹药效中...", "自修加倍丹药效开始"},
    {58514, 2, "海洋之心药效中...", "海洋之心药效开始"},
    {58515, 3, "圣洁之心药效中...", "圣洁之心药效开始"},
    {58516, 4, "热血之心药效中...", "热血之心药效开始"},
    {58517, 5, "涌泉之心药效中...", "涌泉之心药效开始"},
    {28254, 6, "正露丸药效中...", "正露丸药效开始"},
    {58524, 7, "战斗狼烟药效中...", "战斗狼烟药效开始"},
    {28249, 8, "朝阳无极丹药效中...", "朝阳无极丹药效开始"},
    {28250, 9, "烈阳乾坤丹药效中...", "烈阳乾坤丹药效开始"},
    {28251, 10, "炽阳扭转丹药效中...", "炽阳扭转丹药效开始"},
    {58525, 11, "幸运之星药效中...", "幸运之星药效开始"},
    {0, 0, "无敌幸运之星药效中...", "无敌幸运之星药效开始"},
    {28311, 0, "自修加倍丹(大)药效中...", "自修加倍丹(大)药效开始"},
    {37339, 0, "无极武卷使用中...", "无极武卷开始使用"},
    {37340, 0, "无极铠卷使用中...", "无极铠卷开始使用"},
    {28322, 0, "爆击丹药效中...", ""},
    {28323, 0, "闪避丹药效中...", ""},
}};

int32_t Tmek_HighLevelSkill::PillOfItem(uint16_t item) {
  if (item == 0) return -1;
  for (size_t n = 0; n < kPillRecords; ++n)
    if (PillEntries[n].Item == item) return static_cast<int32_t>(n);
  return -1;
}

const char* Tmek_HighLevelSkill::PillWorkingText(int32_t n) {
  return n >= 0 && n < static_cast<int32_t>(kPillRecords) ? PillEntries[static_cast<size_t>(n)].Working : "";
}

void Tmek_HighLevelSkill::KeepPill(int32_t n, uint16_t item, uint16_t serial, uint8_t key) {
  if (n < 0 || n >= static_cast<int32_t>(kPillRecords)) return;
  TPillRecord& record = Pills[static_cast<size_t>(n)];
  record.ItemId = item;
  record.Serial = serial;
  record.Key = key;
}

void Tmek_HighLevelSkill::StartPill(int32_t n, uint16_t item, uint16_t serial, uint8_t key, int32_t start) {
  if (n < 0 || n >= static_cast<int32_t>(kPillRecords)) return;
  Pills[static_cast<size_t>(n)] = {item, serial, key, start};
}

void Tmek_HighLevelSkill::SendPill(int32_t n, uint16_t item, uint16_t serial, uint8_t key) {
  if (n < 0 || n >= static_cast<int32_t>(kPillRecords)) return;
  const uint8_t kind = PillEntries[static_cast<size_t>(n)].RequestKind;
  if (kind == 0) return;
  KeepPill(n, item, serial, key);
  if (MsgSender)
    MsgSender->SendFamily9E(0x50, std::string{static_cast<char>(kind), '\x01'} + Int16ToBytes(item) +
                                      Int16ToBytes(serial) + std::string(1, static_cast<char>(key)));
}

bool Tmek_HighLevelSkill::SendSunMoonPill(uint16_t item) {
  constexpr uint16_t kItems[] = {28216, 28217, 28218, 28282};
  constexpr const char* kWorking[] = {"烈日丹药效中...", "月痕丹药效中...", "星梦丹药效中...", "寒冰丹药效中..."};
  for (size_t n = 0; n < PillFlags.size(); ++n) {
    if (kItems[n] != item) continue;
    if (PillFlags[n]) return Notice(kWorking[n]), false;
    if (MsgSender) MsgSender->SendShortcutAction4A(std::string{static_cast<char>(n + 1), '\x01'});
    return true;
  }
  return false;
}

bool Tmek_HighLevelSkill::SendCountedPill(uint16_t item) {
  constexpr uint16_t kFirst = 28219;
  constexpr uint8_t kMostEaten = 2;
  if (item < kFirst || item - kFirst >= static_cast<int32_t>(PillCounts.size())) return false;
  const size_t n = static_cast<size_t>(item - kFirst);
  if (PillCounts[n] == kMostEaten) return Notice("只能吃两颗唷"), false;
  if (MsgSender) MsgSender->SendFamilyA6(9, std::string(1, static_cast<char>(n + 1)));
  return true;
}

