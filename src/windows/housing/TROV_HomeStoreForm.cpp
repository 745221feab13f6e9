#include "windows/housing/TROV_HomeStoreForm.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "scene/TROV_KDraw.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/housing/TROV_ListBox6.h"

TROV_HomeStoreForm* ROV_HomeStoreForm = nullptr;

namespace home_store_form {

using W = TROV_HomeStoreForm;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {559, 25, 17, 17}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Bounds = {120, 100, 350, 100}, .Slot = ChildSlot<&W::List>, .Create = NewChild<TROV_ListBox6>},
    {.Kind = TChildKind::Button, .Picture = {"Scr001"}, .Bounds = {516, 85, 17, 20}, .Slot = ChildSlot<&W::PrevButton>,
     .Event = Call<&W::PreviousPage>},
    {.Kind = TChildKind::Button, .Picture = {"Scr002"}, .Bounds = {516, 305, 17, 20}, .Slot = ChildSlot<&W::NextButton>,
     .Event = Call<&W::NextPage>},
};

std::string Padded(std::string text, size_t bytes) {
  if (text.size() < bytes) text.append(bytes - text.size(), ' ');
  return text;
}

// The category row whose first kind is `kind`, -1 for none.
int32_t CategoryOfFirstKind(int32_t kind) {
  if (!ROV_KDraw || kind == 0) return -1;
  for (int32_t row = 0; row < TROV_KDraw::kCategoryCount; ++row)
    if (ROV_KDraw->Categories[static_cast<size_t>(row)].FirstKind == kind) return row;
  return -1;
}

}  // namespace home_store_form

TROV_HomeStoreForm::TROV_HomeStoreForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("alf001");
  BuildChildren(this, home_store_form::kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
}

void TROV_HomeStoreForm::AddRow(int32_t kind, int32_t count) {
  for (TRow& r : Rows) {
    if (r.Kind != 0) continue;
    r = {kind, count, 0};
    return;
  }
}

std::string TROV_HomeStoreForm::RowLine(const TRow& row) {
  using namespace home_store_form;
  const int32_t category = CategoryOfFirstKind(row.Kind);
  if (category < 0) return {};
  return Padded(TROV_KDraw::CategoryName(category), 20) + Padded(std::to_string(row.Count), 14) +
         Padded(std::to_string(row.Count - row.Used), 14);
}

void TROV_HomeStoreForm::FillList() {
  if (!List) return;
  List->Clear();
  for (const TRow& r : Rows) {
    if (r.Kind == 0) continue;
    const std::string line = RowLine(r);
    if (!line.empty()) List->AddLine(line);
  }
}

void TROV_HomeStoreForm::PreviousPage() {
  Page = std::max(0, Page - 1);
  if (List) List->Page = Page, List->Selected = -1;
}

void TROV_HomeStoreForm::NextPage() {
  ++Page;
  if (List) List->Page = Page, List->Selected = -1;
}

void TROV_HomeStoreForm::Close() {
  WithdrawWindow(this);
  if (ROV_HomeStoreForm == this) FreeGlobalLater(ROV_HomeStoreForm);
}

void TROV_HomeStoreForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void ShowHomeStorage(const std::vector<std::pair<uint16_t, uint16_t>>& rows) {
  if (!ROV_HomeStoreForm) {
    CreateGlobalWindow(ROV_HomeStoreForm, "ROV_HomeStoreForm", true);
    for (const auto& [kind, count] : rows) ROV_HomeStoreForm->AddRow(kind, count);
  }
  ROV_HomeStoreForm->FillList();
}
