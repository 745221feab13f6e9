#include "windows/social/TDru_StopListen.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Files.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ContactFiles.h"
#include "session/ContactLists.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"

TDru_StopListen* Dru_StopListen = nullptr;

namespace stop_listen {

using W = TDru_StopListen;

constexpr uint8_t kAddSubCode = 0x04, kRemoveSubCode = 0x05;
constexpr uint8_t kAddOperation = 1, kRemoveOperation = 2, kDone = 1;

constexpr uint16_t kTitleColour = 2047;
constexpr uint16_t kYellow = 0xFFE0;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kGreen = 2016;
constexpr uint16_t kTagBack = 31;
constexpr uint16_t kHintColour = 2113;
constexpr int32_t kLineHeight = 16;

const char kNameBlank[] = "姓名不能空白";
const char kAlreadySet[] = "已经设定过";
const char kNotOnline[] = "此人目前不在线上";
const char kListFull[] = "设定人数已满";
const char kChangeFailed[] = "新增失败";
const char kTagHint[] = "设定交谈对象";

struct TKindTexts {
  const char* Title;
  const char* First;
  const char* Second;
  const char* Prompt;
  int32_t FirstRight, SecondRight;  // the action areas' right ends
};
// By kind 1..3.
const TKindTexts kKindTexts[] = {
    {"拒听名单", "设定拒听者", "点选拒听者", "请输入拒听者名字", 124, 220},
    {"好友名单", "设定好友", "点选好友", "请输入好友名字", 108, 204},
    {"拒收名单", "设定拒收者", "点选拒收者", "请输入拒收者名字", 124, 220},
};

const TKindTexts& TextsOf(int32_t kind) { return kKindTexts[std::clamp(kind, 1, 3) - 1]; }

// A typed name as the lists keep it: trimmed, its first 16 bytes (never
// half a double-byte character). Names are kept as the players directory
// and the server give them.
std::string TypedName(const std::string& text) { return CutTextAt(TrimText(text), kMaxContactName); }

void EraseAt(std::vector<std::string>& list, size_t row) {
  if (row < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(row));
}

std::string IgnoreFilePath() { return ContactFilePath(IgnoreFileName(OwnCharacterId())); }
std::string OldIgnoreFilePath() { return ContactFilePath(OldIgnoreFileName(OwnCharacterId())); }
std::string FriendFilePath() { return ContactFilePath(FriendFileName(OwnCharacterId())); }
std::string OldFriendFilePath() { return ContactFilePath(OldFriendFileName(OwnCharacterId())); }

}  // namespace stop_listen

TDru_StopListen::TDru_StopListen() : read_(TContactRead::Read) {
  using namespace stop_listen;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("add010");
  TrackPicture = UiPicture("scr004");
  PageSize = kPageRows;
  CloseBox->SetBounds(223, 5, 16, 16);
  CloseBox->HidesOwner = false;
  PlaceScrollControls(230, 60, kHeight - 32, kThumbMin, kThumbMax);
}

// --- Opening -------------------------------------------------------------------------

void TDru_StopListen::Open(int32_t kind) { Open(kind, std::string()); }

void TDru_StopListen::Open(int32_t kind, const std::string& data) {
  if (kind < kIgnoreKind || kind > kRefuseKind) {
    WriteErrorLog("the contact list editor was asked for kind " + std::to_string(kind));
    Close();
    return;
  }
  Kind = kind;
  IgnoreIds.clear();
  IgnoreNames.clear();
  FriendNames.clear();
  FriendTags.clear();
  FriendIds.clear();
  SelectedRow = -1;
  read_ = TContactRead::Read;
  if (kind == kRefuseKind) {
    ReadRefuseList(data);
  } else {
    ReadList();
    SyncOptions();
  }
  ResetView();
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_StopListen::ReadList() {
  using namespace stop_listen;
  if (Kind == kIgnoreKind) {
    std::vector<int32_t> ids;
    read_ = ReadIgnoreList(IgnoreFilePath(), OldIgnoreFilePath(), ids, IgnoreNames);
    for (int32_t id : ids) IgnoreIds.push_back(std::to_string(id));
    return;
  }
  std::vector<TFriendEntry> entries;
  read_ = ReadFriendList(FriendFilePath(), OldFriendFilePath(), entries);
  for (TFriendEntry& e : entries) {
    FriendTags.push_back(std::move(e.Tag));
    FriendNames.push_back(std::move(e.Name));
    FriendIds.push_back(std::move(e.Id));
  }
}

void TDru_StopListen::ReadRefuseList(const std::string& data) {
  for (size_t at = 0; at < data.size();) {
    const size_t length = static_cast<uint8_t>(data[at]);
    if (data.size() - at - 1 < length) {
      WriteErrorLog("the refuse list of 190/4 ends inside a name; " + std::to_string(IgnoreNames.size()) +
                    " names kept");
      return;
    }
    IgnoreNames.push_back(data.substr(at + 1, length));
    at += 1 + length;
  }
}

void TDru_StopListen::ResetView() {
  TopRow = 0;
  RowCount = static_cast<int32_t>(Names().size());
  ShownCount = std::min(RowCount, kPageRows);
  PlaceThumb();
}

const std::vector<std::string>& TDru_StopListen::Names() const {
  return Kind == kFriendKind ? FriendNames : IgnoreNames;
}

bool TDru_StopListen::Listed(const std::string& name) const {
  const std::vector<std::string>& names = Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// --- The options' lists and the files ----------------------------------------------------

void TDru_StopListen::SyncOptions() const {
  // A file that could not be read gave no list to replace the options' with.
  if (!GameSet || read_ == TContactRead::Unreadable) return;
  if (Kind == kIgnoreKind) {
    GameSet->IgnoreIds = IgnoreIds;
  } else if (Kind == kFriendKind) {
    GameSet->FriendNames = FriendNames;
    GameSet->FriendTags = FriendTags;
    GameSet->FriendIds = FriendIds;
  }
}

bool TDru_StopListen::WriteList() const {
  using namespace stop_listen;
  const bool ignore = Kind == kIgnoreKind;
  const std::string path = ignore ? IgnoreFilePath() : FriendFilePath();
  if (read_ == TContactRead::Unreadable) {
    WriteErrorLog("the contact file " + path + " could not be read when the list opened; it is left as it is");
    return false;
  }
  std::string bytes;
  if (ignore) {
    std::vector<TIgnoreRecord> records;
    for (size_t i = 0; i < IgnoreIds.size() && i < IgnoreNames.size(); ++i)
      records.push_back({StrToIntOrZero(IgnoreIds[i]), IgnoreNames[i]});
    bytes = EncodeIgnoreFile(records);
  } else {
    std::vector<TFriendRecord> records;
    for (size_t i = 0; i < FriendNames.size() && i < FriendTags.size() && i < FriendIds.size(); ++i) {
      TFriendRecord r;
      r.Tag = FriendTags[i];
      r.Name = FriendNames[i];
      r.Id = StrToIntOrZero(FriendIds[i]);
      records.push_back(std::move(r));
    }
    bytes = EncodeFriendFile(records);
  }
  if (!platform::WriteFileAtomic(path, bytes)) {
    WriteErrorLog("the contact file " + path + " could not be written; the old one stays");
    return false;
  }
  // The new file holds the entries: the older text form may go now.
  RetireOldContactFile(ignore ? OldIgnoreFilePath() : OldFriendFilePath(), read_);
  return true;
}

// --- Changing the lists ----------------------------------------------------------------

void TDru_StopListen::AddIgnored(const std::string& id, const std::string& name) {
  IgnoreIds.push_back(id);
  IgnoreNames.push_back(name);
  SyncOptions();
}

void TDru_StopListen::AddFriend(const std::string& name, const std::string& id) {
  FriendNames.push_back(name);
  FriendTags.push_back(kFriendPlainTag);
  FriendIds.push_back(id);
  SyncOptions();
}

void TDru_StopListen::RemoveRow(size_t row) {
  using namespace stop_listen;
  if (Kind == kFriendKind) {
    EraseAt(FriendNames, row);
    EraseAt(FriendTags, row);
    EraseAt(FriendIds, row);
  } else {
    EraseAt(IgnoreIds, row);
    EraseAt(IgnoreNames, row);
  }
  SyncOptions();
}

void TDru_StopListen::ModalAgain() {
  if (MenuHandler && Dru_StopListen == this && Visible) MenuHandler->SetModal(true, this);
}

void TDru_StopListen::OnNameEntered(bool ok, const std::string& text) {
  using namespace stop_listen;
  if (ok) {
    const std::string name = TypedName(text);
    if (name.empty()) {
      Notice(kNameBlank);
    } else if (Listed(name)) {
      Notice(kAlreadySet);
    } else {
      const int32_t id = DirectoryIdOfName(name);
      if (Kind == kIgnoreKind) {
        if (id < 0) Notice(kNotOnline);
        else AddIgnored(std::to_string(id), name);
      } else if (Kind == kFriendKind) {
        if (id < 0) AddFriend(name, "0");
        else if (id > kLastReservedFriendId) AddFriend(name, std::to_string(id));
      }
    }
    ResetView();
  }
  ModalAgain();
}

void TDru_StopListen::OnRefuseNameEntered(bool ok, const std::string& text) {
  using namespace stop_listen;
  const std::string name = TypedName(text);
  if (ok && !name.empty()) SendRefuseAddition(name);
  ModalAgain();
}

void TDru_StopListen::SendRefuseAddition(const std::string& name) {
  using namespace stop_listen;
  if (MsgSender) MsgSender->SendFamilyA3(kAddSubCode, CutTextAt(name, kMaxContactName));
  if (CommandForm) CommandForm->PendingRefuseName = name;
}

void TDru_StopListen::OnMapPick() {
  using namespace stop_listen;
  if (Dru_StopListen != this) return;
  if (Cursor) Cursor->Reset();
  const auto* man = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  const Tqo_Player* player = man ? DirectoryPlayer(man->Id) : nullptr;
  // A player the directory knows without a name cannot be listed by name.
  if (player && TrimText(player->Name()).empty()) player = nullptr;
  if (player && Kind != kRefuseKind && Listed(player->Name())) {
    Notice(kAlreadySet);
  } else if (player && !man->IsOwn()) {
    if (Kind == kIgnoreKind) {
      AddIgnored(std::to_string(player->Id), player->Name());
    } else if (Kind == kFriendKind) {
      // The name must pass as the friends file's reading checks it.
      if (player->Id > kLastReservedFriendId && MayBeFriend(player->Name()))
        AddFriend(player->Name(), std::to_string(player->Id));
    } else if (IgnoreNames.size() < kMaxRefused) {
      SendRefuseAddition(player->Name());
    } else {
      Notice(kListFull);
    }
  }
  if (Kind != kRefuseKind) ResetView();
  ModalAgain();
}

void TDru_StopListen::OnRemoveAnswer(bool ok) {
  if (ok && SelectedRow >= 0) {
    RemoveRow(static_cast<size_t>(SelectedRow));
    ResetView();
  }
  ModalAgain();
}

void TDru_StopListen::OnRefuseRemoveAnswer(bool ok) {
  using namespace stop_listen;
  if (ok && SelectedRow >= 0 && static_cast<size_t>(SelectedRow) < IgnoreNames.size()) {
    if (MsgSender) MsgSender->SendFamilyA3(kRemoveSubCode, IgnoreNames[static_cast<size_t>(SelectedRow)]);
    if (CommandForm) CommandForm->PendingRefuseRow = SelectedRow;
  }
  ModalAgain();
}

void TDru_StopListen::OnRefuseResult(const std::string& payload) {
  using namespace stop_listen;
  if (payload.size() < 2) {
    WriteErrorLog("190/5 of " + std::to_string(payload.size()) + " bytes: dropped");
    return;
  }
  const auto operation = static_cast<uint8_t>(payload[0]);
  const auto result = static_cast<uint8_t>(payload[1]);
  if (operation != kAddOperation && operation != kRemoveOperation) {
    WriteErrorLog("190/5 with operation " + std::to_string(operation) + ": dropped");
    return;
  }
  if (result != kDone) {
    Notice(kChangeFailed);
  } else if (operation == kAddOperation) {
    const std::string name = CommandForm ? CommandForm->PendingRefuseName : std::string();
    if (Kind != kRefuseKind || name.empty()) {
      WriteErrorLog("190/5: an addition done with no addition pending; nothing added");
    } else {
      IgnoreNames.push_back(name);
      ResetView();
      while (TopRow + kPageRows < RowCount) ScrollDown();
    }
  } else {
    const int32_t row = CommandForm ? CommandForm->PendingRefuseRow : -1;
    if (Kind != kRefuseKind || row < 0 || static_cast<size_t>(row) >= IgnoreNames.size()) {
      WriteErrorLog("190/5: a removal done for row " + std::to_string(row) + ", which the list does not hold; " +
                    "nothing deleted");
    } else {
      EraseAt(IgnoreNames, static_cast<size_t>(row));
      ResetView();
    }
  }
  if (!CommandForm) return;
  if (operation == kAddOperation) CommandForm->PendingRefuseName.clear();
  else CommandForm->PendingRefuseRow = -1;
}

// --- Closing -------------------------------------------------------------------------

void TDru_StopListen::Close() {
  if (Kind == kIgnoreKind || Kind == kFriendKind) {
    SyncOptions();
    WriteList();
  } else if (Kind == kRefuseKind && CommandForm) {
    CommandForm->PendingRefuseName.clear();
    CommandForm->PendingRefuseRow = -1;
  }
  if (Cursor) Cursor->Reset();
  IgnoreIds.clear();
  IgnoreNames.clear();
  FriendNames.clear();
  FriendTags.clear();
  FriendIds.clear();
  RowCount = 0;
  ShownCount = 0;
  WithdrawWindow(this);
  if (Dru_StopListen == this) FreeGlobalLater(Dru_StopListen);
}

void OpenStopListen(int32_t kind) {
  if (Dru_StopListen) Dru_StopListen->Close();
  CreateGlobalWindow(Dru_StopListen, "Dru_StopListen", false);
  Dru_StopListen->Open(kind);
}

void OpenStopListenHidden(int32_t kind) {
  OpenStopListen(kind);
  if (!Dru_StopListen) return;
  if (!MenuHandler) {
    Dru_StopListen->SetVisible(false);
    return;
  }
  if (MenuHandler->ModalWindow == Dru_StopListen) MenuHandler->SetModal(false, nullptr);
  MenuHandler->SetWindowVisible(Dru_StopListen, false);
}

// --- Input ---------------------------------------------------------------------------

bool TDru_StopListen::InFirstAction(int32_t x, int32_t y) const {
  return y >= kActionTop && y <= kActionBottom && x >= kFirstActionLeft && x <= stop_listen::TextsOf(Kind).FirstRight;
}

bool TDru_StopListen::InSecondAction(int32_t x, int32_t y) const {
  return y >= kActionTop && y <= kActionBottom && x >= kSecondActionLeft &&
         x <= stop_listen::TextsOf(Kind).SecondRight;
}

int32_t TDru_StopListen::VisibleRowAt(int32_t y) const {
  for (int32_t i = 0; i < ShownCount; ++i) {
    const int32_t top = kRowTop + kRowPitch * i;
    if (y >= top && y <= top + kRowHeight) return i;
  }
  return -1;
}

void TDru_StopListen::ArmMapPick() {
  if (!Cursor) return;
  Cursor->SetKind(kPickCursor);
  Cursor->SetClickHandler([this](TPoint) { OnMapPick(); }, this);
  // Nothing reaches the map under a modal state; the pick's end makes the
  // window modal again.
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
}

void TDru_StopListen::AskRefuseAddition() {
  using namespace stop_listen;
  if (IgnoreNames.size() >= kMaxRefused) return Notice(kListFull);
  if (TextInputForm)
    TextInputForm->AskText(TextsOf(Kind).Prompt, [this](bool ok, const std::string& text) { OnRefuseNameEntered(ok, text); },
                           this);
}

void TDru_StopListen::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  using namespace stop_listen;
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t mx = x - Left, my = y - Top;
  if (InFirstAction(mx, my)) {
    if (Kind == kRefuseKind) return AskRefuseAddition();
    if (TextInputForm)
      TextInputForm->AskText(TextsOf(Kind).Prompt, [this](bool ok, const std::string& text) { OnNameEntered(ok, text); },
                             this);
    return;
  }
  if (InSecondAction(mx, my)) {
    if (Kind == kRefuseKind && IgnoreNames.size() >= kMaxRefused) return Notice(kListFull);
    return ArmMapPick();
  }
  const int32_t visible = VisibleRowAt(my);
  if (visible < 0) return;
  const int32_t row = TopRow + visible;
  if (row < 0 || static_cast<size_t>(row) >= Names().size()) return;
  const auto at = static_cast<size_t>(row);
  if (Kind == kFriendKind && mx >= 0 && mx < kTagColumnEnd && at < FriendTags.size()) {
    FriendTags[at] = FriendTags[at] == kFriendPartnerTag ? kFriendPlainTag : kFriendPartnerTag;
    SyncOptions();
    return;
  }
  if (mx < kRowLeft || mx > kRowRight) return;
  SelectedRow = row;
  if (!OKCancelForm) return;
  const std::string question = "确定要移除「" + Names()[at] + "」";
  if (Kind == kRefuseKind)
    OKCancelForm->AskYesNo(0, question, [this](bool ok, int32_t) { OnRefuseRemoveAnswer(ok); }, this);
  else
    OKCancelForm->AskYesNo(0, question, [this](bool ok, int32_t) { OnRemoveAnswer(ok); }, this);
}

// --- Drawing -------------------------------------------------------------------------

void TDru_StopListen::Draw(const TPaintContext& ctx) {
  using namespace stop_listen;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + 239, Top + 85, TRect{0, 0, 10, 40}, 1);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + 239, Top + 125, TRect{0, 100, 10, 296}, 1);
  }
  if (!ChineseText) return;
  const TKindTexts& texts = TextsOf(Kind);
  ChineseText->DrawTextLarge(Left + 76, Top + 15, 1, ctx.Target, texts.Title, 24, 224, 0, kTitleColour, 0);
  ChineseText->DrawText(Left + kFirstActionLeft, Top + kActionTop, 1, ctx.Target, texts.First, kLineHeight, 80, 0, kYellow, 0);
  ChineseText->DrawText(Left + kSecondActionLeft, Top + kActionTop, 1, ctx.Target, texts.Second, kLineHeight, 80, 0, kYellow,
                        0);
}

void TDru_StopListen::PaintRows(const TPaintContext& ctx, int32_t mx, int32_t my) {
  using namespace stop_listen;
  const int32_t hovered = mx >= 10 && mx <= kRowRight ? VisibleRowAt(my) : -1;
  const std::vector<std::string>& names = Names();
  for (int32_t i = 0; i < ShownCount; ++i) {
    const int32_t row = TopRow + i;
    if (row < 0 || static_cast<size_t>(row) >= names.size()) break;
    const auto at = static_cast<size_t>(row);
    const int32_t y = Top + kRowTop + kRowPitch * i;
    uint16_t colour = kWhite, back = 0;
    if (i == hovered) {
      colour = kYellow;
      back = kRed;
    } else if (row == SelectedRow) {
      colour = kYellow;
    }
    if (Kind == kFriendKind) {
      if (at < FriendTags.size())
        ChineseText->DrawText(Left + 13, y, 1, ctx.Target, FriendTags[at], kLineHeight, 16, kTagBack, kWhite, 0);
      ChineseText->DrawText(Left + 40, y, 1, ctx.Target, names[at], kLineHeight, 144, back, colour, 0);
    } else {
      ChineseText->DrawText(Left + 26, y, 1, ctx.Target, names[at], kLineHeight, 144, back, colour, 0);
    }
  }
  if (Kind == kFriendKind && mx >= 0 && mx < kTagColumnEnd && VisibleRowAt(my) >= 0)
    ChineseText->DrawText(ctx.MouseX + 15, ctx.MouseY, 1, ctx.Target, kTagHint, kLineHeight, 144, kYellow, kHintColour, 0);
}

void TDru_StopListen::Paint(const TPaintContext& ctx) {
  using namespace stop_listen;
  if (!Visible) return;
  Draw(ctx);
  const int32_t mx = ctx.MouseX - Left, my = ctx.MouseY - Top;
  if (ChineseText) {
    const TKindTexts& texts = TextsOf(Kind);
    if (InFirstAction(mx, my))
      ChineseText->DrawText(Left + kFirstActionLeft, Top + kActionTop, 1, ctx.Target, texts.First, kLineHeight, 80, kRed, kGreen, 0);
    if (InSecondAction(mx, my))
      ChineseText->DrawText(Left + kSecondActionLeft, Top + kActionTop, 1, ctx.Target, texts.Second, kLineHeight, 80, kRed,
                            kGreen, 0);
    PaintRows(ctx, mx, my);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
