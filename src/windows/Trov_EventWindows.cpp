#include "windows/Trov_EventWindows.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "scene/EventWindowHooks.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/Trov_RankPop.h"
#include "world/NameCharRules.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

Trov_FamousFight* Rov_FamousFight = nullptr;
TRov_WCGForm* Rov_WCGForm = nullptr;
TRov_WCGSelParty* Rov_WCGSelParty = nullptr;
TRov_WCGHistoryForm* Rov_WCGHistoryForm = nullptr;

namespace {

const Tqo_Man* WcgManOnMap(int32_t id) {
  if (id == 0) return nullptr;
  const Tqo_Man* own = OwnMan();
  if (own && own->Id == id) return own;
  return ManOfId(id);
}

}  // namespace

void TRov_WCGForm::Refresh() {
  ++Refreshes;
  TableNumbers.clear();
  if (!Session) return;
  for (int32_t n = 1; n <= TCrossServerTables::kTables; ++n)
    if (Session->CrossServerTables.Table(n).InUse()) TableNumbers.push_back(n);
}

void TRov_WCGSelParty::Open() { SetVisible(true); }

void TRov_WCGSelParty::FillSeats() {
  const Tqo_Man* own = OwnMan();
  if (!Session || !own || own->CrossTableIndex < 1 || own->CrossTableIndex > TCrossServerTables::kTables) return;
  const TCrossServerTable& table = Session->CrossServerTables.Table(own->CrossTableIndex);
  TableState = table.State();
  for (int32_t j = 1; j <= TCrossServerTable::kSeats; ++j) {
    TWCGSeatLine& line = SeatLines[static_cast<size_t>(j)];
    const uint8_t ready = line.Ready;
    line.Clear();
    line.Ready = ready;
    const Tqo_Man* man = WcgManOnMap(table.SeatId(j));
    if (!man) continue;
    line.Name = man->PlayerName();
    line.Wins = man->CrossServerValue[0];
    line.Losses = man->CrossServerValue[1];
    line.Rank = man->CrossServerValue[2];
    line.ShortServerName = ShortenName(man->ServerName);
  }
}

void TRov_WCGSelParty::Close() {
  if (Cursor) Cursor->Reset();
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == static_cast<const void*>(this)) MenuHandler->SetModal(false, nullptr);
    MenuHandler->RemoveWindow(this);
  }
  if (Rov_WCGSelParty == this) FreeGlobal(&Rov_WCGSelParty);
}

void TRov_WCGHistoryForm::ShowRanking(int32_t mode, int32_t limit) {
  Mode = mode;
  Limit = limit;
  RankingRows.clear();
  if (Session)
    for (int32_t n = 1; n <= TCrossServerRanking::kRecords && static_cast<int32_t>(RankingRows.size()) < limit; ++n)
      if (!Session->CrossServerRanking.Record(n).Empty()) RankingRows.push_back(n);
  SetVisible(true);
}

void TRov_WCGHistoryForm::ShowSearchResult(int32_t count, const std::string& records) {
  SearchRecords.clear();
  const size_t whole = records.size() / TCrossServerRankRecord::kBytes;
  const size_t n = std::min<size_t>(whole, static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < n; ++i)
    SearchRecords.push_back(
        TCrossServerRankRecord::FromBytes(records.substr(i * TCrossServerRankRecord::kBytes, TCrossServerRankRecord::kBytes)));
  SetVisible(true);
}

void InstallEventWindowHooks() {
  EventWindowHooks.CloseQuiz.Set([] {
    if (!Rov_StitchQA) return;
    if (MenuHandler) MenuHandler->RemoveWindow(Rov_StitchQA);
    FreeGlobal(&Rov_StitchQA);
  });
  StageLifetime().Record("event window hooks", nullptr, [](void*) { EventWindowHooks.CloseQuiz.Clear(); });
  InstallRankPopHook();
}
