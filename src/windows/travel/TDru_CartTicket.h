#pragma once
// The ticket window of a coach or boat station's office: the player picks a
// line, a destination stop and a ticket kind from three drop-down lists,
// sees the route and the fare, and buys. One global instance, made by the
// NPC service that opens it (ServiceWindowHooks.OpenCartTicket) and freed
// by its close; modal while open.
//
// The window is at (35, 80), 738 x 351, on "ctg001s" (simplified character
// set) or "ctg001". Buttons (client coordinates): OK "Ctg004" (211, 285)
// 97 x 30 Buy; cancel "Ctg005" (425, 285) 97 x 30 Cancel; the three list
// buttons "Ctg003" 25 x 25 at (203, 148) lines, (421, 148) destinations,
// (634, 148) kinds.
//
// The three lists are separate top-level windows on "Ctg002", 129 x 151,
// made with the window, registered with the window manager hidden, opened
// as its pop-up and freed with the window: the lines at (109, 253), the
// destinations (a scrolling list, six rows a page) at (327, 253), the
// ticket kinds at (540, 253). Row i of a list lies at y = Top + 10 + 20 i,
// 16 high; the row under the mouse is drawn green on red, the others blue.
//
// Drawn (window coordinates): the station name centred from (284, 70); the
// chosen line (76, 153), destination (300, 153) and kind (511, 153); the
// route "station -> destination" at (294, 248); the fare at (302, 216)
// once computed.
//
// The purchase goes out as [99 05] line, from stop, to stop, kind code (1
// or 7); the server answers with the cart message 185/11. Every OK closes
// the window, after a notice or after the request.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/TDru_PopForm.h"
#include "windows/dialogs/TDrawnText.h"

class TDru_CartTicket;
class Tqo_Button;

// The line list: the lines the station's office sells.
class TDru_CartTicketPop1 : public Tqo_PopForm {
 public:
  static constexpr int32_t kLeft = 109, kTop = 253;
  explicit TDru_CartTicketPop1(TDru_CartTicket* owner);

  // The entry whose click area holds the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  std::vector<TDrawnText> FrameTexts(int32_t mouseX, int32_t mouseY) const;

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<std::string> LineNames;
  int32_t Selection = -1;

 private:
  TDru_CartTicket* owner_;
};

// The destination list: the ticket window's destinations from the top
// index on, as many as the list shows.
class TDru_CartTicketPop2 : public TDru_PopForm {
 public:
  static constexpr int32_t kLeft = 327, kTop = 253;
  explicit TDru_CartTicketPop2(TDru_CartTicket* owner);

  // The base's Init, then the scroll parts: track "cwugon21", up
  // "cwugon22", down "cwugon23", thumb "cwugon24"; nothing chosen.
  void Init() override;
  // The visible row (0 .. VisibleRows - 1) whose click area holds the
  // screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  std::vector<TDrawnText> FrameTexts(int32_t mouseX, int32_t mouseY) const;

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

 private:
  TDru_CartTicket* owner_;
};

// The ticket kind list: both kinds at a coach station, the individual
// ticket only at a boat station.
class TDru_CartTicketPop3 : public Tqo_PopForm {
 public:
  static constexpr int32_t kLeft = 540, kTop = 253;
  explicit TDru_CartTicketPop3(TDru_CartTicket* owner);

  int32_t RowAt(int32_t x, int32_t y) const;
  std::vector<TDrawnText> FrameTexts(int32_t mouseX, int32_t mouseY) const;

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<std::string> KindNames;
  int32_t Selection = -1;

 private:
  TDru_CartTicket* owner_;
};

class TDru_CartTicket : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 35, kTop = 80, kWidth = 738, kHeight = 351;
  static constexpr int32_t kListWidth = 129, kListHeight = 151;

  TDru_CartTicket();
  ~TDru_CartTicket() override;

  // Fills the line list by the station, sets the station name (empty for a
  // station outside 1..19) and its centring offset, keeps the station
  // (a number outside 0..255 is no station: 0), focuses the window and
  // makes it modal.
  void Open(int32_t station);
  void ShowLineList();
  void ShowDestinationList();
  void ShowTicketKindList();
  // The line list stored its clicked row: lines 1 and 2 are refused at the
  // stations that lie only on lines 3 and 4 ("本站无售此路线的票", the line
  // unchosen); otherwise the destination and the fare are cleared (the
  // kind stays), the kinds and the destinations are those of the line.
  // A station that is not on the line has no destination.
  void LineChosen(uint8_t station);
  // With a destination and a kind chosen: the fare of the trip, price per
  // stop x stops (x 7 for the group ticket), in 64 bits.
  void UpdateFare();
  // OK: the first missing choice is told ("请选择路线", "请选择讫站",
  // "请选择人数"), a fare above the money is "钱不够", otherwise the purchase
  // request goes out; the window closes in every case.
  void Buy();
  void Cancel() { Close(); }
  // Takes the three lists and the window out of the window manager (the
  // modal state released) and frees the window after the running handler.
  void Close();

  // The line of the line list's choice (1..6); 0 when none is chosen.
  int32_t ChosenLine() const;
  // The from stop of the chosen line at this station; 0 when none.
  int32_t FromStop() const;
  std::vector<TDrawnText> FrameTexts() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override { PaintWindow(ctx); }

  std::string StationName;
  int32_t NameOffset = 0;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* LineButton = nullptr;
  Tqo_Button* DestinationButton = nullptr;
  Tqo_Button* KindButton = nullptr;
  uint8_t Station = 0;
  std::vector<std::string> Destinations;
  int64_t Fare = 0;  // 0 = not computed
  TDru_CartTicketPop1* LineList = nullptr;
  TDru_CartTicketPop2* DestinationList = nullptr;
  TDru_CartTicketPop3* KindList = nullptr;
  // The line list's index 0..3 at a coach station, the station 14..16 at a
  // boat station; -1 before a line is chosen.
  int32_t LineKey = -1;
};

extern TDru_CartTicket* Dru_CartTicket;
