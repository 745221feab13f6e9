#include "windows/contests/Tqo_PrizeForm.h"

#include <algorithm>
#include <string>

#include "core/NetCommon.h"
#include "core/FileLog.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/contests/Tqo_PrizeImage.h"

Tqo_PrizeForm* PrizeForm = nullptr;

const std::array<std::array<uint16_t, kPrizeCandidates>, 3> PrizeCandidateTable = {{
    {12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136, 18137},
    {12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196, 18134, 18135},
    {12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194, 18132, 18133},
}};

namespace prize_form {

using W = Tqo_PrizeForm;

constexpr int32_t kGridLeft = 128, kGridTop = 91, kPlaceLeft = 118, kPlaceTop = 275;
constexpr int32_t kThumbTop = 115;
const char kPlacesMissing[] = "请设定前三顺位奖品";

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr003"}, .Bounds = {369, kThumbTop, 24, 20},
     .Slot = ChildSlot<&W::Thumb>, .ThumbMin = kThumbTop, .ThumbMax = kThumbTop, .Vertical = true},
    {.Kind = TChildKind::Button, .Picture = {"gif004"}, .Bounds = {373, 91, 16, 18}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::Ignore>},
    {.Kind = TChildKind::Button, .Picture = {"gif005"}, .Bounds = {373, 192, 16, 18},
     .Slot = ChildSlot<&W::DownButton>, .Event = Call<&W::Ignore>},
    {.Kind = TChildKind::Button, .Picture = {"gif002"}, .Bounds = {102, 337, 97, 30}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::ModalButton, .Picture = {"gif003"}, .Bounds = {316, 337, 97, 30},
     .Slot = ChildSlot<&W::CancelButton>},
};

}  // namespace prize_form

Tqo_PrizeForm::Tqo_PrizeForm() {
  using namespace prize_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture(TPictureNames{"gif001s", "gif001"});
  const auto makeSlot = [this](int32_t x, int32_t y) {
    auto* slot = new Tqo_PrizeImage(this);
    slot->SetBounds(x, y, Tqo_PrizeImage::kSize, Tqo_PrizeImage::kSize);
    slot->OnDrop = [this](Tqo_Image* source, Tqo_GrBasic* target) { SwapSlots(source, target); };
    slot->SetVisible(true);
    return slot;
  };
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c)
      Candidates[static_cast<size_t>(r * kColumns + c)] = makeSlot(kGridLeft + kSlotStep * c, kGridTop + kSlotStep * r);
  for (int32_t i = 0; i < kPlaces; ++i) Places[static_cast<size_t>(i)] = makeSlot(kPlaceLeft + kSlotStep * i, kPlaceTop);
  BuildChildren(this, kChildren);
}

void Tqo_PrizeForm::ClearPrizes() {
  for (Tqo_PrizeImage* slot : Candidates) slot->SetItem(0);
  for (Tqo_PrizeImage* slot : Places) slot->SetItem(0);
}

bool Tqo_PrizeForm::ShowPrizes(size_t count, std::span<const uint16_t> items, int32_t row) {
  ClearPrizes();
  if (row < 1 || row > 3) return false;
  const std::array<uint16_t, kPrizeCandidates>& candidates = PrizeCandidateTable[static_cast<size_t>(row - 1)];
  count = std::min(count, items.size());
  if (count == 0) {
    for (size_t i = 0; i < kPlaces; ++i) Places[i]->SetItem(candidates[i]);
    for (size_t i = kPlaces; i < kPrizeCandidates; ++i) Candidates[i - kPlaces]->SetItem(candidates[i]);
    return true;
  }
  std::array<bool, kPrizeCandidates> taken{};
  size_t nextPlace = 0;
  for (size_t n = 0; n < count; ++n) {
    const auto at = std::find(candidates.begin(), candidates.end(), items[n]);
    if (at == candidates.end()) continue;
    const size_t k = static_cast<size_t>(at - candidates.begin());
    // A number placed already, or one past the third place, is dropped.
    if (taken[k] || nextPlace >= kPlaces) continue;
    taken[k] = true;
    Places[nextPlace++]->SetItem(candidates[k]);
  }
  size_t cell = 0;
  for (size_t k = 0; k < kPrizeCandidates && cell < Candidates.size(); ++k)
    if (!taken[k] && candidates[k] != 0) Candidates[cell++]->SetItem(candidates[k]);
  return true;
}

bool Tqo_PrizeForm::IsSlot(const Tqo_GrBasic* widget) const {
  if (!widget) return false;
  return std::find(Candidates.begin(), Candidates.end(), widget) != Candidates.end() ||
         std::find(Places.begin(), Places.end(), widget) != Places.end();
}

void Tqo_PrizeForm::SwapSlots(Tqo_Image* source, Tqo_GrBasic* target) {
  if (source == target || !IsSlot(source) || !IsSlot(target)) return;
  auto* from = static_cast<Tqo_PrizeImage*>(source);
  auto* to = static_cast<Tqo_PrizeImage*>(target);
  const uint16_t item = from->Item;
  const bool empty = from->Empty;
  from->Item = to->Item;
  from->PictureValue = to->Item;
  from->SetEmpty(to->Empty);
  to->Item = item;
  to->PictureValue = item;
  to->SetEmpty(empty);
}

void Tqo_PrizeForm::Confirm() {
  std::string items;
  for (const Tqo_PrizeImage* slot : Places) {
    if (slot->Empty || slot->Item == 0) {
      Notice(prize_form::kPlacesMissing);
      return;
    }
    items += Int16ToBytes(slot->Item);
  }
  if (MsgSender) MsgSender->SendFamily9B(kConfirmSub, items);
  if (MenuHandler) MenuHandler->HideLater(this);
  else SetVisible(false);
}

void Tqo_PrizeForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tqo_PrizeForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }

bool ShowPrizeOrder(int32_t row, std::span<const uint16_t> items) {
  if (row < 1 || row > 3) {
    WriteErrorLog("prize order: a candidate row outside 1-3 (" + std::to_string(row) + ") shows nothing");
    return false;
  }
  Tqo_PrizeForm& form = GlobalWindowOnce(PrizeForm, "PrizeForm");
  form.ClearPrizes();
  form.ShowPrizes(items.size(), items, row);
  if (MenuHandler) MenuHandler->SetFocus(&form);
  else form.SetVisible(true);
  return true;
}
