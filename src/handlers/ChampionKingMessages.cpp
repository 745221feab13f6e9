#include "handlers/ChampionKingMessages.h"

#include <algorithm>

#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/ChampionKingTables.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "windows/TQV_KingBox.h"
#include "windows/TQV_KingForm.h"
#include "world/ItemTable.h"

namespace {

constexpr size_t kPrizeEntryBytes = 4;
constexpr int32_t kPrizesStored = 599;

uint8_t KingTeamNumber(const TPayloadReader& r) {
  const uint8_t t = r.Byte(0);
  if (t < 1 || t > TKingTeams::kTeams) throw TProtocolError("contest: team " + std::to_string(t) + " outside 1-20");
  return t;
}

void ShowKingFormWhenOpen() {
  if (QV_KingForm) QV_KingForm->Show();
}

}  // namespace

void OnKingTeams(const std::string& fields) {
  if (fields.size() < TKingTeam::kBytes * TKingTeams::kTeams)
    throw TProtocolError("contest 170: " + std::to_string(fields.size()) + " bytes for 20 teams");
  if (!Session) return;
  TKingTeams& teams = Session->KingTeams;
  teams.Clear();
  for (int32_t t = 1; t <= TKingTeams::kTeams; ++t)
    teams.Team(t) = TKingTeam::FromBytes(fields.substr(TKingTeam::kBytes * static_cast<size_t>(t - 1), TKingTeam::kBytes));
  if (!QV_KingForm) CreateGlobalWindow(QV_KingForm, "QV_KingForm", false);
  QV_KingForm->Show();
}

void OnKingTeamChanged(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t t = KingTeamNumber(r);
  const std::string record = r.Bytes(1, TKingTeam::kBytes);
  if (!Session) return;
  Session->KingTeams.Team(t) = TKingTeam::FromBytes(record);
  ShowKingFormWhenOpen();
}

void OnKingTeamCleared(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t t = KingTeamNumber(r);
  if (!Session) return;
  Session->KingTeams.Team(t).Clear();
  ShowKingFormWhenOpen();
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
    TKingPrize& entry = prizes.Entries[static_cast<size_t>(i)];
    entry.ItemId = r.Word(kPrizeEntryBytes * static_cast<size_t>(i));
    entry.Count = r.Word(kPrizeEntryBytes * static_cast<size_t>(i) + 2);
    entry.Name = CutTextAt(ItemNameOf(entry.ItemId), TKingPrize::kNameCapacity);
  }
  if (received < 1) return;
  if (!QV_KingBox) CreateGlobalWindow(QV_KingBox, "QV_KingBox", false);
  QV_KingBox->Show(received);
}

void OnKingBoxClosed() {
  if (QV_KingBox) QV_KingBox->Close();
}
