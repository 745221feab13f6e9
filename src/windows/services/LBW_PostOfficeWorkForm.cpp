#include "windows/services/LBW_PostOfficeWorkForm.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "windows/services/LBW_PostOfficeHandle.h"
#include "windows/services/LBW_PostOfficeListBox.h"

LBW_PostOfficeWorkForm* PostOfficeJobWindow = nullptr;

namespace post_office_work_form {

using W = LBW_PostOfficeWorkForm;

constexpr int32_t kPostJob = 1;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {380, 14, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseClick>},
};

// The window goes first (it may be running its own handler: freed later),
// then the visit, which then finds no window to free.
void EndVisitFromWindow() {
  if (PostOfficeJobWindow) {
    WithdrawWindow(PostOfficeJobWindow);
    FreeGlobalLater(PostOfficeJobWindow);
  }
  EndPostOfficeVisit();
}

}  // namespace post_office_work_form

LBW_PostOfficeWorkForm::LBW_PostOfficeWorkForm() {
  using namespace post_office_work_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"get003"});
  BuildChildren(this, kChildren);
  CloseBox->HidesOwner = false;
  List = new LBW_PostOfficeListBox(this);
  List->SetBounds(kListLeft, kListTop, kListWidth, kListHeight);
  List->SetFontSize(0);
  List->OnSelect = [this](int32_t index) { ChooseJob(index); };
}

void LBW_PostOfficeWorkForm::ChooseJob(int32_t index) {
  if (index < 0 || !PostOfficeHandle) return;
  const std::vector<int32_t>& jobs = PostOfficeHandle->Rewards;
  if (static_cast<size_t>(index) >= jobs.size() || jobs[static_cast<size_t>(index)] == 0) return;
  if (MsgSender) MsgSender->SendAcceptJob(post_office_work_form::kPostJob, jobs[static_cast<size_t>(index)]);
  post_office_work_form::EndVisitFromWindow();
}

void LBW_PostOfficeWorkForm::CloseClick() { post_office_work_form::EndVisitFromWindow(); }

void LBW_PostOfficeWorkForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void LBW_PostOfficeWorkForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  if (List) List->Paint(ctx);
  if (CloseBox) CloseBox->Paint(ctx);
}
