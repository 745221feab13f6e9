#include "windows/pets/Tux_PetListForm.h"

#include <algorithm>
#include <string>

#include "core/GameCalendar.h"
#include "core/GameTickMs.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/pets/PetWindowRoutines.h"
#include "windows/pets/Tux_PetForm.h"
#include "world/role/Tqo_Role.h"

Tux_PetListForm* PetListForm = nullptr;

namespace {

using PetListFormW = Tux_PetListForm;

constexpr int32_t kPetListFormLeft = 100, kPetListFormTop = 60, kPetListFormWidth = 599, kPetListFormHeight = 422;
constexpr uint16_t kPetListFormWhite = 0xFFFF, kPetListFormYellow = 0xFFE0, kPetListFormRed = 0xF800, kPetListFormGreen = 0x07E0, kPetListFormCyan = 0x07FF;
constexpr uint16_t kPetListFormTitleColour = 0xFD55;

const TChildDecl kPetListFormChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {552, 30, 16, 16}, .Slot = ChildSlot<&PetListFormW::CloseBox>},
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {165, 350, 56, 30}, .Slot = ChildSlot<&PetListFormW::ClaimButton>,
     .Event = Call<&PetListFormW::Claim>},
    {.Kind = TChildKind::Button, .Picture = {"saf002"}, .Bounds = {365, 350, 56, 30}, .Slot = ChildSlot<&PetListFormW::CancelButton>,
     .Event = Call<&PetListFormW::Close>},
    {.Kind = TChildKind::Button, .Picture = {"map011"}, .Bounds = {30, 310, 25, 25},
     .Slot = ChildSlot<&PetListFormW::PreviousButton>, .Event = Call<&PetListFormW::Previous>},
    {.Kind = TChildKind::Button, .Picture = {"map012"}, .Bounds = {545, 310, 25, 25}, .Slot = ChildSlot<&PetListFormW::NextButton>,
     .Event = Call<&PetListFormW::Next>},
};

constexpr TPetLookOffset kPetListFormPreviewOffsets[] = {
    {20501, 0, -3},  {20502, 2, 5},    {20503, 6, 7},    {20504, 7, 11},  {20505, 0, 1},   {20506, 4, 2},
    {20507, 8, -10}, {20508, 4, -26},  {20509, 5, 0},    {20510, 6, 16},  {20511, 2, 23},  {20512, 8, -10},
    {20513, -3, -12}, {20514, 4, -10}, {20515, 2, 18},   {20516, 2, -13}, {20517, 5, -3},  {20518, 5, 10},
};

void PetListFormText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t width = 0) {
  if (ChineseText)
    ChineseText->DrawText(x, y, 1, ctx.Target, text, 12, width > 0 ? width : 12 * static_cast<int32_t>(text.size()), 0,
                          colour, 0);
}

}  // namespace

Tux_PetListForm::Tux_PetListForm() {
  SetBounds(kPetListFormLeft, kPetListFormTop, kPetListFormWidth, kPetListFormHeight);
  PictureId = UiPicture("alf001");
  BuildChildren(this, kPetListFormChildren);
}

const TPetRecord* Tux_PetListForm::Shown() const {
  if (!Role || Index < 1 || Index > 5) return nullptr;
  return &Role->Pets[Index];
}

void Tux_PetListForm::PreviewFromShown() {
  const TPetRecord* pet = Shown();
  PreviewLook = pet ? Tqo_Role::PetIconOfKind(pet->Kind) : 0;
}

void Tux_PetListForm::Show() {
  Reset();
  ShowPetWindowModal(this);
}

void Tux_PetListForm::Reset() {
  Index = 1;
  Count = 0;
  PreviewLook = 0;
  AnimationInterval = 150;
  AnimationTime = GameClockMs();
  Frame = 0;
  Direction = 5;
  if (!Role) return;
  if (Role->Pets[1].Carried == 1) PreviewFromShown();
  for (size_t i = 1; i <= 5; ++i) Count = static_cast<uint8_t>(Count + (Role->Pets[i].Carried == 1 ? 1 : 0));
}

void Tux_PetListForm::Previous() {
  if (Index <= 1) return;
  --Index;
  PreviewFromShown();
}

void Tux_PetListForm::Next() {
  if (Index >= Count) return;
  ++Index;
  PreviewFromShown();
}

int32_t Tux_PetListForm::DaysInCare(uint32_t fosterTime) {
  const TGameDate from = DecodeGameDate(fosterTime);
  const TGameDate now = DecodeGameDate(static_cast<uint32_t>(std::max<int32_t>(ClockSteps, 0)));
  int32_t y1 = now.Year, m1 = now.Month, d1 = now.Day;
  const int32_t y0 = from.Year, m0 = from.Month, d0 = from.Day;
  if (d1 < d0) {
    d1 += 30;
    --m1;
  }
  if (m1 < m0) {
    m1 += 12;
    --y1;
  }
  if (y1 < y0) return -1;
  return (y1 - y0) * 360 + (m1 - m0) * 30 + (d1 - d0);
}

int32_t Tux_PetListForm::ClaimFee(uint32_t fosterTime) {
  const int32_t days = DaysInCare(fosterTime);
  return days < 0 ? -1 : days * kFeePerDay;
}

int32_t Tux_PetListForm::TameGain(uint32_t fosterTime) {
  const int32_t days = DaysInCare(fosterTime);
  return days < 0 ? -1 : std::min(days, kTameCap);
}

int32_t Tux_PetListForm::MoodGain(uint32_t fosterTime) {
  const int32_t days = DaysInCare(fosterTime);
  return days < 0 ? -1 : std::min(days, kMoodCap);
}

int32_t Tux_PetListForm::ShownTameness(const TPetRecord& pet) {
  if (pet.Tameness > 49) return pet.Tameness;
  return std::min(pet.Tameness + TameGain(pet.FosterTime), kTameCap);
}

int32_t Tux_PetListForm::ShownMood(const TPetRecord& pet) {
  if (pet.MoodValue > 64) return pet.MoodValue;
  return std::min(pet.MoodValue + MoodGain(pet.FosterTime), kMoodCap);
}

TPoint Tux_PetListForm::PreviewOffset(int32_t look) { return PetLookOffset(kPetListFormPreviewOffsets, look, {0, 0}); }

void Tux_PetListForm::Claim() {
  const TPetRecord* pet = Shown();
  if (pet && pet->Carried == 1) {
    Fee = ClaimFee(pet->FosterTime);
    if (Fee < 0 || (Role && Role->Money >= static_cast<uint32_t>(Fee))) {
      if (MsgSender) MsgSender->SendQPetBoardingTake(Index);
    } else if (NoteLog) {
      NoteLog->AddSystemMessage("银两不足,无法领取Q宝", 0);
    }
  }
  Close();
}

void Tux_PetListForm::Close() { ClosePetWindow(this); }

void Tux_PetListForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tux_PetListForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawDetails(ctx);
  DrawPreview(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tux_PetListForm::DrawDetails(const TPaintContext& ctx) {
  const TPetRecord* pet = Shown();
  if (Index == 0 || !pet || pet->Carried != 1 || !ChineseText) return;
  const int32_t n = static_cast<int32_t>(pet->Name.size());
  ChineseText->DrawTextLarge(Left + 290 + (168 - 14 * n) / 2, Top + 275, 1, ctx.Target, pet->Name, 24, 24 * n, 0, kPetListFormCyan,
                             1);
  PetListFormText(ctx, Left + 206, Top + 44, "请选择你要领取的Q宝", kPetListFormTitleColour, 228);
  PetListFormText(ctx, Left + 488, Top + 90, CounterText(), kPetListFormGreen);
  constexpr const char* kLabels[] = {"驯服度", "成长值", "饱食度", "疲劳值", "学习力", "力量", "体能", "速度", "情绪"};
  for (int32_t i = 0; i < 9; ++i) PetListFormText(ctx, Left + 80, Top + 95 + 20 * i, kLabels[i], kPetListFormYellow, i < 5 ? 72 : 48);
  const int32_t values[] = {ShownTameness(*pet), pet->Growth, pet->Fullness, pet->Fatigue,
                            pet->Learning,       pet->Strength, pet->Stamina, pet->Speed};
  for (int32_t i = 0; i < 8; ++i) PetListFormText(ctx, Left + 140, Top + 95 + 20 * i, std::to_string(values[i]), kPetListFormWhite);
  const uint8_t moodClass = Tqo_Role::PetMoodOfValue(ShownMood(*pet));
  PetListFormText(ctx, Left + 140, Top + 255, Tux_PetForm::MoodWord(moodClass), Tux_PetForm::MoodColour(moodClass));
  PetListFormText(ctx, Left + 80, Top + 275, "状态", kPetListFormYellow, 48);
  PetListFormText(ctx, Left + 140, Top + 275, pet->Sick == 1 ? "生病" : "正常", pet->Sick == 1 ? kPetListFormRed : kPetListFormWhite);
  PetListFormText(ctx, Left + 80, Top + 295, "成长点数", kPetListFormYellow, 96);
  PetListFormText(ctx, Left + 160, Top + 295, std::to_string(pet->GrowthPoints), kPetListFormWhite);
  PetListFormText(ctx, Left + 280, Top + 95, "寄养时间", kPetListFormYellow, 96);
  PetListFormText(ctx, Left + 360, Top + 95, FormatGameTime(pet->FosterTime, 1), kPetListFormWhite);
  PetListFormText(ctx, Left + 280, Top + 115, "领取金额", kPetListFormYellow, 96);
  PetListFormText(ctx, Left + 360, Top + 115, std::to_string(ClaimFee(pet->FosterTime)), kPetListFormWhite);
}

void Tux_PetListForm::DrawPreview(const TPaintContext& ctx) {
  if (PreviewLook <= 0) return;
  const TPetRecord* pet = Shown();
  AnimationInterval = pet ? Tux_PetForm::AnimationIntervalOf(pet->Sick, pet->Mood) : 150;
  StepPetFrame(AnimationTime, Frame, AnimationInterval);
  const TPoint offset = PreviewOffset(PreviewLook);
  DrawPetFigure(ctx, Left + kPreviewX + offset.X, Top + kPreviewY + offset.Y, PreviewLook, Direction, Frame);
}

void OpenPetBoardingList() {
  if (!PetListForm) CreateGlobalWindow(PetListForm, "PetListForm", false);
  PetListForm->Show();
}
