// The command panel's handlers that the shortcut bar's items arm or ask:
// the text of the character firework, the wish, the hunt order and the map
// clicks that place a campfire, a barbecue, a pumpkin or a peace tree.
#include <string>

#include "core/NetCommon.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_TextInputForm.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

namespace {

constexpr int32_t kWishBytes = 32;
constexpr int32_t kTextBytes = 16;

void Notice(const std::string& text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
}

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
  if (!ok || text.empty()) {
    const int32_t slot = PendingSlot();
    if (slot < 0 || !Role) return;
    TShortcut& s = Role->Shortcuts[static_cast<size_t>(slot)];
    s.ItemId = kFirework;
    s.Extra = 0;
    s.Key = kFireworkKey;
    s.Count = 1;
    return;
  }
  FireworkText = text;
  UseFireworkItem(kFirework, 0, kFireworkKey);
}

void Tqo_CommandForm::OnWishText(bool ok, const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (ok && first != std::string::npos) {
    PendingText = text.substr(0, kWishBytes);
    const int32_t slot = PendingSlot();
    if (slot >= 0 && Role) Role->ClearShortcut(slot);
    if (Cursor) {
      Cursor->LoadCursorFile(0, 58, "cursor\\Cur62_02.ani");
      Cursor->SetKind(58);
      Cursor->SetClickHandler(nullptr, nullptr);
    }
  }
  SetEditorLimit(kTextBytes);
}

void Tqo_CommandForm::OnHuntTargetName(bool ok, const std::string& text) {
  if (!ok) return;
  const Tqo_Man* own = OwnMan();
  if (own && own->PlayerName() == text) return;
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(text)) : nullptr;
  if (!player) return Notice(text + "不在线上...");
  HuntTargetId = player->Id;
}

void Tqo_CommandForm::OnCampfirePlaced(int32_t mapX, int32_t mapY) {
  if (MsgSender) MsgSender->SendFamily98(16, PointText(mapX, mapY));
}

void Tqo_CommandForm::OnBarbecueClick(int32_t /*mapX*/, int32_t /*mapY*/) {}

void Tqo_CommandForm::OnPlantPlaced(int32_t mapX, int32_t mapY) {
  if (MsgSender) MsgSender->SendFamily98(90, PointText(mapX, mapY));
  const int32_t slot = PendingSlot();
  if (slot >= 0 && Role) Role->ClearShortcut(slot);
}
