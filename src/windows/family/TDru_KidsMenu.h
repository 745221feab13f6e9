#pragma once
// The child functions menu ("小孩功能表"): twelve buttons shown when the
// player clicks the own child on the map (TDru_ChildMan::Click through the
// kids menu hooks). Each entry does one thing to or with the child that
// walks along:
//    1 "小孩状况"  the child window's status page (kind 1)
//    2 "装备物品"  its equipment page (kind 3; the bags packed first)
//    3 "贩卖物品"  its selling page (kind 4; the bags packed first)
//    4 "练习技能"  the list dialog's work-skill choice (255/112)
//    5 "放置物品"  the page that puts own items on the child (kind 5)
//    6 "更改名字"  the rename prompt: the menu hides until it is answered
//    7 "技能列表"  [A4 0D]; the server's 191/73 opens the skills page
//    8 "购买物品"  the list dialog's shopping list (255/111)
//    9 "战斗辅助"  the list dialog's battle assistance (255/113)
//   10 "保留资源"  the kept-resources list (kind 7)
//   11 "取出物品"  the page that takes items from the child (kind 6; the
//                 bags packed first)
//   12 "更换保姆"  the next map click picks the spouse as the new nanny
// A page opens only while no child window exists.
//
// A hit entry is checked in order: while the child is aboard (its ShipId or
// BoatOwnerId set) or the map is the jail map 1802 only entries 1, 2, 6 and
// 7 pass ("目前状态，无法使用此指令"); entries 2, 3, 5, 8, 11 and 12 need
// an idle child (activity 1-6: "目前状态，无法使用此指令", 7: "请先停止小孩
// 做技能状态"); a refusal closes the menu. Every passing entry but 6 closes
// the menu before it acts.
//
// The menu reads the walking child at every frame: the first frame without
// one closes it (logged).
//
// Layout (window coordinates): 317 x 449 at (280, 65); the frame "lote04"
// in two pieces (source rows 0-350 at (0, 0), rows 399-449 at (0, 350));
// the header strips of "Life01" (source (0,0)-(150,34) at (69, 27) and
// (300,0)-(323,34) at (219, 27)); the title in yellow at (112, 37); the
// close box "cls002" at (289, 12). The buttons "Child01" (93 x 42): entries
// 1-6 at (45, 80 + 50 i), 7-12 at (175, 80 + 50 i); their labels 16 to the
// right and 13 down, white, yellow while the mouse is over the button.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/dialogs/TDrawnText.h"

class Tqo_Button;

class TDru_KidsMenu : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 280, kTop = 65, kWidth = 317, kHeight = 449;
  static constexpr int32_t kEntries = 12;
  static constexpr int32_t kButtonWidth = 93, kButtonHeight = 42, kButtonStep = 50;
  static constexpr int32_t kFirstColumnX = 45, kSecondColumnX = 175, kButtonTop = 80;
  static constexpr int32_t kLabelDx = 16, kLabelDy = 13;
  static constexpr int32_t kJailMap = 1802;
  static constexpr int32_t kNannyReach = 150;
  static constexpr int32_t kNannyCursor = 6;
  static constexpr uint16_t kLabelColour = 0xFFFF, kHoverColour = 0xFFE0, kTitleColour = 0xFFE0;
  static constexpr const char* kTitle = "小孩功能表";

  // The label of entry 1-12 (empty for another number); the child window's
  // pages 4, 5 and 6 take their titles from it.
  static std::string EntryLabel(int32_t entry);

  TDru_KidsMenu();

  // Fills the labels, focuses the menu and makes it modal.
  void Open();
  // The entry (1-12) under a screen point, 0 for none.
  int32_t EntryAt(int32_t x, int32_t y) const;
  // A hit entry: the checks, then its action (see above).
  void Choose(int32_t entry);
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The rename prompt's answer: a confirmed non-empty text that passes the
  // chat text check goes out as [A4 0C] + the text; a failing one gives
  // "请输入适当的文字". The menu closes in every case.
  void OnNameEntered(bool ok, const std::string& text);
  // The map click armed by entry 12 (the menu is gone by then): the
  // hovered map character must be the spouse ("对方不是你的配偶") within
  // 150 pixels, the distance truncated ("距离太远"); then [A4 16] + its id,
  // which the command panel keeps as the nanny's id.
  static void OnNannyClicked();
  // Leaves modality, takes the menu out of the window manager and frees it
  // after the running handler; the global is cleared.
  void Close();

  // The texts of a frame, the label of `hoverEntry` (0 none) highlighted.
  std::vector<TDrawnText> FrameTexts(int32_t hoverEntry) const;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::vector<std::string> Labels;
  int32_t FramePicture = -1;   // "lote04"
  int32_t HeaderPicture = -1;  // "Life01"
  int32_t ButtonPicture = -1;  // "Child01"
  Tqo_Button* CloseBox = nullptr;
};

extern TDru_KidsMenu* Dru_KidsMenu;

// Creates the menu, registers it and opens it; nothing while one exists.
void OpenKidsMenu();

// Sets the kids menu hooks (world/children/KidsMenuHooks.h) to reach this menu, until
// the stage ends.
void InstallKidsMenuHooks();
