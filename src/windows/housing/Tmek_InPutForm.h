#pragma once
// The housing input dialog: the small modal one-line window through which a
// player's name, a price, a list of names or a signboard text is typed. The
// housing controller's input purpose (world/housing/Tmek_homeHandle.h), written by
// the opener, chooses the prompt and what OK does:
//   0 the renter's name, then purpose 3 (the rent) -> [9E 0B]
//   2 a name to authorise (menu kind 0, [9E 04]) or withdraw (menu kind 1,
//     [9E 05]), or a comma-separated name list for a furnishing (menu kind 3,
//     name-list action 1 [9D 0B] or 2 [9D 0C])
//   4 a signboard text (at most 16 bytes) -> [9E 09]
//   5 a vending-stall price (at most 6,000,000) -> [9E 15]
//   6 a bed's or the game board's use price -> [9E 20] / [9E 1F]
//   7 the buyer's name, then purpose 8 (the sale price) -> [9E 1A]
// Every price (purposes 3, 5, 6 and 8) must be a non-empty digit string
// within a signed 32-bit value: anything else shows "请输入正确数字",
// empties the editor and keeps the window, nothing is sent.
//
// One global instance (mek_InPutForm, nil while closed) at (300, 200),
// 194 x 133, made by ShowHousingInput; every close frees it.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;

class Tmek_InPutForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 194, kHeight = 133, kBorder = 8;
  static constexpr size_t kMaxEntryBytes = 32;
  static constexpr size_t kMaxSignboardBytes = 16;
  static constexpr int32_t kMaxStallPrice = 6000000;
  static constexpr uint8_t kMaxStallGoods = 30;
  static constexpr uint16_t kPromptColour = 0x001F;
  static constexpr uint16_t kEntryColour = 0xFFE0;
  static constexpr int32_t kLineHeight = 12;
  static constexpr int32_t kPromptY = 20;

  // The prompt of the controller's input purpose now: its text, its x
  // (window-relative, y is 20) and its wrap width; an empty text draws
  // nothing.
  struct TPrompt {
    std::string Text;
    int32_t X = 40;
    int32_t Wrap = 192;
  };

  Tmek_InPutForm();

  // Focuses the editor and makes the window modal.
  void Show();
  // OK or Enter, by the controller's input purpose.
  void Confirm();
  // Cancel: purpose 4 with an empty editor first sends the signboard kind
  // alone; then the window leaves the window manager and is freed.
  void Close();
  TPrompt Prompt() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t BackPicture = -1;
  Tqo_Editor* Editor = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;

 private:
  // Leaves the window manager and is freed after the running handler; no
  // request.
  void CloseWindow();
  // Closes, sets the controller's purpose and opens the next dialog.
  void ReopenAs(uint8_t purpose);
  // The editor's price; false after refusing it.
  bool ReadPrice(int32_t& price);
  // Purpose 2, by the controller's menu kind.
  void ConfirmAuthorization();
};

extern Tmek_InPutForm* mek_InPutForm;

// Made and registered when there is none, then shown for the controller's
// input purpose.
void ShowHousingInput();
