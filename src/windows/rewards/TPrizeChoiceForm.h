#pragma once
// The base of the two prize-choice windows (the slot machine's prize
// groups and the lotto exchange): a 600 x 400 window at (150, 60), border
// 8, over two pieces of "ash005", with a close box "cls002" (565, 5) and an
// OK button "log011s" / "log011" (506, 24, 48 x 20), and a few groups of
// prizes side by side. Each group is a column of names with a chosen flag
// per entry, a limit of chosen entries, a top row and a page of rows
// 21 px apart and 16 high, and its own up "scr007" / down "scr008" arrows
// (12 x 12) and thumb "scr005" (10 x 10).
//
// A click on a row (MouseDown) unchooses a chosen entry or chooses another
// while the group holds fewer than its limit; at the limit the group's
// refusal notice is shown and nothing changes. Groups are tried in order.
// The rows are painted trimmed, 192 px wide: 0xF800 on 0xFFE0 under the
// mouse, 0x001F on 0x07E0 chosen, 0x0841 on 0x0000 otherwise.
//
// Scrolling a group: up lowers the top row while it is at least 1, down
// raises it while it is below count - page; both place the thumb at
// minimum + (maximum - minimum) x top / (count - page), or at its minimum
// when the group fits its page. Moving the thumb (only a group longer than
// its page) sets top = (thumb - minimum) x (count - page) / (maximum -
// minimum), held to 0..count - page.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

class TPrizeChoiceForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 60, kWidth = 600, kHeight = 400, kBorderWidth = 8;
  static constexpr int32_t kRowPitch = 21, kRowHeight = 16, kRowWidth = 192, kFirstRowY = 80;
  static constexpr int32_t kArrowSize = 12, kThumbSize = 10;

  // One group as its window lays it out (window coordinates unless named).
  struct TGroupLayout {
    std::vector<uint16_t> Ids;  // the prizes, in list order
    int32_t Limit = 1;
    int32_t Page = 14;
    int32_t RowLeft = 0, RowRight = 0;  // from the window's left
    int32_t FirstRowTop = kFirstRowY;   // from the window's top
    int32_t ArrowX = 0, UpY = 0, DownY = 0;
    int32_t ThumbMin = 0, ThumbMax = 0;
    std::string Refusal;  // the notice at the limit
  };

  struct TGroup {
    TGroupLayout Layout;
    std::vector<std::string> Names;
    std::vector<uint8_t> Chosen;  // one per prize, 1 chosen
    int32_t Count = 0;
    int32_t TopRow = 0;
    int32_t VisibleRows = 0;
    Tqo_Button* Up = nullptr;
    Tqo_Button* Down = nullptr;
    Tqo_ScrollButton* Thumb = nullptr;
  };

  explicit TPrizeChoiceForm(std::vector<TGroupLayout> groups);

  // Fills every group's names from its ids (NameOf), its count and its
  // visible rows (min(count, page)); the chosen flags stay as they are.
  // Then focus and modal on.
  void ShowGroups();
  // Frees the lists, clears the modal state and takes the window out of
  // the window manager; the derived window then frees itself.
  void WithdrawGroups();

  void ScrollUp(int32_t group);
  void ScrollDown(int32_t group);
  void ThumbMoved(int32_t group);
  void PlaceThumb(int32_t group);

  // The number of chosen entries of a group, and of all groups.
  int32_t ChosenCount(int32_t group) const;
  int32_t ChosenTotal() const;
  // The group and entry index of the row under a screen point; false for
  // none.
  bool RowAt(int32_t x, int32_t y, int32_t& group, int32_t& entry) const;
  // Chooses or unchooses the entry (the click's rule above).
  void Toggle(int32_t group, int32_t entry);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The background pieces; the derived window draws its titles after.
  void DrawBackground(const TPaintContext& ctx);
  // The scroll track "scr004" at a screen point: whole, or its top `rows`.
  void DrawTrack(const TPaintContext& ctx, int32_t x, int32_t y, int32_t rows);
  struct TTitle {
    int32_t X = 0, Y = 0;  // screen point
    std::string Text;
  };
  // The window's title in the large font at (Left + 230, Top + 12), colour
  // 0xFC00, and the group titles (colour pair 0 / 31); then modal on.
  void DrawTitles(const TPaintContext& ctx, const std::string& title, const std::vector<TTitle>& groups);
  // head + the entry count + the character for "choose" + the limit + ")".
  static std::string GroupTitle(const std::string& head, int32_t count, int32_t limit);
  // The visible rows, the hover and the children.
  void Paint(const TPaintContext& ctx) override;

  // The display name of a prize of a group; the window adds its suffixes.
  virtual std::string NameOf(int32_t group, uint16_t id) const = 0;
  virtual void Submit() = 0;
  virtual void Close() = 0;

  std::vector<TGroup> Groups;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* OkButton = nullptr;
  int32_t BackgroundPicture = -1;
  int32_t TrackPicture = -1;
};
