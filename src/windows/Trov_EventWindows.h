#pragma once
// The quiz event's question window (windows/Trov_StitchQA.h) and the
// famous-sect war window; each global is nil while its window is closed,
// and while either is open the command panel and the system buttons hold
// back commands.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "session/CrossServerTables.h"
#include "ui/Tqo_Form.h"
#include "windows/Trov_FamousFight.h"
#include "windows/Trov_StitchQA.h"

// The cross-server battle's windows. The tables and the ranking they show
// are the session's (session/CrossServerTables.h).
//
// TRov_WCGForm, the table list: Refresh lists the numbers of the tables in
// use, in table order.
// Least version: the list is kept, not drawn; no rows, buttons or requests
class TRov_WCGForm : public Tqo_Form {
 public:
  void Refresh();
  std::vector<int32_t> TableNumbers;
  int32_t Refreshes = 0;
};

// One seat line of the own table's window.
struct TWCGSeatLine {
  std::string Name;
  int32_t Wins = 0, Losses = 0, Rank = 0;
  std::string ShortServerName;
  uint8_t Ready = 0;
  void Clear() { *this = TWCGSeatLine{}; }
};

// TRov_WCGSelParty, the seats of the own table: seat lines 1..16 and the
// table state. Open shows it; FillSeats fills the line of every seat whose
// player is on the map (name, wins, losses, rank, short server name) and
// empties the others' texts, keeping the ready flags; Close resets the
// cursor, takes the window out of the window manager and frees it.
// Least version: the lines are kept, not drawn; no buttons or requests
class TRov_WCGSelParty : public Tqo_Form {
 public:
  void Open();
  void FillSeats();
  void Close();
  std::array<TWCGSeatLine, 17> SeatLines{};  // [1..16]
  uint8_t TableState = 0;
};

// TRov_WCGHistoryForm, the cross-server ranking: ShowRanking lists the
// ranking's records in use up to `limit` rows and shows the window;
// ShowSearchResult keeps the whole 59-byte records of a search (at most
// `count`) and shows the window.
// Least version: the rows are kept, not drawn; no pages, search box or requests
class TRov_WCGHistoryForm : public Tqo_Form {
 public:
  void ShowRanking(int32_t mode, int32_t limit);
  void ShowSearchResult(int32_t count, const std::string& records);
  int32_t Mode = 0;
  int32_t Limit = 0;
  std::vector<int32_t> RankingRows;  // ranking record numbers 1..1000
  std::vector<TCrossServerRankRecord> SearchRecords;
};

extern Trov_StitchQA* Rov_StitchQA;
extern TRov_WCGForm* Rov_WCGForm;
extern TRov_WCGSelParty* Rov_WCGSelParty;
extern TRov_WCGHistoryForm* Rov_WCGHistoryForm;

// Sets the event window hooks (scene/EventWindowHooks.h) to close the quiz
// window while it exists and the war lobby to make its slot list pop-up,
// until the stage ends.
void InstallEventWindowHooks();
