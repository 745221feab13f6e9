#pragma once
// The house permit list ("授权名单"): the names the house master authorised,
// in arrival order, twelve rows at a time, and a status line telling
// whether the master's organisation is authorised. Read-only; one global
// instance (mek_PermitFriListForm, nil while closed), made by the list
// messages, modal while shown, freed by its close box.
//
// Layout: "add010" 260 x 350 at (290, 85), border 8, the second border set;
// the track "scr004" in two pieces at the window's (239, 85) and (239, 125);
// in the client area the close box "cls002" (223, 5), the row buttons
// "scr007" (230, 60) and "scr008" (230, 318), 12 x 12, and the thumb
// "scr005" (231, 78), 10 x 10, moving from 78 to 300.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

class Tmek_PermitFriListForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 290, kTop = 85, kWidth = 260, kHeight = 350, kBorder = 8;
  static constexpr int32_t kRows = 12;
  static constexpr int32_t kThumbMin = 78, kThumbMax = kHeight - 50;

  Tmek_PermitFriListForm();

  // The count taken, the rows shown (the count when it is below top + 12,
  // else 12); focused and modal.
  void Show();
  // The close box: the names freed, the modal state cleared, the window
  // withdrawn and freed.
  void Close();
  void RowUp();
  void RowDown();
  // Each move of the dragged thumb: the top row from its place.
  void ThumbMoved();
  // The thumb's place from the top row.
  void PlaceThumb();
  // The status line of the organisation flag.
  std::string StatusLine() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::vector<std::string> Names;
  uint8_t OrganizationAuthorized = 0;
  int32_t Count = 0;
  int32_t TopRow = 0;
  int32_t RowsShown = 0;
  int32_t TrackPicture = -1;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
};

extern Tmek_PermitFriListForm* mek_PermitFriListForm;

// A permit list: the window made and registered when there is none (a
// window left hidden empties its names first); flag 1 marks the
// organisation authorised; the names appended; shown when `show`.
void FillPermitList(uint8_t flag, const std::vector<std::string>& names, bool show);
