#include "windows/sects/TDru_MyFactionMember.h"

#include <algorithm>

#include "core/GameCalendar.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/RecordFields.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

TDru_MyFactionMember* Dru_MyFactionMember = nullptr;

namespace my_faction_member {

using W = TDru_MyFactionMember;

constexpr int32_t kRowHeight = 20;
constexpr int32_t kDutyX = 75, kHolderX = 171, kHolderRight = 299, kMemberX = 390, kMemberRight = 518;
constexpr int32_t kAssignListY = 190, kStatusListY = 87, kStatusRight = 600;
constexpr int32_t kBarWidth = 25;
constexpr uint16_t kLabelColour = 0xFFE0, kValueColour = 0xFFFF, kLitColour = 0xFFE0, kLitBack = 0xF800;
constexpr const char* kProbationer = "(见习生)";
constexpr const char* kDutyHeader = "    指令    负责人员";
constexpr const char* kYear = "年";

const TChildDecl kMyFactionMemberChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"Buy002"}, .Bounds = {628, 60, 56, 30}, .Slot = ChildSlot<&W::SaveButton>,
     .Event = Call<&W::Save>},
    {.Kind = TChildKind::Button, .Picture = {"Buy003"}, .Bounds = {628, 100, 56, 30},
     .Slot = ChildSlot<&W::RevertButton>, .Event = Call<&W::Revert>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {702, 25, 16, 16},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::CloseWindow>},
};

TDru_ScrollBar* MakeBar(W* window, int32_t left, int32_t top, int32_t height) {
  auto* bar = new TDru_ScrollBar(window);
  bar->SetBounds(left, top, kBarWidth, height);
  bar->SetUpPicture("scr001");
  bar->SetDownPicture("scr002");
  bar->SetThumbPicture("scr003");
  bar->SetBarPicture("vscrBG1");
  return bar;
}

// The `count` bytes of the payload from `offset`, those past its end as
// zero bytes: a part of a shorter payload read as far as it goes.
std::string ZeroPaddedPart(const std::string& bytes, size_t offset, size_t count) {
  std::string part = offset < bytes.size() ? bytes.substr(offset, count) : std::string();
  part.resize(count, '\0');
  return part;
}

std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// The part of a calendar text after its year character.
std::string AfterYear(const std::string& text) {
  const size_t at = text.find(kYear);
  return at == std::string::npos ? text : text.substr(at + std::char_traits<char>::length(kYear));
}

struct TField {
  const char* Label;
  std::string Value;
};

void DrawFields(const TPaintContext& ctx, int32_t x, int32_t y, int32_t columnWidth, int32_t columns,
                const std::vector<TField>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    const int32_t fx = x + columnWidth * static_cast<int32_t>(i % static_cast<size_t>(columns));
    const int32_t fy = y + kRowHeight * static_cast<int32_t>(i / static_cast<size_t>(columns));
    DrawWidgetText(ctx.Target, 0, fx, fy, fields[i].Label, kLabelColour, 0, true);
    DrawWidgetText(ctx.Target, 0, fx + TextPixelWidth(fields[i].Label, 0) + 8, fy, fields[i].Value, kValueColour, 0,
                   true);
  }
}

// A list's visible rows from `top`, the row under the mouse lit.
void DrawRows(const TPaintContext& ctx, const W& w, int32_t x, int32_t right, int32_t top,
              const std::vector<std::string>& lines, const TDru_ScrollBar* bar, int32_t litRow, bool statusList) {
  if (!bar) return;
  for (int32_t k = 0; k < bar->VisibleRows; ++k) {
    const int32_t row = k + bar->Position;
    if (row < 0 || static_cast<size_t>(row) >= lines.size()) break;
    const int32_t y = w.Top + top + kRowHeight * k;
    uint16_t colour = kValueColour;
    if (statusList && row <= W::kMemberHeaderRow - 1) colour = kLabelColour;
    if (row == litRow) {
      FillSurfaceRect(ctx.Target, w.Left + x, y, right - x, kRowHeight - 4, kLitBack);
      colour = kLitColour;
    }
    DrawWidgetText(ctx.Target, 0, w.Left + x, y, lines[static_cast<size_t>(row)], colour, 0, true);
  }
}

}  // namespace my_faction_member

TDru_MyFactionMember::TDru_MyFactionMember(int32_t mode) : Mode(mode) {
  using namespace my_faction_member;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("teach01");
  listPicture_ = UiPicture("teach07");
  headPicture_ = UiPicture(Mode == kAssign ? "myteam06" : "amuse22");
  BuildChildren(this, kMyFactionMemberChildren);
  if (CloseButton) CloseButton->HidesOwner = false;
  if (Mode == kAssign) {
    DutyBar = MakeBar(this, 345, 162, 206);
    MemberBar = MakeBar(this, 655, 162, 206);
  } else {
    MemberBar = MakeBar(this, 655, 63, 358);
  }
  BuildDutyLines();
}

std::string TDru_MyFactionMember::HolderOfLine(const std::string& line) {
  return line.size() > kDutyBytes ? my_faction_member::WithoutBlanks(line.substr(kDutyBytes, kNameBytes))
                                  : std::string();
}

std::string TDru_MyFactionMember::NameOfLine(const std::string& line) {
  return my_faction_member::WithoutBlanks(line.substr(0, kNameBytes));
}

void TDru_MyFactionMember::BuildDutyLines() {
  DutyLines.clear();
  for (size_t p = 0; p < kPlaces; ++p) {
    const std::string lead = p % 2 == 0 ? PadRight(SectDutyNames[p / 2], kDutyBytes) : std::string(kDutyBytes, ' ');
    DutyLines.push_back(lead + PadRight(HolderNames[p], kNameBytes));
  }
}

void TDru_MyFactionMember::LoadDuties() {
  HolderIds.fill(0);
  const Tqo_Man* own = OwnMan();
  const uint16_t sect = own && own->Player ? own->Player->SectId : 0;
  const Tqo_Faction* faction = FactionManager ? FactionManager->FactionOfId(sect) : nullptr;
  if (!faction) return;
  std::copy(faction->Officers.begin(), faction->Officers.end(), HolderIds.begin());
}

void TDru_MyFactionMember::Fill(const std::string& data) {
  using namespace my_faction_member;
  Status = SectStatusRecord::Decode(data);
  const std::string holders = ZeroPaddedPart(data, kHoldersAt, kHolderField * kPlaces);
  for (size_t p = 0; p < kPlaces; ++p)
    HolderNames[p] = GetShortString(reinterpret_cast<const uint8_t*>(holders.data()) + kHolderField * p, kHolderField);
  const std::string count = ZeroPaddedPart(data, kCountAt, 2);
  const size_t wanted = GetU16(reinterpret_cast<const uint8_t*>(count.data()));
  Members.clear();
  for (size_t k = 0; k < wanted; ++k) {
    const size_t at = kMembersAt + kMemberBytes * k;
    if (at + kMemberBytes > data.size()) break;
    const auto* p = reinterpret_cast<const uint8_t*>(data.data()) + at;
    Members.push_back({GetShortString(p, kHolderField), GetShortString(p + kHolderField, kTitleField),
                       p[kHolderField + kTitleField] == 1});
  }
  BuildDutyLines();
  MemberLines.clear();
  if (Mode == kStatus) {
    MemberLines.push_back(kDutyHeader);
    MemberLines.insert(MemberLines.end(), DutyLines.begin(), DutyLines.end());
    MemberLines.push_back(std::string(10, ' ') + "门派人员清单");
  }
  for (const TMember& m : Members)
    MemberLines.push_back(PadRight(m.Name, kNameBytes) + m.Title + (m.Formal ? "" : kProbationer));
  if (DutyBar) DutyBar->SetCount(static_cast<int32_t>(DutyLines.size()));
  if (MemberBar) MemberBar->SetCount(static_cast<int32_t>(MemberLines.size()));
  if (Mode == kAssign) LoadDuties();
  PaymentDayText = FormatGameDateText(Status.NextPaymentDay);
  if (Mode == kAssign) PaymentDayText = AfterYear(PaymentDayText);
  FoundingDateText = FormatGameDateText(Status.FoundingDate);
  for (size_t i = 0; i < SignTexts.size(); ++i) SignTexts[i] = Status.Features[i] >= 0 ? "+" : "";
  Selected = -1;
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_MyFactionMember::CloseWindow() {
  if (closing_) return;
  closing_ = true;
  DutyLines.clear();
  MemberLines.clear();
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  WithdrawWindow(this);
  if (Dru_MyFactionMember == this) FreeGlobalLater(Dru_MyFactionMember);
}

void TDru_MyFactionMember::PickWhisperTarget(const std::string& name) {
  const int32_t index = PlayerManager && !name.empty() ? PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(index) : nullptr;
  if (!player) {
    Notice("此人不在线上");
    return;
  }
  if (ControlForm) ControlForm->SetWhisperTarget(player->Id);
  CloseWindow();
}

void TDru_MyFactionMember::AskHolder() {
  if (Selected < 0 || static_cast<size_t>(Selected) >= kPlaces || Dru_TextInputForm) return;
  const std::string duty = SectDutyNames[static_cast<size_t>(Selected) / 2];
  TDru_TextInputForm& ask =
      *CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, TDru_TextInputForm::kOpenerFills);
  ask.AskText(
      "请输入指令「" + duty + "」的负责人员(清除此栏位请输入空白)",
      [](bool ok, const std::string& text) {
        if (Dru_MyFactionMember) Dru_MyFactionMember->OnHolderName(ok, text);
      },
      this);
  for (const TMember& m : Members)
    if (m.Formal) ask.AddSuggestion(m.Name);
  const std::string holder = HolderOfLine(DutyLines[static_cast<size_t>(Selected)]);
  if (!holder.empty() && ask.Editor) ask.Editor->SetText(holder);
}

void TDru_MyFactionMember::OnHolderName(bool ok, const std::string& answer) {
  if (!ok || closing_ || Selected < 0 || static_cast<size_t>(Selected) >= kPlaces) return;
  const size_t place = static_cast<size_t>(Selected);
  std::string& line = DutyLines[place];
  const std::string name = TrimText(answer);
  if (name.empty()) {
    line = line.substr(0, kDutyBytes) + std::string(kNameBytes, ' ');
    HolderIds[place] = 0;
    return;
  }
  const int32_t index = PlayerManager ? PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(index) : nullptr;
  if (!player) {
    Notice("此人不在线上");
    return;
  }
  if (HolderIds[place ^ 1u] == player->Id) {
    Notice("同一指令不能同一个人");
    return;
  }
  int32_t held = 0;
  for (size_t p = 0; p < kPlaces; ++p)
    if (p != place && HolderIds[p] == player->Id) ++held;
  if (held >= kMostPlaces) {
    Notice("一人最多只能有三项指令");
    return;
  }
  const bool probationer = std::any_of(Members.begin(), Members.end(), [&](const TMember& m) {
    return !m.Formal && PlayerManager->IndexOfName(m.Name) == index;
  });
  if (probationer) {
    Notice("不能设定见习生");
    return;
  }
  // The line shows the name as the players directory spells it (the
  // dialog answers in the character set names travel in).
  line = line.substr(0, kDutyBytes) + PadRight(CutTextAt(player->Name(), kNameBytes), kNameBytes);
  HolderIds[place] = player->Id;
}

void TDru_MyFactionMember::Save() {
  if (closing_ || Mode != kAssign) return;
  const Tqo_Man* own = OwnMan();
  const uint16_t sect = own && own->Player ? own->Player->SectId : 0;
  if (Tqo_Faction* faction = FactionManager ? FactionManager->FactionOfId(sect) : nullptr)
    std::copy(HolderIds.begin(), HolderIds.end(), faction->Officers.begin());
  std::string ids;
  for (int32_t id : HolderIds) ids += Int32ToBytes(static_cast<uint32_t>(id));
  if (MsgSender) MsgSender->SendFamilyA1(7, ids);
  Notice("权责分配设定完成");
  CloseWindow();
}

void TDru_MyFactionMember::Revert() {
  if (closing_ || Mode != kAssign) return;
  LoadDuties();
  // The lines show the names the window came with, so that what is shown
  // is what Save sends.
  BuildDutyLines();
}

int32_t TDru_MyFactionMember::RowAt(int32_t x, int32_t y, int32_t left, int32_t right, int32_t top,
                                    const TDru_ScrollBar* bar, size_t count) const {
  using namespace my_faction_member;
  const int32_t wx = x - Left, wy = y - Top;
  if (!bar || wx < left || wx > right || wy < top) return -1;
  const int32_t k = (wy - top) / kRowHeight;
  if (k >= bar->VisibleRows) return -1;
  const int32_t row = k + bar->Position;
  return row >= 0 && static_cast<size_t>(row) < count ? row : -1;
}

void TDru_MyFactionMember::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  using namespace my_faction_member;
  if (button != platform::mbLeft || closing_) return;
  if (Mode == kStatus) {
    const int32_t row = RowAt(x, y, kMemberX, kStatusRight, kStatusListY, MemberBar, MemberLines.size());
    if (row < 0 || row == kHeaderRow || row == kMemberHeaderRow) return;
    const std::string& line = MemberLines[static_cast<size_t>(row)];
    PickWhisperTarget(row < kMemberHeaderRow ? HolderOfLine(line) : NameOfLine(line));
    return;
  }
  if (const int32_t place = RowAt(x, y, kHolderX, kHolderRight, kAssignListY, DutyBar, DutyLines.size());
      place >= 0) {
    Selected = place;
    AskHolder();
    return;
  }
  const int32_t row = RowAt(x, y, kMemberX, kMemberRight, kAssignListY, MemberBar, MemberLines.size());
  if (row >= 0) PickWhisperTarget(NameOfLine(MemberLines[static_cast<size_t>(row)]));
}

void TDru_MyFactionMember::DrawAssignment(const TPaintContext& ctx) {
  using namespace my_faction_member;
  DrawFields(ctx, Left + 40, Top + 50, 190, 3,
             {{"门派名称", Status.SectName},
              {"门派掌门", Status.LeaderName},
              {"门派金钱", std::to_string(Status.Money)},
              {"门派支出", std::to_string(Status.Expenses)},
              {"门派付款日", PaymentDayText},
              {"未分配门派点数", std::to_string(Status.FreePoints)},
              {"技能次数", std::to_string(Status.SkillCount)},
              {"技能值累计", std::to_string(Status.SkillValue)},
              {"门派人数", std::to_string(Status.MemberCount)},
              {"罢免票数", std::to_string(Status.DismissalVotes)}});
  DrawWidgetText(ctx.Target, 0, Left + kDutyX, Top + 165, "指令", kLabelColour, 0, true);
  DrawWidgetText(ctx.Target, 0, Left + kHolderX, Top + 165, "负责人员", kLabelColour, 0, true);
  DrawWidgetText(ctx.Target, 0, Left + kMemberX, Top + 165, "门派人员清单", kLabelColour, 0, true);
  const int32_t litPlace = RowAt(ctx.MouseX, ctx.MouseY, kHolderX, kHolderRight, kAssignListY, DutyBar, DutyLines.size());
  if (DutyBar) {
    for (int32_t k = 0; k < DutyBar->VisibleRows; ++k) {
      const int32_t row = k + DutyBar->Position;
      if (row < 0 || static_cast<size_t>(row) >= DutyLines.size()) break;
      const std::string& line = DutyLines[static_cast<size_t>(row)];
      const int32_t y = Top + kAssignListY + kRowHeight * k;
      const bool lit = row == litPlace || row == Selected;
      if (row == litPlace) FillSurfaceRect(ctx.Target, Left + kHolderX, y, kHolderRight - kHolderX, kRowHeight - 4, kLitBack);
      DrawWidgetText(ctx.Target, 0, Left + kDutyX, y, line.substr(0, kDutyBytes), kLabelColour, 0, true);
      DrawWidgetText(ctx.Target, 0, Left + kHolderX, y, line.substr(std::min(line.size(), kDutyBytes)),
                     lit ? kLitColour : kValueColour, 0, true);
    }
  }
  const int32_t litMember =
      RowAt(ctx.MouseX, ctx.MouseY, kMemberX, kMemberRight, kAssignListY, MemberBar, MemberLines.size());
  DrawRows(ctx, *this, kMemberX, kMemberRight, kAssignListY, MemberLines, MemberBar, litMember, false);
}

void TDru_MyFactionMember::DrawStatus(const TPaintContext& ctx) {
  using namespace my_faction_member;
  DrawWidgetText(ctx.Target, 0, Left + 50, Top + 55, "门派基本状况", kLabelColour, 0, true);
  DrawFields(ctx, Left + 50, Top + 80, 160, 2,
             {{"门派名称_", Status.SectName},
              {"开山祖师_", Status.FounderName},
              {"门派掌门_", Status.LeaderName},
              {"并派票数：", std::to_string(Status.MergeVotes)},
              {"门派金钱_", std::to_string(Status.Money)},
              {"门派支出_", std::to_string(Status.Expenses)},
              {"门派人数_", std::to_string(Status.MemberCount)},
              {"罢免票数_", std::to_string(Status.DismissalVotes)},
              {"门派付款日_", PaymentDayText},
              {"创派日期_", FoundingDateText}});
  DrawWidgetText(ctx.Target, 0, Left + 50, Top + 190, "门派特色", kLabelColour, 0, true);
  std::vector<TField> features;
  for (size_t i = 0; i < SectStatusRecord::kFeatures; ++i)
    features.push_back({SectFeatureKinds[i], SignTexts[i] + std::to_string(Status.Features[i])});
  // Two columns of five: kinds 1..5 on the left, 6..10 on the right.
  std::vector<TField> columns;
  for (size_t i = 0; i < 5; ++i) {
    columns.push_back(features[i]);
    columns.push_back(features[i + 5]);
  }
  DrawFields(ctx, Left + 50, Top + 210, 160, 2, columns);
  DrawFields(ctx, Left + 50, Top + 320, 160, 1,
             {{"未分配门派点数_", std::to_string(Status.FreePoints)},
              {"技能值累计_", std::to_string(Status.SkillValue)},
              {"技能次数_", std::to_string(Status.SkillCount)}});
  int32_t lit = RowAt(ctx.MouseX, ctx.MouseY, kMemberX, kStatusRight, kStatusListY, MemberBar, MemberLines.size());
  if (lit == kHeaderRow || lit == kMemberHeaderRow) lit = -1;
  DrawRows(ctx, *this, kMemberX, kStatusRight, kStatusListY, MemberLines, MemberBar, lit, true);
}

void TDru_MyFactionMember::Draw(const TPaintContext& ctx) {
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    if (Mode == kAssign) CachePicDB->DrawPicture(listPicture_, ctx.Target, Left + 66, Top + 154, 1);
    CachePicDB->DrawPicture(listPicture_, ctx.Target, Left + 376, Top + 154, 1);
    CachePicDB->DrawPicture(headPicture_, ctx.Target, Left + 66, Top + 20, 1);
  }
  if (Mode == kAssign) DrawAssignment(ctx);
  else DrawStatus(ctx);
}

void TDru_MyFactionMember::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  if (SaveButton) SaveButton->Visible = Mode == kAssign;
  if (RevertButton) RevertButton->Visible = Mode == kAssign;
  PaintWindow(ctx);
}
