#pragma once
// The archive picker of a compose window: the titles of the mails its
// window loaded from the local archive (windows/services/MailArchive.h), one row
// each, under the caption "存档信件", in the frame of
// windows/services/Tmek_PickerForm.h. It serves the compose window of its Mode (the
// compose purposes of windows/services/TZil_EditMailForm.h: 1 ordinary, 2
// organisation, 3 sect, 4 confession) and draws and answers only while
// that window's ArchiveShown is 1. The archive holds at most ten mails, so
// the picker never scrolls.
//
// Rows: entry i's title at (10, 70 + 20 i) from the window's corner, hit
// from 10 to 10 x (title length) across, 18 high; yellow (0xFFE0) while
// hovered, white otherwise. A click copies the entry's body into the
// served window's memo (and PickedArchiveBody); the picker stays open and
// the title stays as it was. The close box sets the served window's
// ArchiveShown to 0 and frees the picker.
#include <cstdint>
#include <string>

#include "windows/services/Tmek_PickerForm.h"

class TZil_EditMailForm;

class Tmek_MailListForm : public Tmek_PickerForm {
 public:
  static constexpr int32_t kRowX = 10, kRowY = 70, kRowStep = 20, kRowHeight = 18;
  static constexpr int32_t kPixelsPerByte = 10;
  static constexpr int32_t kMostRows = 11;

  // Serves the window of `mode`: its archive entries become the rows;
  // focused and modal.
  void Open(uint8_t mode);
  void Close() override;
  // The served compose window, nullptr when it is gone.
  TZil_EditMailForm* Served() const;
  // The entry row under the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  uint8_t Mode = 1;
  int32_t HighIndex = -1;

 private:
  // The rows the served window's archive gives (0 .. HighIndex, at most 11).
  int32_t ShownRows() const;
};

extern Tmek_MailListForm* ArchivePickerWindow;
// The body of the last archive row clicked.
extern std::string PickedArchiveBody;
