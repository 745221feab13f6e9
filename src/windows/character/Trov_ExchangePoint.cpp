#include "windows/character/Trov_ExchangePoint.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/assistant/Tqo_RandomPath.h"
#include "windows/headquarters/Trov_OkCancelForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

Trov_ExchangePoint* ExchangePoint = nullptr;

namespace exchange_point {

using W = Trov_ExchangePoint;

template <size_t I>
constexpr TChildDecl AddButton() {
  return {.Kind = TChildKind::Button,
          .Picture = {"lottery2"},
          .Bounds = {385, 147 + 20 * static_cast<int32_t>(I), 11, 11},
          .Tag = static_cast<int32_t>(I),
          .Slot = ChildSlotAt<&W::AddButtons, I>,
          .Event = Call<&W::AddPoint>};
}

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton,
     .Picture = {"cls002"},
     .Bounds = {432, 70, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseWindow>},
    {.Kind = TChildKind::FixedLabel,
     .Bounds = {71, 202, 128, 15},
     .Slot = ChildSlot<&W::NameLabel>,
     .Style = &info_sheet::kCentre},
    AddButton<1>(),
    AddButton<2>(),
    AddButton<3>(),
    AddButton<4>(),
    AddButton<5>(),
};

}  // namespace exchange_point

Trov_ExchangePoint::Trov_ExchangePoint() : Walker(std::make_unique<Tqo_RandomPath>()) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  WindowPicture = UiPicture("inf007");
  BodyPictures = info_sheet::LookUpBodyPictures();
  info_sheet::StartWalker(*Walker);
  BuildChildren(this, exchange_point::kChildren);
  // The window closes itself; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
}

Trov_ExchangePoint::~Trov_ExchangePoint() = default;

void Trov_ExchangePoint::Show() {
  if (rov_OkCancelForm) return;
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Trov_ExchangePoint::AddPoint(int32_t skill) {
  if (!Role || skill < 1 || skill > info_sheet::kResistances) return;
  if (Role->LearningPoints < kLeastLearningPoints) return Notice("学点不足");
  if (Role->UniqueSkillPoints[static_cast<size_t>(skill)] >= kMostPoints) return Notice("此绝技点数已达上限！");
  OpenModeConfirmation(Trov_OkCancelForm::kUniquePointMode, skill);
}

// Runs inside the close box's handler: the window leaves the manager at
// once and is freed after the handler.
void Trov_ExchangePoint::CloseWindow() {
  WithdrawWindow(this);
  if (ExchangePoint == this) FreeGlobalLater(ExchangePoint);
}

void Trov_ExchangePoint::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(WindowPicture, ctx.Target, Left, Top, 1);
  info_sheet::DrawPortraitAndBody(ctx, Left, Top, *Walker, BodyPictures);
  const Tqo_Man* own = OwnMan();
  const std::string name = own ? own->PlayerName() : std::string();
  if (NameLabel && NameLabel->Caption != name) NameLabel->SetCaption(name);
  info_sheet::DrawUniquePoints(ctx, Role && Role->ExtendedSkillPoints != 0, kRemainingPointsX);
}

void Trov_ExchangePoint::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  Show();
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void OpenExchangePoint() {
  if (!ExchangePoint) CreateGlobalWindow(ExchangePoint, "ExchangePoint", true);
  ExchangePoint->Show();
}
