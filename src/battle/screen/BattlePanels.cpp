// The panels the main loop draws over the battle every frame: the command
// button bar (with the kill-arena panel) and the command menu a button
// opens. Both draw the UI pictures of the layers' names through the UI
// picture cache straight onto the screen surface.
#include <array>
#include <cstdint>
#include <string>

#include "battle/model/BattleClocks.h"
#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "media/CharacterSet.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Host.h"
#include "session/TCommandPanelState.h"
#include "world/GameRules.h"
#include "world/arts/LBW_KFManager.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_panels {

constexpr int32_t kFirstButton = 1, kLastButton = 34;
constexpr int32_t kKillArenaButton = 28, kKillArenaToggle = 29;
constexpr int32_t kUltimateButton = 27;
constexpr int32_t kFirstSpecialButton = 30, kLastSpecialButton = 33;
constexpr int32_t kFightSettingButton = 34;
constexpr int32_t kInnerForceButton = 17, kMercenaryButton = 21;
constexpr uint8_t kNoBarWarKind = 19;
constexpr uint8_t kKeyed = 1;
// The battle screen's texts go through the renderer unkeyed and outlined
// (as the battle text routine draws them), so a label's second colour is
// its outline and box.
constexpr uint8_t kLabelKeyFlag = 0;
constexpr int kLabelStyle = 1;

constexpr int32_t kButtonWidth = 50, kButtonHeight = 48;
constexpr uint32_t kHoverLabelMs = 500;
constexpr int32_t kLabelWrap = 100, kLabelLineHeight = 15;
constexpr uint16_t kLabelColour = 0xFFE0, kArenaLabelColour = 0xFFFF, kArenaLabelSecond = 0x0540;

constexpr int32_t kMenuWidth = 178, kMenuHeight = 227;
constexpr int32_t kScreenRight = 800, kMenuBottomLimit = 480;
constexpr int32_t kMenuRoomX = 170, kMenuRoomY = 220;
constexpr int32_t kMenuShiftX = -150, kMenuShiftY = -200;
constexpr int32_t kMenuRows = 16;
constexpr int32_t kTextLineHeight = 15;
constexpr uint16_t kEntryColour = 0xFFE0, kEntryHighlight = 0xFFFF, kGreyed = 0x001F;
constexpr int32_t kAttributeMaskByte = 64;
constexpr int32_t kFirstNonAttributeSkill = 9999;
constexpr int32_t kLongInnerForceCharacter = 3948;
constexpr int32_t kMaskedEntries = 8;  // the mask holds 0..255: entries 9 on are always greyed

constexpr int32_t kKillTableEntries = 8;
constexpr uint16_t kArenaHeadColour = 0xFC00, kArenaNameColour = 0x0015, kArenaCountColour = 0xF800;

enum TLookRow : int32_t { kHighlighted = 0, kNormal = 1, kHovered = 2 };

// A button's cell in its picture: the picture's slot, the cell's left edge
// for the simplified and the traditional character set, and the offset
// added to the look's row (highlighted, normal, hovered).
struct TButtonLook {
  int32_t slot = 0;  // 0: the button has no picture of its own
  int32_t leftSimplified = 0, leftTraditional = 0;
  std::array<int32_t, 3> rowOffset{};
};

constexpr TButtonLook Strip(int32_t n) { return {kSlotTable2, (n - 1) * 48, (n - 1) * 48, {0, 0, 0}}; }
constexpr TButtonLook Raised(int32_t slot, int32_t simplified, int32_t traditional) {
  return {slot, simplified, traditional, {1, 0, 1}};
}

constexpr std::array<TButtonLook, kLastButton + 1> kLooks = {
    TButtonLook{},
    Strip(1), Strip(2), Strip(3), Strip(4), Strip(5),
    TButtonLook{kSlotTable2, 720, 240, {0, 0, 0}},  // 6
    Strip(7),
    TButtonLook{kSlotTable2, 672, 336, {0, 0, 0}},  // 8
    Strip(9), Strip(10), Strip(11), Strip(12), Strip(13), Strip(14),
    Raised(kSlotTable4, 48, 0),    // 15
    Raised(kSlotTable4, 144, 96),  // 16
    Raised(kSlotTable7, 48, 0),    // 17
    Raised(kSlotTable7, 144, 96),  // 18
    Raised(kSlotTable7, 240, 192), // 19
    Raised(kSlotTable8, 48, 0),    // 20
    Raised(kSlotTable9, 48, 0),    // 21
    TButtonLook{}, TButtonLook{}, TButtonLook{}, TButtonLook{}, TButtonLook{},  // 22..26: the door skills
    Raised(kSlotTable10, 48, 0),   // 27
    TButtonLook{}, TButtonLook{},  // 28, 29: their place carries the kill-arena panel
    TButtonLook{}, TButtonLook{}, TButtonLook{}, TButtonLook{}, TButtonLook{}};  // 30..34: fixed rectangles

constexpr std::array<const char*, 8> kInnerForceTexts = {
    "",
    "   内力逼毒   ", "   内力冲穴   ", "    传内力    ", "   内力攻击   ",
    "   吸取内力   ", "   化去内力   ", "     取消     "};
constexpr std::array<const char*, 3> kLongInnerForceTexts = {"   菩提结界   ", "   大地之力   ", "     取消     "};
constexpr std::array<const char*, 11> kMercenaryTexts = {
    "",
    "   主动攻击   ", "   弱点攻击   ", "   台柱攻击   ", "   回避攻击   ", "   完全防御   ",
    "   保护雇主   ", "   退后防御   ", "   走为上策   ", "   玩家控制   ", "     取消     "};
// Entries the local fighter's status 6 colours, still selectable.
constexpr std::array<bool, 8> kStatusSixEntries = {false, true, false, true, true, true, true, false};

// A position from a button's place and an offset. The places come from
// the layout files and may be anything: the sum is taken wide and held far
// off the screen, where every draw is clipped away.
int32_t At(int64_t base, int64_t offset) {
  constexpr int64_t kFar = int64_t{1} << 24;
  const int64_t v = base + offset;
  return static_cast<int32_t>(v < -kFar ? -kFar : v > kFar ? kFar : v);
}

int32_t CacheIdOf(int32_t slot) {
  const TMyImage* layer = BattlePicture(slot);
  return layer ? layer->cacheId : -1;
}

void DrawCached(int32_t slot, const platform::Surface16& screen, int32_t x, int32_t y, const TRect& rect) {
  const int32_t id = CacheIdOf(slot);
  if (id < 0 || !CachePicDB) return;
  CachePicDB->DrawPictureRect(id, screen, x, y, rect, kKeyed);
}

void DrawCachedWhole(int32_t slot, const platform::Surface16& screen, int32_t x, int32_t y) {
  const int32_t id = CacheIdOf(slot);
  if (id < 0 || !CachePicDB) return;
  CachePicDB->DrawPicture(id, screen, x, y, kKeyed);
}

// Draws button n's look; buttons without a picture draw nothing.
void DrawButtonLook(const TVH_Fight& fight, int32_t n, TLookRow look, const platform::Surface16& screen) {
  const TableStructure& button = fight.buttons[static_cast<size_t>(n)];
  if (n >= kFirstSpecialButton && n <= kLastSpecialButton) {
    const bool raised = look != kNormal;
    const TRect rect{(n - 30) * 44, raised ? 96 : 48, (n - 29) * 44, raised ? 144 : 96};
    DrawCached(kSlotTable30s, screen, At(button.x, 0), At(button.y, 0), rect);
    return;
  }
  if (n == kFightSettingButton) {
    // The command panel's three-way setting picks the row; another value
    // is not a setting and shows nothing.
    const int32_t mode = CommandPanelState ? CommandPanelState->FightSetting : 0;
    if (mode < 0 || mode > 2) return;
    const int32_t left = look == kHovered ? 82 : 0;
    DrawCached(kSlotM9_004, screen, At(button.x, 0), At(button.y, 0), TRect{left, mode * 33, left + 82, mode * 33 + 33});
    return;
  }
  const TButtonLook& cell = kLooks[static_cast<size_t>(n)];
  if (cell.slot == 0) return;
  TMyImage* layer = BattlePicture(cell.slot);
  if (!layer) return;
  const int32_t left = IsSimplifiedChinese(false) ? cell.leftSimplified : cell.leftTraditional;
  layer->SetCell(look, 0, left, cell.rowOffset[static_cast<size_t>(look)], kButtonWidth, kButtonHeight);
  DrawCached(cell.slot, screen, At(button.x, 0), At(button.y, 0), layer->sourceRect);
}

// Buttons 27 and 30..33 show only while their command may be used.
bool ButtonAvailable(const TVH_Fight& fight, int32_t n) {
  if (n == kUltimateButton) return fight.UltimateAvailable();
  if (n >= kFirstSpecialButton && n <= kLastSpecialButton)
    return fight.SpecialCommandAvailable(static_cast<uint8_t>(n - 29));
  return true;
}

void DrawKillArenaPictures(const TVH_Fight& fight, const platform::Surface16& screen) {
  const TableStructure& anchor = fight.buttons[kKillArenaButton];
  if (fight.killArenaExpanded) DrawCachedWhole(kSlotCwugon29, screen, At(anchor.x, 0), At(anchor.y, 20));
  DrawCachedWhole(kSlotKBut28, screen, At(anchor.x, 0), At(anchor.y, 0));
}

void DrawHoverLabel(int32_t n, const TableStructure& button, const platform::Surface16& screen) {
  if (!ChineseText) return;
  const int64_t len = static_cast<int64_t>(button.name.size());
  const int32_t x = At(button.x, 15 - 2 * len);
  if (n == kKillArenaButton)
    ChineseText->DrawText(x, At(button.y, -15), kLabelKeyFlag, screen, button.name, kLabelLineHeight, kLabelWrap,
                          kArenaLabelSecond, kArenaLabelColour, kLabelStyle);
  else
    ChineseText->DrawText(x, At(button.y, 48), kLabelKeyFlag, screen, button.name, kLabelLineHeight, kLabelWrap, 0,
                          kLabelColour, kLabelStyle);
}

void DrawKillArenaList(const TVH_Fight& fight) {
  if (!VH) return;
  const int32_t x = fight.buttons[kKillArenaButton].x, y = fight.buttons[kKillArenaButton].y;
  VH->DrawStyledText(2, At(x, 50), At(y, 30), "玩家名称:", kTextLineHeight, kArenaHeadColour);
  VH->DrawStyledText(2, At(x, 140), At(y, 30), "人斩:", kTextLineHeight, kArenaHeadColour);
  if (!Role) return;
  int32_t r = 0;
  for (int32_t e = 1; e <= kKillTableEntries; ++e) {
    const TFightRankEntry& entry = Role->FamousWarKills[static_cast<size_t>(e)];
    if (entry.Name.empty()) continue;
    VH->DrawStyledText(2, At(x, 10), At(y, 60 + 20 * r), entry.Name, kTextLineHeight, kArenaNameColour);
    VH->DrawStyledText(2, At(x, 153), At(y, 60 + 20 * r), std::to_string(entry.Kills), kTextLineHeight,
                       kArenaCountColour);
    ++r;
  }
  VH->DrawStyledText(2, At(x, 40), At(y, 236), "战利金:" + std::to_string(Role->BootyMoney) + "金", kTextLineHeight,
                     kArenaCountColour);
}

// The attribute mask of the inner-force menu: the 16-bit value at byte 64
// of entry 1's skill's attribute record; 0 without one.
uint16_t InnerForceMask(const TableStructure& button) {
  const int32_t skill = button.entries[1].skillId;
  if (skill >= kFirstNonAttributeSkill || !KFManager) return 0;
  const int32_t index = KFManager->SkillIndexOf(skill);
  if (index < 0) return 0;
  const uint8_t* record = KFManager->AttributeRecord(index);
  if (!record) return 0;
  return static_cast<uint16_t>(record[kAttributeMaskByte] | (record[kAttributeMaskByte + 1] << 8));
}

struct TMenuEntry {
  std::string text;
  uint16_t colour = kEntryColour, highlight = kEntryHighlight;
  bool selectable = true;
};

TMenuEntry MenuEntry(const TVH_Fight& fight, int32_t m, int32_t i, uint16_t mask) {
  const TableStructure& button = fight.buttons[static_cast<size_t>(m)];
  TMenuEntry entry;
  if (KFManager) entry.text = KFManager->SkillName(button.entries[static_cast<size_t>(i)].skillId);
  if (m == kInnerForceButton) {
    const Human& local = fight.sideA[0];
    const bool longMenu = local.fighterId == kLongInnerForceCharacter && IsOwnManId(local.fighterId);
    if (longMenu && i >= 7 && i <= 9)
      entry.text = kLongInnerForceTexts[static_cast<size_t>(i - 7)];
    else if (i <= 7)
      entry.text = kInnerForceTexts[static_cast<size_t>(i)];
    const bool bitSet = i <= kMaskedEntries && (mask >> (i - 1) & 1) != 0;
    if (i <= button.entryCount - 1 && !bitSet) {
      entry.colour = entry.highlight = kGreyed;
      entry.selectable = false;
    }
    if (local.status[6] != 0 && i < static_cast<int32_t>(kStatusSixEntries.size()) &&
        kStatusSixEntries[static_cast<size_t>(i)])
      entry.colour = entry.highlight = kGreyed;
  } else if (m == kMercenaryButton && i < static_cast<int32_t>(kMercenaryTexts.size())) {
    entry.text = kMercenaryTexts[static_cast<size_t>(i)];
  }
  return entry;
}

}  // namespace battle_panels

void TMyImage::PanelsFrame() {
  if (!VH_Fight) return;
  TVH_Fight& fight = *VH_Fight;
  if (IsRoleBattleFlagSet() && fight.sideA[0].sendToken == 0) return;
  if (fight.openMenuRequest && fight.CanAct()) {
    fight.gmViewFlag = 0;
    fight.commandUi.screenReady = 1;
    fight.commandUi.uiState = 1;
    fight.openMenuRequest = 0;
  }
  DrawCommandBar();
  DrawCommandMenu();
}

void TMyImage::DrawCommandBar() {
  using namespace battle_panels;
  if (!VH_Fight) return;
  TVH_Fight& fight = *VH_Fight;
  const TCommandUi& ui = fight.commandUi;
  if (fight.warKind == kNoBarWarKind || ui.screenReady == 0 || ui.uiState != 1 || fight.continuousOn != 0 ||
      ui.uiBlocked != 0 || fight.sideA[0].status[10] != 0)
    return;
  const platform::Surface16 screen = platform::host().BackBuffer();
  const bool killArena = fight.IsKillArenaScene();
  for (int32_t n = kFirstButton; n <= kLastButton; ++n) {
    TableStructure& button = fight.buttons[static_cast<size_t>(n)];
    if (!button.shown) continue;
    if (killArena) DrawKillArenaPictures(fight, screen);
    if (!ButtonAvailable(fight, n)) continue;
    const TLookRow look = button.highlight ? kHighlighted : n == ui.hoveredButton ? kHovered : kNormal;
    // The label waits 500 ms from the moment the look changed.
    if (look != kNormal && button.hoverRunning == 0) {
      if (button.hoverTimer) button.hoverTimer->Restart();
      button.hoverRunning = 1;
    }
    if (n != kKillArenaButton && n != kKillArenaToggle) DrawButtonLook(fight, n, look, screen);
    if (look == kNormal) {
      button.hoverRunning = 0;
      continue;
    }
    if (button.hoverTimer && button.hoverTimer->ElapsedMs() > kHoverLabelMs && fight.tooltipsOff == 0)
      DrawHoverLabel(n, button, screen);
  }
  if (killArena && fight.killArenaExpanded) DrawKillArenaList(fight);
}

void TMyImage::DrawCommandMenu() {
  using namespace battle_panels;
  if (!VH_Fight) return;
  TVH_Fight& fight = *VH_Fight;
  TCommandUi& ui = fight.commandUi;
  if (ui.screenReady == 0 || ui.uiState != 2 || fight.continuousOn != 0 || ui.uiBlocked != 0) return;
  ui.hoveredRow = fight.MenuRowUnderMouse();
  // The menu belongs to a button of the bar; "none" (0) or a value past the
  // buttons opens nothing.
  const int32_t m = ui.hoveredButton;
  if (m < kFirstButton || m > kLastButton) return;
  const TableStructure& button = fight.buttons[static_cast<size_t>(m)];
  SetCell(0, 0, 0, 0, kMenuWidth, kMenuHeight);
  ui.menuOffsetX = kScreenRight - int64_t{button.x} < kMenuRoomX ? kMenuShiftX : 0;
  ui.menuOffsetY = kMenuBottomLimit - int64_t{button.y} < kMenuRoomY ? kMenuShiftY : 0;
  const int32_t x0 = At(button.x, ui.menuOffsetX), y0 = At(button.y, ui.menuOffsetY);
  const platform::Surface16 screen = platform::host().BackBuffer();
  DrawCached(kSlotTalkWin2, screen, x0, y0, sourceRect);
  if (!VH) return;
  const uint16_t mask = m == kInnerForceButton ? InnerForceMask(button) : 0;
  const int32_t rows = button.entryCount < kMenuRows ? button.entryCount : kMenuRows;
  for (int32_t i = 1; i <= rows; ++i) {
    const TMenuEntry entry = MenuEntry(fight, m, i, mask);
    const int32_t x = At(x0, 85 - 4 * static_cast<int64_t>(entry.text.size()));
    const int32_t y = At(y0, 15 + 20 * (i - 1));
    if (i == ui.hoveredRow && entry.selectable)
      VH->DrawStyledText(3, x, y, entry.text, kTextLineHeight, entry.highlight);
    else
      VH->DrawStyledText(2, x, y, entry.text, kTextLineHeight, entry.colour);
  }
}
