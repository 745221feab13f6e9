// What lies over the grid and the fighters: the cursor cell with the name
// of the item lying there, the texts and pictures of the top and centre of
// the screen (formation pictures, the game-master overview, the countdowns,
// the result panel, the leave and spectator hints) and the talk panel of
// the story battles at the bottom left. None of them keeps state: each
// frame draws what the battle model holds.
#include <cstdint>
#include <iterator>
#include <string>

#include "battle/model/BattleClocks.h"
#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Host.h"
#include "scene/TZil_EventPack.h"
#include "session/TProgramSettings.h"
#include "world/items/ItemTable.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_texts {

constexpr uint16_t kWhite = 0xFFFF, kRed = 0xF800, kYellow = 0xFFE0, kBlue = 0x001F;
constexpr int32_t kSmallStyle = 1, kScreenStyle = 2;
constexpr int32_t kLineHeight = 15, kTalkLineHeight = 22;

// --- The cursor cell -------------------------------------------------------------------
constexpr int32_t kCellW = 96, kCursorH = 38, kMoveMarkH = 33, kMoveMarkTop = 49;
constexpr int32_t kCursorColumn = 5, kMoveMarkFirstColumn = 4;
constexpr int32_t kNameRaise = 15;
constexpr uint8_t kMarkedItemsWarKind = 14;
constexpr int32_t kMarkedItemsMap = 1736603;
constexpr uint8_t kItemMarkList = 2;

// --- The top of the screen -----------------------------------------------------------
constexpr int32_t kHintX = 300, kHintY = 5;
// The leave strip "Table5a" under the hints.
constexpr int32_t kStripX = 290, kStripY = 1, kStripW = 226, kStripH = 22;
// The result panel "Table6a": its top and its lower part, 38 pixels into
// the picture.
constexpr int32_t kPanelX = 306, kPanelTopY = 206, kPanelBottomY = 280, kPanelW = 188;
constexpr int32_t kPanelTopH = 74, kPanelBottomH = 70, kPanelBottomOffset = 38;
constexpr int32_t kPanelTextX = 335, kPanelFirstY = 230, kPanelStep = 20;
constexpr uint8_t kWatching = 6;
constexpr uint16_t kFirstCountedEnd = 1, kLastCountedEnd = 999;
constexpr uint16_t kWatchEnd = 6, kClosingEnd = 33;
constexpr int64_t kResultDelayMs = 1000;
constexpr int64_t kLongCountdownMs = 15000, kShortCountdownMs = 12000;
constexpr int32_t kWarSceneFirst = 17011, kWarSceneLast = 17090;
// Six frames lit, three dark.
constexpr int32_t kBlinkPeriod = 9, kBlinkLit = 5;

// The formation pictures: the battle slots of "Twelve" slots 1..16.
constexpr int32_t kTwelveSlotBase = kSlotTwelve1 - 1;
constexpr int32_t kTwelveSlots = 16;
constexpr int32_t kProgressSlotTop = 16;
constexpr int32_t kFormationKindBase = 4124;
constexpr int32_t kCancelledSlotBase = 6;
constexpr int32_t kFrameX = 670, kProgressX = 770, kFrameY = 140;
constexpr int32_t kFrameW = 96, kProgressW = 20, kFrameH = 30;
constexpr int32_t kFormationX = 560, kCancelledX = 610, kFormationY = 100;
constexpr int32_t kFormationW = 240, kFormationH = 120;

// The game master's fighter that sees the battle's overview: the fourth
// reserved game-master character, as for the grid's coordinates.
constexpr int32_t kOverviewFighterId = 4;

const char* const kClosingPrefixes[] = {"光明顶总坛战再过 ", "总坛攻防战再过 ", "武林大会擂台战再过 ",
                                        " 门派竞技再过 ", "Veskar玩家大对决再过 ", "跨伺服器擂台战再过 "};

// --- The talk panel --------------------------------------------------------------------
constexpr int32_t kPanelPictureX = 0, kPanelPictureY = 460;
constexpr int32_t kPortraitX = 0, kPortraitY = 400;
constexpr int32_t kFigureX = 60, kFigureY = 570;
constexpr TRect kFigureClip{0, 470, 120, 590};
constexpr int32_t kFigureAction = 2, kFigureDirection = 5, kFigureFrame = 0;
constexpr int32_t kTalkX = 220, kTalkY = 500, kTalkStepPerByte = 10;
// The own character speaks for 38520 (the player's place in the talk).
constexpr int32_t kPlayerSpeaker = 38520;
// A text after which the own portrait shows whoever speaks.
constexpr int32_t kOwnPortraitText = 50475;
constexpr uint16_t kRowLimit = 10000;
constexpr int32_t kOwnPortraitStyle = 3;
constexpr uint8_t kSecondSex = 2;
constexpr int32_t kSecondSexFaceBase = 127;

bool In(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }
bool HasTalk(uint8_t warKind) {
  return warKind == 3 || warKind == 6 || warKind == 9 || warKind == 18 || warKind == 32;
}

void Text(TVH& vh, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  vh.DrawStyledText(kSmallStyle, x, y, text, kLineHeight, colour);
}

// An item's name centred over the cell, 15 pixels above it.
void ItemName(TVH& vh, uint16_t item, int32_t x, int32_t y) {
  const std::string name = ItemNameOf(item);
  if (name.empty()) return;
  Text(vh, x + kCellW / 2 - 4 * static_cast<int32_t>(name.size()), y - kNameRaise, name, kYellow);
}

TMyImage* TwelveLayer(int64_t slot) {
  return In(slot, 1, kTwelveSlots) ? BattlePicture(kTwelveSlotBase + static_cast<int32_t>(slot)) : nullptr;
}

uint16_t FrameOf(int32_t slot) {
  const TMyImage* layer = BattlePicture(slot);
  return layer ? layer->frameCounter : 0;
}

int64_t EndTimerMs(const TVH_Fight& f) { return f.endTimer ? int64_t{f.endTimer->ElapsedMs()} : 0; }

bool MouseInStrip(const TVH_Fight& f) { return f.mouseX > 300 && f.mouseX < 500 && f.mouseY > 5 && f.mouseY < 22; }

void LeaveStrip(const TVH_Fight& f) {
  if (!MouseInStrip(f)) return;
  if (TMyImage* strip = BattlePicture(kSlotTable5a))
    strip->DrawCell(0, 0, 0, 0, kStripW, kStripH, kStripX, kStripY, 1, 0);
}

void Formation(const TVH_Fight& f) {
  const Human& own = f.sideA[0];
  if (own.formationCode != 0 && own.formationFormed == 0) {
    if (TMyImage* frame = BattlePicture(kSlotTwelve12))
      frame->DrawCell(0, 0, 0, 0, kFrameW, kFrameH, kFrameX, kFrameY, 1, 0);
    // Progress 0..15 counts down the slots from 16; more names no picture.
    if (TMyImage* progress = TwelveLayer(kProgressSlotTop - int64_t{own.formationProgress}))
      progress->DrawCell(0, 0, 0, 0, kProgressW, kFrameH, kProgressX, kFrameY, 1, 0);
  }
  if (own.formationCode != 0 && own.formationFormed == 1) {
    if (TMyImage* picture = TwelveLayer(int64_t{own.formationCode} / 100 - kFormationKindBase))
      picture->DrawCell(0, FrameOf(kSlotTwelve13), 0, 0, kFormationW, kFormationH, kFormationX, kFormationY, 1, 0);
  }
  if (own.lastFormation != 0) {
    if (TMyImage* picture = TwelveLayer(int64_t{own.lastFormation} + kCancelledSlotBase))
      picture->DrawCell(0, FrameOf(kSlotTwelve14), 0, 0, kFormationW, kFormationH, kCancelledX, kFormationY, 1, 0);
  }
}

void Overview(TVH& vh, const TVH_Fight& f) {
  if (f.warKind != 13 && f.warKind != 14 && f.warKind != 15) return;
  if (GmMode == 0 || f.sideA[0].fighterId != kOverviewFighterId) return;
  const auto n = [](int64_t v) { return std::to_string(v); };
  Text(vh, 20, 30, "总人数:" + n(f.fighterLimit), kWhite);
  Text(vh, 20, 50, "(mx,my):" + n(f.mouseX) + "," + n(f.mouseY), kRed);
  Text(vh, 20, 70, "(j,i):" + n(f.clickedCellY) + "," + n(f.clickedCellX), kYellow);
  Text(vh, 20, 90, "思考人:" + TVH::BoolText(f.isThinker), kWhite);
  Text(vh, 20, 110, "玩家数:" + n(f.countA), kWhite);
  Text(vh, 20, 130, "Npc 计:" + n(f.countB), kWhite);
  Text(vh, 20, 150, "阵营数:" + n(f.highestCamp), kWhite);
  Text(vh, 20, 170, "(gx,gy):" + n(f.viewX) + "," + n(f.viewY), kWhite);
}

void ResultPanel(TVH& vh, const TVH_Fight& f) {
  if (TMyImage* panel = BattlePicture(kSlotTable6a)) {
    panel->DrawCell(0, 0, 0, 0, kPanelW, kPanelTopH, kPanelX, kPanelTopY, 1, 0);
    panel->DrawCell(0, 0, 0, kPanelBottomOffset, kPanelW, kPanelBottomH, kPanelX, kPanelBottomY, 1, 0);
  }
  // The snapshots were taken from the same unsigned and 64-bit values at
  // the battle's start; the differences wrap rather than overflow.
  const int64_t points = Role ? int64_t{Role->LearningPoints} : 0;
  const int64_t total = Role ? Role->TotalCombatExp() : 0;
  const int64_t gained = points - int64_t{static_cast<uint16_t>(f.startLearnPoints)};
  const int64_t experience =
      static_cast<int64_t>(static_cast<uint64_t>(total) - static_cast<uint64_t>(f.startExperience));
  Text(vh, kPanelTextX, kPanelFirstY, "得到学点: " + std::to_string(gained), kYellow);
  Text(vh, kPanelTextX, kPanelFirstY + kPanelStep, "累积学点: " + std::to_string(points), kYellow);
  Text(vh, kPanelTextX, kPanelFirstY + 2 * kPanelStep, "得到实战经验: " + std::to_string(experience), kYellow);
}

// End codes 1-5, 7-32 and 34-999: the end was decided here; the leave
// hints follow a second later.
bool IsCountedEnd(uint16_t code) {
  return In(code, kFirstCountedEnd, kLastCountedEnd) && code != kWatchEnd && code != kClosingEnd;
}

void DecidedEnd(TVH& vh, TVH_Fight& f, bool lit) {
  const int64_t t = EndTimerMs(f);
  std::string suffix, prefix = "   ";
  const int32_t reason = f.endCode % 100;
  if (reason == 11 || reason == 22) {
    int64_t s = (kLongCountdownMs - t) / 1000;
    if (s < 0) {
      // The countdown ran out: the exit is forced, once per frame until the
      // battle ends.
      f.endJudgeForced = 1;
      f.JudgeBattleEnd();
      s = 0;
    }
    suffix = std::to_string(s) + " 秒";
    prefix.clear();
  }
  const uint8_t w = f.warKind;
  if (reason == 22 && t > kResultDelayMs && w != 11 && w != 13 && w != 15 && w != 17) ResultPanel(vh, f);
  if (t <= kResultDelayMs) return;
  LeaveStrip(f);
  if (!lit) return;
  if (MouseInStrip(f)) Text(vh, kHintX, kHintY, prefix + "点选滑鼠左键离开战场 " + suffix, kBlue);
  else Text(vh, kHintX, kHintY, prefix + "按键盘任何键离开战场 " + suffix, kWhite);
}

void ClosingCountdown(TVH& vh, const TVH_Fight& f, bool lit) {
  if (!f.closingStarted) return;
  const int64_t t = EndTimerMs(f);
  const uint8_t w = f.warKind;
  const int64_t length = w == 11 || w == 13 || w == 15 ? kLongCountdownMs : kShortCountdownMs;
  int64_t s = (length - t) / 1000;
  if (s < 0) s = 0;
  if (!lit) return;
  if (f.outcomeDecided) {
    Text(vh, kHintX, kHintY, "圣兽毁灭,总坛攻防战结束 " + std::to_string(s) + " 秒", kWhite);
    return;
  }
  // A closing kind the notices do not name gets no prefix.
  const std::string prefix = f.closingEventKind < std::size(kClosingPrefixes) ? kClosingPrefixes[f.closingEventKind] : "";
  Text(vh, kHintX, kHintY, prefix + std::to_string(s) + " 秒即将结束", kWhite);
}

void Spectating(TVH& vh, const TVH_Fight& f) {
  const Tqo_Man* own = OwnMan();
  if (own && In(own->MapNo, kWarSceneFirst, kWarSceneLast)) {
    Text(vh, kHintX, kHintY, "观战", kWhite);
    return;
  }
  if (In(f.mouseX, 316, 452) && In(f.mouseY, 6, 21)) {
    if (TMyImage* strip = BattlePicture(kSlotTable5a))
      strip->DrawCell(0, 0, 0, 0, kStripW, kStripH, kStripX, kStripY, 1, 0);
    Text(vh, kHintX, kHintY, " 点选滑鼠左键离开战场", kBlue);
    return;
  }
  Text(vh, kHintX, kHintY, "  按<F11> 键结束观战 ", kWhite);
}

// The own character's portrait picture: by its sex and face, the second
// sex's faces numbered from 128.
int32_t OwnPortrait() {
  if (!Role || !CachePicDB) return -1;
  const int32_t face = Role->Sex == kSecondSex ? Role->Look - kSecondSexFaceBase : Role->Look;
  return CachePicDB->GaugePicture(Role->Sex - 1, kOwnPortraitStyle, face);
}

void UiPicture(const platform::Surface16& screen, const std::string& name, int32_t x, int32_t y) {
  if (CachePicDB) CachePicDB->DrawPicture(CachePicDB->FindPicture(name), screen, x, y, 1);
}

void Portrait(const platform::Surface16& screen, const TVH_Fight::TTalkEntry& entry, uint16_t speaker,
              uint16_t row) {
  if (row == 0 || entry.text == kOwnPortraitText) {
    if (CachePicDB) CachePicDB->DrawPicture(OwnPortrait(), screen, kPortraitX, kPortraitY, 1);
    return;
  }
  Tqo_PlainPic target;
  target.Attach(screen);
  if (speaker == kPlayerSpeaker) {
    const Tqo_Man* own = OwnMan();
    if (own && Mainrole)
      Mainrole->DrawPlayerOnScreen(target, kFigureX, kFigureY, kFigureClip, own->LookRecord(), kFigureAction,
                                   kFigureDirection, kFigureFrame);
    return;
  }
  const TNpcKindValues values = NpcKindValuesOf(row);
  if (values.Portrait != 0) {
    UiPicture(screen, "f" + std::to_string(values.Portrait), kPortraitX, kPortraitY);
    return;
  }
  if (Mainrole)
    Mainrole->DrawFigureOnScreen(target, kFigureX, kFigureY, kFigureClip, values.Sprite, kFigureAction,
                                 kFigureDirection, kFigureFrame);
}

}  // namespace battle_texts

std::string TVH::BoolText(int32_t flag) { return flag ? "True" : "False"; }

void TMyImage::DrawCursorCell() {
  using namespace battle_texts;
  if (!VH_Fight || !VH) return;
  TVH_Fight& f = *VH_Fight;
  const int32_t row = f.clickedCellY, col = f.clickedCellX;
  const TBattleCell* cell = f.CellAt(row, col);
  if (!cell) return;
  const int32_t x = cell->screenX, y = cell->screenY;
  const Human& own = f.sideA[0];
  // The cell the local fighter was just ordered to leave.
  if (f.moveStarted && row == own.cellY && col == own.cellX)
    DrawCell(0, f.moveStarted + kMoveMarkFirstColumn, 0, kMoveMarkTop, kCellW, kMoveMarkH, x, y, 1, 0);
  const TTerrainCell* terrain = f.TerrainAt(row, col);
  if (f.moveStarted || !terrain || terrain->inPlay == 0 || f.tooltipsOff) return;
  DrawCell(0, kCursorColumn, 0, 0, kCellW, kCursorH, x, y, 1, 0);
  if (cell->itemId != 0 && cell->onScreen) ItemName(*VH, cell->itemId, x, y);
  if (f.warKind == kMarkedItemsWarKind && f.battleMapId == kMarkedItemsMap && cell->onScreen) {
    const TCellMark* mark = f.CellMarkAt(kItemMarkList, f.FindCellMark(kItemMarkList, col, row));
    if (mark && mark->inUse) ItemName(*VH, static_cast<uint16_t>(mark->picture), x, y);
  }
}

void TMyImage::DrawInfoTexts() {
  using namespace battle_texts;
  if (!VH_Fight || !VH) return;
  TVH_Fight& f = *VH_Fight;
  TVH& vh = *VH;
  // Nothing advances this layer's counter today, so the hints stay lit.
  const bool lit = frameCounter % kBlinkPeriod <= kBlinkLit;
  Formation(f);
  Overview(vh, f);
  if (f.jumpText && f.jumpText->kind == 1 && f.jumpText->IsShowing()) {
    const std::string text = f.jumpText->Text();
    if (!text.empty()) {
      LeaveStrip(f);
      if (lit) Text(vh, kHintX, kHintY, text, kWhite);
    }
  }
  if (f.viewMode != kWatching || f.endCode != 0) {
    if (IsCountedEnd(f.endCode)) DecidedEnd(vh, f, lit);
    else ClosingCountdown(vh, f, lit);
    return;
  }
  Spectating(vh, f);
}

void TMyImage::DrawTalkPanel() {
  using namespace battle_texts;
  if (!VH_Fight || !VH) return;
  const TVH_Fight& f = *VH_Fight;
  if (!HasTalk(f.warKind) || !VH->talkPlaying) return;
  if (f.currentTalk >= f.talkList.size()) return;
  const TVH_Fight::TTalkEntry& entry = f.talkList[f.currentTalk];
  const uint16_t speaker = static_cast<uint16_t>(entry.kind);
  const uint16_t row = NpcTable ? NpcIndexOf(speaker) : 0;
  // The table holds fewer rows: a row this high is damaged data.
  if (row >= kRowLimit) return;
  const platform::Surface16 screen = platform::host().BackBuffer();
  UiPicture(screen, "TalkWin1", kPanelPictureX, kPanelPictureY);
  Portrait(screen, entry, speaker, row);
  const std::string name = row == 0 || speaker == kPlayerSpeaker ? f.sideA[0].name : NpcTable[row].Name();
  const std::string text = Zil_Event ? Zil_Event->EventText(entry.text) : std::string();
  VH->DrawStyledText(kScreenStyle, kTalkX, kTalkY, name + ":", kTalkLineHeight, kYellow);
  VH->DrawStyledText(kScreenStyle, kTalkX + kTalkStepPerByte * static_cast<int32_t>(name.size()), kTalkY, text,
                     kTalkLineHeight, kYellow);
}

void BattleTalkFrame(TVH& /*vh*/) {
  if (TMyImage* talk = BattlePicture(kSlotTalkWin2)) talk->DrawTalkPanel();
}
