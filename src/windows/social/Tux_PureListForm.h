#pragma once
// The jail list ("狱中玩家名单"): the players held in one jail, each with
// the game time of his release. A jail warden opens it: effect 32 in the
// paying mode (0), where a click on a prisoner asks whether to pay 100,000
// silver for him and a yes sends the rescue request [8B 02] + jail scene +
// the prisoner's id; effect 34 in the viewing mode (2), where the list is
// only shown and the own entry marked. The warden asks for the list
// ([8B 01] + jail scene); the list message (175/1, handlers/social/JailMessages.h)
// fills the records and shows the window in its mode. Any mode but 0 draws
// as the viewing mode.
//
// One global instance, made (hidden) on first use and then only hidden and
// shown again: the close box hides it, entering a scene hides it; it goes
// with the stage.
//
// Layout (window coordinates): "add011" 260 x 300 at (290, 85), border 8,
// the track "scr004" in two pieces at (270, 85) and (270, 125); in the
// client area the close box (253, 5), up "scr007" (260, 60), down "scr008"
// (260, height - 32), 12 x 12, the thumb "scr005" (261, 78), 10 x 10,
// moving between 78 and height - 50. Ten rows a page, row i at y 80 + 21 i,
// x 10..224, 16 high: the name at x 10, the release text at x 146.
//
// The rescue question keeps the prisoner it was asked for (id, name and the
// jail scene): a list refreshed before the answer may hold another
// prisoner in the chosen row, or none, and the answer still frees the one
// named; nothing is sent when the window has meanwhile been opened for
// another jail.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/dialogs/TDrawnText.h"
#include "windows/dialogs/TDru_ScrollForm.h"

// One prisoner of the list.
struct TJailRecord {
  int32_t Id = 0;
  std::string Name;          // from the players directory; empty when it does not know him
  uint32_t ReleaseTime = 0;  // game time (quarters) of his release
};

class Tux_PureListForm : public TDru_ScrollForm {
 public:
  static constexpr int32_t kPayingMode = 0, kViewingMode = 2;
  static constexpr int32_t kLeft = 290, kTop = 85, kWidth = 260, kHeight = 300;
  static constexpr int32_t kPageRows = 10;
  static constexpr int32_t kRowTop = 80, kRowPitch = 21, kRowHeight = 16;
  static constexpr int32_t kRowLeft = 10, kRowRight = 224, kTimeLeft = 146;
  static constexpr int32_t kThumbMin = 78, kThumbMax = kHeight - 50;

  Tux_PureListForm();

  // The release text of a game time: month and day, each padded to two
  // places with a blank, the double-hour's name and the quarter, as
  // " 1月 1日子时0刻".
  static std::string FormatReleaseTime(uint32_t time);

  // Stores the mode, rebuilds the names and release texts from Records,
  // sets RowCount, ShownCount (at most ten) and the thumb, then focuses the
  // window (which shows it) and makes it modal; while the rescue question
  // is open it stays in front and modal, and the list is only shown. The
  // first shown row is held within the new list; the chosen row stays.
  void ShowMode(int32_t mode);
  // Row `row` of the list chosen as a click on it does: in the paying mode
  // the rescue question "是否花费十万银两救出" + the prisoner's name.
  void ChooseRow(int32_t row);
  // The rescue question's answer: yes, in the paying mode and for the same
  // jail, sends [8B 02] + jail scene + the asked prisoner's id and keeps his
  // name as RescuedName. The window is modal again while it is shown.
  void OnRescueConfirmed(bool ok);
  // The close box: the modal state ends (the box hides the window).
  void CloseWindow() override;

  // How shown row `shown` is drawn with shown row `hovered` under the
  // mouse (-1 none): yellow ringed in red, 144 wide, under the mouse;
  // otherwise, in the viewing mode, the own character's entry white ringed
  // in red; otherwise plain white; 128 wide. The chosen record is drawn
  // once more in plain yellow.
  enum class TRowLook : uint8_t { Plain, Hovered, Own };
  TRowLook LookOfRow(int32_t shown, int32_t hovered) const;
  bool IsChosenRow(int32_t shown) const { return shown >= 0 && TopRow + shown == SelectedRow; }
  // The texts of a frame at screen places: the title (large font, 0x07FF,
  // centred at 10 pixels a byte, y 15), the paying mode's instruction in
  // green at (38, 43), the column heads in yellow at (42, 63) and
  // (177, 63); and the shown rows, each name and release text, in draw
  // order.
  std::vector<TDrawnText> HeaderTexts() const;
  std::vector<TDrawnText> RowTexts(int32_t hovered) const;

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::string Title = "狱中玩家名单";
  int32_t Mode = kPayingMode;
  // The jail scene the warden named; sent as its low 16 bits (a jail-less
  // town's -1 as 0xFFFF).
  int32_t JailScene = 0;
  std::vector<TJailRecord> Records;
  std::vector<std::string> Names;         // by record, as last shown
  std::vector<std::string> ReleaseTexts;  // by record, as last shown
  std::string RescuedName;                // the prisoner of the last rescue request
  // The prisoner the open rescue question names (id, name, jail scene).
  bool RescueAsked = false;
  int32_t AskedId = 0;
  std::string AskedName;
  int32_t AskedJailScene = 0;
  // The own prisoner's release time of the last list (the break-out check
  // reads it); HasOwnEntry false when the own character was not listed.
  bool HasOwnEntry = false;
  uint32_t OwnReleaseTime = 0;

 private:
  void ModalAgain();
};

extern Tux_PureListForm* PureListForm;

// The jail scene as the jail requests carry it: its low 16 bits.
int32_t JailSceneField(int32_t jailScene);
// The jail list window, made (hidden, registered) when there is none.
Tux_PureListForm& JailListWindow();
