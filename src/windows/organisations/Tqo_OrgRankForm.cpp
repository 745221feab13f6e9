#include "windows/organisations/Tqo_OrgRankForm.h"

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/organisations/Tqo_RankPop.h"

Tqo_OrgRankForm* OrgRankForm = nullptr;

namespace org_rank_form {

using W = Tqo_OrgRankForm;

constexpr int32_t kButtonTop = 117, kButtonWidth = 48, kButtonHeight = 20;
constexpr int32_t kTitleOkLeft = 117, kTitleCancelLeft = 186;
constexpr int32_t kRankOkLeft = 137, kRankCancelLeft = 206;

const TTextStyle kNameStyle{.Caret = "crt002", .MaxBytes = W::kNameBytes};
const TTextStyle kSecondStyle{.Caret = "crt002", .MaxBytes = W::kRankBytes};

const TChildDecl kOrgRankChildren[] = {
    {.Kind = TChildKind::Editor, .Bounds = {39, 81, 147, 17}, .Slot = ChildSlot<&W::NameEditor>, .Next = 1,
     .Style = &kNameStyle},
    {.Kind = TChildKind::Editor, .Bounds = {226, 81, 87, 17}, .Slot = ChildSlot<&W::SecondEditor>,
     .Style = &kSecondStyle},
    {.Kind = TChildKind::Button, .Picture = {"org007s", "org007"}, .Bounds = {kRankOkLeft, kButtonTop, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"org008s", "org008"},
     .Bounds = {kRankCancelLeft, kButtonTop, kButtonWidth, kButtonHeight}, .Slot = ChildSlot<&W::CancelButton>,
     .Event = Call<&W::Cancel>},
};

const TChildDecl kOrgRankDropButton[] = {
    {.Kind = TChildKind::Button, .Picture = {"org010"}, .Bounds = {320, 80, 16, 20}, .Slot = ChildSlot<&W::DropButton>,
     .Event = Call<&W::OpenRankPop>},
};

}  // namespace org_rank_form

Tqo_OrgRankForm::Tqo_OrgRankForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  BuildChildren(this, org_rank_form::kOrgRankChildren);
  SetMode(Mode);
}

// The pop-up is a window of its own: destroying it takes it out of the
// window manager.
Tqo_OrgRankForm::~Tqo_OrgRankForm() = default;

void Tqo_OrgRankForm::SetMode(int32_t mode) {
  using namespace org_rank_form;
  Mode = mode == kTitleMode ? kTitleMode : kRankMode;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  const bool title = Mode == kTitleMode;
  PictureId = title ? LayoutPicture({"org013s", "org013"}) : LayoutPicture({"org012s", "org012"});
  if (SecondEditor) SecondEditor->SetMaxLength(title ? kTitleBytes : kRankBytes);
  if (OkButton) OkButton->SetLeft(title ? kTitleOkLeft : kRankOkLeft);
  if (CancelButton) CancelButton->SetLeft(title ? kTitleCancelLeft : kRankCancelLeft);
  if (title) {
    // Bounds of 0 keep the drop button out of drawing and clicks.
    if (DropButton) DropButton->SetBounds(0, 0, 0, 0);
    if (MenuHandler && RankPop && MenuHandler->Popup == RankPop.get()) MenuHandler->SetPopup(nullptr);
    RankPop.reset();
    return;
  }
  if (!DropButton) BuildChildren(this, kOrgRankDropButton);
  else DropButton->SetBounds(kOrgRankDropButton[0].Bounds.Left, kOrgRankDropButton[0].Bounds.Top,
                             kOrgRankDropButton[0].Bounds.Width, kOrgRankDropButton[0].Bounds.Height);
  if (!RankPop) RankPop = std::make_unique<Tqo_RankPop>();
}

void Tqo_OrgRankForm::Ask(TTextAnswer answer) {
  OnAnswer = std::move(answer);
  for (Tqo_Editor* editor : {NameEditor, SecondEditor}) {
    if (!editor) continue;
    editor->SetAlignment(0);
    editor->SetInputFilter(Tqo_Editor::kAnyText);
    editor->Clear();
  }
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(NameEditor ? static_cast<Tqo_GrBasic*>(NameEditor) : this);
  MenuHandler->SetModal(true, this);
}

void Tqo_OrgRankForm::Confirm() {
  if (closing_) return;
  const std::string name = NameEditor ? TrimText(NameEditor->Text) : std::string();
  const std::string rest = SecondEditor ? TrimText(SecondEditor->Text) : std::string();
  Answer(true, RankWindowText(name, rest));
}

void Tqo_OrgRankForm::Cancel() { Answer(false, std::string()); }

void Tqo_OrgRankForm::OpenRankPop() {
  if (closing_ || !RankPop) return;
  ShowPopupAt(RankPop.get(), Tqo_RankPop::kLeft, Tqo_RankPop::kTop);
}

void Tqo_OrgRankForm::Answer(bool ok, const std::string& text) {
  if (closing_) return;
  closing_ = true;
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    if (RankPop && MenuHandler->Popup == RankPop.get()) MenuHandler->SetPopup(nullptr);
  }
  // The answer may ask again (a fresh window then takes the global).
  const TTextAnswer callback = std::move(OnAnswer);
  WithdrawWindow(this);
  if (OrgRankForm == this) FreeGlobalLater(OrgRankForm);
  if (callback) callback(ok, text);
}

void Tqo_OrgRankForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tqo_OrgRankForm::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  PaintWindow(ctx);
}

std::string RankWindowText(const std::string& name, const std::string& rest) {
  return std::to_string(name.size()) + "@#@" + name + rest;
}

void InstallOrgRankWindowHooks() {
  FreeGlobal(&OrgRankWindowHooks);
  OrgRankWindowHooks.Ask.Set([](int32_t mode, TTextAnswer answer) {
    if (!OrgRankForm) CreateGlobalWindow(OrgRankForm, "OrgRankForm", false);
    OrgRankForm->SetMode(mode);
    OrgRankForm->Ask(std::move(answer));
  });
  StageLifetime().Record("OrgRankWindowHooks", &OrgRankWindowHooks,
                         [](void* hooks) { static_cast<TOrgRankWindowHooks*>(hooks)->Clear(); });
}
