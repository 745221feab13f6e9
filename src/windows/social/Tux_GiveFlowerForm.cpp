#include "windows/social/Tux_GiveFlowerForm.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/Tux_Memo.h"
#include "ui/WidgetRoutines.h"
#include "windows/social/SocialTexts.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/social/Tux_ListBox.h"
#include "windows/social/Tux_ListBoxForm.h"
#include "windows/social/Tux_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

Tux_GiveFlowerForm* GiveFlowerForm = nullptr;
std::string PendingFlowerPayload;
std::string FlowerReceiverName;

namespace give_flower_form {

using F = Tux_GiveFlowerForm;

constexpr const char* kHint = "点选右边箭头按钮可挑选经典情话";
constexpr const char* kNamePrompt = "请输入收花的玩家姓名(可点选下拉按钮使用玩家名单)";
constexpr uint16_t kYellow = 0xFFE0, kRed = 0xF800;
constexpr int32_t kLoveChatLineKind = 14;
constexpr size_t kIdBytes = 4;

const TTextStyle kHintStyle{.TextColour = kRed, .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {576, 21, 16, 16},
     .Slot = ChildSlot<&F::CloseBox>, .Event = Call<&F::Close>},
    {.Kind = TChildKind::Label, .Bounds = {122, 63, 0, 0}, .Caption = kHint, .Slot = ChildSlot<&F::HintLabel>,
     .Style = &kHintStyle},
    {.Kind = TChildKind::Button, .Picture = {"lvr006"}, .Bounds = {569, 60, 16, 20},
     .Slot = ChildSlot<&F::ArrowButton>, .Event = Call<&F::TogglePhraseList>},
    {.Bounds = {30, 90, 540, 100}, .Slot = ChildSlot<&F::Memo>, .Create = NewChild<Tux_Memo>},
    {.Kind = TChildKind::Button, .Picture = {"lvr004"}, .Bounds = {573, 90, 13, 13},
     .Slot = ChildSlot<&F::MemoUpButton>, .Event = Call<&F::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"lvr005"}, .Bounds = {573, 162, 13, 13},
     .Slot = ChildSlot<&F::MemoDownButton>, .Event = Call<&F::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {574, 100, 10, 10},
     .Slot = ChildSlot<&F::MemoThumb>, .Event = Call<&F::ThumbDragged>, .ThumbMin = F::kThumbMin,
     .ThumbMax = F::kThumbMax, .Vertical = true},
    {.Kind = TChildKind::Button, .Picture = {"lvr002s", "lvr002"}, .Bounds = {184, 184, 90, 25},
     .Slot = ChildSlot<&F::ClickButton>, .Event = Call<&F::ChooseByClick>},
    {.Kind = TChildKind::Button, .Picture = {"lvr003s", "lvr003"}, .Bounds = {358, 184, 90, 25},
     .Slot = ChildSlot<&F::NameButton>, .Event = Call<&F::ChooseByName>},
};

}  // namespace give_flower_form

Tux_GiveFlowerForm::Tux_GiveFlowerForm() {
  using namespace give_flower_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"lvr001s", "lvr001"});
  BuildChildren(this, kChildren);
  ClickButton->SetTextColor(kYellow);
  NameButton->SetTextColor(kYellow);
  Memo->SetVisibleLines(kShownLines);
  Memo->OnPressed = [this](Tqo_GrBasic*) { PhraseListOpen = false; };
}

Tux_GiveFlowerForm::~Tux_GiveFlowerForm() {
  if (!PhraseList) return;
  if (MenuHandler) MenuHandler->RemoveWindow(PhraseList);
  delete PhraseList;
}

void Tux_GiveFlowerForm::Reset() {
  HintLabel->SetCaption(give_flower_form::kHint);
  Memo->Clear();
  SyncThumb();
  if (!MenuHandler) return SetVisible(true);
  // Shown at the end of the frame, focused on the memo.
  MenuHandler->CancelHideLater(this);
  MenuHandler->ShowLater(Memo);
  Memo->SetFocused(true);
}

void Tux_GiveFlowerForm::Close() {
  if (PhraseList) {
    if (MenuHandler) MenuHandler->RemoveWindow(PhraseList);
    delete PhraseList;
    PhraseList = nullptr;
  }
  PhraseListOpen = false;
  // The close box's own handler runs this: the window leaves at once and
  // is freed after the handler.
  WithdrawWindow(this);
  if (GiveFlowerForm == this) FreeGlobalLater(GiveFlowerForm);
}

void Tux_GiveFlowerForm::TogglePhraseList() {
  const bool wasOpen = PhraseListOpen;
  PhraseListOpen = !PhraseListOpen;
  if (wasOpen) {
    if (MenuHandler && PhraseList) MenuHandler->HideLater(PhraseList);
    return;
  }
  if (!PhraseList) {
    PhraseList = new Tux_ListBoxForm();
    PhraseList->ListBox->Clear();
    for (const char* phrase : LovePhrases) PhraseList->ListBox->AddLine(phrase);
    PhraseList->ListBox->OnPick = [this](int32_t entry) { PhrasePicked(entry); };
    if (MenuHandler) MenuHandler->AddWindow(PhraseList);
  }
  if (!MenuHandler) return PhraseList->SetVisible(true);
  MenuHandler->CancelHideLater(PhraseList);
  MenuHandler->ShowLater(PhraseList);
}

void Tux_GiveFlowerForm::HideWithList() {
  if (!MenuHandler) return SetVisible(false);
  if (PhraseList) MenuHandler->HideLater(PhraseList);
  MenuHandler->HideLater(this);
}

void Tux_GiveFlowerForm::ChooseByClick() {
  ChoiceMode = kByClick;
  HideWithList();
  if (!Cursor) return;
  Cursor->SetKind(kPickCursor);
  Cursor->SetClickHandler([this](TPoint) { OnPlayerClicked(); }, this);
}

void Tux_GiveFlowerForm::ChooseByName() {
  ChoiceMode = kByName;
  HideWithList();
  if (Ux_TextInputForm)
    Ux_TextInputForm->AskName(
        give_flower_form::kNamePrompt, Tux_TextInputForm::kFriendList,
        [this](bool ok, const std::string& text) { OnNameEntered(ok, text); }, this);
}

void Tux_GiveFlowerForm::PhrasePicked(int32_t entry) {
  if (entry < 0 || static_cast<size_t>(entry) >= LovePhrases.size()) return;
  const std::string phrase = LovePhrases[static_cast<size_t>(entry)];
  PhraseListOpen = false;
  HintLabel->SetCaption(CutText(phrase, kHintBytes));
  Memo->Clear();
  Memo->SetText(phrase + " ");
  Memo->CaretToEnd();
  SyncThumb();
  if (MenuHandler && PhraseList) MenuHandler->HideLater(PhraseList);
}

void Tux_GiveFlowerForm::ScrollUp() {
  if (Memo->FirstLine > 0) Memo->ScrollTo(Memo->FirstLine - 1);
  SyncThumb();
}

void Tux_GiveFlowerForm::ScrollDown() {
  if (Memo->FirstLine < Memo->LineCount() - kShownLines) Memo->ScrollTo(Memo->FirstLine + 1);
  SyncThumb();
}

void Tux_GiveFlowerForm::SyncThumb() {
  LineCount = Memo->LineCount();
  if (LineCount <= kShownLines) return MemoThumb->SetPosition(kThumbMin);
  MemoThumb->SetPosition(kThumbMin + static_cast<int32_t>(int64_t{Memo->FirstLine} * (kThumbMax - kThumbMin) /
                                                          (LineCount - kShownLines)));
}

void Tux_GiveFlowerForm::ThumbDragged() {
  LineCount = Memo->LineCount();
  if (LineCount <= kShownLines) return Memo->ScrollTo(0);
  Memo->ScrollTo(static_cast<int32_t>(int64_t{MemoThumb->Position() - kThumbMin} * (LineCount - kShownLines) /
                                      (kThumbMax - kThumbMin)));
}

void Tux_GiveFlowerForm::BuildMessage() {
  Message.clear();
  // An empty memo (its one empty line) gives an empty message.
  if (Memo->Text().empty()) return;
  for (const std::string& line : Memo->Lines) Message += TrimText(line) + " ";
}

void Tux_GiveFlowerForm::OnNameEntered(bool ok, const std::string& text) {
  BuildMessage();
  if (ChoiceMode != kByName || !ok) return;
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(text)) : nullptr;
  if (!player || player->Id <= 0) return Notice("无此玩家或玩家未上线，所以无法送花");
  GiveFlowers(player->Id, text);
}

void Tux_GiveFlowerForm::OnPlayerClicked() {
  if (ChoiceMode != kByClick) return;
  const auto* man = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  if (!man || man->Id <= 0) {
    Notice("欲送花请点选玩家!");
    // The cursor keeps waiting for a player (kind 7) until one is clicked
    // or the pick is cancelled.
    if (Cursor) Cursor->SetClickHandler([this](TPoint) { OnPlayerClicked(); }, this);
    return;
  }
  BuildMessage();
  GiveFlowers(man->Id, man->PlayerName());
  if (Cursor) Cursor->Reset();
}

void Tux_GiveFlowerForm::GiveFlowers(int32_t receiverId, const std::string& receiverName) {
  PendingFlowerPayload = Int32ToBytes(static_cast<uint32_t>(receiverId)) + Message;
  FlowerReceiverName = receiverName;
  if (MsgSender) MsgSender->SendGiveFlower(receiverId, ItemNumber);
  AnnounceFlowers();
}

void Tux_GiveFlowerForm::AnnounceFlowers() {
  using namespace give_flower_form;
  if (PendingFlowerPayload.size() < kIdBytes) return;
  const std::string message = PendingFlowerPayload.substr(kIdBytes);
  const std::string name = TrimText(FlowerReceiverName);
  if (Session) Session->SendLoveChat(ChatLinkBlock(), PendingFlowerPayload.substr(0, kIdBytes) + message);
  const std::string own = Role ? Role->Name() : std::string();
  if (NoteLog) NoteLog->AddChatLine("<情>" + own + ": " + name + "," + message, kLoveChatLineKind, true, -1);
}

void Tux_GiveFlowerForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  Memo->SetFocused(true);
}

void Tux_GiveFlowerForm::Paint(const TPaintContext& ctx) {
  if (Visible) PaintWindow(ctx);
}

void Tux_GiveFlowerForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  PhraseListOpen = false;
}
