#pragma once
// The treasure-box opening picture: after the player confirmed a key, a
// closed box for one second, the opened box until 2.4 s after the window
// was made, then the window closes by itself and sends the key's request:
// mode 0 (classic secret key) [31 7F], 1 (ultimate gold or silver key)
// [31 99], 2 (classic gold key) [31 83], 3 (golden key) [31 B1]. Modes 0
// and 2 show "trbox01" then "trbox02", modes 1 and 3 the two 166 x 139
// frames of "m10_016", at (Left + 220, Top + 200).
//
// One global instance made by the item window's key questions; the timer
// runs from creation, so a window still open when another key is used takes
// the new mode and closes at the old deadline, sending once. No close box,
// no click closes it.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class TRov_ShowBmp : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 120, kTop = 10, kWidth = 680, kHeight = 520;
  static constexpr uint32_t kClosedMs = 1000, kOpenMs = 2400;

  TRov_ShowBmp();

  // Takes the mode (0-3), focuses the window (which shows it) and makes it
  // modal.
  void Show(int32_t mode);
  // Sends the mode's request (none for a mode outside 0-3), ends the modal
  // state and frees the window after the running handler; the global is
  // cleared.
  void Close();
  // The request of a mode; empty outside 0-3.
  static std::string RequestOfMode(int32_t mode);

  // Closes the window once the game clock is more than 2400 ms past its
  // creation; draws it before.
  void Paint(const TPaintContext& ctx) override;
  void Draw(const TPaintContext& ctx) override;

  uint32_t CreatedAt = 0;  // game clock, ms
  int32_t Mode = -1;
  std::string ClosedPicture = "trbox01";
  std::string OpenedPicture = "trbox02";
  std::string FramesPicture = "m10_016";
};

extern TRov_ShowBmp* Rov_ShowBmp;
