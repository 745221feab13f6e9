// The once-per-frame upkeep of the advanced-skill object: the porter's
// automatic storing, the practice repetition, the in-use reminder, the four
// boost timers and the seventeen timed effects.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "core/Timers.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace high_level_skill_upkeep {

constexpr uint32_t kPorterIntervalMs = 5000;
constexpr int32_t kPorterAmount = 50;
constexpr uint8_t kPorterToBank = 1;
constexpr int32_t kPracticeCursor = 88;
constexpr uint8_t kActionIdle = 0;
constexpr uint32_t kReminderIntervalMs = 600000;
constexpr uint32_t kBoostMs = 1200000;
// The end request of a boost repeats until the server answers; asking
// once a second keeps the paced send queue from growing every frame.
constexpr uint32_t kBoostAskIntervalMs = 1000;
constexpr char kEndAction = 2;
constexpr size_t kCalendarEffect = 12;                   // entry 13, index 12
constexpr size_t kSilentFirst = 13, kSilentLast = 14;    // entries 14 and 15
constexpr size_t kRequestedEffects = 12;                 // entries 1..12 ask the server to end them

// Duration of each effect entry (entry 13 ends by its calendar expiry).
constexpr std::array<uint32_t, Tmek_HighLevelSkill::kPillRecords> kEffectMs = {
    7200000, 600000, 600000,  600000,   600000, 180000, 1800000, 1800000, 900000,
    300000,  7200000, 43200000, 0, 600000, 600000, 1200000, 1200000};

constexpr std::array<const char*, Tmek_HighLevelSkill::kPillRecords> kEffectEnded = {
    "自修加倍丹药效结束", "海洋之心药效结束",   "圣洁之心药效结束",     "热血之心药效结束",
    "涌泉之心药效结束",   "正露丸药效结束",     "战斗狼烟药效结束",     "朝阳无极丹药效结束",
    "烈阳乾坤丹药效结束", "炽阳扭转丹药效结束", "幸运之星药效结束",     "无敌幸运之星药效结束",
    "自修加倍丹(大)药效结束", "无极武卷结束使用", "无极铠卷结束使用", "", ""};

}  // namespace high_level_skill_upkeep

void Tmek_HighLevelSkill::Tick() {
  const uint32_t now = GameClockMs();
  TickPorter(now);
  TickPractice();
  TickReminder(now);
  TickBoosts(now);
  TickEffects(now);
}

void Tmek_HighLevelSkill::TickPorter(uint32_t now) {
  using namespace high_level_skill_upkeep;
  if (PorterValue == 0 || now - static_cast<uint32_t>(PorterValue) <= kPorterIntervalMs) return;
  PorterValue = static_cast<int32_t>(now);
  if (!Role) return;
  for (const TAutoEntry& e : PorterEntries) {
    if (e.ItemId == 0 || Role->FreeSlotCountOfItem(e.ItemId) < kPorterAmount) continue;
    SendPorterBatch(e, kPorterAmount);
  }
}

void Tmek_HighLevelSkill::SendPorterBatch(const TAutoEntry& e, int32_t count) {
  using namespace high_level_skill_upkeep;
  if (MsgSender) {
    if (PorterStorage == kPorterToBank)
      MsgSender->SendStorageItem(0, e.ItemId, e.Extra, e.Key, count);
    else
      MsgSender->SendPorterStore(Int16ToBytes(e.ItemId) + Int16ToBytes(e.Extra) + std::string(1, static_cast<char>(e.Key)) +
                                 Int16ToBytes(count));
  }
  Notice("脚夫正在帮你存放东西");
}

void Tmek_HighLevelSkill::TickPractice() {
  using namespace high_level_skill_upkeep;
  if (WorkStart != 0) {
    ContinuePractice();
    return;
  }
  if (Cursor && Cursor->Kind == kPracticeCursor) {
    Cursor->SetKind(0);
    Cursor->SetActionMode(false);
    if (Role) Role->WorkActivity = kActionIdle;
  }
}

void Tmek_HighLevelSkill::TickReminder(uint32_t now) {
  using namespace high_level_skill_upkeep;
  if (BuffActive == 0 || now - static_cast<uint32_t>(BuffActive) <= kReminderIntervalMs) return;
  Notice(BuffName + " 使用中");
  BuffActive = static_cast<int32_t>(now);
}

void Tmek_HighLevelSkill::TickBoosts(uint32_t now) {
  using namespace high_level_skill_upkeep;
  for (size_t n = 0; n < BoostTimers.size(); ++n) {
    if (BoostTimers[n] == 0 || now - BoostTimers[n] < kBoostMs) continue;
    if (BoostEndAsked[n] != 0 && now - BoostEndAsked[n] < kBoostAskIntervalMs) continue;
    // 0 marks "never asked": a clock of exactly 0 asks again on the next frame.
    BoostEndAsked[n] = now;
    if (MsgSender) MsgSender->SendShortcutAction4A(std::string{static_cast<char>(n + 1), kEndAction});
  }
}

void Tmek_HighLevelSkill::TickEffects(uint32_t now) {
  using namespace high_level_skill_upkeep;
  for (size_t n = 0; n < kPillRecords; ++n) {
    TPillRecord& e = Pills[n];
    if (e.Active == 0) continue;
    if (n == kCalendarEffect) {
      if (NowMs64() <= EffectExpiry) continue;
      e = {};
      EffectExpiry = 0;
      Notice(kEffectEnded[n]);
      continue;
    }
    if (now - static_cast<uint32_t>(e.Active) < kEffectMs[n]) continue;
    e = {};
    if (n < kRequestedEffects) {
      if (MsgSender)
        MsgSender->SendShortcutAction50(std::string{static_cast<char>(n + 1), kEndAction} + Int16ToBytes(0) + Int16ToBytes(0) +
                                        std::string(1, '\0'));
      Notice(kEffectEnded[n]);
    } else if (n < kSilentFirst || n > kSilentLast) {
      Notice(kEffectEnded[n]);
    }
  }
}

// --- The server's starts and ends of the timers ----------------------------------------

namespace high_level_skill_upkeep {

constexpr size_t kItemNameBytes = 69;
constexpr std::array<const char*, 4> kBoostStarted = {"烈日丹药效开始 日防加200", "月痕丹药效开始 月防加200",
                                                      "星梦丹药效开始 星防加200", "寒冰丹药效开始 冰防加200"};
constexpr std::array<const char*, 4> kBoostEnded = {"烈日丹药效结束", "月痕丹药效结束", "星梦丹药效结束", "寒冰丹药效结束"};
constexpr size_t kFirstHeart = 1, kLastHeart = 4;  // entries 2..5 exclude one another

}  // namespace high_level_skill_upkeep

void Tmek_HighLevelSkill::SetItemInUse(uint16_t item) {
  if (item == 0) {
    BuffName.clear();
    BuffActive = 0;
    return;
  }
  BuffName = CutTextAt(ItemNameOf(item), high_level_skill_upkeep::kItemNameBytes);
  BuffActive = static_cast<int32_t>(GameClockMs());
  Notice(BuffName + " 使用中");
}

void Tmek_HighLevelSkill::BoostChanged(int32_t boost, bool started) {
  using namespace high_level_skill_upkeep;
  if (boost < 1 || boost > static_cast<int32_t>(BoostTimers.size()))
    throw TProtocolError("boost " + std::to_string(boost) + " out of 1..4");
  const size_t n = static_cast<size_t>(boost - 1);
  BoostTimers[n] = started ? GameClockMs() : 0;
  BoostEndAsked[n] = 0;
  Notice(started ? kBoostStarted[n] : kBoostEnded[n]);
  // The sums count 200 for every running boost; summing again (rather than
  // adding 200 here) keeps a repeated start or end from counting twice.
  RecomputeBonuses();
}

void Tmek_HighLevelSkill::EffectChanged(int32_t entry, bool started) {
  using namespace high_level_skill_upkeep;
  if (entry < 1 || entry > static_cast<int32_t>(kPillRecords))
    throw TProtocolError("effect " + std::to_string(entry) + " out of 1..17");
  const size_t n = static_cast<size_t>(entry - 1);
  if (started) {
    if (n >= kFirstHeart && n <= kLastHeart)
      for (size_t h = kFirstHeart; h <= kLastHeart; ++h) Pills[h].Active = 0;
    // 0 marks an idle entry: a clock of 0 starts at 1.
    const uint32_t now = GameClockMs();
    Pills[n].Active = now == 0 ? 1 : static_cast<int32_t>(now);
    Notice(PillEntries[n].Started);
  } else {
    Pills[n] = {};
    Notice(kEffectEnded[n]);
  }
}
