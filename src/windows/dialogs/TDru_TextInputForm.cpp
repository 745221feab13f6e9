#include "windows/dialogs/TDru_TextInputForm.h"

#include <array>
#include <cstring>
#include <utility>

#include "media/CharacterSet.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "session/LookUpHistory.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/TDru_TextInputPop.h"
#include "world/items/TeleportPlaces.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

TDru_TextInputForm* Dru_TextInputForm = nullptr;

namespace text_input_form {

constexpr uint16_t kYellow = 0xFFE0;
constexpr uint8_t kLeftAligned = 0;

// The prompt's rows are wider than the standard dialogs' (208 pixels).
constexpr int32_t kPromptRowWidth = 208;

// The editor frame: two column spans of "yes003" side by side under the
// editor, the second closing the frame's right end.
constexpr int32_t kFrameTop = 128;
constexpr int32_t kFrameLeft = 43;
constexpr TRect kFrameBody{0, 0, 130, 32};
constexpr int32_t kFrameEndLeft = 173;
constexpr TRect kFrameEnd{118, 0, 158, 32};

// The place categories' captions, at fixed screen places, 8 pixels a byte
// and 14 high.
struct TCaptionPlace {
  int32_t X;
  int32_t Y;
};
constexpr std::array<TCaptionPlace, kPlaceCategoryCount> kCaptionPlaces{{
    {327, 226}, {370, 226}, {413, 226}, {456, 226}, {350, 256}, {456, 256},
}};
constexpr int32_t kCaptionByteWidth = 8;
constexpr int32_t kCaptionHeight = 14;
constexpr uint16_t kCaptionDarkText = 0x001F;
constexpr uint16_t kSelectedBack = 0x07E0;
constexpr uint16_t kHoverBack = 0xFFE0;
constexpr uint16_t kCaptionText = 0x0841;

TRect CaptionRect(int32_t category) {
  const TCaptionPlace& at = kCaptionPlaces[static_cast<size_t>(category)];
  const auto width = static_cast<int32_t>(std::strlen(PlaceCategoryCaption(category))) * kCaptionByteWidth;
  return TRect{at.X, at.Y, at.X + width, at.Y + kCaptionHeight};
}

using W = TDru_TextInputForm;

const TTextStyle kEditorStyle{.Caret = "crt007", .MaxBytes = W::kEditorBytes, .TextColour = kYellow};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {182, 126, 17, 20},
     .Slot = ChildSlot<&W::DropButton>, .Event = Call<&W::DropSuggestions>},
    {.Kind = TChildKind::Editor, .Bounds = {43, 120, 150, 32}, .Slot = ChildSlot<&W::Editor>,
     .Event = Call<&W::PressOk>, .Style = &kEditorStyle},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {55, 180, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {137, 180, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Cancel>},
};

}  // namespace text_input_form

TDru_TextInputForm::TDru_TextInputForm(uint8_t kind) : Kind(kind) {
  SetBounds(300, 170, 254, 240);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("ash002");
  FramePicture = UiPicture("yes003");
  BuildChildren(this, text_input_form::kChildren);
  Editor->SetMaxLength(kind == kItemLookUp ? kLookUpEditorBytes : kEditorBytes);
  OkButton->SetTextColor(text_input_form::kYellow);
  CancelButton->SetTextColor(text_input_form::kYellow);
  Pop = new TDru_TextInputPop(this);
  RegisterWindow(Pop, false);
  FillSuggestions();
  Pop->SetItemCount(static_cast<int32_t>(Suggestions.size()));
}

TDru_TextInputForm::~TDru_TextInputForm() {
  *alive_ = false;
  FreePop();
}

void TDru_TextInputForm::FreePop() {
  TDru_TextInputPop* pop = Pop;
  Pop = nullptr;
  FreeWindowObject(pop);
}

void TDru_TextInputForm::AskText(const std::string& prompt, TTextAnswer callback, TDialogOwner owner) {
  BeginAsking(prompt);
  PromptX = PromptLeft(prompt);
  PromptY = kPromptTop;
  Editor->Clear();
  Editor->SetInputFilter(Tqo_Editor::kAnyText);
  Editor->SetAlignment(text_input_form::kLeftAligned);
  Callback = std::move(callback);
  Owner = owner;
  OkButton->ClearPressed();
  CancelButton->ClearPressed();
  if (MenuHandler) {
    MenuHandler->SetFocus(Editor);  // shows the dialog in front
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void TDru_TextInputForm::Confirm() {
  if (!Callback) return;
  // The dialog goes before the answer: the callback may open it again.
  TTextAnswer answer = std::move(Callback);
  Callback = nullptr;
  // Names travel in BIG5: a simplified client converts what was typed.
  const std::string text = IsSimplifiedChinese(false) ? GbToBig5Text(Editor->Text, true) : Editor->Text;
  Close();
  answer(true, text);
}

void TDru_TextInputForm::Cancel() {
  TTextAnswer answer = std::move(Callback);
  Callback = nullptr;
  const std::shared_ptr<bool> alive = alive_;
  if (answer) answer(false, std::string());
  // The answer may have closed the dialog already, or freed it for a new
  // one.
  if (*alive && Dru_TextInputForm == this) Close();
}

void TDru_TextInputForm::PressOk() {
  if (OkButton) OkButton->MouseDown(platform::mbLeft, 0, 0, 0);
}

void TDru_TextInputForm::Close() {
  if (Dru_TextInputForm != this) return;
  Suggestions.clear();
  ClearCallbacks();
  Owner = {};
  EndModal();
  FreePop();
  FreeGlobal(&Dru_TextInputForm);
}

void TDru_TextInputForm::FillSuggestions() {
  Suggestions.clear();
  switch (Kind) {
    case kOrganisations:
      if (!OrgManager) return;
      for (int32_t i = 0; i < OrgManager->Top; ++i)
        if (const Tqo_Organization* org = OrgManager->OrgAt(i)) Suggestions.push_back(org->Name);
      return;
    case kFriends:
      if (GameSet) Suggestions = GameSet->FriendNames;
      return;
    case kNearbyPlayers:
      AddNearbyPlayers();
      return;
    case kItemLookUp:
      Suggestions = ReadLookUpHistory();
      return;
    case kPlaces:
      Suggestions = PlaceCategoryNames(PlaceCategory);
      return;
    case kHouseNames: {
      if (Session && Session->OwnHouseRecord.OffersFriends == 1) {
        if (GameSet) Suggestions = GameSet->FriendNames;
        return;
      }
      if (!mek_HighLevelSkill) return;
      for (const std::string& name : mek_HighLevelSkill->AuthorisedNames)
        if (!name.empty()) Suggestions.push_back(name);
      return;
    }
    default:
      return;
  }
}

void TDru_TextInputForm::AddNearbyPlayers() {
  const Tqo_Man* own = qo_Mans ? qo_Mans->MyRole : nullptr;
  if (!own || !PlayerManager) return;
  std::array<int32_t, Tqo_ManManager::kNearbyListMax> ids{};
  const uint8_t count = qo_Mans->ListNearbyIds(ids);
  const int64_t x = own->X(), y = own->Y();
  int32_t listed = 0;
  for (size_t i = 0; i < count && listed < kNearbyMax; ++i) {
    const Tqo_Man* man = qo_Mans->ManAt(qo_Mans->IndexOfId(ids[i]));
    if (!man) continue;
    const int64_t dx = man->X() - x, dy = man->Y() - y;
    if (dx < -kNearbyHalfWidth || dx >= kNearbyHalfWidth || dy < -kNearbyHalfHeight || dy >= kNearbyHalfHeight)
      continue;
    ++listed;
    if (const Tqo_Player* player = PlayerManager->PlayerOfId(ids[i])) Suggestions.push_back(PlayerName(*player));
  }
}

void TDru_TextInputForm::AddSuggestion(const std::string& text) {
  Suggestions.push_back(text);
  if (Pop) Pop->SetItemCount(static_cast<int32_t>(Suggestions.size()));
}

void TDru_TextInputForm::DropSuggestions() {
  if (!Pop) return;
  if (Kind == kPlaces) {
    Pop->TopLine = 0;
    FillSuggestions();
    SelectSuggestion(0);
    Pop->SetItemCount(static_cast<int32_t>(Suggestions.size()));
    // The thumb goes back up with the top line.
    Pop->PlaceThumb();
  }
  ShowPopupAt(Pop, Left + kPopLeft, Top + kPopTop);
}

void TDru_TextInputForm::SelectSuggestion(int32_t n) {
  if (n < 0 || static_cast<size_t>(n) >= Suggestions.size()) return;
  Editor->SetText(Suggestions[static_cast<size_t>(n)]);
}

void TDru_TextInputForm::Draw(const TPaintContext& ctx) {
  using namespace text_input_form;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(FramePicture, ctx.Target, Left + kFrameLeft, Top + kFrameTop, kFrameBody, 1);
    CachePicDB->DrawPictureRect(FramePicture, ctx.Target, Left + kFrameEndLeft, Top + kFrameTop, kFrameEnd, 1);
  }
  if (ChineseText && !Prompt.empty())
    ChineseText->DrawText(Left + PromptX, Top + PromptY, 1, ctx.Target, Prompt, kPromptLineHeight, kPromptRowWidth,
                          PromptBackColour, PromptTextColour, 0);
  if (Kind == kPlaces) DrawCategories(ctx);
}

void TDru_TextInputForm::DrawCategories(const TPaintContext& ctx) {
  using namespace text_input_form;
  if (!ChineseText) return;
  for (int32_t category = 0; category < kPlaceCategoryCount; ++category) {
    const TRect at = CaptionRect(category);
    uint16_t text = kCaptionText, back = 0;
    if (category == PlaceCategory) {
      text = kCaptionDarkText;
      back = kSelectedBack;
    } else if (at.Contains(ctx.MouseX, ctx.MouseY)) {
      text = kCaptionDarkText;
      back = kHoverBack;
    }
    ChineseText->DrawText(at.Left, at.Top, back == 0 ? 1 : 0, ctx.Target, PlaceCategoryCaption(category),
                          kCaptionHeight, at.Width(), back, text, 0);
  }
}

int32_t TDru_TextInputForm::CategoryAt(int32_t x, int32_t y) {
  for (int32_t category = 0; category < kPlaceCategoryCount; ++category)
    if (text_input_form::CaptionRect(category).Contains(x, y)) return category;
  return -1;
}

void TDru_TextInputForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (Kind != kPlaces) return TQuestionForm::MouseDown(button, shift, x, y);
  const int32_t category = CategoryAt(x, y);
  if (category < 0) return;
  PlaceCategory = static_cast<uint8_t>(category);
  DropSuggestions();
}
