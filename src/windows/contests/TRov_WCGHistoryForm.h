#pragma once
// The cross-server standings: mode 0 the ranking list (up to the limit,
// ranked in table order), mode 1 the query page (a server picked from the
// local "server.ini" list and a player name typed give that player's wins,
// losses and rank), mode 2 a record list of one request. Opened and
// refilled only by the activity message (59: ranking, 68: records); it
// sends nothing.
//
// Switching to mode 1 sets the row limit 8, the thumb's bottom 204 and the
// scroll-down button's place (300, 230), and shows the query button and the
// name editor; the later modes 0 and 2 hide those two and keep the rest.
// A missing "server.ini" gives an empty server list, so the query asks
// for a server.
//
// One global instance (Rov_WCGHistoryForm), nil after Close (its close
// box). Window at (280, 80), 300 x 400, border 8 of set 2; background
// "ash004", name plate "sghost03"; the list scrolling of
// windows/contests/WcgListScroll.h. The losses label is BIG5 bytes, drawn as they are.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/contests/WcgListScroll.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;

class TRov_WCGHistoryForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 280, kTop = 80, kWidth = 300, kHeight = 400;
  static constexpr int32_t kNotShown = -2, kNotFound = -1;
  static constexpr size_t kServerEntryBytes = 5;

  TRov_WCGHistoryForm();

  void ShowRanking(int32_t mode, int32_t limit);
  // Mode 2 from the whole 59-byte records present, at most `count`.
  void ShowRecords(int32_t count, const std::string& data);
  void Query();
  void LoadServerList();
  void Close();
  void ScrollUp() { List.ScrollUp(); }
  void ScrollDown() { List.ScrollDown(); }
  void ThumbMoved() { List.ThumbMoved(); }
  void PlaceThumb() { List.PlaceThumb(); }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  uint8_t Mode = 0;
  std::vector<std::string> Lines, ShortServers, ServerList;
  std::vector<int32_t> Wins, Losses, Ranks;
  int32_t Selected = -1;
  int32_t Result = kNotShown;
  TWcgListScroll List;

  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* QueryButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
  Tqo_Editor* NameEditor = nullptr;

 private:
  void ClearRows();
  void AddRow(const std::string& line, const std::string& server, int32_t wins, int32_t losses, int32_t rank);
  void HideQueryParts();
  // Visible rows from the item count, then focus.
  void Finish(int32_t count);
};

extern TRov_WCGHistoryForm* Rov_WCGHistoryForm;
