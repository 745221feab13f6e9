// The chat log as a window: its drawing in the three display modes, the
// notice line, the craft-skill status line, the item-link tooltip, the
// minute reminders, resizing by the top or bottom edge and the mouse.
#include <algorithm>
#include <cstdio>

#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "core/TextTicker.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/Tqo_Commute.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/chat/TDru_NotePop.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/gm/Trov_Warkind_19_Form.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace {

// --- Colours ----------------------------------------------------------------------

constexpr int kFixedKinds = 15;  // the fixed tables hold kinds 0-14
constexpr int kLastKind = 16;
constexpr int kFramedSystemKind = 11;  // kind 16 takes its colours
// Text colours of the kinds that do not take an option colour.
constexpr uint16_t kFixedText[kFixedKinds] = {0x07EB, 0, 0xFFE0, 0, 0, 0, 0, 0, 0xF816, 0, 0xFFE0, 0x07E0, 0x07FF, 0, 0xFFE0};
constexpr uint16_t kSecondColour[kFixedKinds] = {0x07EB, 0x07FE, 0xFFE0, 0x07D2, 0x9FE0, 0xFE04, 0xF01F, 0x07E0,
                                                 0xF816, 0xF800, 0xF800, 0x001F, 0xF800, 0xFFE0, 0x001F};
// The chat colour of the options a kind takes (-1: a fixed colour): world,
// whisper, near, sect, organisation, team, rumour and friends, sale.
constexpr int8_t kOptionOf[kLastKind + 1] = {-1, 0, -1, 1, 3, 4, 5, 2, -1, 6, -1, -1, -1, 6, -1, 7, -1};
// The options' chat colours as a new character has them.
constexpr uint16_t kDefaultOptionColours[Tqo_GameSet::kChatLogColours] = {0x07FE, 0x07D2, 0x07E0, 0x9FE0,
                                                                          0xFE04, 0xF01F, 0xF800, 0xFFE0};
constexpr uint16_t kLinkColour = 0xFFE0;
constexpr uint16_t kHoveredLinkBack = 0x0015;
constexpr uint16_t kHighlightBlue = 0x001F;
constexpr uint16_t kNoteFormDrawClearCaptionColour = 0x528A;

constexpr int kNoteFormDrawPlain = 0;
constexpr int kNoteFormDrawOutlined = 1;
constexpr uint8_t kNoteFormDrawKeyed = 1;
constexpr uint8_t kNoteFormDrawOpaque = 0;
constexpr int32_t kNoWrap = 4096;

// --- Places -----------------------------------------------------------------------

constexpr int32_t kNoteFormDrawFirstRowTop = 32;
constexpr int32_t kNoteFormDrawEdgeRows = 10;  // the top and bottom rows that resize
constexpr int32_t kPictureHeight = 368;
constexpr int32_t kHeightAndOffset = 378;  // Height + ResizeOffset
constexpr int32_t kNoteFormDrawTrackTop = 44;
constexpr int32_t kNoteFormDrawTrackBelow = 81;  // track rows 0 .. Height - 81
constexpr int32_t kNoteFormDrawTrackEndRow = 288;
constexpr int32_t kNoteFormDrawTrackEndRows = 8;
constexpr int32_t kNoteFormDrawTrackEndAbove = 36;
constexpr int32_t kNoteFormDrawTrackWidth = 10;
constexpr int32_t kTopEdgeLeast = 74;
constexpr int32_t kTopEdgeMost = 342;
constexpr int32_t kBottomEdgeLeast = 100;
constexpr int32_t kBottomEdgeMost = 358;
constexpr int32_t kWindowTop = 64;
constexpr int32_t kNoteFormDrawDownButtonAbove = 32;
constexpr int32_t kNoteFormDrawThumbBelowMax = 46;
constexpr int32_t kNoteFormDrawRowsAbove = 44;
constexpr int32_t kNoteFormDrawResizeCursor = -7;
constexpr int32_t kPopupAbove = 20;

constexpr int32_t kStatusTop = 428;
constexpr int32_t kStatusTopCompact = 538;
constexpr int32_t kStatusLabelLeft = 60;
constexpr int32_t kStatusLevelLeft = 76;
constexpr int32_t kStatusValueLeft = 128;
constexpr int32_t kStatusLineHeight = 20;
constexpr uint16_t kStatusBack = 0x001F;

bool NoticeLineOn() { return !GameSet || GameSet->NoticeLineOn(); }

uint8_t DrawnKind(uint8_t kind) { return kind > kLastKind ? 0 : kind; }

uint16_t OptionColour(int index) {
  if (GameSet && index < static_cast<int>(GameSet->ChatColours.size())) return GameSet->ChatColours[static_cast<size_t>(index)];
  return kDefaultOptionColours[index];
}

uint16_t TextColourOf(uint8_t kind) {
  if (kOptionOf[kind] >= 0) return OptionColour(kOptionOf[kind]);
  if (kind == kLastKind) return kFixedText[kFramedSystemKind];
  return kFixedText[kind];
}

uint16_t SecondColourOf(uint8_t kind) {
  if (kind < kFixedKinds) return kSecondColour[kind];
  if (kind == kLastKind) return kSecondColour[kFramedSystemKind];
  return 0;
}

bool SystemKind(uint8_t kind) { return kind >= 10 && kind <= 12; }

// --- Craft-skill status -----------------------------------------------------------

std::string LevelText(uint32_t level) {
  char text[16];
  std::snprintf(text, sizeof text, "%3u", level);
  return text;
}

TCraftStatus PlainEntry(const TCraftSkill& skill) { return {LevelText(skill.Level), std::to_string(skill.Experience)}; }

TCraftStatus PercentEntry(const TAdvancedRecord& skill) {
  const int64_t base = static_cast<int64_t>(skill.Level) + 4;
  const int64_t percent = static_cast<int64_t>(skill.Experience) * 100 / (base * base * 10);
  return {LevelText(skill.Level), std::to_string(percent) + "%"};
}

// The second life-skill entry of a gathering resource code; 0 for any code
// outside the table.
int ResourceEntry(int16_t code) {
  struct Band {
    int first;
    int entry;
  };
  // Each band is ten codes; every band repeats 110 and 220 codes higher.
  static constexpr Band kBands[] = {{-2354, 5}, {-2344, 6}, {-2334, 7}, {-2324, 8}, {-2314, 2},
                                    {-2304, 3}, {-2294, 4}, {-2274, 9}, {-2264, 1}, {-2254, 10}};
  for (const Band& band : kBands)
    for (int repeat = 0; repeat < 3; ++repeat) {
      const int first = band.first + 110 * repeat;
      if (code >= first && code <= first + 9) return band.entry;
    }
  return 0;
}

template <typename T, size_t N>
bool NoteFormDrawEntryOf(const std::array<T, N>& table, int64_t index, T& out) {
  if (index < 0 || index >= static_cast<int64_t>(N)) return false;
  out = table[static_cast<size_t>(index)];
  return true;
}

}  // namespace

// --- Display modes and rows ------------------------------------------------------------

void Tqo_NoteForm::CycleDisplayMode() {
  if (!NoteLog) return;
  TNoteLog& log = *NoteLog;
  log.DisplayMode = log.DisplayMode >= 3 ? 1 : log.DisplayMode + 1;
  if (SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode) {
    if (log.DisplayMode == 2) log.DisplayMode = 3;  // no background in a battle; BackgroundMode stays
    return;
  }
  log.BackgroundMode = log.DisplayMode == 2 ? 1 : 0;
}

std::vector<int32_t> Tqo_NoteForm::RowLines() const {
  std::vector<int32_t> rows;
  if (!NoteLog) return rows;
  const TNoteLog& log = *NoteLog;
  const int32_t n = std::min(log.LineCount - TopLine, VisibleLines);
  const bool noticeLine = NoticeLineOn();
  for (int32_t i = 0; i < n; ++i) {
    const int32_t line = TopLine + i;
    const uint8_t kind = DrawnKind(log.Lines[static_cast<size_t>(line)].Kind);
    if (kind == 12 && !noticeLine) continue;
    rows.push_back(!SystemKind(kind) && log.DisplayMode == 3 && !log.BackgroundMode ? -1 : line);
  }
  return rows;
}

// --- Drawing ------------------------------------------------------------------------

void Tqo_NoteForm::DrawNotices(const TPaintContext& ctx) {
  if (!NoticeLineOn() || !ChineseText || !NoteLog) return;
  const TNoteLog& log = *NoteLog;
  const int32_t cells = log.CharsPerLine;
  const int32_t cellWidth = log.CharWidth;
  const int32_t scrollPos = log.ScrollPos;
  int32_t room = cells;
  int32_t x = 0;
  bool first = true;
  for (const TNoteNotice& notice : log.Notices) {
    const int32_t lead = notice.Lead;
    const std::string_view text = notice.Text;
    std::string_view piece;
    if (first && scrollPos < lead) {
      piece = CopyChars(text, room + scrollPos - lead);
      x = (lead - scrollPos) * cellWidth;
    } else if (first) {
      const std::string_view cut = CopyChars(text, room + scrollPos - lead);
      piece = cut.substr(std::min(cut.size(), static_cast<size_t>(scrollPos - lead)));
      x = 0;
    } else {
      x += lead * cellWidth;
      piece = CopyChars(text, room - lead);
    }
    first = false;
    const int colour = notice.Colour >= 0 && notice.Colour <= 4 ? notice.Colour : 0;
    if (!piece.empty())
      ChineseText->DrawText(Left + TextLeft + x, Top + NoticeTop, kNoteFormDrawKeyed, ctx.Target, piece, LineHeight, Width,
                            kNoticeShadeColours[colour], kNoticeTextColours[colour], kNoteFormDrawPlain);
    x += static_cast<int32_t>(piece.size()) * cellWidth;
    if (x >= cells * cellWidth) break;
    room = cells - x / cellWidth;
  }
}

void Tqo_NoteForm::DrawLinkNames(const TPaintContext& ctx, int32_t line, int32_t x, int32_t y, bool opaque,
                                 bool hovered) {
  // Only the chat rows call it, with the log there.
  const TNoteLog& log = *NoteLog;
  const auto& links = log.LineLinks[static_cast<size_t>(line)];
  for (size_t i = 0; i < links.size(); ++i) {
    const rItemFocus& link = links[i];
    if (link.Name.empty()) continue;
    const bool isHovered = LinkHovered && HoveredLine == line && static_cast<size_t>(HoveredLinkIndex) == i;
    ChineseText->DrawText(x + link.PixelOffset, y, opaque ? kNoteFormDrawOpaque : kNoteFormDrawKeyed, ctx.Target, link.Name, LineHeight,
                          kNoWrap, opaque && isHovered ? kHoveredLinkBack : BackColor, kLinkColour, kNoteFormDrawPlain);
  }
  if (!hovered) return;
  if (LinkHovered) {
    if (HoveredLine < log.LineCount && HoveredLinkIndex < TNoteLog::kLineLinks) {
      const rItemFocus& link = log.LineLinks[HoveredLine][HoveredLinkIndex];
      if (!link.Name.empty())
        ChineseText->DrawText(HoveredLinkX, HoveredLinkY, kNoteFormDrawOpaque, ctx.Target, link.Name, LineHeight, kNoWrap,
                              BackColor, kLinkColour, kNoteFormDrawPlain);
    }
    return;
  }
  for (size_t i = 0; i < links.size(); ++i) {
    const rItemFocus& link = links[i];
    if (link.Name.empty()) continue;
    const int32_t left = x + link.PixelOffset;
    if (!ctx.MouseIn(left, y, static_cast<int32_t>(link.Name.size()) * log.CharWidth, LineHeight)) continue;
    LinkHovered = 1;
    HoveredLine = static_cast<uint8_t>(line);
    HoveredLinkIndex = static_cast<uint8_t>(i);
    HoveredLinkX = left;
    HoveredLinkY = y;
    break;
  }
}

void Tqo_NoteForm::DrawChatLines(const TPaintContext& ctx) {
  if (!NoteLog) return;
  const TNoteLog& log = *NoteLog;
  const int32_t n = std::min(log.LineCount - TopLine, VisibleLines);
  if (n <= 0 || !ChineseText) return;
  const int32_t hovered = LineAtMouse();
  const bool noticeLine = NoticeLineOn();
  const int32_t x = Left + TextLeft;
  int32_t y = Top + kNoteFormDrawFirstRowTop;
  int32_t row = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t line = TopLine + i;
    const uint8_t kind = DrawnKind(log.Lines[static_cast<size_t>(line)].Kind);
    const std::string& text = log.LineTexts[static_cast<size_t>(line)];
    if (SystemKind(kind)) {
      if (kind == 12 && !noticeLine) continue;  // takes no row
      ChineseText->DrawText(x, y, kNoteFormDrawOpaque, ctx.Target, text, LineHeight, kNoWrap, SecondColourOf(kind),
                            TextColourOf(kind), kNoteFormDrawOutlined);
    } else if (!log.BackgroundMode || row != hovered || log.DisplayMode == 3) {
      if (log.DisplayMode != 3 || log.BackgroundMode) {
        if (kind == 14) {
          ChineseText->DrawText(x, y, kNoteFormDrawOpaque, ctx.Target, text, LineHeight, kNoWrap, SecondColourOf(kind),
                                TextColourOf(kind), kNoteFormDrawOutlined);
        } else if (kind == kLastKind) {
          ChineseText->DrawText(x, y, kNoteFormDrawOpaque, ctx.Target, text, LineHeight, kNoWrap, SecondColourOf(kind),
                                TextColourOf(kind), kNoteFormDrawPlain);
        } else {
          ChineseText->DrawText(x, y, kNoteFormDrawKeyed, ctx.Target, text, LineHeight, kNoWrap, 0, TextColourOf(kind), kNoteFormDrawPlain);
        }
        DrawLinkNames(ctx, line, x, y, false, row == hovered);
      }
    } else {
      // The hovered row of the background mode, highlighted.
      uint16_t fore = kOptionOf[kind] >= 0 ? TextColourOf(kind) : SecondColourOf(kind);
      uint16_t back = BackColor;
      if (kind == 14) {
        fore = kHighlightBlue;
        back = kLinkColour;
      } else if (kind == kLastKind) {
        fore = SecondColourOf(kind);
        back = TextColourOf(kind);
      }
      ChineseText->DrawText(x, y, kNoteFormDrawOpaque, ctx.Target, text, LineHeight, kNoWrap, back, fore, kNoteFormDrawPlain);
      DrawLinkNames(ctx, line, x, y, true, true);
    }
    y += LineHeight + 1;
    ++row;
  }
}

std::vector<TCraftStatus> Tqo_NoteForm::CraftStatusTexts() {
  std::vector<TCraftStatus> out;
  if (!Role) return out;
  TCraftSkill skill;
  TAdvancedRecord record;
  const int32_t selector = Role->CraftSkillSelector;
  if (selector >= 1 && selector <= 11 && NoteFormDrawEntryOf(Role->LifeSkills, selector - 1, skill)) out.push_back(PlainEntry(skill));
  else if (selector >= 100 && selector <= 115 && NoteFormDrawEntryOf(Role->SecondTierSkills, selector - 100, record))
    out.push_back(PercentEntry(record));
  else if (selector >= 201 && selector <= 211 && NoteFormDrawEntryOf(Role->SecondLifeSkills, selector - 201, skill))
    out.push_back(PlainEntry(skill));
  if (!mek_HighLevelSkill) return out;
  Tmek_HighLevelSkill& work = *mek_HighLevelSkill;
  if (work.RaisedSlot != 0) {
    if (static_cast<uint32_t>(GameTickMs()) - work.RaisedTime >= kRaisedSlotMs) {
      work.RaisedSlot = 0;
    } else if (NoteFormDrawEntryOf(Role->SecondTierSkills, static_cast<int64_t>(work.RaisedSlot) - 1, record)) {
      out.push_back(PercentEntry(record));
    }
  }
  if (work.WorkTarget == 0) return out;
  switch (work.TargetKind) {
    case 0:
      // A work-skill byte of 0 names no entry.
      if (NoteFormDrawEntryOf(Role->SecondTierSkills, static_cast<int64_t>(work.WorkSkill) - 1, record)) out.push_back(PercentEntry(record));
      break;
    case 1:
      out.push_back({LevelText(Role->RefiningLevel), std::to_string(Role->RefiningExperience)});
      break;
    case 2:
      if (work.ResourceCode != 0) {
        if (NoteFormDrawEntryOf(Role->SecondLifeSkills, ResourceEntry(work.ResourceCode), skill)) out.push_back(PlainEntry(skill));
      } else if (NoteFormDrawEntryOf(Role->LifeSkills, work.SkillByte, skill)) {
        out.push_back(PlainEntry(skill));
      }
      break;
    default:
      break;
  }
  return out;
}

void Tqo_NoteForm::DrawCraftStatus(const TPaintContext& ctx) {
  const bool active = (Role && Role->CraftSkillSelector != 0) ||
                      (mek_HighLevelSkill && (mek_HighLevelSkill->RaisedSlot != 0 || mek_HighLevelSkill->WorkTarget != 0));
  if (!active || !ChineseText) return;
  const int32_t y = ControlForm && ControlForm->StatusPanelCollapsed ? kStatusTopCompact : kStatusTop;
  for (const TCraftStatus& status : CraftStatusTexts()) {
    ChineseText->DrawText(Left + kStatusLabelLeft, y, kNoteFormDrawKeyed, ctx.Target, "Lv   /", kStatusLineHeight, 100, kStatusBack,
                          0xFFFF, kNoteFormDrawPlain);
    ChineseText->DrawText(Left + kStatusLevelLeft, y, kNoteFormDrawKeyed, ctx.Target, status.Level, kStatusLineHeight, 200,
                          kStatusBack, 0xFFE0, kNoteFormDrawPlain);
    ChineseText->DrawText(Left + kStatusValueLeft, y, kNoteFormDrawKeyed, ctx.Target, status.Value, kStatusLineHeight, 200,
                          kStatusBack, 0x07E0, kNoteFormDrawPlain);
  }
}

void Tqo_NoteForm::ShowItemLinkInfo(Tqo_ItemInfoForm* tooltip, std::string_view link, int32_t x, int32_t y,
                                    int32_t price) {
  if (!tooltip || link.size() < 5) return;
  const auto byte = [&](size_t i) { return static_cast<uint16_t>(static_cast<uint8_t>(link[i])); };
  tooltip->ShowItemInfo(static_cast<uint16_t>(byte(0) | byte(1) << 8), static_cast<uint16_t>(byte(2) | byte(3) << 8),
                        price, y, x, static_cast<uint8_t>(byte(4)));
}

void Tqo_NoteForm::DrawTooltip(const TPaintContext& ctx) {
  if (!NoteLog) return;
  const TNoteLog& log = *NoteLog;
  if (TooltipArmed && LinkHovered) {
    if (HoveredLine < log.LineCount && HoveredLinkIndex < TNoteLog::kLineLinks && ItemInfoForm) {
      const rItemFocus& link = log.LineLinks[HoveredLine][HoveredLinkIndex];
      const char bytes[5] = {static_cast<char>(link.Key & 0xFF), static_cast<char>((link.Key >> 8) & 0xFF),
                             static_cast<char>((link.Key >> 16) & 0xFF), static_cast<char>(link.Key >> 24),
                             static_cast<char>(link.Flags)};
      ShowItemLinkInfo(ItemInfoForm, std::string_view(bytes, sizeof bytes),
                       Width + link.PixelOffset + static_cast<int32_t>(link.Name.size()), ctx.MouseY, -1);
    }
    TooltipArmed = 0;
    PopupOpen = 0;
    return;
  }
  if (!HoverWatch) return;
  int32_t nameWidth = 0;
  if (HoveredLine < log.LineCount && HoveredLinkIndex < TNoteLog::kLineLinks)
    nameWidth = static_cast<int32_t>(log.LineLinks[HoveredLine][HoveredLinkIndex].Name.size()) * log.CharWidth;
  if (ctx.MouseIn(HoveredLinkX, HoveredLinkY, nameWidth, LineHeight)) return;
  LinkHovered = 0;
  TooltipArmed = 1;
  // The tooltip goes; a menu the log opened stays.
  if (!PopupOpen && MenuHandler && ItemInfoForm && MenuHandler->Popup == ItemInfoForm) MenuHandler->SetPopup(nullptr);
}

void Tqo_NoteForm::Draw(const TPaintContext& ctx) {
  const bool background = NoteLog && NoteLog->BackgroundMode;
  if (CachePicDB) {
    if (background) {
      if (ResizeEdge == 1) {
        CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top, Rect(0, 0, Width, kNoteFormDrawEdgeRows), kNoteFormDrawKeyed);
        CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top + kNoteFormDrawEdgeRows,
                                    Rect(0, kHeightAndOffset - Height, Width, kPictureHeight), kNoteFormDrawKeyed);
      } else {
        CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top, Rect(0, 0, Width, Height - kNoteFormDrawEdgeRows), kNoteFormDrawKeyed);
        CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top + Height - kNoteFormDrawEdgeRows,
                                    Rect(0, kPictureHeight - kNoteFormDrawEdgeRows, Width, kPictureHeight), kNoteFormDrawKeyed);
      }
    }
    CachePicDB->DrawPictureRect(ScrollTrackPicture, ctx.Target, Left + 1, Top + kNoteFormDrawTrackTop,
                                Rect(0, 0, kNoteFormDrawTrackWidth, Height - kNoteFormDrawTrackBelow + 1), kNoteFormDrawKeyed);
    CachePicDB->DrawPictureRect(ScrollTrackPicture, ctx.Target, Left + 1, Top + Height - kNoteFormDrawTrackEndAbove,
                                Rect(0, kNoteFormDrawTrackEndRow, kNoteFormDrawTrackWidth, kNoteFormDrawTrackEndRow + kNoteFormDrawTrackEndRows), kNoteFormDrawKeyed);
  }
  if (background) ScrollNotices(&ctx);
  if (ChatLinesShown) DrawChatLines(ctx);
  DrawCraftStatus(ctx);
  DrawTooltip(ctx);
}

void Tqo_NoteForm::RemindOfStates() {
  const bool fastPoints = CommandForm && CommandForm->FastPointMode;
  const uint8_t doubled = mek_HighLevelSkill ? mek_HighLevelSkill->DoubleProficiency : 0;
  if (!CommandForm || (!fastPoints && doubled == 0)) return;
  CommandForm->ReminderTimer.Mark();
  if (!CommandForm->ReminderTimer.Expired(kReminderMs)) return;
  if (!NoteLog) return;
  if (fastPoints) NoteLog->AddSystemMessage("你现在是快速消点状态下.....", 0);
  if (doubled >= 1 && doubled <= 4) NoteLog->AddSystemMessage("你现在是熟练度加倍加成状态下.....", 0);
}

void Tqo_NoteForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  const bool background = NoteLog && NoteLog->BackgroundMode;
  if ((background || LinkHovered) && ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
  if (ChineseText) ChineseText->DrawText(Left + 1, Top - 19, kNoteFormDrawKeyed, ctx.Target, "c", 16, 16, 0, kNoteFormDrawClearCaptionColour, kNoteFormDrawPlain);
  RemindOfStates();
}

// --- Size ---------------------------------------------------------------------------

void Tqo_NoteForm::SetLogHeight(int32_t height) {
  height = std::clamp(height, kLeastHeight, kFullHeight);
  Height = height;
  ResizeOffset = kHeightAndOffset - height;
  VisibleLines = (Height - kNoteFormDrawRowsAbove) / (LineHeight + 1);
  if (DownButton) DownButton->SetTop(Height - kNoteFormDrawDownButtonAbove);
  if (Thumb) Thumb->SetMax(Height - kNoteFormDrawThumbBelowMax);
  UpdateThumb();
}

void Tqo_NoteForm::LoadFromStream(TNetCommon_Read& stream) {
  if (!stream.HasBytes(4)) return;
  SetLogHeight(stream.ReadInt32());
}

void Tqo_NoteForm::SaveToStream(TNetCommon_Write& stream) { stream.WriteInt32(Height); }

TPoint Tqo_NoteForm::GetClientOrigin() const { return {Left, Top + BorderWidth}; }

// --- Mouse --------------------------------------------------------------------------

int32_t Tqo_NoteForm::GetCursorKind() {
  if (MenuHandler) {
    const int32_t y = MenuHandler->MouseY;
    if ((y >= Top && y < Top + kNoteFormDrawEdgeRows) || (y >= Top + Height - kNoteFormDrawEdgeRows && y < Top + Height)) return kNoteFormDrawResizeCursor;
  }
  return Tqo_Form::GetCursorKind();
}

void Tqo_NoteForm::MouseDown(uint8_t, uint8_t, int32_t, int32_t y) {
  if (y >= Top && y < Top + kNoteFormDrawEdgeRows) ResizeEdge = 1;
  else if (y >= Top + Height - kNoteFormDrawEdgeRows && y < Top + Height) ResizeEdge = 2;
  else return;
  Resizing = 1;
  if (MenuHandler) MenuHandler->SetDragSource(this);
}

void Tqo_NoteForm::MouseDrag(uint8_t, int32_t, int32_t y) {
  if (!Resizing) return;
  if (ResizeEdge == 1) {
    if (y < kTopEdgeLeast || y > kTopEdgeMost) return;
    SetTop(y);
    SetLogHeight(kHeightAndOffset - (y - kWindowTop));
  } else {
    if (y < Top + kBottomEdgeLeast || y > Top + kBottomEdgeMost) return;
    SetLogHeight(kHeightAndOffset - (Top + kPictureHeight - y));
  }
}

void Tqo_NoteForm::MouseUp(uint8_t, uint8_t, int32_t, int32_t) {
  if (Cursor) Cursor->Dragging = false;
  Resizing = 0;
}

void Tqo_NoteForm::DblClick() {
  if (Commute && Commute->ContestMode) return;
  if (!NoteLog) return;
  const int32_t row = LineAtMouse();
  const int32_t line = TopLine + row;
  if (row < 0 || line >= NoteLog->LineCount) return;
  const int32_t sender = NoteLog->Lines[static_cast<size_t>(line)].Sender;
  if (sender < 1) return;
  if (Dru_CtrlBoat && Dru_CtrlBoat->PanelVisible) {
    Dru_CtrlBoat->SetTalkTarget(sender);
  } else if (rov_Warkind_19_Form && rov_Warkind_19_Form->Visible && !(ControlForm && ControlForm->Visible)) {
    rov_Warkind_19_Form->SetTalkTarget(sender);
  } else if (ControlForm && ControlForm->Visible) {
    ControlForm->SetWhisperTarget(sender);
  }
}

void Tqo_NoteForm::RightMouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  if (Commute && Commute->ContestMode) return;
  const int32_t row = LineAtMouse();
  const int32_t line = TopLine + row;
  if (row >= 0 && NoteLog && line < NoteLog->LineCount) {
    SelectedLine = line;
    SelectedSender = NoteLog->Lines[static_cast<size_t>(line)].Sender;
    ShowPopupAt(Popup.get(), x, y - kPopupAbove);
  }
  PopupOpen = 1;
}

void Tqo_NoteForm::MouseEnter() {
  if (TooltipArmed) return;
  TooltipArmed = 1;
  HoverWatch = 1;
}

void Tqo_NoteForm::MouseLeave() {
  LinkHovered = 0;
  TooltipArmed = 0;
  HoverWatch = 0;
  if (!PopupOpen && MenuHandler && ItemInfoForm && MenuHandler->Popup == ItemInfoForm) MenuHandler->SetPopup(nullptr);
}
