#include "windows/contests/Trov_SelFamousFight_Num.h"

#include "core/Lifetime.h"
#include "core/FileLog.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/TPayloadReader.h"
#include "net/Tqo_Commute.h"
#include "session/TNoteLog.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_PopForm.h"
#include "ui/WidgetRoutines.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

Trov_SelFamousFight_Num* Rov_SelFamousFight_Num = nullptr;
THook<Tqo_PopForm*(Trov_SelFamousFight_Num*)> MakeFamousSlotList{"MakeFamousSlotList"};

namespace famous_lobby {

using W = Trov_SelFamousFight_Num;

constexpr uint8_t kWarRequest = 0x31, kOpenSub = 0x16, kJoinSlotSub = 0x17;
constexpr size_t kNameBytes = 30;
constexpr uint16_t kTitleColour = 64512, kBlue = 31, kHoverBack = 2016, kRowColour = 2113, kRed = 63488;
constexpr int32_t kRowX = 18, kRowY = 40, kRowPitch = 18, kRowHeight = 16, kHitBytePixels = 10, kWrapBytePixels = 12;
const char* const kRows[] = {"1.『 开启』名门之战", "2.『 加入』已开启战役"};
constexpr int32_t kRowCount = 2;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"new010"}, .Bounds = {210, 65, 18, 20},
     .Slot = ChildSlot<&W::DropButton>, .Event = Call<&W::OpenSlotList>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {223, 5, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
};

int32_t Bytes(const char* text) { return static_cast<int32_t>(std::string_view(text).size()); }

void Send(const std::string& bytes) {
  if (Commute) Commute->Send(bytes);
}

const TFamousWarSlot kNoSlot{};

}  // namespace famous_lobby

Trov_SelFamousFight_Num::Trov_SelFamousFight_Num() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  FramePicture = UiPicture("ash002");
  Tag = 1;
  BuildChildren(this, famous_lobby::kChildren);
  // The lobby frees itself on close; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
}

Trov_SelFamousFight_Num::~Trov_SelFamousFight_Num() {
  CloseSlotList();
  for (TFamousWarSlot& s : Slots) s.OpenerName.clear();
}

bool Trov_SelFamousFight_Num::LoadSlots(const TPayloadReader& message, size_t offset) {
  for (TFamousWarSlot& s : Slots) s = TFamousWarSlot{};
  for (size_t at = offset; at < message.Size(); at += kEntryBytes) {
    if (!message.Has(at, kEntryBytes)) {
      WriteErrorLog("famous war slots: entry cut at byte " + std::to_string(at) + ", the rest dropped");
      return false;
    }
    const uint8_t slot = message.Byte(at);
    const int32_t opener = message.Int32(at + 1);
    const int32_t heads = message.Byte(at + 5) + message.Byte(at + 6) + message.Byte(at + 7);
    if (slot < 1 || slot > kSlots || opener < 0 || heads > 255) {
      WriteErrorLog("famous war slots: entry at byte " + std::to_string(at) + " out of range, the rest dropped");
      return false;
    }
    TFamousWarSlot& s = Slots[slot - 1];
    s.OpenerId = opener;
    const Tqo_Man* man = ManOfId(opener);
    s.OpenerName = man ? CutText(man->PlayerName(), famous_lobby::kNameBytes) : std::string();
    s.HeadCount = static_cast<uint8_t>(heads);
    s.State = message.Byte(at + 8);
  }
  return true;
}

void Trov_SelFamousFight_Num::SelectSlot(int32_t slot) {
  if (slot >= 1 && slot <= kSlots) Tag = slot;
}

const TFamousWarSlot& Trov_SelFamousFight_Num::Slot(int32_t slot) const {
  if (slot < 1 || slot > kSlots) return famous_lobby::kNoSlot;
  return Slots[static_cast<size_t>(slot - 1)];
}

int32_t Trov_SelFamousFight_Num::RowAt(int32_t x, int32_t y) const {
  using namespace famous_lobby;
  int32_t hit = 0;
  for (int32_t i = 0; i < kRowCount; ++i) {
    const int32_t left = Left + kRowX, top = Top + kRowY + kRowPitch * i;
    const int32_t right = Left + kHitBytePixels * Bytes(kRows[i]), bottom = top + kRowHeight;
    if (x >= left && x < right && y >= top && y < bottom) hit = i + 1;
  }
  return hit;
}

void Trov_SelFamousFight_Num::PressRow(int32_t row) {
  using namespace famous_lobby;
  if (row == 1) {
    Send(std::string{static_cast<char>(kWarRequest), static_cast<char>(kOpenSub)});
    return Close();
  }
  if (row != 2) return;
  if (Slot(Tag).OpenerName.empty()) return Notice("尚未有人开启名门之战！");
  Send(std::string{static_cast<char>(kWarRequest), static_cast<char>(kJoinSlotSub), static_cast<char>(Tag)});
  Close();
}

void Trov_SelFamousFight_Num::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  PressRow(RowAt(x, y));
}

void Trov_SelFamousFight_Num::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPictureRect(FramePicture, ctx.Target, Left, Top, TRect{0, 0, Width, Height - 140}, 1);
  CachePicDB->DrawPictureRect(FramePicture, ctx.Target, Left, Top + 100, TRect{0, Height - 10, Width, Height}, 1);
}

void Trov_SelFamousFight_Num::Paint(const TPaintContext& ctx) {
  using namespace famous_lobby;
  if (!Visible) return;
  Draw(ctx);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
  const int32_t hovered = RowAt(ctx.MouseX, ctx.MouseY);
  if (ChineseText) {
    ChineseText->DrawTextLarge(Left + 60, Top + 10, 1, ctx.Target, "名 门 之 战", 24, 220, 0, kTitleColour, 1);
    for (int32_t i = 0; i < kRowCount; ++i) {
      const int32_t x = Left + kRowX, y = Top + kRowY + kRowPitch * i, wrap = kWrapBytePixels * Bytes(kRows[i]);
      if (hovered == i + 1) ChineseText->DrawText(x, y, 0, ctx.Target, kRows[i], 16, wrap, kHoverBack, kBlue, 0);
      else ChineseText->DrawText(x, y, 1, ctx.Target, kRows[i], 16, wrap, 0, kRowColour, 0);
    }
    ChineseText->DrawText(Left + 195, Top + 60, 1, ctx.Target, "场次:" + std::to_string(Tag), 15, 80, 0, kBlue, 0);
    const std::string& opener = Slot(Tag).OpenerName;
    if (hovered == 2 && !opener.empty())
      ChineseText->DrawText(Left + 30, Top + 80, 1, ctx.Target, "开启人:" + opener, 16, 250, 0, kRed, 0);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

void Trov_SelFamousFight_Num::Close() {
  CloseSlotList();
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, this);
  WithdrawWindow(this);
  if (Rov_SelFamousFight_Num == this) FreeGlobalLater(Rov_SelFamousFight_Num);
}

void Trov_SelFamousFight_Num::OpenSlotList() {
  if (!RankPop) {
    RankPop = MakeFamousSlotList(this);
    if (!RankPop) return;
    if (MenuHandler) MenuHandler->AddWindow(RankPop);
  }
  // (0, 0): the pop-up keeps its own place.
  ShowPopupAt(RankPop, 0, 0);
}

void Trov_SelFamousFight_Num::CloseSlotList() {
  Tqo_PopForm* list = RankPop;
  if (!list) return;
  RankPop = nullptr;
  if (!MenuHandler) return delete list;
  if (MenuHandler->Popup == list) MenuHandler->SetPopup(nullptr);
  MenuHandler->FreeLater(list);
}

bool OpenFamousWarLobby(const TPayloadReader& message, size_t offset) {
  if (Rov_SelFamousFight_Num) return false;
  CreateGlobalWindow(Rov_SelFamousFight_Num, "Rov_SelFamousFight_Num", true)->LoadSlots(message, offset);
  return true;
}
