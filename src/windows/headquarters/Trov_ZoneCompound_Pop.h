#pragma once
// The action menu of a guild headquarters building: six entries that lead
// to crafting, the necklace upgrade, the holy beast's line upgrade and its
// feeding window, the headquarters ring and the ancient-weapon upgrade.
// One global instance, nil while it is closed: OpenHeadquartersMenu makes
// it for the clicked building's kind; every action but two frees it (the
// leader's line upgrade and entry 4 off the headquarters maps leave it
// open).
//
// Layout (300, 200), 254 x 240, no border. The background "ash002" in two
// pieces: its top 110 rows at the top and its bottom 110 rows 110 px lower.
// The close box "cls002" (223, 5), 16 x 16, closes the menu. Entry i
// (0-based) is drawn at (18, 45 + 25 i) in the small font on 16-px lines;
// the entry under the mouse in colour 31 on 2016, the others keyed in
// colour 2113. An entry's rectangles run from x 18 to 12 px per byte of its
// text (counted from the window's left): hover y 45 + 25 i .. 61 + 25 i,
// click y 42 + 25 i .. 61 + 25 i (right and bottom edges outside); where
// click rectangles overlap the later entry wins. Every paint focuses the
// menu again and keeps it modal.
//
// Mode 0 is the action menu. Mode 1 asks for the holy beast's line (title
// "请选择圣兽升级系别", three entries drawn and hit like the actions; entry j
// sends [9B 1F] + j and closes); nothing switches the menu to it today.
//
// The actions (mode 0, by entry):
// 1. crafting: the recipe window (TZil_ComChooseForm2) for the building
//    kind, shown at the end of the frame and made modal; the menu closes;
// 2. the necklace upgrade window (Trov_ZoneCompound) made and shown when
//    there is none; the menu closes;
// 3. for the guild leader (rank title 1) [9B 1F 03], the menu stays; for
//    anyone else "您不是帮主,无法使用此指令" and the menu closes;
// 4. only on maps 9601-9613 (elsewhere nothing happens and the menu stays):
//    with the headquarters record's holy-beast line set, [9B 21] and the
//    holy-beast window (made and shown when it is not open), else "圣兽尚未
//    升级"; the menu closes;
// 5. the headquarters ring, on maps 9606-9613 outside a battle and while
//    the layout editor (TZil_ZoneWorkForm) is closed: with h = map - 9605,
//    a beast of level 5 checks h's single ring, any other level h's two
//    rings (world/housing/HeadquartersItems.h); a ring held gives "已领过总坛戒指", none held sends [94 14]; the
//    menu closes in every case;
// 6. the ancient-weapon upgrade window (Trov_WeapPowerAdd) made and shown
//    when there is none; the menu closes.
// A click inside the menu on no entry closes it.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

class Trov_ZoneCompound_Pop : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 254, kHeight = 240;
  static constexpr int32_t kPieceRows = 110;
  static constexpr int32_t kEntryX = 18, kEntryY = 45, kEntryPitch = 25, kEntryHeight = 16;
  static constexpr int32_t kClickAbove = 3;  // the click rectangle starts 3 px above the drawn entry
  static constexpr int32_t kBytePixels = 12;
  static constexpr int32_t kTitleY = 20;
  static constexpr uint16_t kTextColour = 2113, kHighlightColour = 31, kHighlightBack = 2016;
  static constexpr uint8_t kActionMode = 0, kLineMode = 1;
  static constexpr int32_t kEntries = 6;
  static constexpr int32_t kLines = 3;
  // The holy beast's line the leader's entry asks for.
  static constexpr int32_t kLeaderLine = 3;
  static const std::array<const char*, kEntries> kEntryTexts;
  static const std::array<const char*, kLines> kLineTexts;
  static constexpr const char* kLineTitle = "请选择圣兽升级系别";

  Trov_ZoneCompound_Pop();

  // Clears the modal state, leaves the window manager and is freed after
  // the running handler (the global is cleared at once).
  void Close();

  // The entry texts of the current mode.
  int32_t EntryCount() const;
  const char* EntryText(int32_t entry) const;
  // The 0-based entry whose hover (or click) rectangle holds the screen
  // point; -1 for none. The later entry wins.
  int32_t HoveredEntry(int32_t x, int32_t y) const;
  int32_t ClickedEntry(int32_t x, int32_t y) const;

  // Runs action 1..6 of the action menu; another number does nothing.
  void RunAction(int32_t action);
  // The line upgrade of mode 1: [9B 1F] + line (1..3), then Close.
  void ChooseLine(int32_t line);

  // A click on an entry runs it; a click on no entry closes the menu.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  // Nothing while hidden; otherwise the focus and the modal state, then
  // Draw, the hover where the mouse is over the window, the children.
  void Paint(const TPaintContext& ctx) override;

  uint8_t Mode = kActionMode;
  int16_t BuildingKind = 0;  // the clicked building's kind
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t BackgroundPicture = -1;

 private:
  int32_t EntryAt(int32_t x, int32_t y, int32_t above) const;
  void DrawEntry(const TPaintContext& ctx, int32_t entry, bool hovered) const;
  void OpenCrafting();
  void OpenNecklaceUpgrade();
  void UpgradeLine();
  void OpenHolyBeast();
  void ClaimRing();
  void OpenWeaponUpgrade();
};

extern Trov_ZoneCompound_Pop* rov_ZoneCompound_Pop;

// The menu of a headquarters building of `buildingKind`: made, registered
// and shown with the kind when neither the holy-beast window nor the menu
// is open; false (nothing changed) otherwise. The building click of the
// headquarters map calls it.
bool OpenHeadquartersMenu(int32_t buildingKind);

// The seat click of the headquarters zone opens the menu (the game stage's
// windows set it).
void InstallHeadquartersZoneHooks();
