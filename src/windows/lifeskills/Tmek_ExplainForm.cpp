#include "windows/lifeskills/Tmek_ExplainForm.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/lifeskills/Tmek_GoldStoveForm.h"
#include "world/role/Tqo_Role.h"

Tmek_ExplainForm* ExplainForm = nullptr;

const char* const Tmek_ExplainForm::kTitle = "炼金炉使用说明";
const std::array<const char*, 3> Tmek_ExplainForm::kParagraphs = {
    "1.想要学习炼金术，必须要到四座城的出生点附近找炼金术士并向其学习炼金术。",
    "2.炼金术分为炼丹药与炼器具两种，两种都能炼制出虚拟宝物，但是一个人只能选择其中一种修炼。",
    "3.由于炼制宝物不易，所以每炼制一次需要耗时游戏时间半个时辰，且每次炼制除了有机会炼制出宝物以外还能让熟练度有所增加。",
};

namespace explain_form {

using W = Tmek_ExplainForm;

constexpr int32_t kTitleLineHeight = 24, kTitleWrap = 400;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"},
     .Bounds = {W::kButtonX, W::kButtonY, W::kButtonWidth, W::kButtonHeight}, .Slot = ChildSlot<&W::FurnaceButton>,
     .Event = Call<&W::OpenFurnace>},
};

}  // namespace explain_form

Tmek_ExplainForm::Tmek_ExplainForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  PictureId = UiPicture("lote04");
  BuildChildren(this, explain_form::kChildren);
}

void Tmek_ExplainForm::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Tmek_ExplainForm::OpenFurnace() {
  if (closing_) return;
  // The help window leaves first, so that the furnace takes the modal state.
  CloseWindow();
  if (Role && Role->AlchemyKind != 0) Tmek_GoldStoveForm::Open();
  else Notice("无炼金术技能 无法使用此工具");
}

void Tmek_ExplainForm::CloseWindow() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (ExplainForm == this) FreeGlobalLater(ExplainForm);
}

void Tmek_ExplainForm::Draw(const TPaintContext& ctx) {
  using namespace explain_form;
  const TPoint o = GetClientOrigin();
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, o.X, o.Y, 1);
  if (!ChineseText) return;
  ChineseText->DrawTextLarge(o.X + kTitleX, o.Y + kTitleY, 1, ctx.Target, kTitle, kTitleLineHeight, kTitleWrap, 0,
                             kTextColour, 0);
  for (size_t i = 0; i < kParagraphs.size(); ++i)
    ChineseText->DrawText(o.X + kParagraphX, o.Y + kParagraphTops[i], 1, ctx.Target, kParagraphs[i], kLineHeight,
                          kWrapWidth, 0, kTextColour, 0);
}

void Tmek_ExplainForm::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
  if (MenuHandler) MenuHandler->SetModal(true, this);
}
