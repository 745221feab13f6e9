#pragma once
// The treasure location dialog: the sea area and the coordinates where a
// treasure lies and, when the own character stands on that map within 200
// pixels of it on both axes, the question whether to dig now (during the
// festival: whether to make the festival offering). Confirm digs: mode 0
// (opened by the server after a treasure map was used) sends the dig
// request [98 09] with the command panel's used item; mode 1 (opened by
// item 58100 at its fixed location) uses the bag-3 item the opener
// remembered. Far from the treasure confirm only closes.
//
// One modal global (Dru_Treasure, nil while closed); its openers do
// nothing while it exists.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class TDru_Treasure : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 144, kWidth = 254, kHeight = 240, kBorder = 8;
  // How far from the treasure, on each axis, the own character may stand
  // to dig.
  static constexpr int32_t kNearDistance = 200;
  static constexpr int32_t kFirstSeaMap = 9800;

  TDru_Treasure();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  // Payload: map uint16, x uint16, y uint16 (little-endian); false (logged)
  // for a shorter one. Composes the text, stores the mode, makes the
  // dialog modal.
  bool Open(const std::string& payload, int32_t mode);
  void Confirm();
  void Cancel();
  // Releases the modal state and queues the dialog's free; the global is
  // nil at once.
  void Close();

  int32_t Area = 0;
  uint16_t X = 0, Y = 0;
  bool Near = false;
  uint8_t Mode = 0;
  std::string Text;
  int32_t BackPicture = -1;  // "ash002"
  Tqo_Button* ConfirmButton = nullptr;  // "yes001"
  Tqo_Button* CancelButton = nullptr;   // "yes002"
};

extern TDru_Treasure* Dru_Treasure;

// The openers: nothing while the dialog exists. The server's location
// (mode 0), or item 58100's fixed location (mode 1) with the bag-3 slot
// holding the item (-1 when it is not held: confirm then uses nothing).
void OpenTreasureDialog(const std::string& payload);
void OpenTreasureItemDialog(int32_t bagSlot);
