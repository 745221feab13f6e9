#pragma once
// The cross-server battle list: the battles players have created, from
// the session's battle table (session/CrossServerTables.h), with the
// creator's home server, the creator, the game name and head count against
// capacity; Join asks to join the chosen battle ([31 21] + creator id),
// Create asks for a game name, confirms it (the list hides meanwhile) and
// asks to create it ([31 27] + name). The server answers through the
// activity message, which opens the camp choice window and hides or shows
// this list.
//
// One global instance (Rov_WCGForm), made by the lobby NPC's click, nil
// after Close (the leave button; the scene switch in cross-server mode).
// Window at (280, 40), 500 x 450, border 8 of set 2; background "cser_1",
// plate "cser_3"; join, create and leave buttons at x 38, 202, 365, y 390;
// the list scrolling of windows/contests/WcgListScroll.h, 14 rows between x 45 and
// 450 (scroll buttons "scr007", "scr008", thumb "cser_2" from 42 to 345).
//
// The six lists are index-aligned, in table order; the server column is
// the server name before its first "(", or its first 9 bytes (8 where the
// ninth would split a double-byte character).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/contests/WcgListScroll.h"

class Tqo_Button;

class TRov_WCGForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 280, kTop = 40, kWidth = 500, kHeight = 450;
  static constexpr int32_t kRowLimit = 14;
  static constexpr int32_t kRowLeft = 45, kRowRight = 450;
  static constexpr size_t kServerColumnBytes = 9, kGameNameBytes = 16;

  TRov_WCGForm();

  void Show();
  void Refresh();
  void Close();
  void JoinSelected();
  void AskGameName();
  void GameNameEntered(bool ok, const std::string& text);
  void GameNameConfirmed(bool ok, const std::string& tag);
  void ScrollUp() { List.ScrollUp(); }
  void ScrollDown() { List.ScrollDown(); }
  void ThumbMoved() { List.ThumbMoved(); }
  void PlaceThumb() { List.PlaceThumb(); }
  void UpdateRowCount() { List.Refill(static_cast<int32_t>(CreatorIds.size())); }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  static std::string ServerColumn(const std::string& serverName);

  std::vector<std::string> CreatorNames, ServerNames, GameNames;
  std::vector<int32_t> CreatorIds, HeadCounts, Capacities;
  int32_t Selected = -1;
  TWcgListScroll List;
  int32_t Refreshes = 0;

  Tqo_Button* LeaveButton = nullptr;
  Tqo_Button* CreateButton = nullptr;
  Tqo_Button* JoinButton = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
};

extern TRov_WCGForm* Rov_WCGForm;

// The lobby maps of cross-server mode and the lobby NPCs.
constexpr int32_t kWcgLobbyMap = 15044, kWcgRequestMap = 15049;
constexpr int32_t kWcgListNpcKind = 41246, kWcgPopupNpcKind = 41247;
// A click on an NPC of the kind in cross-server mode on a lobby map: on
// 15049 [31 61] only; nothing while the battle list, the camp choice or the
// standings exist; kind 41246 makes the battle list (added to the window
// manager) and shows it; kind 41247 opens the multi-kind pop-up with kind 5
// and 255 rows.
void ClickCrossServerNpc(int32_t kind);
