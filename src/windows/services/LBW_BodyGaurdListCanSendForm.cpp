#include "windows/services/LBW_BodyGaurdListCanSendForm.h"

#include "media/Tqo_CachePicDB.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "windows/services/LBW_BodyGaurdListBox.h"
#include "windows/services/LBW_EscortSessions.h"

LBW_BodyGaurdListCanSendForm* BodyGaurdListCanSendForm = nullptr;

namespace body_gaurd_list_can_send_form {

using W = LBW_BodyGaurdListCanSendForm;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {380, 14, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseClick>},
};

}  // namespace body_gaurd_list_can_send_form

LBW_BodyGaurdListCanSendForm::LBW_BodyGaurdListCanSendForm() {
  using namespace body_gaurd_list_can_send_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"get003"});
  BuildChildren(this, kChildren);
  CloseBox->HidesOwner = false;
  List = new LBW_BodyGaurdListBox(this);
  List->SetBounds(kListLeft, kListTop, kListWidth, kListHeight);
  List->OnSelect = [](int32_t anchor) { AcceptSelectedJob(anchor); };
}

void LBW_BodyGaurdListCanSendForm::CloseClick() { FinishEscort(); }

void LBW_BodyGaurdListCanSendForm::Draw(const TPaintContext& ctx) {
  if (Visible && CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void LBW_BodyGaurdListCanSendForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}
