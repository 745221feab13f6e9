#include "handlers/contests/EventBattleCounterMessages.h"

#include <array>

#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "handlers/contests/FirstGuildMessages.h"
#include "net/TPayloadReader.h"
#include "session/TControlBarState.h"
#include "windows/controlbar/Tqo_ControlForm.h"

namespace battle_counter_rows {

using TList = std::array<TControlBarState::TLitPoint, TControlBarState::kPointsPerList>;
constexpr int32_t kVerses = 20;
constexpr int32_t kBannerSeconds = 2;
constexpr int32_t kTorchMap = 1736603;
constexpr uint16_t kTorchPicture = 37283;
constexpr uint8_t kCellMarkList1 = 1, kCellMarkList2 = 2;
// Sub-code 215 (149 the other) carries the First Guild contest's forms 1-4.
constexpr uint8_t kGuildContest = 215;

TList* List(int32_t n) {
  return ControlBarState ? &ControlBarState->PointLists[static_cast<size_t>(n - 1)] : nullptr;
}

void Clear(int32_t n) {
  if (TList* list = List(n)) list->fill({});
}

// The cell's entry is lit again; else the first empty entry takes it; a
// full list drops it.
void AddCell(int32_t n, uint8_t first, uint8_t second) {
  TList* list = List(n);
  if (!list) return;
  for (auto& e : *list)
    if (e.Column == first && e.Row == second) {
      e.On = 1;
      return;
    }
  for (auto& e : *list)
    if (e.Column == 0 && e.Row == 0) {
      e = {first, second, 1};
      return;
    }
}

void Banner(const char* text) {
  if (!ControlForm) return;
  ControlForm->BannerText = text;
  ControlForm->BannerDuration = kBannerSeconds;
  ControlForm->BannerStart = GameClockMs();
}

}  // namespace battle_counter_rows

namespace sbc = battle_counter_rows;

void OnBattleCounter(uint8_t sub, const std::string& fields) {
  const TPayloadReader r(fields);
  if (sub == 123) {
    const uint16_t score = r.Word(0);
    if (ControlForm) ControlForm->Score = score;
    return;
  }
  const uint8_t value = r.Byte(0);
  if (!ControlForm) return;
  if (sub == 121) ControlForm->KillCount = value;
  else ControlForm->TargetIndex = value;
}

void OnMemoryPuzzle(uint8_t sub, const std::string& fields) {
  const TPayloadReader r(fields);
  if (!ControlBarState) return;
  TControlBarState& bar = *ControlBarState;
  switch (sub) {
    case 124: {
      const uint8_t phase = r.Byte(0);
      bar.ContestFlag = 0;
      for (int32_t n = 1; n <= 3; ++n) sbc::Clear(n);
      bar.PointMode = phase;
      if (phase == 1) {
        bar.ContestFlag = 1;
        bar.MemoryReserved = 0;
        if (ControlForm) ControlForm->VerseNumber = static_cast<uint8_t>(ProgramRandom(sbc::kVerses) + 1);
      }
      return;
    }
    case 125:
      r.ForEachRecord(0, 2, [](const TPayloadReader& p) { sbc::AddCell(1, p.Byte(0), p.Byte(1)); });
      return;
    case 126: {
      const uint8_t first = r.Byte(0), second = r.Byte(1);
      for (auto& e : *sbc::List(1))
        if (e.Column == first && e.Row == second) {
          e = {};
          break;
        }
      return;
    }
    case 127: {
      const uint8_t first = r.Byte(0), second = r.Byte(1);
      sbc::Clear(1);
      sbc::Clear(3);
      sbc::AddCell(2, first, second);
      return;
    }
    case 128: {
      const uint8_t first = r.Byte(0), second = r.Byte(1);
      sbc::AddCell(3, first, second);
      return;
    }
    default:  // 129
      sbc::Clear(2);
      bar.PointListStart = GameClockMs();
      bar.ContestFlag = 0;
      return;
  }
}

void OnVillagerCounts(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t escaped = r.Byte(0), killed = r.Byte(1);
  if (!VH_Fight || !VH) return;
  VH->escortedCount = escaped;
  VH->villagersKilled = killed;
}

void OnBossMessage(uint8_t sub, const std::string& fields) {
  switch (sub) {
    case 133: return sbc::Banner("「川岛次郎施展『分身术法』」");
    case 136: return sbc::Banner("「荒冢 牙施展『御鬼术』」");
    case 140: return sbc::Banner("「荒冢 牙施展『血走』」");
    case 141: return sbc::Banner("「荒冢 牙施展『吸魂术』」");
    case 134:
    case 137: {
      if (!ControlForm) return;
      Tqo_ControlForm& form = *ControlForm;
      sbc::Clear(4);
      form.CountdownState = 0;
      const uint8_t mode = sub == 134 ? 1 : 2;
      TPayloadReader(fields).ForEachRecord(0, 2, [&](const TPayloadReader& p) {
        sbc::AddCell(4, p.Byte(0), p.Byte(1));
        form.CountdownState = form.BossCellMode2 = mode;
        form.BossCellTime = GameClockMs();
      });
      return;
    }
    case 135:
      sbc::Clear(4);
      if (ControlForm) ControlForm->CountdownState = 0;
      return sbc::Banner("「川岛次郎施展『晴月闪』」");
    default:  // 138
      if (ControlForm) ControlForm->CountdownStart = GameClockMs();
      return;
  }
}

void OnSideScores(uint8_t sub, const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t form = r.Size() == 0 ? 0 : r.Byte(0);
  const bool guildContest = sub == battle_counter_rows::kGuildContest;
  switch (form) {
    case 0: break;
    case 1:
      if (guildContest) OnGuildRankingById(r.Rest(1));
      else OnGuildRankingByName(r.Rest(1));
      return;
    case 2:
      if (guildContest) OnGuildVoteResult(r.Rest(1));
      return;
    case 3:
      if (guildContest) OnGuildEntryRefused(r.Rest(1));
      return;
    case 4:
      if (guildContest) OnGuildClosingTime(r.Rest(1));
      return;
    default: return;
  }
  const int32_t score1 = r.Int32(1), score2 = r.Int32(5), score3 = r.Int32(9);
  if (!VH_Fight || !VH) return;
  VH->eventScore1 = score1;
  VH->eventScore2 = score2;
  VH->eventScore3 = score3;
}

void OnKillTally(const std::string& fields) {
  const uint16_t value = TPayloadReader(fields).Word(0);
  if (VH_Fight && VH) VH->killCount = static_cast<int16_t>(value);
}

void OnPickupCount(const std::string& fields) {
  const uint16_t value = TPayloadReader(fields).Word(0);
  if (VH) VH->torchCount = value;
}

void OnCellMarks(const std::string& fields) {
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const TPayloadReader r(fields);
  const size_t pairs = r.RecordCount(0, 2);
  for (size_t i = 0; i < pairs; ++i) {
    const int32_t count = f.CellMarkCount(sbc::kCellMarkList1);
    if (count >= TVH_Fight::kMarkEntries) return;
    const TCellMark* entry = f.CellMarkAt(sbc::kCellMarkList1, count);
    const int32_t picture = entry ? entry->picture : 0;
    f.SetCellMark(r.Byte(2 * i + 1), r.Byte(2 * i), false, 0, sbc::kCellMarkList1);
    f.SetCellMarkPicture(sbc::kCellMarkList1, count, picture);
  }
}

void OnTorchCell(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t mode = r.Byte(0), first = r.Byte(1), second = r.Byte(2);
  if (!VH_Fight || VH_Fight->battleMapId != sbc::kTorchMap) return;
  VH_Fight->SetCellMark(second, first, mode != 0, sbc::kTorchPicture, sbc::kCellMarkList2);
  VH_Fight->gridRefresh = 1;
}
