#include "windows/storage/LBW_BackFormReciveObj.h"

#include <algorithm>
#include <cstdio>

#include "media/Tqo_CachePicDB.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/storage/LBW_BackHandle.h"

LBW_BackFormReciveObj* BackFormReciveObj = nullptr;

namespace back_form {

using W = LBW_BackFormReciveObj;

constexpr uint16_t kPageCaptionColour = 0xFFE0;
constexpr int32_t kStateX = 15, kCountX = 262, kBottomLineY = 333;
constexpr int64_t kSecondMs = 1000;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {370, 20, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::HideBag>},
    {.Kind = TChildKind::Button, .Picture = {"Scr001"}, .Bounds = {357, 34, 16, 16}, .Slot = ChildSlot<&W::PageUpButton>,
     .Event = Call<&W::PageUp>},
    {.Kind = TChildKind::Button, .Picture = {"Scr002"}, .Bounds = {357, 313, 16, 16},
     .Slot = ChildSlot<&W::PageDownButton>, .Event = Call<&W::PageDown>},
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {140, 329, 48, 20},
     .Slot = ChildSlot<&W::RefreshButton>, .Event = Call<&W::RefreshClick>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {210, 329, 48, 20}, .Slot = ChildSlot<&W::HideButton>,
     .Event = Call<&W::HideBag>},
    {.Bounds = {38, 44, 320, 280}, .Slot = ChildSlot<&W::ListBox>, .Create = NewChild<LBW_ListBoxBack>},
};

}  // namespace back_form

LBW_ListBoxBack::LBW_ListBoxBack(Tqo_GrBasic* parent) : LBW_BankListBox(parent) {
  LineItem = [](int32_t line) {
    TLineItem item;
    if (BackHandle) item.ItemId = BackHandle->Entry(line + 1).ItemId();
    return item;
  };
  ClickGate = [this] {
    if (!ClickTimer.Expired(kClickGapMs)) return false;
    ClickTimer.Start();
    return true;
  };
  OnClick = [this](int32_t selected) {
    if (selected >= 0) SelectedLine = selected + 1;
    if (SelectedLine == 0 || !BackHandle) return;
    BackHandle->SendTake(SelectedLine);
  };
}

void LBW_ListBoxBack::Clear() {
  LBW_BankListBox::Clear();
  SelectedLine = 0;
}

LBW_BackFormReciveObj::LBW_BackFormReciveObj() {
  using namespace back_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  PictureId = UiPicture("get003");
  BuildChildren(this, kChildren);
  for (Tqo_Button* page : {PageUpButton, PageDownButton})
    if (page) page->SetTextColor(kPageCaptionColour);
  if (CloseBox) CloseBox->HidesOwner = false;
}

void LBW_BackFormReciveObj::ClearList() {
  if (ListBox) ListBox->Clear();
}

void LBW_BackFormReciveObj::AddLine(const std::string& text) {
  if (ListBox) ListBox->AddLine(text);
}

void LBW_BackFormReciveObj::RefreshClick() {
  if (!RefreshPressTimer.Expired(kRefreshPressGapMs)) {
    Notice("还未到刷新时间");
    return;
  }
  if (BackHandle) BackHandle->RequestRefresh();
  RefreshPressTimer.Start();
}

void LBW_BackFormReciveObj::PageUp() {
  if (ListBox) ListBox->PageUp();
}

void LBW_BackFormReciveObj::PageDown() {
  if (ListBox) ListBox->PageDown();
}

void LBW_BackFormReciveObj::HideBag() {
  if (BackHandle) BackHandle->Hide();
}

std::string LBW_BackFormReciveObj::RefreshState(const LbwTime_New& timer) {
  using namespace back_form;
  const int64_t elapsed = timer.ElapsedMs();
  if (!timer.Started() || elapsed < 0 || elapsed > LBW_BackHandle::kRefreshGapMs) return "刷新时间:可刷新";
  const int64_t seconds = std::max<int64_t>(1, (LBW_BackHandle::kRefreshGapMs - elapsed) / kSecondMs);
  char text[48];
  std::snprintf(text, sizeof text, "刷新时间:%d秒", static_cast<int>(seconds));
  return text;
}

void LBW_BackFormReciveObj::Draw(const TPaintContext& ctx) {
  using namespace back_form;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  const int32_t count = BackHandle ? BackHandle->Count : 0;
  DrawWidgetText(ctx.Target, 0, Left + kCountX, Top + kBottomLineY, "已存放" + std::to_string(count) + "种物品",
                 kCountColour, 0, true);
  if (BackHandle)
    DrawWidgetText(ctx.Target, 0, Left + kStateX, Top + kBottomLineY, RefreshState(BackHandle->RefreshTimer),
                   kStateColour, 0, true);
}

void LBW_BackFormReciveObj::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
