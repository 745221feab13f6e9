#include "handlers/contests/ChampionKingMessages.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/ChampionKingTables.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "windows/contests/TQV_KingBox.h"
#include "windows/contests/TQV_KingForm.h"
#include "world/items/ItemTable.h"

namespace {

constexpr size_t kPrizeEntryBytes = 4;
constexpr int32_t kPrizesStored = 599;
// The item table holds at most 30000 kinds.
constexpr uint16_t kLastItemIndex = 30000;

uint8_t KingTeamNumber(const TPayloadReader& r) {
  const uint8_t t = r.Byte(0);
  if (t < 1 || t > TKingTeams::kTeams) throw TProtocolError("contest: team " + std::to_string(t) + " outside 1-20");
  return t;
}

void RefreshKingFormWhenOpen() {
  if (QV_KingForm) QV_KingForm->Refresh();
}

}  // namespace

void OnKingTeams(const std::string& fields) {
  const size_t received = fields.size() / TKingTeam::kBytes;
  if (received < static_cast<size_t>(TKingTeams::kTeams) || fields.size() % TKingTeam::kBytes != 0)
    WriteErrorLog("contest 170: " + std::to_string(fields.size()) + " bytes for 20 teams; the whole teams are taken");
  if (!Session) return;
  TKingTeams& teams = Session->KingTeams;
  teams.Clear();
  const int32_t present = static_cast<int32_t>(std::min<size_t>(received, TKingTeams::kTeams));
  for (int32_t t = 1; t <= present; ++t)
    teams.Team(t) = TKingTeam::FromBytes(fields.substr(TKingTeam::kBytes * static_cast<size_t>(t - 1), TKingTeam::kBytes));
  if (!QV_KingForm) CreateGlobalWindow(QV_KingForm, "QV_KingForm", false);
  QV_KingForm->Refresh();
}

void OnKingTeamChanged(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t t = KingTeamNumber(r);
  const std::string record = r.Bytes(1, TKingTeam::kBytes);
  if (!Session) return;
  Session->KingTeams.Team(t) = TKingTeam::FromBytes(record);
  RefreshKingFormWhenOpen();
}

void OnKingTeamCleared(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t t = KingTeamNumber(r);
  if (!Session) return;
  Session->KingTeams.Team(t).Clear();
  RefreshKingFormWhenOpen();
}

void OnKingPrizes(const std::string& fields) {
  if (fields.size() % kPrizeEntryBytes != 0)
    throw TProtocolError("contest 175: " + std::to_string(fields.size()) + " bytes are no whole prize entries");
  if (!Session) return;
  TKingPrizes& prizes = Session->KingPrizes;
  prizes.Clear();
  TPayloadReader r(fields);
  const int32_t received = static_cast<int32_t>(fields.size() / kPrizeEntryBytes);
  for (int32_t i = 0; i < std::min(received, kPrizesStored); ++i) {
    const uint16_t item = r.Word(kPrizeEntryBytes * static_cast<size_t>(i));
    if (ItemIndexOf(item) > kLastItemIndex) {
      WriteErrorLog("contest 175: item " + std::to_string(item) + " lies past the item table; the prize list ends");
      return;
    }
    TKingPrize& entry = prizes.Entries[static_cast<size_t>(i)];
    entry.ItemId = item;
    entry.Count = r.Word(kPrizeEntryBytes * static_cast<size_t>(i) + 2);
    entry.Name = CutTextAt(ItemNameOf(entry.ItemId), TKingPrize::kNameCapacity);
  }
  if (received < 1) return;
  if (!QV_KingBox) CreateGlobalWindow(QV_KingBox, "QV_KingBox", false);
  // The box reads only the entries stored: the records past 599 are counted, never shown.
  QV_KingBox->SetItemCount(std::min(received, kPrizesStored));
}

void OnKingBoxClosed() {
  if (QV_KingBox) QV_KingBox->Close();
}
