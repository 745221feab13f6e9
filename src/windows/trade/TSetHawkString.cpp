#include "windows/trade/TSetHawkString.h"

#include <string>

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/TRequestWriter.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/trade/StallWindowPair.h"
#include "windows/trade/StallWindowRoutines.h"
#include "world/trade/PortableStall.h"
#include "world/role/Tqo_Role.h"

TN_SetHawkString* SetHawkString = nullptr;
TF_SetHawkString* F_SetHawkString = nullptr;

namespace set_hawk_string {

using W = TSetHawkString;

constexpr uint16_t kTextColour = 21;
constexpr int32_t kWrap = 400;
constexpr int32_t kRowStep = 45;

const TTextStyle kPhraseStyle{.MaxBytes = static_cast<int32_t>(W::kPhraseBytes)};

#define QO_HAWK_EDITOR(i)                                                                                        \
  {.Kind = TChildKind::Editor, .Picture = {"cwugon26"}, .Bounds = {200, 80 + kRowStep * (i), 170, 20},          \
   .Slot = ChildSlotAt<&W::Editors, (i)>, .Next = ((i) + 1) % W::kPhrases, .Style = &kPhraseStyle}
const TChildDecl kChildren[] = {
    QO_HAWK_EDITOR(0), QO_HAWK_EDITOR(1), QO_HAWK_EDITOR(2), QO_HAWK_EDITOR(3), QO_HAWK_EDITOR(4),
    {.Kind = TChildKind::Button, .Picture = {"pad020"}, .Bounds = {140, 310, 56, 30}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::OkClick>},
    {.Kind = TChildKind::Button, .Picture = {"pad021"}, .Bounds = {300, 310, 56, 30}, .Slot = ChildSlot<&W::CancelButton>,
     .Event = Call<&W::CancelClick>},
};
#undef QO_HAWK_EDITOR

const char* const kCaptions[W::kPhrases] = {"第一句：", "第二句：", "第三句：", "第四句：", "第五句："};

void DrawLarge(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text) {
  if (ChineseText) ChineseText->DrawTextLarge(x, y, 1, ctx.Target, text, 24, kWrap, 0, kTextColour, 0);
}

const TStallWindowPair<TSetHawkString, TN_SetHawkString, TF_SetHawkString>& Windows() {
  static const TStallWindowPair<TSetHawkString, TN_SetHawkString, TF_SetHawkString> pair{SetHawkString, "SetHawkString", F_SetHawkString, "F_SetHawkString"};
  return pair;
}

}  // namespace set_hawk_string

// --- Instances -------------------------------------------------------------------

TSetHawkString* TSetHawkString::Instance(TStallEdition edition) { return set_hawk_string::Windows().Instance(edition); }

TSetHawkString* TSetHawkString::OpenInstance(TStallEdition edition) { return set_hawk_string::Windows().Open(edition); }

void TSetHawkString::CloseInstance(TStallEdition edition) {
  TSetHawkString* form = Instance(edition);
  if (!form || form->closing_) return;
  form->closing_ = true;
  ReturnStallModality(form->StallWindow);
  set_hawk_string::Windows().Free(edition);
}

TN_SetHawkString::TN_SetHawkString() : TSetHawkString(TStallEdition::First) {}

TF_SetHawkString::TF_SetHawkString() : TSetHawkString(TStallEdition::Second) {}

// --- The window ------------------------------------------------------------------

TSetHawkString::TSetHawkString(TStallEdition edition) : Edition(edition) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("market01");
  BuildChildren(this, set_hawk_string::kChildren);
}

void TSetHawkString::ShowFor(Tqo_Form* stallWindow) {
  StallWindow = stallWindow;
  LoadPhrases();
  if (MenuHandler) {
    MenuHandler->SetFocus(Editors[0]);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void TSetHawkString::LoadPhrases() {
  for (size_t i = 0; i < Editors.size(); ++i) Editors[i]->SetText(Role ? Role->HawkStrings[i] : std::string());
}

void TSetHawkString::OkClick() {
  if (closing_ || !Role) return;
  uint8_t filled = 0;
  for (const Tqo_Editor* editor : Editors)
    if (!editor->Text.empty()) ++filled;
  Role->HawkStringCount = filled;
  const bool convert = IsSimplifiedChinese(false);
  for (size_t i = 0; i < Editors.size(); ++i) {
    // A phrase is compared as the player wrote it, so converting what is
    // sent never makes an unchanged phrase look changed.
    const std::string phrase = CutTextAt(Editors[i]->Text, kPhraseBytes);
    std::string& stored = Role->HawkStrings[i];
    if (phrase == stored) continue;
    TRequestWriter payload;
    payload.UInt8(static_cast<int64_t>(i) + 1).Text(convert ? GbToBig5Text(phrase, true) : phrase);
    SendStallRequest(Edition, TStallRequest::Phrase, payload);
    stored = phrase;
  }
  CloseInstance(Edition);
}

void TSetHawkString::CancelClick() { CloseInstance(Edition); }

void TSetHawkString::Draw(const TPaintContext& ctx) {
  using namespace set_hawk_string;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  DrawLarge(ctx, Left + 150, Top + 30, "《请输入叫卖对话》");
  for (int32_t i = 0; i < kPhrases; ++i) DrawLarge(ctx, Left + 120, Top + 90 + kRowStep * i, kCaptions[i]);
}

void TSetHawkString::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
