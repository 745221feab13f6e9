#include "windows/services/LBW_BodyGaurdReciveObjForm.h"

#include <string>
#include <vector>

#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/services/LBW_BodyGaurdListBox.h"
#include "windows/services/LBW_EscortSessions.h"

LBW_BodyGaurdReciveObjForm* BodyGaurdReciveObjForm = nullptr;

namespace body_gaurd_recive_form {

using W = LBW_BodyGaurdReciveObjForm;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"Scr001"}, .Bounds = {362, 70, 20, 20}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::PageUp>},
    {.Kind = TChildKind::Button, .Picture = {"Scr002"}, .Bounds = {362, 282, 20, 20},
     .Slot = ChildSlot<&W::DownButton>, .Event = Call<&W::PageDown>},
    {.Kind = TChildKind::Button, .Picture = {"get002"}, .Bounds = {160, 320, 56, 20},
     .Slot = ChildSlot<&W::ReceiveButton>, .Event = Call<&W::ReceiveSelected>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {380, 14, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::CloseClick>},
};

}  // namespace body_gaurd_recive_form

LBW_BodyGaurdReciveObjForm::LBW_BodyGaurdReciveObjForm() {
  using namespace body_gaurd_recive_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"get001"});
  BuildChildren(this, kChildren);
  CloseBox->HidesOwner = false;
  List = new LBW_BodyGaurdListBox(this);
  List->SetBounds(kListLeft, kListTop, kListWidth, kListHeight);
  List->LineItem = [](int32_t line) {
    const LBW_BodyGaurdHandle* h = BodyGaurdHandle;
    if (!h || line < 0 || static_cast<size_t>(line) >= h->Consignments.size()) return LBW_BodyGaurdListBox::TLineItem{};
    const LBW_BodyGaurdSelfBoj& b = h->Consignments[static_cast<size_t>(line)];
    return LBW_BodyGaurdListBox::TLineItem{b.ItemId, b.Extra, b.Key};
  };
  // The consignments window takes the selection only; the click itself does nothing more.
  List->OnSelect = [](int32_t) {};
}

void LBW_BodyGaurdReciveObjForm::PageUp() { List->PageUp(); }
void LBW_BodyGaurdReciveObjForm::PageDown() { List->PageDown(); }
void LBW_BodyGaurdReciveObjForm::SetMultiSelect(bool on) { List->MultiSelect = on; }
bool LBW_BodyGaurdReciveObjForm::MultiSelect() const { return List->MultiSelect; }

void LBW_BodyGaurdReciveObjForm::ReceiveSelected() {
  const std::vector<int32_t> lines = List->SelectedLines();
  if (lines.empty()) return;
  std::string numbers;
  for (int32_t i : lines)
    if (i < List->LineCount()) numbers.push_back(static_cast<char>(i + 1));
  if (numbers.empty()) return;
  if (MsgSender) MsgSender->SendTakeConsignments(numbers);
  if (MenuHandler) MenuHandler->SetWindowVisible(this, false);
  else SetVisible(false);
  FinishEscort();
}

void LBW_BodyGaurdReciveObjForm::CloseClick() { FinishEscort(); }

void LBW_BodyGaurdReciveObjForm::Draw(const TPaintContext& ctx) {
  if (Visible && CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (MultiSelect())
    DrawWidgetText(ctx.Target, 0, Left + 40, Top + 25, "多选->加按Shift或Ctrl，按右键取消", kTextColour, 0, true);
  DrawWidgetText(ctx.Target, 0, Left + 238, Top + 330, "镖局内已有" + std::to_string(List->LineCount()) + "种物品",
                 kTextColour, 0, true);
}

void LBW_BodyGaurdReciveObjForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void LBW_BodyGaurdReciveObjForm::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
