#include "windows/pets/Tux_PetPointForm.h"

#include <string>

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/pets/PetWindowRoutines.h"
#include "world/role/Tqo_Role.h"

Tux_PetPointForm* PetPointForm = nullptr;

namespace {

using PetPointFormW = Tux_PetPointForm;

constexpr int32_t kPetPointFormLeft = 250, kPetPointFormTop = 150, kPetPointFormWidth = 254, kPetPointFormHeight = 240;
constexpr uint16_t kPetPointFormLabelColour = 0x0841, kValueColour = 0x001F;

const TChildDecl kPetPointFormChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {225, 13, 16, 16}, .Slot = ChildSlot<&PetPointFormW::CloseBox>},
    {.Kind = TChildKind::Button, .Picture = {"new005"}, .Bounds = {106, 45, 15, 15},
     .Slot = ChildSlotAt<&PetPointFormW::PlusButtons, 0>, .Event = Call<&PetPointFormW::RaiseLearning>},
    {.Kind = TChildKind::Button, .Picture = {"new006"}, .Bounds = {126, 45, 15, 15},
     .Slot = ChildSlotAt<&PetPointFormW::MinusButtons, 0>, .Event = Call<&PetPointFormW::LowerLearning>},
    {.Kind = TChildKind::Button, .Picture = {"new005"}, .Bounds = {106, 65, 15, 15},
     .Slot = ChildSlotAt<&PetPointFormW::PlusButtons, 1>, .Event = Call<&PetPointFormW::RaiseStrength>},
    {.Kind = TChildKind::Button, .Picture = {"new006"}, .Bounds = {126, 65, 15, 15},
     .Slot = ChildSlotAt<&PetPointFormW::MinusButtons, 1>, .Event = Call<&PetPointFormW::LowerStrength>},
    {.Kind = TChildKind::Button, .Picture = {"new005"}, .Bounds = {106, 85, 15, 15},
     .Slot = ChildSlotAt<&PetPointFormW::PlusButtons, 2>, .Event = Call<&PetPointFormW::RaiseStamina>},
    {.Kind = TChildKind::Button, .Picture = {"new006"}, .Bounds = {126, 85, 15, 15},
     .Slot = ChildSlotAt<&PetPointFormW::MinusButtons, 2>, .Event = Call<&PetPointFormW::LowerStamina>},
    {.Kind = TChildKind::Button, .Picture = {"new005"}, .Bounds = {106, 105, 15, 15},
     .Slot = ChildSlotAt<&PetPointFormW::PlusButtons, 3>, .Event = Call<&PetPointFormW::RaiseSpeed>},
    {.Kind = TChildKind::Button, .Picture = {"new006"}, .Bounds = {126, 105, 15, 15},
     .Slot = ChildSlotAt<&PetPointFormW::MinusButtons, 3>, .Event = Call<&PetPointFormW::LowerSpeed>},
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {70, 200, 48, 20}, .Slot = ChildSlot<&PetPointFormW::OkButton>,
     .Event = Call<&PetPointFormW::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {140, 200, 48, 20}, .Slot = ChildSlot<&PetPointFormW::CancelButton>,
     .Event = Call<&PetPointFormW::Cancel>},
};

struct TValueLine {
  int32_t Y;
  const char* Label;
  int32_t LabelWidth;
};
constexpr TValueLine kPetPointFormLines[4] = {{45, "学习力", 72}, {65, "力量", 48}, {85, "体能", 48}, {105, "速度", 48}};

void PetPointFormText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, int32_t width, uint16_t colour) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, 12, width, 0, colour, 0);
}

void Number(const TPaintContext& ctx, int32_t x, int32_t y, int32_t value) {
  const std::string text = std::to_string(value);
  PetPointFormText(ctx, x, y, text, 12 * static_cast<int32_t>(text.size()), kValueColour);
}

}  // namespace

Tux_PetPointForm::Tux_PetPointForm() {
  SetBounds(kPetPointFormLeft, kPetPointFormTop, kPetPointFormWidth, kPetPointFormHeight);
  PictureId = UiPicture("ash002");
  BuildChildren(this, kPetPointFormChildren);
  Reset();
  SetVisible(true);
}

void Tux_PetPointForm::Show() {
  Reset();
  ShowPetWindowModal(this);
}

void Tux_PetPointForm::Reset() {
  Points = 0;
  Start = {};
  Target = {};
  Maximum = {kMaximum, kMaximum, kMaximum, kMaximum};
  if (!Role || Role->CurrentPet < 1 || Role->CurrentPet > 5) return;
  Points = Role->PetGrowthPoints();
  Start = {Role->PetLearning(), Role->PetStrength(), Role->PetStamina(), Role->PetSpeed()};
  Target = Start;
}

void Tux_PetPointForm::Raise(TAttribute attribute) {
  const size_t i = attribute;
  if (Start[i] > Maximum[i] || Target[i] >= Maximum[i] || Points == 0) return;
  ++Target[i];
  --Points;
}

void Tux_PetPointForm::Lower(TAttribute attribute) {
  const size_t i = attribute;
  if (Target[i] <= Start[i]) return;
  --Target[i];
  ++Points;
}

void Tux_PetPointForm::Confirm() {
  std::string payload;
  for (size_t i = 0; i < Target.size(); ++i)
    if (Target[i] > Start[i]) {
      payload += static_cast<char>(i + 1);
      payload += static_cast<char>(Target[i] - Start[i]);
    }
  if (!payload.empty() && MsgSender) MsgSender->SendQPetGrowthPoints(payload);
  Close();
  if (Role) Role->SetPetGrowthPoints(Points);
}

void Tux_PetPointForm::Close() { ClosePetWindow(this); }

void Tux_PetPointForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tux_PetPointForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawValues(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tux_PetPointForm::DrawValues(const TPaintContext& ctx) {
  PetPointFormText(ctx, Left + 18, Top + 15, "成长点数", 96, kPetPointFormLabelColour);
  Number(ctx, Left + 88, Top + 15, Points);
  for (size_t i = 0; i < 4; ++i) {
    PetPointFormText(ctx, Left + 18, Top + kPetPointFormLines[i].Y, kPetPointFormLines[i].Label, kPetPointFormLines[i].LabelWidth, kPetPointFormLabelColour);
    Number(ctx, Left + 78, Top + kPetPointFormLines[i].Y, Start[i]);
    Number(ctx, Left + 158, Top + kPetPointFormLines[i].Y, Target[i]);
  }
}
