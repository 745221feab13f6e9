#include "windows/housing/TROV_HomeWorkForm.h"

#include <algorithm>
#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "scene/TROV_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/housing/TROV_ListBox5.h"
#include "world/StandardDialogHooks.h"

TROV_HomeWorkForm* ROV_HomeWorkForm = nullptr;

namespace home_work_form {

using W = TROV_HomeWorkForm;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {123, 0, 17, 17}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseBoxPressed>},
    {.Bounds = {10, 0, 250, 180}, .Slot = ChildSlot<&W::List>, .Create = NewChild<TROV_ListBox5>},
    {.Kind = TChildKind::Button, .Picture = {"Scr001"}, .Bounds = {119, 200, 17, 20}, .Slot = ChildSlot<&W::PrevButton>,
     .Event = Call<&W::PreviousPage>},
    {.Kind = TChildKind::Button, .Picture = {"Scr002"}, .Bounds = {119, 220, 17, 20}, .Slot = ChildSlot<&W::NextButton>,
     .Event = Call<&W::NextPage>},
    {.Kind = TChildKind::Button, .Picture = {"Mek002s", "Mek002"}, .Bounds = {5, 200, 57, 20},
     .Slot = ChildSlot<&W::OKButton>, .Event = Call<&W::AskOK>},
    {.Kind = TChildKind::Button, .Picture = {"Mek003s", "Mek003"}, .Bounds = {62, 200, 57, 20},
     .Slot = ChildSlot<&W::UndoButton>, .Event = Call<&W::Undo>},
    {.Kind = TChildKind::Button, .Picture = {"Mek004s", "Mek004"}, .Bounds = {5, 220, 57, 20},
     .Slot = ChildSlot<&W::DeleteButton>, .Event = Call<&W::DeleteMode>},
    {.Kind = TChildKind::Button, .Picture = {"Mek005s", "Mek005"}, .Bounds = {62, 220, 57, 20},
     .Slot = ChildSlot<&W::MoveButton>, .Event = Call<&W::MoveMode>},
    {.Kind = TChildKind::Button, .Picture = {"Mek006s", "Mek006"}, .Bounds = {5, 240, 130, 20},
     .Slot = ChildSlot<&W::OverlayButton>, .Event = Call<&W::ToggleWalkMask>},
};

bool HomeMap() {
  const int32_t block = SceneCtrl ? SceneCtrl->MapNumber / 1000 : 0;
  return block == 23 || block == 24;
}

}  // namespace home_work_form

TROV_HomeWorkForm::TROV_HomeWorkForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("Mek001");
  BuildChildren(this, home_work_form::kChildren);
  // The close routine frees the window; the box need not hide it.
  if (CloseBox) CloseBox->HidesOwner = false;
  if (List) {
    List->Choosing = [] {
      return ROV_KDraw && (ROV_KDraw->Work.Mode == TRovEditorMode::Place || ROV_KDraw->Work.Mode == TRovEditorMode::Delete);
    };
    List->ChooseRow = [](int32_t row) {
      if (ROV_KDraw) ROV_KDraw->ChooseRow(row);
    };
    List->Page = ROV_KDraw ? ROV_KDraw->Work.Page : 0;
  }
}

std::string TROV_HomeWorkForm::CategoryLine(int32_t row) {
  std::string line = TROV_KDraw::CategoryName(row);
  if (line.size() < kNameBytes) line.append(kNameBytes - line.size(), ' ');
  const int32_t stock = ROV_KDraw && row >= 0 && row < TROV_KDraw::kCategoryCount
                            ? ROV_KDraw->Categories[static_cast<size_t>(row)].Stock
                            : 0;
  return line + std::to_string(stock);
}

void TROV_HomeWorkForm::FillList() {
  if (!List) return;
  const int32_t selected = List->Selected;
  List->Lines.clear();
  if (home_work_form::HomeMap())
    for (int32_t row = 0; row < TROV_KDraw::kCategoryCount; ++row) List->AddLine(CategoryLine(row));
  // A refill after a placement keeps the chosen line.
  List->Selected = selected;
}

void TROV_HomeWorkForm::PreviousPage() {
  if (!ROV_KDraw) return;
  ROV_KDraw->Work.Page = std::max(0, ROV_KDraw->Work.Page - 1);
  if (List) List->Page = ROV_KDraw->Work.Page, List->Selected = -1;
}

void TROV_HomeWorkForm::NextPage() {
  if (!ROV_KDraw) return;
  ++ROV_KDraw->Work.Page;
  if (List) List->Page = ROV_KDraw->Work.Page, List->Selected = -1;
}

void TROV_HomeWorkForm::AskOK() {
  StandardDialogHooks.AskYesNo(
      0, "警告!重新布置或搬移,家俱授权使用名单需重新设定,是否确定？",
      [](bool ok, int32_t) {
        if (ok && ROV_HomeWorkForm) ROV_HomeWorkForm->CloseWithOK();
      },
      TDialogOwner(this));
}

void TROV_HomeWorkForm::Free() {
  WithdrawWindow(this);
  if (ROV_HomeWorkForm == this) FreeGlobalLater(ROV_HomeWorkForm);
}

void TROV_HomeWorkForm::CloseWithOK() {
  Free();
  if (ROV_KDraw) ROV_KDraw->CloseWithOK();
}

void TROV_HomeWorkForm::Undo() {
  if (ROV_KDraw) ROV_KDraw->UndoLayout();
}

void TROV_HomeWorkForm::DeleteMode() {
  if (!ROV_KDraw) return;
  ROV_KDraw->Work.Mode = TRovEditorMode::Delete;
  ROV_KDraw->CursorShown = true;
}

void TROV_HomeWorkForm::MoveMode() {
  if (!ROV_KDraw) return;
  ROV_KDraw->Work.Mode = TRovEditorMode::Move;
  ROV_KDraw->CursorShown = true;
}

void TROV_HomeWorkForm::ToggleWalkMask() {
  if (!ROV_KDraw) return;
  ROV_KDraw->RebuildEditWalkMask();
  ROV_KDraw->WalkMaskShown = !ROV_KDraw->WalkMaskShown;
}

void TROV_HomeWorkForm::CloseBoxPressed() {
  Free();
  if (ROV_KDraw) ROV_KDraw->CancelEditing();
}

void TROV_HomeWorkForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void StartHomeDecoration() {
  if (!ROV_HomeWorkForm) CreateGlobalWindow(ROV_HomeWorkForm, "ROV_HomeWorkForm", true);
  ROV_HomeWorkForm->FillList();
}

void RefreshHomeDecoration() {
  if (ROV_HomeWorkForm) ROV_HomeWorkForm->FillList();
}
