// The rows of the aimed, scene and travel items used from a bag: the
// throwing items and the other map cursors, the map greetings and map
// effects, the text prompts (firework text, wish, person search, hunt),
// the teleport scrolls and the memory point, the island list, the mini
// game, the beggars' call, the ship items, the hundred-pocket list, the
// home command, the NPC talk item and the maze map.
#include <cstdint>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "core/NetCommon.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "windows/items/BagItemUse.h"
#include "windows/items/MapItemUse.h"
#include "windows/commands/MasterAndSearchAnswers.h"
#include "windows/services/ServiceWindows.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"
#include "world/role/Tqo_RoleAnswers.h"

namespace bag_travel {

using bag_use::CursorFile;
using bag_use::Hide;
using bag_use::InBattle;
using bag_use::InTeam;
using bag_use::ListKind;
using bag_use::ListWindow;
using bag_use::PlainUse;
using bag_use::Refuse;
using bag_use::RememberInPanel;
using bag_use::SceneMap;

TBagNext HideAndStop() {
  Hide();
  return TBagNext::Stop;
}

// --- Cursors aimed at the map ----------------------------------------------------------------

// Snowball, firecrackers and water ball: a blocked state is told, otherwise
// the throwing cursor; the inventory hides either way.
TBagNext Throw(TBagUse& use) {
  if (map_items::MayThrow(use.Item)) map_items::AimThrow(use.Item);
  return HideAndStop();
}

// The fireworks shot at a point carry the item on the cursor; nothing in a
// battle.
TBagNext Firework(TBagUse& use) {
  if (InBattle()) return TBagNext::Stop;
  map_items::AimFirework(use.Item, use.Second, use.Third);
  return HideAndStop();
}

// A cursor that remembers the item number and arms no click handler.
TBagNext CursorWithItem(int32_t kind, const char* file, const TBagUse& use) {
  CursorFile(file, kind);
  if (Cursor) {
    Cursor->PendingItem = use.Item;
    Cursor->SetClickHandler(nullptr, nullptr);
  }
  return HideAndStop();
}

TBagNext Cursor37380(TBagUse& use) { return CursorWithItem(71, "cursor\\cur24_02.ani", use); }
TBagNext Cursor58590(TBagUse& use) { return CursorWithItem(70, "cursor\\cur62_02.ani", use); }

// 40992 and 58215: cursor 56 with the action flag.
TBagNext ActionCursor(TBagUse&) {
  CursorFile("cursor\\Cur59_02.ani", 56);
  if (Cursor) Cursor->ActionFlag = 1;
  return HideAndStop();
}

// The snowman and the sandcastle.
TBagNext Figure(TBagUse& use) {
  if (map_items::MayBuildFigure(use.Item)) map_items::AimFigure(use.Item);
  return HideAndStop();
}

// --- Map greetings and effects -----------------------------------------------------------------

TBagNext Greeting(TBagUse& use) {
  map_items::SendMapGreeting(use.Item);
  return HideAndStop();
}

// A firework burst at the pointer, the flash and the item used.
TBagNext MapEffect(TBagUse& use) {
  if (MapCtrl) {
    MapCtrl->AddEffect(use.MouseX, use.MouseY, 2, 2);
    MapCtrl->StartFlash();
  }
  PlainUse(use);
  return HideAndStop();
}

TBagNext Family98Four(TBagUse&) {
  if (MsgSender) MsgSender->SendFamily98(4, "");
  return HideAndStop();
}

// --- Prompts -------------------------------------------------------------------------------------

TBagNext FireworkText(TBagUse&) {
  if (InBattle()) return TBagNext::Stop;
  map_items::AskPanelText("请输入烟火要产生的字(最多8个字)", &Tqo_CommandForm::OnFireworkText);
  return HideAndStop();
}

TBagNext Wish(TBagUse&) {
  map_items::AskWish();
  return HideAndStop();
}

// The person search: in a battle the item goes on by its category;
// otherwise the panel notes the item (its answer sends the third byte and
// removes the item) and asks whom to find.
TBagNext FindPerson(TBagUse& use) {
  if (InBattle()) return TBagNext::Next;
  RememberInPanel(use);
  if (TextInputForm) TextInputForm->AskText("请输入要寻找的人", FindPersonAnswer, CommandForm);
  return HideAndStop();
}

TBagNext Hunt(TBagUse& use) {
  map_items::AskHuntTarget(use.Item, use.Second, use.Third);
  if (Cursor) Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
  return HideAndStop();
}

// --- Travel ----------------------------------------------------------------------------------------

// The panel and the control bar keep the scroll for the answer.
void RememberScroll(const TBagUse& use) {
  if (CommandPanelState) CommandPanelState->UsedItemQuality = use.Third;
  if (ControlForm) ControlForm->RememberedItem = use.Item;
}

// 48022 and 58117 ask for the destination (the role knows where each may be
// used); the press then goes on by category.
TBagNext Teleport(TBagUse& use) {
  if (!Role || !Role->AskTeleportPlace(use.Item)) return TBagNext::Stop;
  RememberScroll(use);
  Hide();
  return TBagNext::Next;
}

TBagNext MemoryPoint(TBagUse& use) {
  if (!Role || !CanUseItemHere(*Role)) return TBagNext::Stop;
  map_items::ShowMemoryPointList();
  RememberScroll(use);
  Hide();
  return TBagNext::Next;
}

TBagNext IslandList(TBagUse&) {
  constexpr int32_t kIslandChoice = 17;
  if (InBattle()) return Refuse("战斗中不能使用此物品");
  if (InTeam()) return Refuse("组队状态下不可使用此物品");
  ListWindow(kIslandChoice, "");
  return HideAndStop();
}

TBagNext MiniGame(TBagUse&) {
  constexpr int32_t kItemGame = 50;
  Hide();
  if (CommandPanelState) CommandPanelState->ItemStartedGame = true;
  if (SceneCtrl) SceneCtrl->StartMiniGame(kItemGame);
  return TBagNext::Stop;
}

TBagNext BeggarsCall(TBagUse&) {
  map_items::CallBeggars();
  return HideAndStop();
}

// --- Ships --------------------------------------------------------------------------------------------

// Ship repair: only the captain (the boat the character sits in is its
// own), not in a battle and not on a ghost ship. A character in no boat is
// no captain either.
TBagNext ShipRepair(TBagUse& use) {
  constexpr uint8_t kGhostShip = 7;
  const bool captain = Role && Role->BoatId != 0 && Role->BoatId == Role->RoleId;
  if (!captain) Notice("你不是船长，无法使用");
  else if (InBattle()) Notice("战斗中不能使用");
  else if (Dru_CtrlBoat && Dru_CtrlBoat->Kind == kGhostShip) Notice("幽灵船不能修复");
  else PlainUse(use);
  return HideAndStop();
}

TBagNext CaptainItem(TBagUse& use) {
  if (!map_items::CaptainAtSea()) Notice("在船上是船长才能使用");
  else if (MsgSender)
    MsgSender->SendFamily98(10, Int16ToBytes(use.Item) + Int16ToBytes(use.Second) +
                                    std::string(1, static_cast<char>(use.Third)));
  return HideAndStop();
}

// --- Lists, home, talk and map -----------------------------------------------------------------------

TBagNext HundredPockets(TBagUse&) {
  if (InBattle()) return Refuse("战斗中不能使用此物品");
  if (SceneMap() == 1744 || SceneMap() == 1755) return Refuse("特殊场景不能使用此物品");
  ListKind(255, 121);
  return HideAndStop();
}

// The home command: the own-plot list asked for, to open the tax menu.
TBagNext HomeCommand(TBagUse&) {
  if (CommandForm) CommandForm->HomeFlag = 1;
  if (MsgSender) MsgSender->SendHomeCommand();
  if (mek_homeHandle) mek_homeHandle->ListOpensTaxMenu = 1;
  return HideAndStop();
}

TBagNext NpcTalk(TBagUse& use) {
  constexpr int32_t kItemTalk = 5;
  if (InBattle()) return Refuse("战斗中不能使用");
  if (!Dru_NpcTalk) {
    // The merchant's call names the item's bag slot.
    if (CommandPanelState) CommandPanelState->RememberedBag3Slot = use.Slot;
    OpenNewNpcTalk(kItemTalk);
  }
  return HideAndStop();
}

TBagNext MazeMap(TBagUse&) {
  Tqo_ItemImage::OpenMazeMap();
  return TBagNext::Stop;
}

constexpr TBagRow One(uint8_t stage, uint16_t item, TBagRowRun run) { return {stage, item, item, run}; }

constexpr TBagRow kTravelRows[] = {
    One(5, 63063, HomeCommand),
    One(5, 63534, IslandList),
    One(6, 41004, MazeMap),
    One(7, 31062, Greeting),
    One(7, 31080, Greeting),
    {7, 37007, 37011, Firework},
    One(7, 37012, FireworkText),
    {7, 37013, 37015, Firework},
    One(7, 37130, MapEffect),
    One(7, 37380, Cursor37380),
    One(7, 40420, BeggarsCall),
    One(7, 40774, Greeting),
    One(7, 40787, Family98Four),
    One(7, 40917, Greeting),
    One(7, 40992, ActionCursor),
    One(7, 48009, CaptainItem),
    One(7, 48021, FindPerson),
    One(7, 48022, Teleport),
    One(7, 48036, Hunt),
    One(7, 58106, Figure),
    One(7, 58107, Throw),
    One(7, 58108, Wish),
    One(7, 58109, Throw),
    One(7, 58110, Greeting),
    One(7, 58117, Teleport),
    One(7, 58118, MemoryPoint),
    One(7, 58204, NpcTalk),
    One(7, 58212, ShipRepair),
    One(7, 58215, ActionCursor),
    One(7, 58276, HundredPockets),
    One(7, 58422, MapEffect),
    One(7, 58464, MiniGame),
    One(7, 58465, Throw),
    One(7, 58590, Cursor58590),
    One(7, 58643, MapEffect),
    One(7, 63012, Figure),
};

}  // namespace bag_travel

std::span<const TBagRow> TravelBagRows() { return bag_travel::kTravelRows; }
