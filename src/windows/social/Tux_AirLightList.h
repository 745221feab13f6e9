#pragma once
// The scrolling pop-up list of the lantern window's subjects and wishes,
// the name dialog's drop list and the organisation member list. It has
// four fixed layouts, named by their background picture (coordinates from
// the list's corner):
//
//   layout   size       up / down      thumb x, y (travel)  track at    row i at          hit x (hover)   rows
//   tnd005   86 x 107   (70,6)/(70,90) 72, 16 (17-81)       (72, 6)     (5, 5 + 17 i)     5-224 (10-224)  white, 128 wide (144 hovered)
//   tnd006   474 x 107  (458,3)/(458,92) 460, 13 (13-83)    (460, 6)    (5, 5 + 17 i)     5-448 (10-448)  red
//   add007   254 x 300  (230,13)/(230,276) 232, 23 (23-266) (231, 15)   (15, 15 + 17 i)   15-230          grey 0x0841; second column at x 150
//   alf001   599 x 422  (518,87)/(518,314) 520, 97 (98-304) none        (75, 90 + 17 i)   75-525          white
//
// Buttons "lvr008" (up) and "lvr009" (down), 12 x 12; the thumb "scr005",
// 10 x 10; the track "scr004" (10 wide, 85 / 92 / 270 high); "alf001" also
// has a close box "cls002" at (555, 28), which scrolls back to the top and
// hides the list. Row hit rectangles are 16 pixels high; texts are 17
// pixels a byte wide (the "tnd005" rows 128, hovered 144).
//
// The row under the mouse is drawn yellow on red ("add007": blue on
// green), the chosen row yellow on black ("add007": blue on black), the
// others in the layout's colours on black. A press on a shown row chooses
// it and hands it on by the list kind: kind 0 (lantern subject) and 1
// (lantern wish) to the lantern window, 3 (name drop list) to the name
// dialog, 4 (organisation members) only marks it.
//
// An opener fills Items (and SecondItems with ShowSecondColumn), sets
// RowsToShow and calls ShowMode; the list is one of its opener's parts,
// registered with the window manager while it lives.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_PopForm.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

class Tux_AirLightList : public Tqo_PopForm {
 public:
  enum TLayout : uint8_t { kSubjects, kWishes, kNames, kMembers };
  // List kinds.
  static constexpr int32_t kSubjectKind = 0, kWishKind = 1, kNameKind = 3, kMemberKind = 4;
  static constexpr int32_t kRowHeight = 17;
  static constexpr int32_t kHitHeight = 16;

  // The layout of the picture name ("tnd005", "tnd006", "add007",
  // "alf001"; any other name is the member layout).
  explicit Tux_AirLightList(const std::string& layoutName);

  // Stores the kind, counts the rows (shown: at most RowsToShow), clears
  // the modal state so that the list takes input, and shows the list at
  // the end of the frame.
  void ShowMode(int32_t kind);
  void HideList();
  // First shown and chosen rows 0, the thumb placed.
  void ResetRows();

  void ScrollUp();
  void ScrollDown();
  void ThumbDragged();
  void SyncThumb();
  // The close box of the member layout.
  void CloseList();

  // The shown row (0 = first shown) whose rectangle holds the screen
  // point; -1 when none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TLayout Layout = kMembers;
  std::string LayoutName;
  int32_t Kind = 0;
  std::vector<std::string> Items;
  std::vector<std::string> SecondItems;
  bool ShowSecondColumn = false;
  int32_t RowCount = 0;
  int32_t RowsToShow = 0;
  int32_t ShownRows = 0;
  int32_t FirstRow = 0;
  int32_t ChosenRow = 0;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t TrackPicture = -1;

 protected:
  // The list's own painting (background, rows, children), for the member
  // list's title.
  void PaintList(const TPaintContext& ctx);

 private:
  // Hands the chosen row on by the list kind.
  void HandOn();
};
