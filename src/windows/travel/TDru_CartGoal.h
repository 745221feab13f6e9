#pragma once
// The destination window a boarding click opens, and the boat menu that
// stands in for the bottom bar while the player rides a boat. Each is one
// global, made when opened and freed when closed. InstallCartWindowHooks
// sets the cart manager's window hooks for the game stage
// (world/travel/CartWindowHooks.h).
//
// The destination window (238 x 210 at (290, 110) on "add005", modal)
// shows the stop where the clicked cart stands and its line, and offers the
// line's later stops in its drop-down (windows/travel/TDru_CartGoalPop.h). OK
// with a destination chosen looks for the ticket of the trip
// (world/travel/CartBoarding.h) and sends the boarding request: [99 01] alone (a
// party of one), [99 03] with the own player id and the team's ids when
// the own character leads a team; the cart manager's boarding flag is then
// set until the cart messages clear it. Without a fitting ticket or pass it
// says "身上无符合的票" and sends nothing. OK without a choice, cancel and
// every OK end by closing the window.
//
// A station that is not on the cart's line: line 1 takes the station
// number as its stop (a number beyond the line's stops names nothing and
// offers no destination); on the other lines the current stop stays 0, so
// nothing is named, nothing offered and OK closes without sending.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/TDrawnText.h"

class Tqo_Button;
class TDru_CartGoalPop;

class TDru_CartGoal : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 290, kTop = 110, kWidth = 238, kHeight = 210;
  static constexpr int32_t kPopOffsetX = 52, kPopOffsetY = 130;

  TDru_CartGoal();
  ~TDru_CartGoal() override;

  // Fills the stop, the line and the destinations for the cart (id, line,
  // the station it stands at); focuses the window and makes it modal.
  void Open(int32_t cartId, int32_t line, int32_t station);
  // Opens the drop-down at (Left + 52, Top + 130).
  void ShowDestinationList();
  void Confirm();
  void Cancel() { Close(); }
  // The drop-down leaves the window manager, the modal state is released,
  // the window leaves the manager and is freed after the running handler,
  // the global is cleared.
  void Close();

  // The ticket of a trip to stop d for a party of n: fills the ticket
  // fields and the pass destination; false when none fits.
  bool FindTicket(int32_t destination, int32_t partySize);

  // The chosen destination's index in the lists; -1 none.
  int32_t ChosenIndex() const;
  // The texts of a frame.
  std::vector<TDrawnText> FrameTexts() const;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t BoxPicture = -1;  // "yes003"
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* ListButton = nullptr;
  std::string CurrentStopName;
  std::vector<std::string> DestinationNames;
  std::vector<int32_t> DestinationStops;
  uint8_t Line = 0;
  uint8_t CurrentStop = 0;
  uint8_t Station = 0;
  int32_t CartId = 0;
  uint16_t TicketItem = 0;
  uint16_t TicketValue = 0;
  uint8_t TicketKey = 0;
  uint8_t PassDestination = 0;
  std::unique_ptr<TDru_CartGoalPop> Pop;
};

// Least version: shown and focused while the player rides a boat; no boat commands are offered yet
class TDru_BoatMenuTemp : public TServiceWindow {
 public:
  void Focus();
  // Withdraws and frees the open menu.
  static void Close();
};

extern TDru_CartGoal* Dru_CartGoal;
extern TDru_BoatMenuTemp* Dru_BoatMenuTemp;

void InstallCartWindowHooks();
