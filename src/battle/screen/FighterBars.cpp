// The bars and floating numbers over one fighter, drawn inside the label
// walk: the action gauge and hit-point bars, the own firearm's reload
// strip, the damage and counter-attack popups, the hit text ("Miss"), four
// floating texts, the name of the martial art in use and the stacks of
// numbers. The battle model fills and ages the records; this draws them
// and ends a popup once it has risen to its end age.
//
// Where each value comes from in the fighter record:
//   damage popup          tallyLabelCode / tallyLabelValue (the attached NPC
//                         kind and value), tallyLabelFrame (age),
//                         tallyLabelTotal (damage)
//   counter-attack popup  gainLabelFrame (age), gainLabelValue (value)
//   hit text              label1Frame (shown), label1Text, label1X, label1Y
//   floating texts 1..4   labels 2..5 (text, x, y); the colour code is the
//                         label's frame counter, so the colour cycles as
//                         the text rises
//   martial-art name      skillLabelFrame (shown), skillLabel, skillLabelCode,
//                         skillLabelX, skillLabelY
//   number popups A..D    numberPopups[0..3] (age, value), splitState
//   number list           hpChanged (shown), hitTrail[0..28] (a hit is
//                         positive, a heal negative)
// Positions kept in the record are map pixels; the view origin makes them
// screen positions.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "battle/model/BattleClocks.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/FighterLabelWalk.h"
#include "battle/screen/BattleSheetDraw.h"
#include "battle/screen/SegmentBar.h"
#include "core/TextUtils.h"
#include "media/TRect.h"
#include "session/Tqo_GameSet.h"
#include "text/StringTables.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace fighter_bars {

using fighter_label_walk::TLabelSubject;

constexpr int32_t kSmallFont = 1, kLargeWhiteFont = 4, kLargeFont = 5;
constexpr int32_t kLineHeight = 15, kWrap = 468;
constexpr uint16_t kGreen = 0x07E0, kYellow = 0xFFE0, kWhite = 0xFFFF;
constexpr int32_t kGaugeMaximum = 35;
constexpr uint8_t kGaugeBar = 0, kHitPointBar = 1;
constexpr int32_t kFollowerKind = 38179;
constexpr int32_t kGateKindFirst = 60328, kGateKindLast = 60332;
constexpr int32_t kNoGaugeKind = 42102;
constexpr int32_t kNoGaugeKindFirst = 60028, kNoGaugeKindLast = 60043;
constexpr int32_t kFirstFirearm = 14901, kLastFirearm = 14911;
constexpr int32_t kPopupEndAge = 29;    // the damage and counter popups
constexpr int32_t kNumberEndAge = 28;   // number popups A..D
constexpr int32_t kListValues = 29;
constexpr uint8_t kSplitState = 20;
constexpr int32_t kJumpNumber = 0, kJumpSign = 1, kJumpMiss = 2;
constexpr int32_t kHealColour = 3, kHitColour = 4, kMissColour = 13;
constexpr int32_t kArtNameBytes = 30;
constexpr int32_t kAnchorReach = 1 << 28;
constexpr int32_t kArtNameQuietKind = 44008;
constexpr int32_t kPlainAttackFirst = 800000, kPlainAttackLast = 900000;

// The martial arts the masters of the kill arena show, by skill id; entry
// k's name is the skill of master k of the famous-masters table.
constexpr std::array<int32_t, 20> kArenaSkills = {2316, 2606, 2106, 2812, 2708, 3867, 2709, 3869, 3967, 3865,
                                                  2508, 3831, 3607, 3800, 3606, 2901, 3202, 1107, 3913, 2205};

// Number popups A..D: colour index and lift above the label line.
struct TNumberPopupLook {
  int32_t colour;
  int32_t lift;
};
constexpr std::array<TNumberPopupLook, 4> kNumberPopups = {{{5, 45}, {12, 30}, {6, 10}, {12, 10}}};

bool In(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }
bool IsNpc(const Human& h) { return h.fighterId > kFirstNpcFighterId; }

bool IsOwnPlayer(const Human& h) {
  const Tqo_Man* own = OwnMan();
  return own && !IsNpc(h) && h.characterId == own->Id;
}

// The side record a combined entry was copied from (the popups it ends
// must stay ended when the list is copied again); nil outside the list.
Human* SideRecord(TVH_Fight& f, int32_t index) {
  const int32_t a = std::min<int32_t>(f.countA, TVH_Fight::kSideSlots);
  const int32_t b = std::min<int32_t>(f.countB, TVH_Fight::kSideSlots);
  if (In(index, 0, a - 1)) return &f.sideA[static_cast<size_t>(index)];
  if (In(index, a, a + b - 1)) return &f.sideB[static_cast<size_t>(index - a)];
  return nullptr;
}

void Text(int32_t style, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  if (VH && !text.empty()) VH->DrawStyledText(style, x, y, text, kLineHeight, colour);
}

// A coordinate moved by d, held to the 32-bit range (positions a message
// placed far off stay far off instead of wrapping onto the screen).
int32_t Moved(int64_t v, int64_t d) { return static_cast<int32_t>(std::clamp<int64_t>(v + d, INT32_MIN, INT32_MAX)); }
// A map position on the screen.
int32_t Screen(int32_t map, int32_t view) { return Moved(map, view); }

// The colour of floating text `t` (1..4) with colour code `code`. A code
// above 36 keeps the colour of the text before it on the same fighter; the
// first text with such a code takes the last row of the table (white for
// texts 1..3, green for text 4).
uint16_t FloatingColour(int32_t t, int32_t code, int32_t& carried) {
  const bool fourth = t == 4;
  if (code > 36) {
    if (carried >= 0) return static_cast<uint16_t>(carried);
    return fourth ? kGreen : kWhite;
  }
  const int32_t band = code % 12;
  uint16_t colour;
  if (band <= 2) colour = fourth ? 0xFC00 : 0xF800;
  else if (band <= 5) colour = fourth ? 0x8410 : 0x0000;
  else if (band >= 9) colour = fourth ? 0x07FF : 0xFFE0;
  else colour = fourth ? kGreen : kWhite;
  if (code == 36) colour = fourth ? kGreen : kWhite;
  carried = colour;
  return colour;
}

// Ends number popup k of every side-A fighter in use among the first F
// records (F the combined count, at most 250), with their combined copies,
// and of fighter `index`.
void EndNumberPopup(TVH_Fight& f, int32_t index, size_t k) {
  const int32_t a = std::min<int32_t>(f.countA, TVH_Fight::kSideSlots);
  const int32_t walk = std::min<int32_t>(f.countA + f.countB, TVH_Fight::kSideSlots);
  for (int32_t slot = 0; slot < walk; ++slot) {
    Human& s = f.sideA[static_cast<size_t>(slot)];
    if (!s.inUse) continue;
    s.numberPopups[k] = {};
    if (slot < a) f.combined[static_cast<size_t>(slot)].numberPopups[k] = {};
  }
  f.combined[static_cast<size_t>(index)].numberPopups[k] = {};
  if (Human* side = SideRecord(f, index)) side->numberPopups[k] = {};
}

// Whole seconds since the reload started, the nearest, 0..100.
int32_t ReloadSeconds(const FTime& reload) {
  const int64_t ms = DayCountDiffMs(reload.countdownStart, BattleWallClock());
  const int64_t s = std::llround(static_cast<double>(ms) / 1000.0);
  return static_cast<int32_t>(std::clamp<int64_t>(s, 0, 100));
}

// The name an arena master's art shows; empty when its skill is not listed.
std::string ArenaArtName(int32_t skillCode) {
  for (size_t k = 0; k < kArenaSkills.size(); ++k)
    if (kArenaSkills[k] == skillCode / 100) return CutTextAt(FamousNpcMartial(static_cast<int64_t>(k)).Skill, kArtNameBytes);
  return {};
}

// The partner a companion stands beside, while in use.
const Human* Partner(const TLabelSubject& s) { return s.partner && s.partner->inUse ? s.partner : nullptr; }

void DrawGauge(const TLabelSubject& s, int32_t mx, int32_t ly) {
  const Human& h = *s.h;
  const int32_t kind = h.characterId;
  if (!s.filterPasses || s.excluded || !s.visible) return;
  if (IsNpc(h) && (kind == kNoGaugeKind || In(kind, kNoGaugeKindFirst, kNoGaugeKindLast))) return;
  if (IsNpc(h) && In(kind, kGateKindFirst, kGateKindLast)) {
    DrawSegmentBar(kGaugeMaximum, kGaugeBar, h.actionGauge, ly - 20, mx - 48);
    return;
  }
  if (s.privateHidden || s.heroHidden) return;
  DrawSegmentBar(kGaugeMaximum, kGaugeBar, h.actionGauge, ly, mx);
}

void DrawHitPoints(const TLabelSubject& s, int32_t mx, int32_t ly) {
  const Human& h = *s.h;
  if (!s.filterPasses) return;
  const int32_t kind = h.characterId;
  if (s.companion) {
    const Human* p = Partner(s);
    if (!p) return;
    DrawSegmentBar(p->maxHp, kHitPointBar, kind == kFollowerKind ? p->curHp : h.curHp, ly, mx);
  } else if (IsNpc(h) && In(kind, kGateKindFirst, kGateKindLast)) {
    DrawSegmentBar(h.maxHp, kHitPointBar, h.curHp, ly - 20, mx - 48);
  } else if (!s.excluded && s.visible && !s.privateHidden) {
    DrawSegmentBar(h.maxHp, kHitPointBar, h.curHp, ly, mx);
  }
}

void DrawReload(TVH_Fight& f, const TLabelSubject& s, int32_t mx, int32_t baseY) {
  const Human& h = *s.h;
  const int32_t index = s.index;
  if (s.excluded || !IsOwnPlayer(h) || !In(h.weaponItem, kFirstFirearm, kLastFirearm)) return;
  // The combined copy owns no clock: the side record keeps it.
  const Human* side = SideRecord(f, index);
  if (!side || !side->reloadTimer) return;
  const int32_t length = TVH::GrowWidth(ReloadSeconds(*side->reloadTimer));
  DrawSlotKeyed(kSlotTalkWin2, TRect{5, 0, length, 4}, mx - 18, baseY - 108);
}

void DrawPopups(TVH_Fight& f, int32_t index, Human& h, int32_t x, int32_t y) {
  Human* side = SideRecord(f, index);
  if (h.tallyLabelCode != 0 && h.tallyLabelValue > 0 && h.tallyLabelTotal > 0) {
    Text(kSmallFont, x + 126, y - h.tallyLabelFrame + 60, "-" + std::to_string(h.tallyLabelTotal), kYellow);
    if (h.tallyLabelFrame > kPopupEndAge) {
      h.tallyLabelTotal = 0;
      h.tallyLabelFrame = 0;
      if (side) {
        side->tallyLabelTotal = 0;
        side->tallyLabelFrame = 0;
      }
    }
  }
  if (h.gainLabelFrame != 0) {
    const int32_t py = y - h.gainLabelFrame + 60;
    if (h.gainLabelValue < 1) Text(kLargeWhiteFont, x + 120, py, "反击", kWhite);
    else Text(kLargeFont, x + 120, py, "-" + std::to_string(h.gainLabelValue), kGreen);
    if (h.gainLabelFrame > kPopupEndAge) {
      h.gainLabelFrame = 0;
      h.gainLabelValue = 0;
      if (side) {
        side->gainLabelFrame = 0;
        side->gainLabelValue = 0;
      }
    }
  }
}

void DrawHitText(TVH& vh, const TVH_Fight& f, const Human& h) {
  if (h.label1Frame == 0 || h.label1Text.empty()) return;
  const int32_t x = Screen(h.label1X, f.viewX), y = Screen(h.label1Y, f.viewY);
  if (h.label1Text == "Miss") vh.DrawJumpText(x, Moved(y, -20), kMissColour, h.label1Text, kJumpMiss);
  else Text(kSmallFont, x, y, h.label1Text, kWhite);
}

void DrawFloatingTexts(const TVH_Fight& f, const Human& h) {
  struct TFloating {
    const std::string& text;
    int32_t x, y;
    uint8_t code;
  };
  const std::array<TFloating, 4> texts = {{{h.label2Text, h.label2X, h.label2Y, h.label2Frame},
                                           {h.label3Text, h.label3X, h.label3Y, h.label3Frame},
                                           {h.label4Text, h.label4X, h.label4Y, h.label4Frame},
                                           {h.label5Text, h.label5X, h.label5Y, h.label5Frame}}};
  int32_t carried = -1;
  for (int32_t t = 1; t <= 4; ++t) {
    const TFloating& ft = texts[static_cast<size_t>(t - 1)];
    if (ft.code == 0 || ft.text.empty()) continue;
    const uint16_t colour = FloatingColour(t, ft.code, carried);
    const int32_t x = Screen(ft.x, f.viewX), y = Screen(ft.y, f.viewY);
    if (t <= 2) Text(kSmallFont, x, y, ft.text, colour);
    else DrawSink().Text(Moved(x, -30), Moved(y, -30), ft.text, kLineHeight, kWrap, kGreen, colour, true);
  }
}

void DrawArtName(const TVH& vh, const TVH_Fight& f, Human& h) {
  if (h.skillLabelFrame == 0 || h.skillLabel.empty()) return;
  // The arena's masters show the names of the list, afresh every frame.
  if (f.IsKillArenaScene() && IsNpc(h)) {
    const std::string name = ArenaArtName(h.skillLabelCode);
    if (!name.empty()) h.skillLabel = name;
  }
  if (IsNpc(h) && h.characterId == kArtNameQuietKind) return;
  if (In(h.skillLabelCode, kPlainAttackFirst, kPlainAttackLast)) return;
  Text(kSmallFont, Screen(h.skillLabelX, f.viewX), Screen(h.skillLabelY, f.viewY), h.skillLabel, vh.LabelBlinkColour());
}

// A heal of the number list: its plus sign, then its digits; in the font
// the sign stands left of the point by the value's characters.
void DrawHeal(TVH& vh, int32_t value, int32_t x, int32_t y, bool shiftSign) {
  const std::string text = std::to_string(value);
  const bool pictures = GameSet && GameSet->PictureJumpNumbers();
  const int32_t signX = shiftSign && !pictures ? x - 4 * static_cast<int32_t>(text.size()) : x;
  vh.DrawJumpText(signX, y, kHealColour, std::string(), kJumpSign);
  vh.DrawJumpText(x, y, kHealColour, text, kJumpNumber);
}

void DrawNumbers(TVH& vh, TVH_Fight& f, const TLabelSubject& s, Human& h, int32_t mx, int32_t ly) {
  const int32_t index = s.index;
  if (s.excluded) return;
  if (s.companion && h.characterId == kFollowerKind) {
    // The companion shows the list of the player it follows.
    const Human* p = Partner(s);
    if (!p || p->hpChanged == 0) return;
    for (int32_t j = 0; j < kListValues; ++j) {
      const int32_t v = p->hitTrail[static_cast<size_t>(j)];
      const int32_t y = ly - 3 * j - 65;
      if (v < 0) DrawHeal(vh, v, mx - 30, y, false);
      else if (v > 0) vh.DrawJumpText(mx - 30, y, kHitColour, std::to_string(v), kJumpNumber);
    }
    return;
  }
  for (size_t k = 0; k < kNumberPopups.size(); ++k) {
    const Human::TNumberPopup popup = h.numberPopups[k];
    if (popup.age == 0) continue;
    vh.DrawJumpText(mx - 30, ly - 3 * popup.age - kNumberPopups[k].lift, kNumberPopups[k].colour,
                    std::to_string(popup.value), kJumpNumber);
    if (popup.age >= kNumberEndAge) EndNumberPopup(f, index, k);
  }
  if (h.hpChanged == 0) return;
  for (int32_t j = 0; j < kListValues; ++j) {
    const int32_t v = h.hitTrail[static_cast<size_t>(j)];
    const int32_t y = ly - 3 * j - 65;
    if (v > 0 && h.splitState == kSplitState) {
      // A split hit shows as two halves, the larger one lower.
      const int32_t a = v / 2;
      vh.DrawJumpText(mx - 27, y, kHitColour, std::to_string(a), kJumpNumber);
      vh.DrawJumpText(mx - 27, ly - 3 * j - 40, kHitColour, std::to_string(v - a), kJumpNumber);
    } else if (v > 0) {
      vh.DrawJumpText(mx - 30, y, kHitColour, std::to_string(v), kJumpNumber);
    } else if (v < 0) {
      DrawHeal(vh, v, mx - 30, y, true);
    }
  }
}

}  // namespace fighter_bars

void TVH::DrawFighterBars(int32_t index, int32_t mx, int32_t ly, int32_t baseY, int32_t x, int32_t y) {
  using namespace fighter_bars;
  if (!VH_Fight) return;
  // The walk hands over fighters near the screen; anchors far beyond it
  // show nothing (and the offsets from them stay in range).
  for (int32_t v : {mx, ly, baseY, x, y})
    if (!In(v, -kAnchorReach, kAnchorReach)) return;
  TVH_Fight& f = *VH_Fight;
  Human* entry = f.Combined(index);
  if (!entry || !entry->inUse) return;
  Human& h = *entry;
  const fighter_label_walk::TLabelSubject s = fighter_label_walk::MakeSubject(*this, f, index, x, y);
  DrawGauge(s, mx, ly);
  DrawHitPoints(s, mx, ly);
  DrawReload(f, s, mx, baseY);
  if (!s.excluded && !h.fallen) {
    DrawPopups(f, index, h, x, y);
    DrawHitText(*this, f, h);
    DrawFloatingTexts(f, h);
    DrawArtName(*this, f, h);
  }
  DrawNumbers(*this, f, s, h, mx, ly);
}
