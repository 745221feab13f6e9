#include "windows/services/LBW_BodyGaurdItemForm.h"

#include "media/Tqo_CachePicDB.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/services/LBW_BodyGaurdItemImage.h"
#include "windows/services/LBW_EscortSessions.h"
#include "world/role/Tqo_Role.h"

LBW_BodyGaurdItemForm* BodyGaurdItemForm = nullptr;

namespace body_gaurd_item_form {

using W = LBW_BodyGaurdItemForm;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {440, 65, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseClick>},
};

}  // namespace body_gaurd_item_form

LBW_BodyGaurdItemForm::LBW_BodyGaurdItemForm() {
  using namespace body_gaurd_item_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"frm004s", "frm004"});
  BuildChildren(this, kChildren);
  CloseBox->HidesOwner = false;
  Bag.Build(this, {.TabLeft = 76, .TabTop = 139, .CellLeft = 79, .CellTop = 162, .Bar = {280, 159, 26, 166}},
            [](Tqo_GrBasic* owner, int32_t column, int32_t row) -> Tqo_Image* {
              return new LBW_BodyGaurdItemImage(owner, column, row);
            });
  for (Tqo_TabButton* tab : Bag.Tabs)
    if (tab) tab->OnClick = [this](Tqo_GrBasic*) { SelectTab(); };
}

void LBW_BodyGaurdItemForm::OnItemClicked(int32_t column, int32_t row) {
  const TBagSlot* shown = Bag.ShownSlot(column, row);
  if (!shown || !Role || !BodyGaurdHandle) return;
  const TBagSlot slot = *shown;
  const int32_t bag = Bag.CurrentBag();
  if (bag == 3 && slot.ItemId == kWaistBag && Role->HasBoxItem()) return Notice("请先卸下霹雳腰包上的东西");
  BodyGaurdHandle->PickItem(bag, slot.ItemId, slot.Key, static_cast<uint16_t>(slot.Extra));
}

void LBW_BodyGaurdItemForm::UpdateScrollRanges() { Bag.UpdateScrollRange(); }
void LBW_BodyGaurdItemForm::SelectTab() { Bag.TabChanged(); }
void LBW_BodyGaurdItemForm::CloseClick() { FinishEscort(); }

void LBW_BodyGaurdItemForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  DrawWidgetText(ctx.Target, 0, Left + kHintLeft, Top + kHintTop, "按右键可输入数量", kHintColour, 0, true);
}

void LBW_BodyGaurdItemForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Bag.Paint(ctx);
  if (CloseBox) CloseBox->Paint(ctx);
}

void LBW_BodyGaurdItemForm::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
void LBW_BodyGaurdItemForm::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
