#pragma once
// The crafting category chooser (350, 150, "ivt002"): for a tool that makes
// weapons, clothing or jewellery the player picks the category from a drop
// list, and OK opens the recipe window with the category's code. One
// global instance (Zil_ComChooseForm1), made by OpenCategoryChooser (the
// recipe table is made with it when none exists).
//
// Groups (SetTool; the drop list gets the group's names, the first one
// chosen): 0 tools 41002, 45236-45238, 45291-45293, 45343-45345: "刀" "剑"
// "杖" "枪" "鞭" "搏击武器" = 11 12 13 14 15 18; 1 tools 45006,
// 45230-45232, 45285-45287, 45337-45339: "帽" "衣" "披风" "护腕" "鞋" = 25
// 27 20 22 26; 2 tools 45245-45247, 45299-45301, 45351-45353: "戒子"
// "项炼" = 23 24; 3 tools 45415, 45435: the clothing names = 107..111; 4
// tools 45417, 45437: the weapon names = 101..106; 5 tools 45420, 45440:
// the jewellery names = 112, 113. Groups 0 and 4 show work skill 8 (the
// swordsmith's) in the message window. Another id empties the drop list
// and keeps the rest.
//
// Layout: caption label (44, 51) 98 x 18; drop list (41, 72) 98 x 100
// ("ivt006"), shown while the drop button (148, 50, "ivt005") has opened
// it; OK (46, 93) "ivt003(s)"; cancel (115, 93) "ivt004(s)". Picking a row
// sets the chosen code and the caption and closes the list. Cancel frees
// the recipe table and the chooser, refreshes the shortcut slot the cursor
// remembers and shows no work skill. Paint does nothing while the window
// manager's input lock is set; the window takes the mouse where its
// picture is opaque.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Label;
class TZil_ListBox2;

class TZil_ComChooseForm1 : public Tqo_Form {
 public:
  static constexpr int32_t kGroups = 6, kCodesPerGroup = 11;
  static constexpr int32_t kLeft = 350, kTop = 150, kWidth = 205, kHeight = 142;

  TZil_ComChooseForm1();

  void InitCategoryCodes();
  void SetTool(int32_t tool);
  void ToggleList();
  void OkClick();
  void CancelClick();
  // The drop list's pick of row `row` of the current group.
  void PickRow(int32_t row);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint8_t Group = 0;
  uint8_t ChosenCode = 25;
  std::array<std::array<uint8_t, kCodesPerGroup>, kGroups> CategoryCodes{};
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* DropButton = nullptr;
  TZil_ListBox2* DropList = nullptr;
  Tqo_Label* CaptionLabel = nullptr;
  uint8_t ListOpen = 0;
  int32_t Tool = 0;  // the tool last set
  int32_t PictureId = -1;
};

extern TZil_ComChooseForm1* Zil_ComChooseForm1;

// Opens the category chooser for the tool item: created hidden on first
// use, the tool set, shown and focused at the end of the frame.
void OpenCategoryChooser(int32_t tool);
