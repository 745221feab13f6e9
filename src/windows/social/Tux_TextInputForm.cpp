#include "windows/social/Tux_TextInputForm.h"

#include <utility>

#include "media/CharacterSet.h"
#include "platform/Input.h"
#include "session/Tqo_GameSet.h"
#include "text/GbBig5Order.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/social/TDru_StopListen.h"
#include "windows/social/Tux_AirLightList.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

Tux_TextInputForm* Ux_TextInputForm = nullptr;

namespace name_dialog {

constexpr uint16_t kYellow = 0xFFE0;
constexpr int32_t kEditorLeft = 12;
constexpr int32_t kListOffsetX = 200, kListOffsetY = -100;
constexpr int32_t kFriendsKind = 2;  // the list editor's friends kind
constexpr const char* kOnline = "[上线中]";

const TTextStyle kEditorStyle{.Caret = "crt007", .MaxBytes = Tux_TextInputForm::kEditorBytes, .TextColour = kYellow};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {30, 149, 48, 20},
     .Slot = ChildSlot<&Tux_TextInputForm::OkButton>, .Event = Call<&Tux_TextInputForm::Confirm>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {112, 149, 48, 20},
     .Slot = ChildSlot<&Tux_TextInputForm::CancelButton>, .Event = Call<&Tux_TextInputForm::Cancel>},
    {.Kind = TChildKind::Button, .Picture = {"lvr006"}, .Bounds = {161, 114, 16, 20},
     .Slot = ChildSlot<&Tux_TextInputForm::DropButton>, .Event = Call<&Tux_TextInputForm::ToggleList>},
    {.Kind = TChildKind::Editor, .Picture = {"yes003"}, .Bounds = {20, 107, 140, 32},
     .Slot = ChildSlot<&Tux_TextInputForm::Editor>, .Event = Call<&Tux_TextInputForm::PressOk>,
     .Style = &kEditorStyle},
};

}  // namespace name_dialog

Tux_TextInputForm::Tux_TextInputForm() {
  SetBounds(300, 200, 194, 195);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add001");
  BuildChildren(this, name_dialog::kChildren);
  OkButton->SetTextColor(name_dialog::kYellow);
  CancelButton->SetTextColor(name_dialog::kYellow);
}

Tux_TextInputForm::~Tux_TextInputForm() {
  if (!DropList) return;
  if (MenuHandler) MenuHandler->RemoveWindow(DropList);
  delete DropList;
}

void Tux_TextInputForm::AskName(const std::string& prompt, int32_t listKind, TTextAnswer callback,
                                TDialogOwner owner) {
  BeginAsking(prompt);
  ResetList();
  BigFiveChoice.clear();
  ChosenText.clear();
  Editor->SetAlignment(0);
  Editor->SetInputFilter(Tqo_Editor::kAnyText);
  Editor->Clear();
  Editor->SetLeft(name_dialog::kEditorLeft);
  if (MenuHandler) {
    MenuHandler->SetFocus(Editor);  // shows the dialog in front
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  OkButton->ClearPressed();
  CancelButton->ClearPressed();
  DropButton->SetVisible(true);
  ClearCallbacks();
  Callback = std::move(callback);
  Owner = owner;
  ListKind = listKind;
}

void Tux_TextInputForm::ResetList() {
  ListOpen = false;
  if (DropList) DropList->ResetRows();
}

void Tux_TextInputForm::HideDropList() {
  ListOpen = false;
  if (DropList) DropList->HideList();
}

void Tux_TextInputForm::ToggleList() {
  using namespace name_dialog;
  const bool wasOpen = ListOpen;
  ListOpen = !ListOpen;
  if (wasOpen) {
    if (DropList) DropList->HideList();
    return;
  }
  if (!DropList) {
    DropList = new Tux_AirLightList("add007");
    if (MenuHandler) MenuHandler->AddWindow(DropList);
  }
  DropList->SetLeft(Left + kListOffsetX);
  DropList->SetTop(Top + kListOffsetY);
  DropList->RowsToShow = kDropRows;
  if (ListKind == kOrganisationList) {
    LoadOrganisationNames();
  } else {
    // The list editor keeps the friend lists up to date; it is opened
    // hidden. The dialog's modal state goes first, so that a modal editor
    // does not count as a window replacing this question.
    if (MenuHandler) MenuHandler->SetModal(false, nullptr);
    OpenStopListenHidden(kFriendsKind);
    LoadFriendNames();
    DropList->ShowSecondColumn = true;
  }
  DropList->ShowMode(Tux_AirLightList::kNameKind);
}

void Tux_TextInputForm::LoadOrganisationNames() {
  if (!DropList) return;
  DropList->Items.clear();
  DropList->SecondItems.clear();
  DropList->ShowSecondColumn = false;
  if (!OrgManager) return;
  for (int32_t i = 0; i < Tqo_OrgManager::kCapacity; ++i) {
    const Tqo_Organization* org = OrgManager->OrgAt(i);
    if (!org) continue;
    DropList->Items.push_back(org->Name);
    DropList->SecondItems.emplace_back();
  }
}

void Tux_TextInputForm::LoadFriendNames() {
  if (!DropList) return;
  DropList->Items.clear();
  DropList->SecondItems.clear();
  if (!GameSet) return;
  for (const std::string& name : GameSet->FriendNames) {
    if (name.empty() || name.size() > kEditorBytes) continue;
    const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(name)) : nullptr;
    if (player && player->Id <= kLastReservedId) continue;
    DropList->Items.push_back(name);
    DropList->SecondItems.push_back(player ? name_dialog::kOnline : "");
  }
}

void Tux_TextInputForm::NameChosen(const std::string& row) {
  BigFiveChoice.clear();
  if (IsSimplifiedChinese(false)) {
    ChosenText = Big5ToGbText(row);
    BigFiveChoice = row;
  } else {
    ChosenText = row;
  }
  Editor->SetText(ChosenText);
  HideDropList();
}

void Tux_TextInputForm::Confirm() {
  EndModal();
  std::string answer = Editor->Text;
  // A row chosen in the simplified setting answers as it is stored, while
  // the editor still shows it; a name typed over it answers as typed.
  if (IsSimplifiedChinese(false) && !BigFiveChoice.empty() && Editor->Text == ChosenText) answer = BigFiveChoice;
  BigFiveChoice.clear();
  ChosenText.clear();
  TTextAnswer callback = std::move(Callback);
  ClearCallbacks();
  Owner = {};
  HideDropList();
  if (callback) callback(true, answer);
}

void Tux_TextInputForm::Cancel() {
  EndModal();
  BigFiveChoice.clear();
  ChosenText.clear();
  TTextAnswer callback = std::move(Callback);
  ClearCallbacks();
  Owner = {};
  HideDropList();
  if (callback) callback(false, std::string());
}

void Tux_TextInputForm::PressOk() {
  if (OkButton) OkButton->MouseDown(platform::mbLeft, 0, 0, 0);
}
