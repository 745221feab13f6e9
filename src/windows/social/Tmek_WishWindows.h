#pragma once
// The two windows of the wish lanterns. The reading window shows the wish
// hanging on a lantern; a click anywhere on it closes it. The editing
// window lets the own character write a wish of at most 100 bytes for the
// lantern the server granted (the lantern handler's chosen lantern): OK
// sends the memo's lines joined without line ends as [9E 3E] + lantern +
// text and closes the editor; an empty wish is refused with "你还没许愿啊"
// and the editor stays. The editor has no close box.
//
// Both are made on first use by the lanterns' hooks (scene/WishWindowHooks.h),
// shown focused and modal, and free themselves when they close.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class TDru_Memo;
class Tqo_Button;

class Tmek_ReadWishMsg : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 250, kTop = 140, kWidth = 376, kHeight = 251;

  Tmek_ReadWishMsg();
  // Shows the wish of lantern `number` (1..36), focused and modal.
  void Show(int32_t number);
  void Close();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Lantern = 0;
};

class Tmek_EditWishMsg : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 214, kTop = 209, kWidth = 353, kHeight = 217;
  static constexpr int32_t kMaxBytes = 100;

  Tmek_EditWishMsg();
  // Focuses the memo and makes the editor modal.
  void Show();
  // OK: the wish goes to the chosen lantern, or the refusal notice.
  void Send();
  void Close();
  // The memo's lines joined without line ends.
  std::string WishText() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TDru_Memo* Memo = nullptr;
  Tqo_Button* OkButton = nullptr;

 private:
  int32_t titlePicture_ = -1;
  int32_t secondTitlePicture_ = -1;
};

extern Tmek_ReadWishMsg* mek_ReadWishMsg;
extern Tmek_EditWishMsg* mek_EditWishMsg;

// Sets the wish window hooks (scene/WishWindowHooks.h) to make and open
// these windows, until the stage ends.
void InstallWishWindowHooks();
