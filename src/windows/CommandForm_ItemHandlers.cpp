// The command panel's handlers that the shortcut bar's items arm or ask:
// the text of the character firework, the wish, the hunt order and the map
// clicks that place a campfire, a barbecue, a pumpkin or a peace tree.
// The hunt order sends [9E 57] + the hunted player's id + the order item's
// number, second word and key byte.
#include <cstdlib>
#include <string>

#include "core/NetCommon.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_Draw.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_TextInputForm.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_OrgManager.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

namespace {

constexpr int32_t kWishBytes = 32;
constexpr int32_t kTextBytes = 16;
constexpr int32_t kHuntOrder = 87;
constexpr int32_t kWalkCell = 16;
constexpr int32_t kCampfireReach = 100;

void SetEditorLimit(int32_t bytes) {
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(bytes);
}

// The shortcut slot waiting for the cursor (255 none).
int32_t PendingSlot() {
  if (!Cursor || Cursor->PendingShortcut == Tqo_Cursor::kNoShortcut) return -1;
  const int32_t slot = Cursor->PendingShortcut;
  return slot < Tqo_Role::kShortcuts ? slot : -1;
}

std::string PointText(int32_t x, int32_t y) {
  return Int16ToBytes(static_cast<uint32_t>(x)) + Int16ToBytes(static_cast<uint32_t>(y));
}

}  // namespace

void Tqo_CommandForm::OnFireworkText(bool ok, const std::string& text) {
  constexpr uint16_t kFirework = 37012;
  constexpr uint8_t kFireworkKey = 200;
  if (!ok) {
    // The firework left its shortcut slot when it was used: it goes back.
    const int32_t slot = PendingSlot();
    if (slot < 0 || !Role) return;
    TShortcut& s = Role->Shortcuts[static_cast<size_t>(slot)];
    s.ItemId = kFirework;
    s.Extra = 0;
    s.Key = kFireworkKey;
    s.Count = 1;
    return;
  }
  if (text.empty()) return;
  FireworkText = text;
  UseFireworkItem(kFirework, 0, kFireworkKey);
}

void Tqo_CommandForm::OnWishText(bool ok, const std::string& text) {
  if (ok && !TrimWideBlanks(text).empty()) {
    PendingText = text.substr(0, kWishBytes);
    const int32_t slot = PendingSlot();
    if (slot >= 0 && Role) Role->ClearShortcut(slot);
    if (Cursor) {
      Cursor->LoadCursorFile(0, 58, "cursor\\Cur62_02.ani");
      Cursor->SetKind(58);
      Cursor->SetClickHandler(nullptr, nullptr);
    }
  }
  // The editor was widened for the wish alone.
  SetEditorLimit(kTextBytes);
}

void Tqo_CommandForm::OnHuntTargetName(bool ok, const std::string& text) {
  if (!ok) return;
  const Tqo_Man* own = OwnMan();
  if (own && own->PlayerName() == text) return;
  // The name must be the player's exactly: the directory's name index
  // ignores letter case, so the slots are walked in order instead.
  const Tqo_Player* player = nullptr;
  for (int32_t i = 0; PlayerManager && i < PlayerManager->Top && !player; ++i) {
    const Tqo_Player* p = PlayerManager->PlayerAt(i);
    if (p && p->Name() == text) player = p;
  }
  if (!player) return Notice(text + "不在线上...");
  HuntTargetId = player->Id;
  if (MsgSender)
    MsgSender->SendFamily9E(kHuntOrder, Int32ToBytes(static_cast<uint32_t>(player->Id)) + Int16ToBytes(HuntItemId) +
                                            Int16ToBytes(HuntItemSerial) + std::string(1, static_cast<char>(HuntItemKey)));
}

void Tqo_CommandForm::ArmMapClick(void (Tqo_CommandForm::*handler)(int32_t, int32_t)) {
  if (!Cursor || !handler) return;
  Tqo_CommandForm* panel = this;
  Cursor->SetClickHandler(
      [panel, handler](TPoint p) {
        if (panel == CommandForm) (panel->*handler)(p.X, p.Y);
      },
      panel);
}

void Tqo_CommandForm::OnCampfirePlaced(int32_t mapX, int32_t mapY) {
  // A fire needs open ground: the clicked walk cell, the two above it and
  // the three below it.
  const int32_t cx = mapX / kWalkCell, cy = mapY / kWalkCell;
  bool blocked = false;
  if (Zil_Draw)
    for (int32_t dy : {0, -2, -1, 1, 2, 3}) blocked = blocked || Zil_Draw->IsCellBlocked(cx, cy + dy);
  const Tqo_Man* own = OwnMan();
  // Too far only when both distances are.
  const bool far = own && std::abs(own->X() - mapX) > kCampfireReach && std::abs(own->Y() - mapY) > kCampfireReach;
  if (blocked) {
    Notice("此地不能生火");
  } else if (far) {
    Notice("距离太远");
  } else if (MsgSender) {
    MsgSender->SendFamily98(16, PointText(mapX, mapY));
  }
  if (Cursor) Cursor->Reset();
}

void Tqo_CommandForm::OnBarbecueClick(int32_t /*mapX*/, int32_t /*mapY*/) {}

void Tqo_CommandForm::OnPlantPlaced(int32_t mapX, int32_t mapY) {
  if (MsgSender) MsgSender->SendFamily98(90, PointText(mapX, mapY));
  const int32_t slot = PendingSlot();
  if (slot >= 0 && Role) Role->ClearShortcut(slot);
}

void Tqo_CommandForm::SecretBookAnswer(bool ok, int32_t slot) {
  // The role refuses a slot outside the bag or an empty one.
  if (ok && Role) Role->UseBagItem(3, slot, 0);
}
