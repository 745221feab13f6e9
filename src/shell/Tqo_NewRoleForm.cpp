#include "shell/Tqo_NewRoleForm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TProgramSettings.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/GbBig5Order.h"
#include "ui/PreviewAnimation.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_DatePop.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_MonthPop.h"
#include "world/NameCharRules.h"

Tqo_NewRoleForm* NewRoleForm = nullptr;

const std::array<TBirthplace, 4> Birthplaces = {{
    {125, 121, 30, 1305, "map008", 94, 100},
    {120, 522, 30, 3304, "map009", 86, 502},
    {742, 87, 50, 2802, "map007", 679, 44},
    {747, 457, 50, 8105, "home18", 685, 428},
}};

namespace {

constexpr const char* kBadNameText = "请输入正确玩家姓名及外号";
constexpr const char* kPointsLeftText = "创建角色前,需要把属性点全部分配！";
constexpr const char* kReservedName = "系统";
constexpr int32_t kNewAttributesSwitch = 3;

// The single-byte characters a name may not hold besides blanks:
// ! # $ % & ( ) + / < = ? [ \ ] { }
constexpr std::string_view kRefusedNameBytes = "!#$%&()+/<=?[\\]{}";

// Portrait and figure ranges of the two body kinds.
constexpr int32_t kPortraitRange[2][2] = {{1, 4}, {128, 132}};
constexpr int32_t kFigureRange[2][2] = {{1, 8}, {128, 134}};
// Figure values no sprite exists for: the steps go over them.
constexpr uint8_t kMissingFigure1 = 5;
constexpr uint8_t kMissingFigure2 = 131;

// Texts the window draws itself.
constexpr int32_t kDateLineHeight = 15;
constexpr int32_t kDateWidth = 20;
constexpr int32_t kValueLineHeight = 20;
constexpr int32_t kValueWidth = 48;
constexpr int32_t kFigureX = 580;  // screen pixels
constexpr int32_t kFigureY = 310;
constexpr int32_t kFigureDirection = 4;

void NewRoleFormShowMessage(const char* text) {
  if (MessageForm) MessageForm->ShowMessage(text);
}

using NewRoleFormW = Tqo_NewRoleForm;

void ShowMonthPicker() { ShowPopupAt(MonthPop, 0, 0); }
void ShowDayPicker() { ShowPopupAt(DatePop, 0, 0); }

const TTextStyle kNameStyle{.Caret = "crt007", .MaxBytes = Tqo_NewRoleForm::kMaxNameBytes, .TextColour = 0xFFE0};
enum : int32_t { kNameRow, kNicknameRow };

// The name and nickname editors (Enter and Tab go from one to the other),
// the birth month and day buttons, a plus and a minus button for each of
// the seven attributes (tagged with its index), the portrait choice, the
// body kinds, the figure choice, new base values and OK.
const TChildDecl kNewRoleFormChildren[] = {
    {.Kind = TChildKind::Editor, .Bounds = {177, 85, 150, 20}, .Slot = ChildSlot<&NewRoleFormW::NameEditor>, .Next = kNicknameRow,
     .Style = &kNameStyle},
    {.Kind = TChildKind::Editor, .Bounds = {177, 119, 150, 20}, .Slot = ChildSlot<&NewRoleFormW::NicknameEditor>,
     .Next = kNameRow, .Style = &kNameStyle},
    {.Kind = TChildKind::Button, .Picture = {"new010"}, .Bounds = {190, 157, 18, 20},
     .Slot = ChildSlot<&NewRoleFormW::MonthButton>, .Event = Call<&ShowMonthPicker>},
    {.Kind = TChildKind::Button, .Picture = {"new010"}, .Bounds = {309, 157, 18, 20},
     .Slot = ChildSlot<&NewRoleFormW::DayButton>, .Event = Call<&ShowDayPicker>},
    {.Kind = TChildKind::AddButton, .Picture = {"new005"}, .Bounds = {234, 191, 15, 15}, .Tag = 0,
     .Slot = ChildSlotAt<&NewRoleFormW::PlusButtons, 0>, .Event = Call<&NewRoleFormW::AddPoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new006"}, .Bounds = {265, 191, 15, 15}, .Tag = 0,
     .Slot = ChildSlotAt<&NewRoleFormW::MinusButtons, 0>, .Event = Call<&NewRoleFormW::RemovePoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new005"}, .Bounds = {234, 225, 15, 15}, .Tag = 1,
     .Slot = ChildSlotAt<&NewRoleFormW::PlusButtons, 1>, .Event = Call<&NewRoleFormW::AddPoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new006"}, .Bounds = {265, 225, 15, 15}, .Tag = 1,
     .Slot = ChildSlotAt<&NewRoleFormW::MinusButtons, 1>, .Event = Call<&NewRoleFormW::RemovePoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new005"}, .Bounds = {234, 259, 15, 15}, .Tag = 2,
     .Slot = ChildSlotAt<&NewRoleFormW::PlusButtons, 2>, .Event = Call<&NewRoleFormW::AddPoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new006"}, .Bounds = {265, 259, 15, 15}, .Tag = 2,
     .Slot = ChildSlotAt<&NewRoleFormW::MinusButtons, 2>, .Event = Call<&NewRoleFormW::RemovePoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new005"}, .Bounds = {234, 293, 15, 15}, .Tag = 3,
     .Slot = ChildSlotAt<&NewRoleFormW::PlusButtons, 3>, .Event = Call<&NewRoleFormW::AddPoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new006"}, .Bounds = {265, 293, 15, 15}, .Tag = 3,
     .Slot = ChildSlotAt<&NewRoleFormW::MinusButtons, 3>, .Event = Call<&NewRoleFormW::RemovePoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new005"}, .Bounds = {234, 327, 15, 15}, .Tag = 4,
     .Slot = ChildSlotAt<&NewRoleFormW::PlusButtons, 4>, .Event = Call<&NewRoleFormW::AddPoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new006"}, .Bounds = {265, 327, 15, 15}, .Tag = 4,
     .Slot = ChildSlotAt<&NewRoleFormW::MinusButtons, 4>, .Event = Call<&NewRoleFormW::RemovePoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new005"}, .Bounds = {234, 361, 15, 15}, .Tag = 5,
     .Slot = ChildSlotAt<&NewRoleFormW::PlusButtons, 5>, .Event = Call<&NewRoleFormW::AddPoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new006"}, .Bounds = {265, 361, 15, 15}, .Tag = 5,
     .Slot = ChildSlotAt<&NewRoleFormW::MinusButtons, 5>, .Event = Call<&NewRoleFormW::RemovePoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new005"}, .Bounds = {234, 395, 15, 15}, .Tag = 6,
     .Slot = ChildSlotAt<&NewRoleFormW::PlusButtons, 6>, .Event = Call<&NewRoleFormW::AddPoint>},
    {.Kind = TChildKind::AddButton, .Picture = {"new006"}, .Bounds = {265, 395, 15, 15}, .Tag = 6,
     .Slot = ChildSlotAt<&NewRoleFormW::MinusButtons, 6>, .Event = Call<&NewRoleFormW::RemovePoint>},
    {.Kind = TChildKind::Button, .Picture = {"new007"}, .Bounds = {313, 343, 20, 18},
     .Slot = ChildSlot<&NewRoleFormW::PortraitPrevButton>, .Event = Call<&NewRoleFormW::PrevPortrait>, .Enabled = false},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"new009"}, .Bounds = {NewRoleFormW::kPortraitThumbMin, 342, 24, 20},
     .Slot = ChildSlot<&NewRoleFormW::PortraitThumb>, .Event = Call<&NewRoleFormW::PortraitThumbMoved>,
     .Release = Call<&NewRoleFormW::PlacePortraitThumb>, .ThumbMin = NewRoleFormW::kPortraitThumbMin,
     .ThumbMax = NewRoleFormW::kPortraitThumbMin + NewRoleFormW::kThumbTravel},
    {.Kind = TChildKind::Button, .Picture = {"new008"}, .Bounds = {416, 343, 20, 18},
     .Slot = ChildSlot<&NewRoleFormW::PortraitNextButton>, .Event = Call<&NewRoleFormW::NextPortrait>},
    {.Kind = TChildKind::Button, .Picture = {"new001s", "add021"}, .Bounds = {313, 378, 40, 40},
     .Slot = ChildSlot<&NewRoleFormW::BodyKind1Button>, .Event = Call<&NewRoleFormW::ChooseBodyKind1>},
    {.Kind = TChildKind::Button, .Picture = {"new002s", "add022"}, .Bounds = {400, 378, 40, 40},
     .Slot = ChildSlot<&NewRoleFormW::BodyKind2Button>, .Event = Call<&NewRoleFormW::ChooseBodyKind2>},
    {.Kind = TChildKind::Button, .Picture = {"new007"}, .Bounds = {474, 374, 20, 18},
     .Slot = ChildSlot<&NewRoleFormW::FigurePrevButton>, .Event = Call<&NewRoleFormW::PrevFigure>, .Enabled = false},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"new009"}, .Bounds = {NewRoleFormW::kFigureThumbMin, 373, 24, 20},
     .Slot = ChildSlot<&NewRoleFormW::FigureThumb>, .Event = Call<&NewRoleFormW::FigureThumbMoved>, .Release = Call<&NewRoleFormW::PlaceFigureThumb>,
     .ThumbMin = NewRoleFormW::kFigureThumbMin, .ThumbMax = NewRoleFormW::kFigureThumbMin + NewRoleFormW::kThumbTravel},
    {.Kind = TChildKind::Button, .Picture = {"new008"}, .Bounds = {577, 374, 20, 16},
     .Slot = ChildSlot<&NewRoleFormW::FigureNextButton>, .Event = Call<&NewRoleFormW::NextFigure>},
    {.Kind = TChildKind::Button, .Picture = {"new003s", "add023"}, .Bounds = {154, 468, 52, 28},
     .Slot = ChildSlot<&NewRoleFormW::NewAttributesButton>, .Event = Call<&NewRoleFormW::RequestNewAttributes>},
    {.Kind = TChildKind::Button, .Picture = {"new004s", "add024"}, .Bounds = {522, 457, 80, 28},
     .Slot = ChildSlot<&NewRoleFormW::OkButton>, .Event = Call<&NewRoleFormW::Submit>},
};

// Two characters: a blank before a one-digit number.
std::string TwoDigits(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", value);
  return text;
}

void DrawWindowText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, int32_t lineHeight,
                    int32_t width) {
  if (ChineseText)
    ChineseText->DrawText(x, y, 1, ctx.Target, text, lineHeight, width, 0, Tqo_NewRoleForm::kTextColour, 0);
}

}  // namespace

int BirthplaceAt(int32_t x, int32_t y) {
  for (size_t i = 0; i < Birthplaces.size(); ++i) {
    const TBirthplace& b = Birthplaces[i];
    const float dx = static_cast<float>(x - b.X), dy = static_cast<float>(y - b.Y);
    if (std::sqrt(dx * dx + dy * dy) < static_cast<float>(b.Radius)) return static_cast<int>(i);
  }
  return -1;
}

// --- Creation ------------------------------------------------------------------

Tqo_NewRoleForm::Tqo_NewRoleForm() {
  FreePoints = InitialFreePoints();
  SetBounds(46, 10, 707, 579);
  PictureId = CharacterSetPicture("frm016s", "frm016");
  MapPicture = CharacterSetPicture("map006s", "map006");
  for (size_t i = 0; i < Birthplaces.size(); ++i) BirthplacePictures[i] = UiPicture(Birthplaces[i].Picture);
  BuildChildren(this, kNewRoleFormChildren);
  ResetAttributes();
}

// --- Attributes ----------------------------------------------------------------

int32_t Tqo_NewRoleForm::InitialFreePoints() {
  if (!ProgramSettings) return 5;
  int32_t points = ProgramSettings->EditionFlag ? 12 : 5;
  if (ProgramSettings->EditionFlag2) points = 12;
  else if (ProgramSettings->EditionFlag3) points = 32;
  else if (ProgramSettings->EditionFlag4) points = 15;
  return points;
}

void Tqo_NewRoleForm::SetAttributeText(int index) {
  AttributeTexts[index] = std::to_string(CurrentAttributes[index]);
}

void Tqo_NewRoleForm::SetFreePoints(int32_t points) {
  FreePoints = points;
  FreePointsText = std::to_string(points);
}

void Tqo_NewRoleForm::ResetAttributes() {
  SetFreePoints(InitialFreePoints());
  for (int i = 0; i < kAttributeCount; ++i) {
    BaseAttributes[i] = StageCtrl ? StageCtrl->BaseAttributes[i] : 0;
    CurrentAttributes[i] = BaseAttributes[i];
    SetAddButtonEnabled(MinusButtons[i], false);
    SetAddButtonEnabled(PlusButtons[i], true);
    SetAttributeText(i);
  }
  NewAttributesRequested = false;
}

void Tqo_NewRoleForm::AddPoint(int32_t index) {
  if (index < 0 || index >= kAttributeCount) return;
  ++CurrentAttributes[index];
  SetAttributeText(index);
  SetFreePoints(FreePoints - 1);
  SetAddButtonEnabled(MinusButtons[index], true);
  UpdatePlusButtons();
}

void Tqo_NewRoleForm::RemovePoint(int32_t index) {
  if (index < 0 || index >= kAttributeCount) return;
  --CurrentAttributes[index];
  SetAttributeText(index);
  SetFreePoints(FreePoints + 1);
  SetAddButtonEnabled(PlusButtons[index], true);
  UpdateMinusButtons();
}

void Tqo_NewRoleForm::UpdatePlusButtons() {
  for (int i = 0; i < kAttributeCount; ++i)
    if (CurrentAttributes[i] == AttributeMaximum || FreePoints == 0) SetAddButtonEnabled(PlusButtons[i], false);
}

void Tqo_NewRoleForm::UpdateMinusButtons() {
  for (int i = 0; i < kAttributeCount; ++i) {
    if (CurrentAttributes[i] == BaseAttributes[i]) SetAddButtonEnabled(MinusButtons[i], false);
    if (CurrentAttributes[i] < AttributeMaximum) SetAddButtonEnabled(PlusButtons[i], true);
  }
}

void Tqo_NewRoleForm::RequestNewAttributes() {
  if (NewAttributesRequested) return;
  if (MsgSender) MsgSender->SendCommandSwitch(kNewAttributesSwitch);
  NewAttributesRequested = true;
}

// --- Appearance ------------------------------------------------------------------

int32_t Tqo_NewRoleForm::PortraitLow() const { return kPortraitRange[BodyKind() - 1][0]; }
int32_t Tqo_NewRoleForm::PortraitHigh() const { return kPortraitRange[BodyKind() - 1][1]; }
int32_t Tqo_NewRoleForm::FigureLow() const { return kFigureRange[BodyKind() - 1][0]; }
int32_t Tqo_NewRoleForm::FigureHigh() const { return kFigureRange[BodyKind() - 1][1]; }

void Tqo_NewRoleForm::PrevPortrait() {
  --Portrait;
  if (Portrait == PortraitLow()) PortraitPrevButton->SetEnabled(false);
  PortraitNextButton->SetEnabled(true);
  PlacePortraitThumb();
}

void Tqo_NewRoleForm::NextPortrait() {
  ++Portrait;
  if (Portrait == PortraitHigh()) PortraitNextButton->SetEnabled(false);
  PortraitPrevButton->SetEnabled(true);
  PlacePortraitThumb();
}

void Tqo_NewRoleForm::PrevFigure() {
  Figure = Figure == kMissingFigure1 + 1 ? kMissingFigure1 - 1
           : Figure == kMissingFigure2 + 1 ? kMissingFigure2 - 1
                                            : Figure - 1;
  if (Figure == FigureLow()) FigurePrevButton->SetEnabled(false);
  FigureNextButton->SetEnabled(true);
  PlaceFigureThumb();
}

void Tqo_NewRoleForm::NextFigure() {
  Figure = Figure == kMissingFigure1 - 1 ? kMissingFigure1 + 1
           : Figure == kMissingFigure2 - 1 ? kMissingFigure2 + 1
                                            : Figure + 1;
  if (Figure == FigureHigh()) FigureNextButton->SetEnabled(false);
  FigurePrevButton->SetEnabled(true);
  PlaceFigureThumb();
}

void Tqo_NewRoleForm::UpdateAppearanceButtons() {
  PortraitPrevButton->SetEnabled(Portrait != PortraitLow());
  PortraitNextButton->SetEnabled(Portrait != PortraitHigh());
  FigurePrevButton->SetEnabled(Figure != FigureLow());
  FigureNextButton->SetEnabled(Figure != FigureHigh());
}

void Tqo_NewRoleForm::PortraitThumbMoved() {
  const int32_t low = PortraitLow(), high = PortraitHigh();
  Portrait = static_cast<uint8_t>(low + (PortraitThumb->Left - kPortraitThumbMin) * (high - low) / kThumbTravel);
  PortraitPrevButton->SetEnabled(Portrait != low);
  PortraitNextButton->SetEnabled(Portrait != high);
}

void Tqo_NewRoleForm::FigureThumbMoved() {
  const int32_t low = FigureLow(), high = FigureHigh();
  Figure = static_cast<uint8_t>(low + (FigureThumb->Left - kFigureThumbMin) * (high - low) / kThumbTravel);
  if (Figure == kMissingFigure1) Figure = kMissingFigure1 - 1;
  if (Figure == kMissingFigure2) Figure = kMissingFigure2 - 1;
  FigurePrevButton->SetEnabled(Figure != low);
  FigureNextButton->SetEnabled(Figure != high);
}

void Tqo_NewRoleForm::PlacePortraitThumb() {
  const int32_t low = PortraitLow(), high = PortraitHigh();
  PortraitThumb->SetLeft(kPortraitThumbMin + kThumbTravel * (Portrait - low) / (high - low));
}

void Tqo_NewRoleForm::PlaceFigureThumb() {
  const int32_t low = FigureLow(), high = FigureHigh();
  FigureThumb->SetLeft(kFigureThumbMin + kThumbTravel * (Figure - low) / (high - low));
}

void Tqo_NewRoleForm::SwapBodyKind() {
  std::swap(Portrait, KeptPortrait);
  std::swap(Figure, KeptFigure);
  UpdateAppearanceButtons();
  PlacePortraitThumb();
  PlaceFigureThumb();
}

void Tqo_NewRoleForm::ChooseBodyKind1() {
  if (BodyKind() == 2) SwapBodyKind();
}

void Tqo_NewRoleForm::ChooseBodyKind2() {
  if (BodyKind() == 1) SwapBodyKind();
}

// --- OK ------------------------------------------------------------------------------

bool Tqo_NewRoleForm::IsValidName(const std::string& name) {
  const size_t n = name.size();
  for (size_t i = 0; i < n;) {
    const auto lead = static_cast<uint8_t>(name[i]);
    if (lead < 0x80) {
      if (IsRefusedNameChar(1, lead, 0) || kRefusedNameBytes.find(static_cast<char>(lead)) != std::string_view::npos)
        return false;
      ++i;
      continue;
    }
    // A lead byte at the end is half a character: the name was cut.
    if (i + 1 >= n) return false;
    const auto trail = static_cast<uint8_t>(name[i + 1]);
    if (IsRefusedNameChar(2, lead, trail)) return false;
    if (!IsBig5Char(std::string_view(name).substr(i, 2))) return false;
    if (lead == 0xC7 && trail >= 0x89) return false;
    if (lead == 0xC8 && trail >= 0x2B && trail <= 0xD3) return false;
    if (lead == 0xA1 || lead == 0xFA) return false;
    i += 2;
  }
  return true;
}

void Tqo_NewRoleForm::Submit() {
  if (Submitted) return;
  const std::string name = NameEditor->Text;
  const std::string nickname = NicknameEditor->Text;
  auto dirty = [](const std::string& text) { return Session && Session->ContainsDirtyWord(text); };
  if (!HasNoBlanks(name) || !HasNoBlanks(nickname) || TrimText(name) == kReservedName || !IsValidName(name) ||
      dirty(name) || dirty(nickname)) {
    NewRoleFormShowMessage(kBadNameText);
    return;
  }
  if (FreePoints != 0) {
    NewRoleFormShowMessage(kPointsLeftText);
    return;
  }
  Submitted = true;
  if (StageCtrl) StageCtrl->SendNameCheck(name);
  if (MenuHandler) MenuHandler->SetModal(true, nullptr);
}

int32_t Tqo_NewRoleForm::BirthMonth() const { return MonthPop ? MonthPop->Tag : 1; }
int32_t Tqo_NewRoleForm::BirthDay() const { return DatePop ? DatePop->Tag : 1; }

void Tqo_NewRoleForm::BuildCreatePayload(std::string& payload) const {
  // The editors take at most 16 bytes; the length bytes hold no more.
  const std::string name = NameEditor->Text.substr(0, kMaxNameBytes);
  const std::string nickname = NicknameEditor->Text.substr(0, kMaxNameBytes);
  std::string p = Int16ToBytes(static_cast<uint16_t>(Birthplace));
  p.push_back(static_cast<char>(name.size()));
  p += name;
  p.push_back(static_cast<char>(nickname.size()));
  p += nickname;
  for (int32_t value : CurrentAttributes) p.push_back(static_cast<char>(value));
  p.push_back(static_cast<char>(Portrait));
  p.push_back(static_cast<char>(Figure));
  p.push_back(static_cast<char>(BirthMonth()));
  p.push_back(static_cast<char>(BirthDay()));
  payload = std::move(p);
}

// --- Pages, drawing and the mouse ------------------------------------------------------

int32_t Tqo_NewRoleForm::GetCursorKind() {
  if (!BirthplacePageShown || !MenuHandler) return 0;
  return BirthplaceAt(MenuHandler->MouseX, MenuHandler->MouseY) >= 0 ? kBirthplaceCursorKind : 0;
}

void Tqo_NewRoleForm::DrawBirthplacePage(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(MapPicture, ctx.Target, 0, 0, 0);
  const int i = MenuHandler ? BirthplaceAt(MenuHandler->MouseX, MenuHandler->MouseY) : -1;
  if (i >= 0)
    CachePicDB->DrawPicture(BirthplacePictures[i], ctx.Target, Birthplaces[i].PictureX, Birthplaces[i].PictureY, 0);
}

void Tqo_NewRoleForm::StepAnimation() {
  TPreviewAnimation animation{LastAnimationStep, Action, FrameCounter};
  animation.Step(GameClockMs(), Figure == 1 || Figure == 2 || Figure == 128);
  LastAnimationStep = animation.LastStep;
  Action = animation.Action;
  FrameCounter = animation.Frame;
}

void Tqo_NewRoleForm::DrawAttributePage(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 0);
  StepAnimation();
  if (Mainrole) {
    Tqo_PlainPic screen;
    screen.Attach(ctx.Target);
    TPlayerLook look;
    look.BodyKind = Figure;
    Mainrole->DrawPlayerOnScreen(screen, kFigureX, kFigureY, TRect{}, look, Action, kFigureDirection, FrameCounter);
  }
  if (CachePicDB) {
    const int32_t portrait =
        BodyKind() == 1 ? CachePicDB->GaugePicture(0, 0, Portrait) : CachePicDB->GaugePicture(1, 0, Portrait - 127);
    CachePicDB->DrawPicture(portrait, ctx.Target, Left + 315, Top + 198, 1);
  }
  DrawWindowText(ctx, Left + 159, Top + 158, TwoDigits(BirthMonth()), kDateLineHeight, kDateWidth);
  DrawWindowText(ctx, Left + 278, Top + 158, TwoDigits(BirthDay()), kDateLineHeight, kDateWidth);
  for (int i = 0; i < kAttributeCount; ++i)
    DrawWindowText(ctx, Left + 188, Top + 190 + 34 * i, AttributeTexts[i], kValueLineHeight, kValueWidth);
  DrawWindowText(ctx, Left + 196, Top + 428, FreePointsText, kValueLineHeight, kValueWidth);
}

void Tqo_NewRoleForm::Draw(const TPaintContext& ctx) {
  if (BirthplacePageShown) DrawBirthplacePage(ctx);
  else DrawAttributePage(ctx);
}

void Tqo_NewRoleForm::Paint(const TPaintContext& ctx) {
  if (!BirthplacePageShown) {
    PaintWindow(ctx);
  } else if (Visible) {
    // The whole screen belongs to the map: no child is drawn or reached.
    Draw(ctx);
    ctx.Claim(this);
  }
}

void Tqo_NewRoleForm::MouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t x, int32_t y) {
  if (!BirthplacePageShown) return;
  BirthplacePageShown = false;
  const int i = BirthplaceAt(x, y);
  if (i < 0) return;
  Birthplace = Birthplaces[i].Map;
  if (Cursor) Cursor->SetKind(0);
}
