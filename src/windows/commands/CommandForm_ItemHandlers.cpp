// The command panel's handlers that the shortcut bar's items arm or ask:
// the text of the character firework, the wish, the hunt order, the map
// clicks that place a campfire, a pumpkin, a peace tree, a snowman or a
// sandcastle ([98 10] for the fire, [98 5A] for the others, with the map
// point), the grill's click on a camp fire and the point a boat is put to sea at
// ([9C 36] + point).
// The hunt order sends [9E 57] + the hunted player's id + the order item's
// number, second word and key byte.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "core/NetCommon.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/SceneRequests.h"
#include "scene/TZil_Draw.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/objects/WorldObjectActions.h"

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
    if (CommandPanelState) CommandPanelState->PendingText = text.substr(0, kWishBytes);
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

namespace item_handlers {

// One of the placed objects: its notices, its distance rule, its request
// and what becomes of the cursor after the request.
struct TPlacing {
  const char* Refusal;  // the clicked ground is not open
  const char* Spacing;  // another world object stands there
  bool FarWhenBoth;     // too far only when both distances are
  int32_t SubCode;      // of [98]
  enum TAfter : uint8_t {
    kReset,           // the cursor is reset, no shortcut slot touched
    kSlotOrStayArmed, // from a slot: slot cleared, cursor reset; from the bag: stays armed
    kSlotAndReset,    // a slot is cleared when there is one; the cursor is reset
  } After;
};

constexpr TPlacing kCampfire{"此地不能生火", "此地不能生火", true, 16, TPlacing::kReset};
constexpr TPlacing kPumpkin{"此地不能种南瓜", "南瓜之间不能太靠近", false, 90, TPlacing::kSlotOrStayArmed};
constexpr TPlacing kTree{"此地不能种", "树之间不能太靠近", false, 90, TPlacing::kSlotAndReset};
constexpr TPlacing kSnowman{"此地不能堆雪人", "雪人之间不能太靠近", false, 90, TPlacing::kSlotOrStayArmed};
constexpr TPlacing kSandcastle{"此地不能堆沙堡", "沙堡之间不能太靠近", false, 90, TPlacing::kSlotOrStayArmed};

constexpr uint16_t kSapling = 44234;
constexpr int32_t kSnowmanCursor = 59, kSandcastleCursor = 102;
constexpr int32_t kSnowmanKind = 4, kSandcastleKind = 6;
constexpr int32_t kSeaReach = 300;
constexpr int32_t kGoToSea = 54;

void ResetCursor() {
  if (Cursor) Cursor->Reset();
}

// The object needs open ground: the clicked walk cell, the two above it and
// the three below it.
bool GroundBlocked(int32_t x, int32_t y) {
  if (!Zil_Draw) return false;
  const int32_t cx = x / kWalkCell, cy = y / kWalkCell;
  for (int32_t dy : {0, -2, -1, 1, 2, 3})
    if (Zil_Draw->IsCellBlocked(cx, cy + dy)) return true;
  return false;
}

bool TooFar(const TPlacing& member, int32_t x, int32_t y) {
  const Tqo_Man* own = OwnMan();
  if (!own) return false;
  const bool farX = std::abs(int64_t{own->X()} - x) > kCampfireReach;
  const bool farY = std::abs(int64_t{own->Y()} - y) > kCampfireReach;
  return member.FarWhenBoth ? farX && farY : farX || farY;
}

// The placing step every member shares; true when the request went out.
// `rearm` re-arms the panel's click for another one from the bag (the
// cursor's own kind action needs none).
bool Place(const TPlacing& member, int32_t x, int32_t y, const std::function<void()>& rearm) {
  const char* refusal = GroundBlocked(x, y)                                       ? member.Refusal
                        : Dru_ItemNpcManager && Dru_ItemNpcManager->SpotBlocked(x, y, 0) ? member.Spacing
                        : TooFar(member, x, y)                                    ? "距离太远"
                                                                                  : nullptr;
  if (refusal) {
    Notice(refusal);
    ResetCursor();
    return false;
  }
  if (MsgSender) MsgSender->SendFamily98(member.SubCode, PointText(x, y));
  const int32_t slot = PendingSlot();
  switch (member.After) {
    case TPlacing::kReset: ResetCursor(); break;
    case TPlacing::kSlotAndReset:
      if (slot >= 0 && Role) Role->ClearShortcut(slot);
      ResetCursor();
      break;
    case TPlacing::kSlotOrStayArmed:
      if (slot >= 0) {
        if (Role) Role->ClearShortcut(slot);
        ResetCursor();
      } else if (rearm) {
        rearm();
      }
      break;
  }
  return true;
}

// The figures' map click of the cursor kinds 59 and 102: a hovered world
// object takes it (and the kind ends at 0); else it places the figure, only
// while the own character has no figure of that kind standing.
bool FigureClick(TPoint p, int32_t cursorKind, int32_t objectKind, void (Tqo_CommandForm::*place)(int32_t, int32_t)) {
  if (WorldObjectCursorClick(cursorKind)) return true;
  if (!CommandForm || OwnWorldObject(objectKind)) return false;
  (CommandForm->*place)(p.X, p.Y);
  return true;
}

}  // namespace item_handlers

void Tqo_CommandForm::OnCampfirePlaced(int32_t mapX, int32_t mapY) {
  item_handlers::Place(item_handlers::kCampfire, mapX, mapY, nullptr);
}

void Tqo_CommandForm::OnBarbecueClick(int32_t mapX, int32_t mapY) {
  constexpr int32_t kRoastCursor = 52;
  if (Cursor && Cursor->Kind == kRoastCursor) return GrillCursorClick(TPoint{mapX, mapY});
  // Not over a camp fire yet: the grill waits for the next click.
  ArmMapClick(&Tqo_CommandForm::OnBarbecueClick);
}

void Tqo_CommandForm::OnPlantPlaced(int32_t mapX, int32_t mapY) {
  if (CommandPanelState && CommandPanelState->UsedItemNumber == item_handlers::kSapling)
    PlaceTree(mapX, mapY);
  else
    PlacePumpkin(mapX, mapY);
}

void Tqo_CommandForm::PlacePumpkin(int32_t mapX, int32_t mapY) {
  item_handlers::Place(item_handlers::kPumpkin, mapX, mapY, [this] { ArmMapClick(&Tqo_CommandForm::OnPlantPlaced); });
}

void Tqo_CommandForm::PlaceTree(int32_t mapX, int32_t mapY) {
  item_handlers::Place(item_handlers::kTree, mapX, mapY, nullptr);
}

void Tqo_CommandForm::PlaceSnowman(int32_t mapX, int32_t mapY) {
  item_handlers::Place(item_handlers::kSnowman, mapX, mapY, nullptr);
}

void Tqo_CommandForm::PlaceSandcastle(int32_t mapX, int32_t mapY) {
  item_handlers::Place(item_handlers::kSandcastle, mapX, mapY, nullptr);
}

void Tqo_CommandForm::InstallFigureClicks() {
  if (!Cursor) return;
  using item_handlers::FigureClick;
  TCursorKindActions snowman;
  snowman.MapClick = [](TPoint p) {
    return FigureClick(p, item_handlers::kSnowmanCursor, item_handlers::kSnowmanKind, &Tqo_CommandForm::PlaceSnowman);
  };
  Cursor->SetKindActions(item_handlers::kSnowmanCursor, std::move(snowman));
  TCursorKindActions sandcastle;
  sandcastle.MapClick = [](TPoint p) {
    return FigureClick(p, item_handlers::kSandcastleCursor, item_handlers::kSandcastleKind,
                       &Tqo_CommandForm::PlaceSandcastle);
  };
  Cursor->SetKindActions(item_handlers::kSandcastleCursor, std::move(sandcastle));
}

void Tqo_CommandForm::ClearFigureClicks() {
  if (!Cursor) return;
  Cursor->ClearKindActions(item_handlers::kSnowmanCursor);
  Cursor->ClearKindActions(item_handlers::kSandcastleCursor);
}

void Tqo_CommandForm::OnSeaPointClicked(int32_t mapX, int32_t mapY) {
  using namespace item_handlers;
  ResetCursor();
  const Tqo_Man* own = OwnMan();
  if (own && (std::abs(int64_t{own->X()} - mapX) > kSeaReach || std::abs(int64_t{own->Y()} - mapY) > kSeaReach))
    return Notice("距离太远，无法出海");
  // Only water (a blocked walk cell) that ships may sail.
  if (!Zil_Draw || Zil_Draw->IsShipBlockedAt(mapX, mapY) != 0 ||
      !Zil_Draw->IsCellBlocked(mapX / kWalkCell, mapY / kWalkCell))
    return;
  if (Cursor) {
    Cursor->MapPointX = static_cast<int16_t>(mapX);
    Cursor->MapPointY = static_cast<int16_t>(mapY);
  }
  RequestFamily9C(kGoToSea, PointText(mapX, mapY));
}

void Tqo_CommandForm::SecretBookAnswer(bool ok, int32_t slot) {
  // The role refuses a slot outside the bag or an empty one.
  if (ok && Role) Role->UseBagItem(3, slot, 0);
}
