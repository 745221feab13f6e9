// The bar's drawing: the status panel and its gauges, the button rows, the
// clock, the place and date line, the GM lines, the event countdown and the
// battle scoreboard; its Paint adds the hints and tooltips.
#include <cstdio>
#include <string>
#include <string_view>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "text/GameCodeTables.h"
#include "ui/TPaintContext.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "windows/controlbar/Tqo_TagButton.h"
#include "world/GameRules.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kLine = 15;
constexpr int32_t kLargeLine = 24;
constexpr int32_t kWide = 400;
constexpr uint16_t kControlFormDrawWhite = 0xFFFF;
constexpr uint16_t kControlFormDrawBlue = 0x001F;
constexpr uint16_t kControlFormDrawRed = 0xF800;
constexpr uint16_t kOrange = 0xFC00;
constexpr uint16_t kControlFormDrawYellow = 0xFFE0;
constexpr uint16_t kControlFormDrawCyan = 0x07FF;
constexpr int32_t kHintWidth = 120;
constexpr int32_t kConditionHintWidth = 450;
constexpr uint16_t kGaugeColours[4] = {0x0540, 0xA800, 0xAD60, 0x0015};
const char* const kGaugeNames[4] = {"精 ", "气 ", "神 ", "内力 "};
constexpr int32_t kLongGaugeHeight = 15;
constexpr int32_t kShortGaugeHeight = 18;
constexpr int32_t kIconX[7] = {5, 28, 50, 71, 94, 115, 138};
// The icons' hover columns (left, right) and the row they share.
constexpr int32_t kIconAreas[7][2] = {{7, 22}, {28, 45}, {50, 66}, {72, 88}, {94, 110}, {117, 132}, {138, 155}};
constexpr int32_t kShortGaugeX[4] = {6, 46, 85, 124};
constexpr int32_t kShortGaugeAreas[4][2] = {{6, 37}, {44, 76}, {83, 116}, {123, 156}};
constexpr uint32_t kMsPerSecond = 1000;
constexpr uint32_t kVerseSeconds = 12;
constexpr uint32_t kCountdownSeconds = 10;
constexpr int32_t kFullBattleValue = 1000;

// The verses of battle 211400: 20 of 8 characters, shown one character per
// entry. The first is the game's; the rest are ours.
constexpr const char* kVerses[20] = {
    "夫为剑者示之以虚", "开之以利后之以发", "先之以至愿得试之", "天子之剑以燕溪石", "城为锋以齐岱为锷",
    "晋魏为脊周宋为镡", "韩魏为夹包以四夷", "裹以四时绕以渤海", "带以常山制以五行", "论以刑德开以阴阳",
    "持以春夏行以秋冬", "此剑直之无前举之", "无上案之无下运之", "无旁上决浮云下绝", "地纪此剑一用匡诸",
    "侯天下服此天子剑", "诸侯之剑以知勇士", "为锋以清廉士为锷", "以贤良士为脊以忠", "圣士为镡此诸侯剑"};
constexpr size_t kVerseCharacters = 8;
constexpr size_t kVerseList = 1;  // the second point list holds the verse's cells
// Every verse is eight characters of one width (two bytes in the GBK
// build); the drawing takes each character's bytes as that width.
constexpr bool AllVersesWhole() {
  const size_t width = std::string_view(kVerses[0]).size() / kVerseCharacters;
  for (const char* verse : kVerses)
    if (width == 0 || std::string_view(verse).size() != width * kVerseCharacters) return false;
  return true;
}
static_assert(AllVersesWhole(), "every verse holds eight characters of one width");
constexpr size_t kVerseCharBytes = std::string_view(kVerses[0]).size() / kVerseCharacters;

int32_t ControlFormDrawText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour,
             int32_t wrap = kWide) {
  return ChineseText ? ChineseText->DrawText(x, y, 1, ctx.Target, text, kLine, wrap, 0, colour, 0) : y;
}

void LargeText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour,
               int32_t wrap = kWide) {
  if (ChineseText) ChineseText->DrawTextLarge(x, y, 1, ctx.Target, text, kLargeLine, wrap, 0, colour, 0);
}

// White on a colour, the cells filled: the hints and value boxes.
void BoxText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t back, int32_t wrap) {
  if (ChineseText) ChineseText->DrawText(x, y, 0, ctx.Target, text, kLine, wrap, back, kControlFormDrawWhite, 0);
}

void Picture(const TPaintContext& ctx, int32_t id, int32_t x, int32_t y) {
  if (CachePicDB) CachePicDB->DrawPicture(id, ctx.Target, x, y, 1);
}

// The right-hand `fill` pixels of a gauge picture `width` wide.
void GaugePicture(const TPaintContext& ctx, int32_t id, int32_t x, int32_t y, int32_t width, int32_t height,
                  int32_t fill) {
  if (CachePicDB && fill > 0) CachePicDB->DrawPictureRect(id, ctx.Target, x, y, Rect(width - fill, 0, width, height), 1);
}

std::string ControlFormDrawDecimal(int64_t value) { return std::to_string(value); }

std::string TwoDigits(int64_t value) { return (value < 10 ? "0" : "") + ControlFormDrawDecimal(value); }

// Format "%d. %s: %d".
std::string RankLine(int n, const std::string& name, int64_t value) {
  return ControlFormDrawDecimal(n) + ". " + name + ": " + ControlFormDrawDecimal(value);
}

bool MouseIn(const TPaintContext& ctx, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return ctx.MouseX >= left && ctx.MouseX <= right && ctx.MouseY >= top && ctx.MouseY <= bottom;
}

// Whole seconds from a start on the game clock, the difference taken in
// 32 bits so a clock that wrapped still counts forwards.
uint32_t SecondsSince(uint32_t start) { return (GameClockMs() - start) / kMsPerSecond; }

}  // namespace

// --- Gauges -------------------------------------------------------------------------------

std::array<TBarGauge, 4> Tqo_ControlForm::Gauges() const {
  std::array<TBarGauge, 4> g{};
  if (Role) {
    g[kJing] = {Role->Essence, Role->MaxEssence};
    g[kQi] = {Role->Qi, Role->MaxQi};
    g[kShen] = {Role->Spirit, Role->MaxSpirit};
    g[kInnerForce] = {Role->InnerForce, Role->MaxInnerForce};
  }
  if (VH_Fight) {
    const uint8_t kind = VH_Fight->warKind;
    const TBarGauge full{kFullBattleValue, kFullBattleValue};
    if (kind == 11 || kind == 13) {
      g[kJing] = full;
      g[kShen] = full;
      g[kQi] = {VH_Fight->sideA[0].curHp, VH_Fight->sideA[0].maxHp};
      g[kInnerForce] = {VH_Fight->sideA[0].energy,
                        kind == 11 ? kFullBattleValue : VH_Fight->InnerForceMaxOfLevel(VH_Fight->OwnLevel)};
    } else if (kind == 15) {
      g[kJing] = full;
      g[kShen] = full;
      g[kInnerForce] = full;
      g[kQi] = {VH_Fight->sideA[0].curHp, kFullBattleValue};
    }
  }
  for (int i = 0; i < 4; ++i) g[static_cast<size_t>(i)].Picture = Pictures.LongGauges[static_cast<size_t>(i)];
  if (Role && Role->Condition(Tqo_Role::kGraveWoundCondition) > 0) g[kQi].Picture = Pictures.GraveWoundGauge;
  else if (Role && Role->Condition(Tqo_Role::kColdPoisonCondition) > 0) g[kQi].Picture = Pictures.ColdPoisonGauge;
  return g;
}

// --- Draw ------------------------------------------------------------------------------------

void Tqo_ControlForm::Draw(const TPaintContext& ctx) {
  const int32_t L = Left, T = Top;
  const int32_t S = NoteForm2 ? NoteForm2->Top : 0;
  const bool logShown = SmallLogStep != 1 && SmallLogStep != 2;

  // 1, 2: the status panel and its gauges.
  const std::array<TBarGauge, 4> gauges = Gauges();
  if (!StatusPanelCollapsed) {
    Picture(ctx, Pictures.PanelFull, L, T - 108);
    Picture(ctx, Pictures.PanelCompact, L, T - 174);
    for (int i = 0; i < 7; ++i) Picture(ctx, Pictures.Icons[static_cast<size_t>(i)], L + kIconX[i], T - 131);
    for (int j = 0; j < 4; ++j) Picture(ctx, Pictures.LongFrame, L + 8, T - 100 + 23 * j);
    for (int j = 0; j < 4; ++j) {
      const TBarGauge& gauge = gauges[static_cast<size_t>(j)];
      GaugePicture(ctx, gauge.Picture, L + 13, T - 97 + 23 * j, kLongGaugeWidth, kLongGaugeHeight,
                   GaugeFill(gauge.Value, gauge.Maximum, kLongGaugeWidth));
    }
  } else {
    Picture(ctx, Pictures.PanelCompact, L, T - 66);
    for (int j = 0; j < 4; ++j) Picture(ctx, Pictures.ShortFrame, L + 2 + 39 * j, T - 27);
    for (int j = 0; j < 4; ++j) {
      const TBarGauge& gauge = gauges[static_cast<size_t>(j)];
      const int32_t picture =
          gauge.Picture == Pictures.LongGauges[static_cast<size_t>(j)] ? Pictures.ShortGauges[static_cast<size_t>(j)]
                                                                       : gauge.Picture;
      GaugePicture(ctx, picture, L + kShortGaugeX[j], T - 24, kShortGaugeWidth, kShortGaugeHeight,
                   GaugeFill(gauge.Value, gauge.Maximum, kShortGaugeWidth));
    }
  }

  // 3: the button rows.
  if (ButtonRowsHidden) {
    Picture(ctx, Pictures.RowsTop, L + 162, T - 53);
    Picture(ctx, Pictures.RowsBottom, L + 162, T - 22);
  } else {
    Picture(ctx, Pictures.RowsTop, L + 162, T - 139);
    Picture(ctx, Pictures.RowsMiddle, L + 162, T - 108);
    Picture(ctx, Pictures.RowsBottom, L + 162, T - 22);
    ControlFormDrawText(ctx, L + 169, T - 96, ControlFormDrawDecimal(GameSet ? GameSet->CommandPage : 1), kControlFormDrawWhite);
  }

  // 4: the clock.
  const int32_t clockBase = logShown ? S : T;
  Picture(ctx, Pictures.Clock, L + 548, clockBase - 66);
  const platform::LocalTime now = platform::clock().Now();
  ControlFormDrawText(ctx, L + 690, clockBase - 42, TwoDigits(now.hour) + ":" + TwoDigits(now.minute), kControlFormDrawWhite);

  // 5: the place, the own coordinates and the game date.
  const int32_t lineY = ButtonRowsHidden ? T - 44 : T - 130;
  ControlFormDrawText(ctx, L + 174, lineY, state_->PlaceName, kControlFormDrawWhite);
  if (const Tqo_Man* own = OwnMan()) {
    const int64_t x = static_cast<int64_t>(own->X()) + (SceneCtrl ? SceneCtrl->RegionOriginX : 0);
    const int64_t y = static_cast<int64_t>(own->Y()) + (SceneCtrl ? SceneCtrl->RegionOriginY : 0);
    ControlFormDrawText(ctx, L + 234, lineY, CoordinateText(x, y), kControlFormDrawWhite);
  }
  if (SceneCtrl)
    ControlFormDrawText(ctx, L + 386, lineY, GameDateText(SceneCtrl->Month, SceneCtrl->Day, SceneCtrl->Shichen, SceneCtrl->Ke), kControlFormDrawWhite);

  // 6: the GM lines. The scene map's name comes with the scene maps.
  if (GmMode && !ButtonRowsHidden && IsReservedGmCharacter(0)) {
    ControlFormDrawText(ctx, L + 192, T - 90, ControlFormDrawDecimal(SceneCtrl ? SceneCtrl->MapNumber : 0), kControlFormDrawRed);
    ControlFormDrawText(ctx, L + 192, T - 70, "战:", kControlFormDrawRed);
  }

  // 7: the rows follow their flag.
  ApplyRowVisibility();

  // 8: the event countdown.
  static const char* const kEventNames[] = {"", "盗贼", "妖物", "黄金猪", "鬼怪"};
  const TControlBarState& state = *state_;
  if (state.InvasionActive && state.InvasionWave >= 1 && state.InvasionWave <= 4) {
    const std::string text = std::string("剩余") + kEventNames[state.InvasionWave] + "：" + ControlFormDrawDecimal(state.InvasionRemaining);
    if (state.InvasionWave == 4) {
      LargeText(ctx, L + 570, T - 60, text, kOrange);
      if (GmMode) LargeText(ctx, L + 570, T - 40, ControlFormDrawDecimal(state.EventGmCount), kOrange);
    } else {
      LargeText(ctx, L + 570, SmallLogStep == 0 ? T - 100 : T - 60, text, kOrange);
    }
  }

  // 9: the battle scoreboard.
  if (VH_Fight) DrawBattleScoreboard(ctx);
}

void Tqo_ControlForm::DrawBattleScoreboard(const TPaintContext& ctx) {
  if (!VH_Fight) return;
  const TVH_Fight& fight = *VH_Fight;
  const int32_t id = fight.battleMapId;
  switch (fight.warKind) {
    case 5:
      if (id < 9606 || id > 9613 || !Role) return;
      ControlFormDrawText(ctx, 700, 14, "人斩值:" + ControlFormDrawDecimal(Role->Rankings[0].OwnValue), kControlFormDrawYellow);
      for (int n = 1; n <= 5; ++n) {
        const TRankingEntry& e = Role->Rankings[0].Entries[static_cast<size_t>(n - 1)];
        if (e.Value != 0) ControlFormDrawText(ctx, 600, 200 + 14 * n, RankLine(n, e.Name, e.Value), kControlFormDrawYellow);
      }
      return;
    case 14:
      if (id == 211200) {
        LargeText(ctx, 460, 14, "累积击杀的NPC数量:" + ControlFormDrawDecimal(KillCount), kOrange);
      } else if (id == 211400) {
        static const char* const kTargets[] = {"0", "1260", "900", "540"};
        std::string text = "累积分数:" + ControlFormDrawDecimal(Score);
        // The target index comes from the server: one outside 0..3 shows
        // the score alone.
        if (TargetIndex <= 3) text += std::string(" ") + "≥" + kTargets[TargetIndex];
        LargeText(ctx, 460, 14, text, kOrange);
        if (state_->PointMode == 1) {
          // The verse number comes from the server too: outside 1..20 no
          // verse is shown.
          if (VerseNumber >= 1 && VerseNumber <= 20) {
            const std::string verse = kVerses[VerseNumber - 1];
            for (size_t n = 1; n <= kVerseCharacters; ++n) {
              const TControlBarState::TLitPoint& e = state_->PointLists[kVerseList][n - 1];
              if (e.On == 1 && e.Column != 0 && e.Row != 0)
                LargeText(ctx, 160 + 40 * static_cast<int32_t>(n), 160, verse.substr(kVerseCharBytes * (n - 1), kVerseCharBytes), kOrange);
            }
          }
          if (state_->ContestFlag == 0) {
            const uint32_t seconds = SecondsSince(state_->PointListStart);
            if (seconds <= kVerseSeconds) LargeText(ctx, 430, 240, ControlFormDrawDecimal(seconds), kControlFormDrawRed, 200);
          }
        }
      } else if (id == 1713300) {
        const bool running = BannerDuration > 0 &&
                             GameClockMs() - BannerStart < static_cast<uint32_t>(BannerDuration) * kMsPerSecond;
        if (running) {
          LargeText(ctx, 255, 14, BannerText, kOrange);
        } else {
          BannerText.clear();
          BannerDuration = 0;
          BannerStart = 0;
        }
        if (CountdownState == 2 && CountdownStart != 0) {
          const uint32_t seconds = SecondsSince(CountdownStart);
          if (seconds <= kCountdownSeconds) {
            LargeText(ctx, 430, 240, ControlFormDrawDecimal(seconds), kControlFormDrawRed, 200);
          } else {
            CountdownStart = 0;
            state_->PointLists[TControlBarState::kBossCellList].fill({});
            CountdownState = 0;
          }
        }
      } else if (id == 1713400) {
        LargeText(ctx, 260, 14, "成功护送:" + ControlFormDrawDecimal((VH ? VH->escortedCount : 0)) + "位村民逃离", kOrange);
        ControlFormDrawText(ctx, 580, 14, "「被杀死村民数量」:" + ControlFormDrawDecimal((VH ? VH->villagersKilled : 0)), kControlFormDrawRed);
      } else if (id == 251200 || id == 251301) {
        ControlFormDrawText(ctx, 580, 14, "击杀数量:" + ControlFormDrawDecimal((VH ? VH->killCount : 0)), kControlFormDrawRed);
      } else if (id == 1736404) {
        ControlFormDrawText(ctx, 700, 14, "歼敌数:" + ControlFormDrawDecimal((VH ? VH->torchCount : 0)), kControlFormDrawYellow);
      } else if (id == 1736603) {
        ControlFormDrawText(ctx, 634, 14, "目前捡取火把:" + ControlFormDrawDecimal((VH ? VH->torchCount : 0)) + "/30", kControlFormDrawYellow);
      }
      return;
    case 23:
    case 31:
      ControlFormDrawText(ctx, 120, 14, "Harrowmere:" + ControlFormDrawDecimal((VH ? VH->eventScore1 : 0)), kControlFormDrawYellow);
      ControlFormDrawText(ctx, 350, 14, "日月神教:" + ControlFormDrawDecimal((VH ? VH->eventScore2 : 0)), kOrange);
      ControlFormDrawText(ctx, 580, 14, "五毒教:" + ControlFormDrawDecimal((VH ? VH->eventScore3 : 0)), kControlFormDrawCyan);
      return;
    case 25:
      if (!Role) return;
      ControlFormDrawText(ctx, 700, 14, "人斩值:" + ControlFormDrawDecimal(Role->Rankings[1].OwnValue), kControlFormDrawYellow);
      for (int n = 1; n <= 5; ++n) {
        const TRankingEntry& e = Role->Rankings[1].Entries[static_cast<size_t>(n - 1)];
        if (e.Value != 0) ControlFormDrawText(ctx, 650, 200 + 14 * n, RankLine(n, e.Name, e.Value), kControlFormDrawYellow);
      }
      for (int n = 1; n <= 5; ++n) {
        const TSectRankingEntry& e = Role->SectRanking[static_cast<size_t>(n - 1)];
        const std::string sect = ProfessionName(e.SectCode);
        if (e.Value != 0 && !sect.empty()) ControlFormDrawText(ctx, 650, 350 + 14 * n, RankLine(n, sect, e.Value), kControlFormDrawYellow);
      }
      return;
    case 26: {
      static constexpr int32_t kPlaces[3][3][2] = {{{10, 6}, {156, 6}, {246, 6}},
                                                   {{420, 6}, {566, 6}, {656, 6}},
                                                   {{10, 22}, {156, 22}, {246, 22}}};
      for (size_t i = 0; i < Fighters.size(); ++i) {
        const TFighterEntry& f = Fighters[i];
        if (f.Count <= 0) continue;
        ControlFormDrawText(ctx, kPlaces[i][0][0], kPlaces[i][0][1], f.Name, kControlFormDrawYellow);
        ControlFormDrawText(ctx, kPlaces[i][1][0], kPlaces[i][1][1], "等级:" + ControlFormDrawDecimal(f.Level), kControlFormDrawYellow);
        ControlFormDrawText(ctx, kPlaces[i][2][0], kPlaces[i][2][1], "熟练度:" + ControlFormDrawDecimal(f.Proficiency), kControlFormDrawYellow);
      }
      return;
    }
    case 28: {
      if (id < 1739000 || id > 1739600 || !Session) return;
      const TPlaceRanking& ranking = Session->PlaceRanking;
      for (int n = 1; n <= 3; ++n) {
        const TPlaceRanking::TPlace& place = ranking.Places[static_cast<size_t>(n - 1)];
        std::string text = "第" + ControlFormDrawDecimal(n) + "名:";
        text += place.Set != 0 ? place.Name + "(" + ControlFormDrawDecimal(place.Value) + ")" : std::string("从缺");
        ControlFormDrawText(ctx, 10, 16 * n - 11, text, kControlFormDrawYellow);
      }
      ControlFormDrawText(ctx, 10, 53, "自 己:" + ControlFormDrawDecimal(ranking.OwnValue), kControlFormDrawYellow);
      return;
    }
    case 29:
      LargeText(ctx, 596, (MailBirdButton ? MailBirdButton->Top : 0) + 550,
                "剩余圣诞树:" + ControlFormDrawDecimal((VH ? VH->torchCount : 0)), kOrange);
      return;
    default:
      return;
  }
}

// --- Paint -------------------------------------------------------------------------------------

void Tqo_ControlForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (!ButtonRowsHidden && MouseIn(ctx, 190, 537, 518, 569)) ctx.Claim(this);
  PaintChildren(ctx);

  const int32_t L = Left, T = Top;
  const int32_t S = NoteForm2 ? NoteForm2->Top : 0;
  const bool logShown = SmallLogStep != 1 && SmallLogStep != 2;

  // 1: the shortcut page and the Ctrl hints.
  if (!ButtonRowsHidden) {
    ControlFormDrawText(ctx, L + 166, T - 50, TwoDigits(GameSet ? GameSet->ShortcutPage : 1), kControlFormDrawWhite);
    if (MouseIn(ctx, 528, T - 63, 545, T - 42)) BoxText(ctx, 548, T - 62, "Ctrl+←", kControlFormDrawBlue, kHintWidth);
    else if (MouseIn(ctx, 528, T - 46, 570, T - 26)) BoxText(ctx, 548, T - 41, "Ctrl+→", kControlFormDrawBlue, kHintWidth);
    else if (MouseIn(ctx, 528, T - 105, 545, T - 88)) BoxText(ctx, 548, T - 102, "Ctrl+↑", kControlFormDrawBlue, kHintWidth);
    else if (MouseIn(ctx, 528, T - 88, 570, T - 68)) BoxText(ctx, 548, T - 85, "Ctrl+↓", kControlFormDrawBlue, kHintWidth);
  }

  // 2: the date over the clock.
  const int32_t clockY = (logShown ? S : T) - 42;
  if (MouseIn(ctx, L + 690, clockY, L + 730, clockY + kLine)) {
    const platform::LocalTime now = platform::clock().Now();
    const std::string date = ControlFormDrawDecimal(now.year) + "年" + ControlFormDrawDecimal(now.month) + "月" + ControlFormDrawDecimal(now.day) + "日" +
                             "Veskar" + ControlFormDrawDecimal((SceneCtrl ? SceneCtrl->Year : 0) + 1) + "年";
    BoxText(ctx, L + 580, clockY, date, kControlFormDrawBlue, kWide);
  }

  // 3: the input method beside the small log.
  if (logShown) {
    const bool named = ProgramSettings && !ProgramSettings->ImeName.empty();
    ControlFormDrawText(ctx, L + 765, S - 42, named ? ProgramSettings->ImeName : "英数", kControlFormDrawWhite);
  }

  // 4: the status icons' texts.
  if (!StatusPanelCollapsed && Role) {
    for (int i = 0; i < 7; ++i) {
      if (!MouseIn(ctx, L + kIconAreas[i][0], T - 133, L + kIconAreas[i][1], T - 115)) continue;
      std::string text;
      int32_t wrap = kHintWidth;
      switch (i) {
        case 0: text = "饮食 " + ControlFormDrawDecimal(Role->Satiety); break;
        case 1: text = "饮水 " + ControlFormDrawDecimal(Role->Hydration); break;
        case 2: text = "金钱 " + ControlFormDrawDecimal(Role->Money); break;
        case 3:
          text = "状态 " + ConditionText();
          wrap = kConditionHintWidth;
          break;
        case 4: text = "善恶 " + ControlFormDrawDecimal(Role->GoodEvil); break;
        case 5: text = "学点 " + ControlFormDrawDecimal(Role->LearningPoints); break;
        default: text = "实战 " + ControlFormDrawDecimal(Role->TotalCombatExp()); break;
      }
      BoxText(ctx, L + kIconAreas[i][0], T - 149, text, kControlFormDrawBlue, wrap);
      break;
    }
  }

  // 5: the gauges' values.
  const std::array<TBarGauge, 4> gauges = Gauges();
  const bool battle = VH_Fight && (VH_Fight->warKind == 11 || VH_Fight->warKind == 13 || VH_Fight->warKind == 15);
  const auto valueText = [&](int i) {
    const TBarGauge& g = gauges[static_cast<size_t>(i)];
    if (battle && i == kQi)
      return kGaugeNames[i] + ControlFormDrawDecimal(VH_Fight->sideA[0].curHp) + "/" + ControlFormDrawDecimal(VH_Fight->sideA[0].maxHp);
    if (battle && i == kInnerForce && VH_Fight->warKind == 15)
      return kGaugeNames[i] + ControlFormDrawDecimal(VH_Fight->sideA[0].energy) + "/" + ControlFormDrawDecimal(kFullBattleValue);
    return kGaugeNames[i] + ControlFormDrawDecimal(g.Value) + "/" + ControlFormDrawDecimal(g.Maximum);
  };
  if (state_->CtrlHeld) {
    if (!StatusPanelCollapsed)
      for (int i = 0; i < 4; ++i) BoxText(ctx, 13, T - 97 + 23 * i, valueText(i), kGaugeColours[i], kWide);
    return;
  }
  for (int i = 0; i < 4; ++i) {
    const bool over = StatusPanelCollapsed
                          ? MouseIn(ctx, L + kShortGaugeAreas[i][0], T - 25, L + kShortGaugeAreas[i][1], T - 4)
                          : ctx.MouseIn(L + 13, T - 97 + 23 * i, kLongGaugeWidth, kLongGaugeHeight);
    if (over) {
      BoxText(ctx, ctx.MouseX, ctx.MouseY - 15, valueText(i), kGaugeColours[i], kWide);
      break;
    }
  }
}
