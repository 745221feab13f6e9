// The marks of the label walk over the fighters: the war kinds' tallies,
// guardians, status marks and score corners, the gauge arrows, war kind 5's
// guardian beasts, the signs and the result marks, and after the walk the
// flag cells. Every picture frame goes through the draw sink; a picture
// that is not loaded draws nothing.
#include <array>
#include <cstdint>
#include <string>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/BattleSheetDraw.h"
#include "battle/screen/FighterLabelWalk.h"
#include "battle/screen/TMyImage.h"
#include "core/GameTickMs.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "session/TNoteLog.h"

namespace fighter_war_marks {

using fighter_label_walk::TLabelSubject;

constexpr int32_t kSmallFont = 1;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kScoreLineHeight = 30;
constexpr uint16_t kBlue = 0x001F;
constexpr uint16_t kGreen = 0x07E0;
constexpr uint16_t kOrange = 0xFC00;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kYellow = 0xFFE0;

// Picture frames: "Tiger" 29 x 33, "Beast1" 36 x 36, "arrow1" 28 x 27,
// "Status9" 80 x 60 and the formation pictures 64 x 58, side by side.
constexpr int32_t kTigerW = 29, kTigerH = 33;
constexpr int32_t kBeastSide = 36;
constexpr int32_t kArrowW = 28, kArrowH = 27;
constexpr int32_t kStatusW = 80, kStatusH = 60;
constexpr int32_t kTwelveW = 64, kTwelveH = 58;

// War kind 28's buffs end 30 s after they began.
constexpr uint32_t kBuffMs = 30000;
constexpr std::array<const char*, 7> kBuffNames = {"", "无敌", "超狂暴", "超铁甲", "双倍", "狂暴", "铁甲"};

// The battle end adds this to its result code once the result is reported;
// the marks show only the unreported code.
constexpr uint16_t kReportedOffset = 1000;

bool InRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

int32_t Mod(int32_t n, int32_t m) { return ((n % m) + m) % m; }

// Frame `column` of row `row` of a strip of w x h frames side by side.
TRect ColumnFrame(int32_t column, int32_t row, int32_t w, int32_t h) {
  return TRect{column * w, row * h, column * w + w, row * h + h};
}

// Screen positions wrap as 32-bit values do (a lift comes from the server).
int32_t Minus(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

void Label(TVH& vh, int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t lineHeight = kLineHeight) {
  vh.DrawStyledText(kSmallFont, x, y, text, lineHeight, colour);
}

// The "Tiger" tally frame of the frame counter.
void DrawTiger(const TVH_Fight& f, int32_t x, int32_t y) {
  DrawSlotKeyed(kSlotTiger, ColumnFrame(Mod(f.animCounter, 3), 0, kTigerW, kTigerH), x, y);
}

int32_t LayerCounter(int32_t slot) {
  const TMyImage* layer = BattlePicture(slot);
  return layer ? layer->frameCounter : 0;
}

void EndBuffTimers(TVH& vh) {
  const uint32_t now = GameClockMs();
  for (size_t k = 1; k < vh.BuffStarts.size(); ++k) {
    uint32_t& start = vh.BuffStarts[k];
    if (start == 0 || now - start <= kBuffMs) continue;
    start = 0;
    if (NoteLog) NoteLog->AddSystemMessage(std::string(kBuffNames[k]) + "效果结束", 0);
  }
}

void DrawGuardianTitles(TVH& vh, const TVH_Fight& f, const TLabelSubject& s) {
  const Human& h = *s.h;
  const bool a = f.guardianA != 0 && h.characterId == f.guardianA;
  const bool b = f.guardianB != 0 && h.characterId == f.guardianB;
  const std::string title = "守 护 神";
  if (a && b) {
    Label(vh, s.mx - 52, s.ly - 187, title, kRed);
    DrawTiger(f, s.mx - 36, s.ly - 166);
    Label(vh, s.mx - 12, s.ly - 187, title, kGreen);
    DrawTiger(f, s.mx + 4, s.ly - 166);
  } else if (a || b) {
    Label(vh, s.mx - 32, s.ly - 187, title, a ? kRed : kGreen);
    DrawTiger(f, s.mx - 16, s.ly - 166);
  }
}

// War kinds 6, 10, 18 and 32 keep the two camps' scores in the top corners.
void DrawScoreCorner(TVH& vh, const Human& h) {
  int32_t x = 0;
  uint16_t colour = 0;
  if (h.camp == 1) {
    x = 650;
    colour = kYellow;
  } else if (h.camp == 2) {
    x = 30;
    colour = kOrange;
  } else {
    return;
  }
  Label(vh, x, 10, h.name, colour, kScoreLineHeight);
  Label(vh, x, 22, std::to_string(h.score) + " " + "分", kWhite, kScoreLineHeight);
}

bool IsGuardianBeastExempt(int32_t kind) {
  return InRange(kind, 44003, 44007) || InRange(kind, 44009, 44999) || InRange(kind, 41391, 41399) || kind == 45010 ||
         InRange(kind, 45023, 45029);
}

int32_t GuardianBeastFrame(uint16_t guardianKind) {
  switch (guardianKind) {
    case 44003: return 3;
    case 44004: return 2;
    case 44005: return 1;
    case 44007: return 4;
    case 41391: return 5;
    case 41392: return 7;
    case 41393: return 6;
    default: return 0;  // 44006 and any other
  }
}

bool IsMarkedResult(uint16_t code) {
  return code == 1 || code == 11 || code == 22 || code == 101 || code == 111 || code == 222;
}

bool IsOwnCamp(const TVH_Fight& f, const Human& h) { return h.camp == f.sideA[0].camp; }

void MarkFlagCell(const TVH_Fight& f, const TVH_Fight::TItemCell& c) {
  if (c.row == 0 && c.col == 0) return;
  // Rows and columns past the grid have no terrain (and are not asked of
  // the cells, which would log them every frame).
  const TTerrainCell* terrain = f.TerrainAt(c.row, c.col);
  if (!terrain || terrain->inPlay == 0) return;
  const TBattleCell* cell = f.CellAt(c.row, c.col);
  if (!cell || cell->onScreen == 0 || cell->itemId == 0) return;
  DrawTiger(f, cell->screenX + 33, cell->screenY - 50);
}

}  // namespace fighter_war_marks

namespace fighter_label_walk {

void DrawBeast(int32_t frame, int32_t x, int32_t y) {
  using namespace fighter_war_marks;
  DrawSlotAdditive(kSlotBeast1, ColumnFrame(frame, 0, kBeastSide, kBeastSide), x, y);
}

void DrawWarMarks(TVH& vh, const TVH_Fight& f, const TLabelSubject& s) {
  using namespace fighter_war_marks;
  const Human& h = *s.h;
  const int32_t kind = h.characterId;
  const bool up = h.fallen == 0;
  const uint8_t war = f.warKind;
  if ((war == 5 || war == 7) && up && (h.holdsTally != 0 || (s.npc && kind == 22074))) {
    if (war == 5) {
      Label(vh, s.mx - 35, s.ly - 147, "虎", kBlue);
      Label(vh, s.mx + 17, s.ly - 147, "符", kBlue);
    }
    DrawTiger(f, s.mx - 16, s.ly - 166);
  }
  if (war == 28) {
    if (h.teamMember != 0 && f.IsListedInCombined(s.index)) DrawTiger(f, s.mx - 16, s.ly - 166);
    EndBuffTimers(vh);
  }
  if (war == 3 && InRange(f.battleMapId, 5601, 5603) && s.npc && InRange(kind, 57039, 57072) && up)
    DrawTiger(f, s.mx - 16, s.ly - 166);
  if (s.npc && (kind == 60236 || kind == 60237) && h.curHp < 2 && up)
    DrawSlotKeyed(kSlotStatus9, ColumnFrame(LayerCounter(kSlotStatus9) / 2, 0, kStatusW, kStatusH), s.mx - 32,
                  s.ly - 120);
  if (h.holdsTally != 0 && (f.battleMapId == 19002 || f.battleMapId == 19003)) {
    const int32_t slot = f.battleMapId == 19002 ? kSlotTwelve2 : kSlotTwelve1;
    DrawSlotKeyed(slot, ColumnFrame(LayerCounter(kSlotTwelve1), 0, kTwelveW, kTwelveH), s.mx - 32, s.ly - 180);
  }
  if (war == 11 && up) DrawGuardianTitles(vh, f, s);
  if (war == 6 || war == 10 || war == 18 || war == 32) DrawScoreCorner(vh, h);
}

void DrawGaugeMarks(TVH& vh, const TVH_Fight& f, const TLabelSubject& s) {
  using namespace fighter_war_marks;
  const Human& h = *s.h;
  if (s.excluded || h.fallen || (h.underCursor == 0 && h.inActionArea == 0)) return;
  const uint8_t war = f.warKind;
  if (f.gmViewFlag == 0) {
    if (war == 5 || war == 11 || war == 13 || war == 15) {
      vh.DrawOrganisationLabel(s.index, s.mx, s.ly);
    } else if (s.companion && h.characterId == 38179) {
      if (s.partner) vh.DrawSectLabel(s.partnerIndex, s.mx, s.ly);
    } else {
      vh.DrawSectLabel(s.index, s.mx, s.ly);
    }
  }
  if (!s.visible || s.privateHidden || s.heroHidden) return;
  const int32_t column = Mod(f.animCounter, 6);
  if (!IsOwnCamp(f, h)) {
    DrawSlotKeyed(kSlotArrow1, ColumnFrame(column, 1, kArrowW, kArrowH), s.mx - 15, s.ly - 112);
  } else if (s.npc && InRange(h.characterId, 60328, 60332)) {
    DrawSlotKeyed(kSlotArrow1, ColumnFrame(column, 0, kArrowW, kArrowH), s.mx - 63, s.ly - 132);
  } else {
    DrawSlotKeyed(kSlotArrow1, ColumnFrame(column, 0, kArrowW, kArrowH), s.mx - 15, s.ly - 112);
  }
}

void DrawGuardianBeast(const TVH_Fight& f, const TLabelSubject& s) {
  using namespace fighter_war_marks;
  const Human& h = *s.h;
  if (f.warKind != 5 || h.camp != 1 || h.fallen || !s.visible) return;
  if (s.npc && IsGuardianBeastExempt(h.characterId)) return;
  DrawBeast(GuardianBeastFrame(f.guardianKind), s.mx - 18, s.ly - 75);
}

void DrawSign(const TLabelSubject& s) {
  using namespace fighter_war_marks;
  const Human& h = *s.h;
  const int32_t kind = h.signKind;
  const Tqo_Mem8bit* sign = ThirteenPicture(kind);
  if (!sign) return;  // kinds outside 1..7 have no picture
  int32_t lift = 0;
  if (kind != 6) {
    if (h.signLift == 0) return;
    lift = h.signLift;
  }
  DrawSheetKeyed(sign, TRect{0, 0, sign->Width(), sign->Height()}, s.mx - 30, Minus(Minus(s.ly, lift), 67));
}

void DrawResultMark(TVH& vh, const TVH_Fight& f, const TLabelSubject& s) {
  using namespace fighter_war_marks;
  const uint16_t code = f.endCode;
  if (code == 0 || code >= kReportedOffset || Mod(f.animCounter, 7) > 4) return;
  const Human& h = *s.h;
  const bool beaten = h.curHp <= 1;
  if (!beaten && !IsMarkedResult(code)) return;
  const bool own = IsOwnCamp(f, h);
  const char* mark = nullptr;
  if (beaten) mark = "负";
  else if (code == 1 && h.fighterId == f.sideA[0].fighterId) mark = "负";
  else if (code == 11 || code == 111) mark = own ? "负" : "胜";
  else if (code == 22 || code == 222) mark = own ? "胜" : "负";
  if (mark) Label(vh, s.mx - 8, s.ly - 115, mark, kWhite);
}

void DrawFlagCells(const TVH_Fight& f) {
  using namespace fighter_war_marks;
  if (f.warKind == 5 || f.warKind == 7) {
    MarkFlagCell(f, f.itemCellA);
  } else if (f.warKind == 11) {
    MarkFlagCell(f, f.itemCellB);
    MarkFlagCell(f, f.itemCellC);
  }
}

}  // namespace fighter_label_walk
