#include "windows/social/Tux_AirLightForm.h"

#include <cstddef>

#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/DoubleByteText.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tux_AirLightMemo.h"
#include "ui/WidgetRoutines.h"
#include "windows/social/SocialTexts.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/social/Tux_AirLightList.h"
#include "windows/social/Tux_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

Tux_AirLightForm* AirLightForm = nullptr;

namespace air_light_form {

using F = Tux_AirLightForm;

constexpr const char* kSubjectCaption = "主题范例";
constexpr const char* kWishCaption = "点选右边箭头按钮可挑选经典愿望";
constexpr const char* kNamePrompt = "请输入接收天灯的玩家姓名(可点选下拉按钮使用玩家名单)";
constexpr uint16_t kYellow = 0xFFE0, kGreen = 0x07E0;
constexpr int32_t kListLeft = 123, kSubjectListTop = 87, kWishListTop = 112;
constexpr int32_t kWishLines = 4;
constexpr int32_t kWishChatLineKind = 14;
constexpr int32_t kFrame1X = 239, kFrame1Y = 27, kFrame2X = 27, kFrame2Y = 65;

const TTextStyle kSubjectStyle{.Caret = "crt007", .MaxBytes = F::kSubjectBytes, .TextColour = kYellow};
const TTextStyle kLabelStyle{.TextColour = kGreen, .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {600, 25, 16, 16},
     .Slot = ChildSlot<&F::CloseBox>, .Event = Call<&F::CloseLists>},
    {.Kind = TChildKind::Button, .Picture = {"lvr003s", "lvr003"}, .Bounds = {358, 215, 90, 25},
     .Slot = ChildSlot<&F::SendByNameButton>, .Event = Call<&F::SendByName>},
    {.Kind = TChildKind::Button, .Picture = {"lvr002s", "lvr002"}, .Bounds = {184, 215, 90, 25},
     .Slot = ChildSlot<&F::SendToClickedButton>, .Event = Call<&F::SendToClicked>},
    {.Kind = TChildKind::Button, .Picture = {"tnd004"}, .Bounds = {210, 70, 16, 18},
     .Slot = ChildSlot<&F::SubjectArrow>, .Event = Call<&F::ToggleSubjectList>},
    {.Kind = TChildKind::Button, .Picture = {"tnd004"}, .Bounds = {599, 94, 16, 18},
     .Slot = ChildSlot<&F::WishArrow>, .Event = Call<&F::ToggleWishList>},
    {.Kind = TChildKind::Button, .Picture = {"tnd002"}, .Bounds = {601, 124, 13, 12}},
    {.Kind = TChildKind::Button, .Picture = {"tnd003"}, .Bounds = {601, 195, 13, 12}},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {603, 134, 10, 10}, .ThumbMin = 134,
     .ThumbMax = 185, .Vertical = true},
    {.Kind = TChildKind::Editor, .Bounds = {237, 66, 100, 26}, .Slot = ChildSlot<&F::SubjectEditor>,
     .Style = &kSubjectStyle},
    {.Bounds = {31, 119, 570, 80}, .Slot = ChildSlot<&F::WishMemo>, .Create = NewChild<Tux_AirLightMemo>},
    {.Kind = TChildKind::Label, .Bounds = {127, 71, 0, 0}, .Caption = kSubjectCaption,
     .Slot = ChildSlot<&F::SubjectLabel>, .Style = &kLabelStyle},
    {.Kind = TChildKind::Label, .Bounds = {127, 95, 0, 0}, .Caption = kWishCaption, .Slot = ChildSlot<&F::WishLabel>,
     .Style = &kLabelStyle},
};

// The memo's lines, each without its outer blanks, joined by single
// blanks, without outer blanks.
std::string JoinedWish(const Tux_AirLightMemo& memo) {
  std::string wish;
  for (const std::string& line : memo.Lines) {
    if (!wish.empty()) wish += ' ';
    wish += TrimText(line);
  }
  return TrimText(wish);
}

}  // namespace air_light_form

Tux_AirLightForm::Tux_AirLightForm() {
  using namespace air_light_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  const bool simplified = IsSimplifiedChinese(false);
  PictureId = UiPicture(simplified ? "tnd001s" : "tnd001");
  if (simplified) {
    FramePicture1 = UiPicture("tnd001s1");
    FramePicture2 = UiPicture("tnd001s2");
  }
  BuildChildren(this, kChildren);
  WishMemo->SetVisibleLines(kWishLines);
  WishMemo->OnInput = [this](Tqo_GrBasic*) { ClearListFlags(); };
  SetVisible(true);
}

Tux_AirLightForm::~Tux_AirLightForm() {
  FreeList(SubjectList);
  FreeList(WishList);
}

void Tux_AirLightForm::FreeList(Tux_AirLightList*& list) {
  if (!list) return;
  if (MenuHandler) MenuHandler->RemoveWindow(list);
  delete list;
  list = nullptr;
}

void Tux_AirLightForm::Reset() {
  using namespace air_light_form;
  SubjectLabel->SetCaption(kSubjectCaption);
  WishLabel->SetCaption(kWishCaption);
  SubjectEditor->Clear();
  WishMemo->Clear();
  ReceiverName.clear();
  Subject.clear();
  Wish.clear();
  ItemNumber = 0;
}

void Tux_AirLightForm::Show() {
  if (MenuHandler) {
    MenuHandler->CancelHideLater(this);
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  SendToClickedButton->SetVisible(true);
  SendByNameButton->SetVisible(true);
}

void Tux_AirLightForm::ClearListFlags() {
  SubjectListOpen = false;
  WishListOpen = false;
}

void Tux_AirLightForm::CloseLists() {
  FreeList(SubjectList);
  FreeList(WishList);
  ClearListFlags();
  if (MenuHandler) MenuHandler->SetModal(false, nullptr);
}

void Tux_AirLightForm::ToggleSubjectList() {
  using namespace air_light_form;
  const bool wasOpen = SubjectListOpen;
  SubjectListOpen = !SubjectListOpen;
  if (wasOpen) {
    if (SubjectList) SubjectList->HideList();
    return;
  }
  if (!SubjectList) {
    SubjectList = new Tux_AirLightList("tnd005");
    if (MenuHandler) MenuHandler->AddWindow(SubjectList);
  }
  SubjectList->SetLeft(Left + kListLeft);
  SubjectList->SetTop(Top + kSubjectListTop);
  SubjectList->Items.assign(LanternSubjects.begin(), LanternSubjects.end());
  SubjectList->RowsToShow = kListRows;
  SubjectList->ShowMode(Tux_AirLightList::kSubjectKind);
}

void Tux_AirLightForm::ToggleWishList() {
  using namespace air_light_form;
  const bool wasOpen = WishListOpen;
  WishListOpen = !WishListOpen;
  if (wasOpen) {
    if (WishList) WishList->HideList();
    return;
  }
  if (!WishList) {
    WishList = new Tux_AirLightList("tnd006");
    if (MenuHandler) MenuHandler->AddWindow(WishList);
  }
  WishList->SetLeft(Left + kListLeft);
  WishList->SetTop(Top + kWishListTop);
  WishList->Items.clear();
  for (const char* wish : LanternWishes) WishList->Items.push_back(CutText(wish, kShownWishBytes));
  WishList->RowsToShow = kListRows;
  WishList->ShowMode(Tux_AirLightList::kWishKind);
}

// The lists' texts are the client's own (GB) texts: they go into the
// editor and the memo as they are in either character set.
void Tux_AirLightForm::SubjectChosen(const std::string& subject) {
  SubjectLabel->SetCaption(subject);
  SubjectEditor->Clear();
  SubjectEditor->SetText(subject);
  SubjectListOpen = false;
  if (SubjectList) SubjectList->HideList();
  if (MenuHandler) MenuHandler->SetFocus(SubjectEditor);
}

void Tux_AirLightForm::WishChosen(int32_t index, const std::string& shown) {
  WishLabel->SetCaption(shown);
  WishMemo->Clear();
  if (index >= 0 && static_cast<size_t>(index) < LanternWishes.size())
    WishMemo->SetText(std::string(LanternWishes[static_cast<size_t>(index)]) + " ");
  WishMemo->CaretToEnd();
  WishListOpen = false;
  if (WishList) WishList->HideList();
  if (MenuHandler) MenuHandler->SetFocus(WishMemo);
}

void Tux_AirLightForm::SendByName() {
  using namespace air_light_form;
  CloseLists();
  if (MenuHandler) MenuHandler->HideLater(this);
  if (Ux_TextInputForm)
    Ux_TextInputForm->AskName(
        kNamePrompt, Tux_TextInputForm::kFriendList,
        [this](bool ok, const std::string& name) { OnTargetName(ok, name); }, this);
}

void Tux_AirLightForm::SendToClicked() {
  CloseLists();
  if (MenuHandler) MenuHandler->HideLater(this);
  if (!Cursor) return;
  Cursor->SetKind(kPickCursor);
  Cursor->SetClickHandler([this](TPoint) { OnTargetClicked(); }, this);
}

void Tux_AirLightForm::OnTargetName(bool ok, const std::string& name) {
  if (!ok) return;
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(name)) : nullptr;
  if (!player || player->Id <= 0) return Notice("无此玩家或玩家未上线，所以无法送天灯");
  SendLantern(player->Id, name);
}

void Tux_AirLightForm::OnTargetClicked() {
  const auto* man = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  if (!man || man->Id <= 0) {
    Notice("赠送天灯请点选玩家");
    // The pick goes on until a player is clicked or it is cancelled.
    if (Cursor) Cursor->SetClickHandler([this](TPoint) { OnTargetClicked(); }, this);
    return;
  }
  SendLantern(man->Id, man->PlayerName());
  if (Cursor) Cursor->Reset();
}

void Tux_AirLightForm::SendLantern(int32_t receiverId, const std::string& receiverName) {
  ReceiverName = receiverName;
  Subject = SubjectEditor->Text;
  Wish = air_light_form::JoinedWish(*WishMemo);
  // A subject the editor was given longer than its limit (a picked one)
  // goes cut at a character boundary, as the request holds 8 bytes.
  if (MsgSender) MsgSender->SendSkyLantern(receiverId, ItemNumber, CutText(Subject, kSubjectBytes));
  AnnounceWish(receiverId);
}

void Tux_AirLightForm::AnnounceWish(int32_t receiverId) {
  using namespace air_light_form;
  if (Session) Session->SendLanternChat(ChatLinkBlock(), Int32ToBytes(static_cast<uint32_t>(receiverId)) + Wish);
  std::string line;
  if (!Wish.empty())
    line = "<愿>" + (Role ? Role->Name() : std::string()) + ": " + ReceiverName + "," + Wish;
  else if (receiverId == OwnCharacterId())
    line = "<愿>你默然不语地送了一个天灯给自己";
  else
    line = "<愿>你默然不语地送了一个天灯给" + ReceiverName;
  if (NoteLog) NoteLog->AddChatLine(line, kWishChatLineKind, true, -1);
}

void Tux_AirLightForm::Draw(const TPaintContext& ctx) {
  using namespace air_light_form;
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (FramePicture1 >= 0) CachePicDB->DrawPicture(FramePicture1, ctx.Target, Left + kFrame1X, Top + kFrame1Y, 1);
  if (FramePicture2 >= 0) CachePicDB->DrawPicture(FramePicture2, ctx.Target, Left + kFrame2X, Top + kFrame2Y, 1);
}

void Tux_AirLightForm::Paint(const TPaintContext& ctx) {
  if (Visible) PaintWindow(ctx);
}

void Tux_AirLightForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  ClearListFlags();
}
