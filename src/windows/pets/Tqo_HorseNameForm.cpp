#include "windows/pets/Tqo_HorseNameForm.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/characters/HorseNameWindowHooks.h"

Tqo_HorseNameForm* HorseNameForm = nullptr;

const std::array<const char*, 2> Tqo_HorseNameForm::kChoices = {"更改马匹姓名", "丢弃马匹"};

namespace {

constexpr int32_t kChoiceX = 40, kChoiceY = 45, kChoiceStep = 20, kChoiceHeight = 16, kPixelsPerByte = 16;
constexpr int32_t kHorseNameFormLineHeight = 18, kTitleWrap = 320;
constexpr uint16_t kHorseNameFormDark = 0x0841, kBlue = 0x001F, kHorseNameFormGreen = 0x07E0, kHorseNameFormRed = 0xF800;

const TChildDecl kHorseNameFormChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {50, 165, 48, 20},
     .Slot = ChildSlot<&Tqo_HorseNameForm::OkButton>, .Event = Call<&Tqo_HorseNameForm::Confirm>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {135, 165, 48, 20},
     .Slot = ChildSlot<&Tqo_HorseNameForm::CancelButton>},
};

}  // namespace

Tqo_HorseNameForm::Tqo_HorseNameForm() {
  SetBounds(290, 180, 238, 210);
  PictureId = UiPicture("add005");
  BuildChildren(this, kHorseNameFormChildren);
}

Tqo_HorseNameForm& Tqo_HorseNameForm::Open() {
  if (!HorseNameForm) CreateGlobalWindow(HorseNameForm, "HorseNameForm", false);
  return *HorseNameForm;
}

void Tqo_HorseNameForm::Show() {
  if (MenuHandler && OkButton) MenuHandler->SetFocus(OkButton);
  else SetVisible(true);
}

TRect Tqo_HorseNameForm::ChoiceBounds(int32_t index) {
  const auto bytes = static_cast<int32_t>(std::char_traits<char>::length(kChoices[static_cast<size_t>(index)]));
  const int32_t top = kChoiceY + kChoiceStep * index;
  return {kChoiceX, top, kChoiceX + kPixelsPerByte * bytes, top + kChoiceHeight};
}

void Tqo_HorseNameForm::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  if (!MenuHandler) return;
  const int32_t x = MenuHandler->MouseX - Left, y = MenuHandler->MouseY - Top;
  for (int32_t i = 0; i < static_cast<int32_t>(kChoices.size()); ++i)
    if (ChoiceBounds(i).Contains(x, y)) {
      Choice = i;
      return;
    }
}

void Tqo_HorseNameForm::Confirm() {
  if (Choice == kRename) {
    if (TextInputForm)
      TextInputForm->AskText(
          "请输入新名字", [](bool ok, const std::string& text) { if (HorseNameForm) HorseNameForm->RenameAnswered(ok, text); },
          this);
  } else if (Choice == kDiscard) {
    if (OKCancelForm)
      OKCancelForm->AskYesNo(
          0, "确定要丢弃马匹吗？", [](bool ok, int32_t tag) { if (HorseNameForm) HorseNameForm->DiscardAnswered(ok, tag); },
          this);
  }
}

void Tqo_HorseNameForm::RenameAnswered(bool ok, const std::string& text) {
  if (ok && MsgSender) MsgSender->SendHorseRename(text);
}

void Tqo_HorseNameForm::DiscardAnswered(bool ok, int32_t) {
  if (ok && MsgSender) MsgSender->SendHorseRelease();
}

void Tqo_HorseNameForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  ChineseText->DrawText(Left + 20, Top + 20, 1, ctx.Target, "请选择项目", kHorseNameFormLineHeight, kTitleWrap, 0, kHorseNameFormDark, 0);
  const int32_t mx = MenuHandler ? MenuHandler->MouseX - Left : -1, my = MenuHandler ? MenuHandler->MouseY - Top : -1;
  for (int32_t i = 0; i < static_cast<int32_t>(kChoices.size()); ++i) {
    const TRect b = ChoiceBounds(i);
    const bool hovered = b.Contains(mx, my);
    const uint16_t colour = hovered ? kBlue : i == Choice ? kHorseNameFormRed : kHorseNameFormDark;
    // The hovered choice is drawn unkeyed, so its cells take the green.
    ChineseText->DrawText(Left + b.Left, Top + b.Top, hovered ? 0 : 1, ctx.Target, kChoices[static_cast<size_t>(i)],
                          kHorseNameFormLineHeight, Width, hovered ? kHorseNameFormGreen : 0, colour, 0);
  }
}

void Tqo_HorseNameForm::Paint(const TPaintContext& ctx) {
  if (Visible) PaintWindow(ctx);
}

void InstallHorseNameWindowHooks() {
  HorseNameWindowHooks.Open.Set([] { Tqo_HorseNameForm::Open().Show(); });
  StageLifetime().Record("horse name window hooks", nullptr, [](void*) { HorseNameWindowHooks.Open.Clear(); });
}
