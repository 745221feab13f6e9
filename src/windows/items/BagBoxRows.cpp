// The rows of the boxes, keys, reward dialogs and token items used from a
// bag: the treasure-box keys and their questions, the list-window items,
// the reward and treasure dialogs, the doll cart, the party items, the
// five-element cores, the one-line token items and the exchange list of
// the packs (use kind 1, value 4).
#include <cstdint>
#include <span>
#include <string>

#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/items/BagItemUse.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/events/TDru_Treasure.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/role/Tqo_Role.h"

namespace bag_boxes {

using bag_use::Hide;
using bag_use::InBattle;
using bag_use::ListWindow;
using bag_use::PlainUse;
using bag_use::Refuse;
using bag_use::RememberInPanel;

bool Holds(uint16_t item) { return Role && Role->CheckItemCount(item, 0, 1); }

// --- Keys --------------------------------------------------------------------------------------

using TKeyAnswer = void (*)(bool ok, int32_t tag);

struct TKey {
  uint16_t Item;
  uint16_t Box;  // the box the key opens, which the bags must hold
  int32_t Tag;   // the picture mode of the classic keys' answer
  const char* Question;
  TKeyAnswer Answer;
  const char* Missing;
};

constexpr const char* kNoClassicBox = "需有「经典秘宝」才能开启";
constexpr const char* kNoUltimateBox = "需有「究极宝盒」才能开启";
constexpr TKey kKeys[] = {
    {37158, 37156, 0, "确定使用「经典秘钥」开启宝箱吗？", Tqo_ItemForm::ConfirmOpenChestClassicKey, kNoClassicBox},
    {37257, 37156, 1, "确定使用「经典金钥」开启宝箱吗？", Tqo_ItemForm::ConfirmOpenChestClassicKey, kNoClassicBox},
    {37198, 37197, 0, "确定使用「究极金钥」开启宝箱吗？", Tqo_ItemForm::ConfirmOpenChestUltimateKey, kNoUltimateBox},
    {37199, 37197, 0, "确定使用「究极银钥」开启宝箱吗？", Tqo_ItemForm::ConfirmOpenChestUltimateKey, kNoUltimateBox},
    {37333, 37197, 0, "确定使用「黄金钥匙」开启宝箱吗？", Tqo_ItemForm::ConfirmOpenChestGoldenKey, kNoUltimateBox},
};

const TKey* KeyOf(uint16_t item) {
  for (const TKey& key : kKeys)
    if (key.Item == item) return &key;
  return nullptr;
}

// Without its box the key only tells what is missing; the inventory hides
// in both cases and the answer opens the box.
TBagNext BoxKey(TBagUse& use) {
  const TKey* key = KeyOf(use.Item);
  if (!key) return TBagNext::Stop;
  if (!Holds(key->Box)) Notice(key->Missing);
  else if (OKCancelForm) OKCancelForm->AskYesNo(key->Tag, key->Question, key->Answer, ItemForm);
  Hide();
  return TBagNext::Stop;
}

// The martial-arts box key is used at once when the box is carried.
TBagNext MartialArtsBoxKey(TBagUse& use) {
  constexpr uint16_t kMartialArtsBox = 37255;
  if (Holds(kMartialArtsBox)) PlainUse(use);
  else Notice("需有「武学宝盒」才能开启");
  Hide();
  return TBagNext::Stop;
}

// The box item that waits for the key box: the key-box window reads the
// character's box word to lay itself out, and keeps the item's slot while
// it is open.
TBagNext KeyBoxItem(TBagUse& use) {
  constexpr uint16_t kKeyBoxItem = 37509;
  constexpr int32_t kKeyBoxList = 44;
  if (Role) Role->ChestKeyItem = kKeyBoxItem;
  ListWindow(kKeyBoxList, "");
  if (ZUB_Laba) ZUB_Laba->PendingSlot = use.Slot;
  Hide();
  return TBagNext::Stop;
}

// --- List windows and dialogs --------------------------------------------------------------------

// 37122-37124: the list of feature 25 names the item used.
TBagNext FeatureList25(TBagUse& use) {
  constexpr int32_t kFeature = 25;
  if (InBattle()) return Refuse("战斗中不能使用此物品");
  ListWindow(kFeature, std::to_string(use.Item));
  Hide();
  return TBagNext::Stop;
}

// 58006, 58116 and 58136 open the reward dialog in their modes; while the
// dialog exists (from any earlier use) the item only hides the inventory.
TBagNext RewardDialog(TBagUse& use) {
  const int32_t mode = use.Item == 58006 ? 5 : use.Item == 58116 ? 6 : 7;
  OpenBonusDialog(mode);
  Hide();
  return TBagNext::Stop;
}

// 58100: the treasure dialog at its fixed location; the panel keeps the
// slot of the map for the dialog's answer.
TBagNext TreasureDialog(TBagUse& use) {
  OpenTreasureItemDialog(use.Slot);
  Hide();
  return TBagNext::Stop;
}

// 58526: twenty stand-in dolls make a doll cart; the panel's answer sends
// the remembered item.
TBagNext DollCart(TBagUse& use) {
  constexpr uint16_t kDoll = 40270;
  constexpr int32_t kDollsNeeded = 20;
  if (!Role || Role->SlotCountOfItem(kDoll) < kDollsNeeded) {
    Notice("身上需有20只替身娃娃");
  } else {
    RememberInPanel(use);
    if (OKCancelForm)
      OKCancelForm->AskYesNo(0, "确定要将替身娃娃集合为娃娃车吗?", [](bool ok, int32_t) {
        if (CommandForm) CommandForm->DollCarAnswer(ok);
      }, CommandForm);
  }
  Hide();
  return TBagNext::Stop;
}

// 48013 and 48014 (the gate let only a leader or a player without a team
// through): their requests outside a battle.
TBagNext PartyItem(TBagUse& use) {
  if (InBattle()) return TBagNext::Stop;
  if (MsgSender) {
    if (use.Item == 48013) MsgSender->Send5705();
    else MsgSender->Send5706();
  }
  Hide();
  return TBagNext::Stop;
}

TBagNext Request9E40(TBagUse&) {
  if (MsgSender) MsgSender->Send9E40();
  Hide();
  return TBagNext::Stop;
}

// 37309-37313: the five-element core window, not on the cross server.
TBagNext InnerCores(TBagUse&) {
  if (Commute && Commute->WcgMode != 0) return TBagNext::Stop;
  TFal_NormalForm::ShowInnerCores(ItemForm && ItemForm->ExtraBagFlag);
  Hide();
  return TBagNext::Stop;
}

// --- Token items -------------------------------------------------------------------------------

struct TToken {
  uint16_t Item;
  uint8_t Kind;
};
constexpr TToken kTokens[] = {
    {58011, 0x01}, {48019, 0x08}, {58425, 0x09}, {31161, 0x0A}, {63018, 0x0C},
    {63020, 0x0D}, {63022, 0x0E}, {63021, 0x0F}, {63019, 0x10}, {37268, 0x11},
};

// The token's one-line request; the item leaves the bags only when the
// request was queued, so a refused request loses no token.
TBagNext Token(TBagUse& use) {
  const TToken* token = nullptr;
  for (const TToken& t : kTokens)
    if (t.Item == use.Item) token = &t;
  if (!token) return TBagNext::Stop;
  const std::string text{static_cast<char>(token->Kind), '\0', static_cast<char>(use.Third)};
  if (MsgSender && MsgSender->SendShortcutAction96(text) && Role)
    Role->RemoveItem(use.Item, static_cast<int16_t>(use.Second), 0, use.Third);
  Hide();
  return TBagNext::Stop;
}

// --- The table ---------------------------------------------------------------------------------

constexpr TBagRow kRows[] = {
    {4, 37158, 37158, BoxKey},
    {4, 37198, 37199, BoxKey},
    {4, 37254, 37254, MartialArtsBoxKey},
    {4, 37257, 37257, BoxKey},
    {4, 37333, 37333, BoxKey},
    {4, 37509, 37509, KeyBoxItem},
    {7, 31161, 31161, Token},
    {7, 37122, 37124, FeatureList25},
    {7, 37268, 37268, Token},
    {7, 37309, 37313, InnerCores},
    {7, 48013, 48014, PartyItem},
    {7, 48019, 48019, Token},
    {7, 58006, 58006, RewardDialog},
    {7, 58011, 58011, Token},
    {7, 58100, 58100, TreasureDialog},
    {7, 58116, 58116, RewardDialog},
    {7, 58136, 58136, RewardDialog},
    {7, 58425, 58425, Token},
    {7, 58449, 58449, Request9E40},
    {7, 58526, 58526, DollCart},
    {7, 63018, 63022, Token},
};

}  // namespace bag_boxes

std::span<const TBagRow> BoxBagRows() { return bag_boxes::kRows; }

// The pack's components as a list to choose one from; the chosen line goes
// to the server. The picture "lote02" is 263 wide and 312 high.
void ShowExchangeList(TBagUse& use) {
  constexpr uint16_t kLineColour = 2113;
  constexpr uint8_t kScrollingList = 2;
  constexpr int32_t kLineHeight = 21;
  if (!Dru_Form) return;
  TDru_Form& d = *Dru_Form;
  if (d.Shown) d.Close();
  d.SetBounds(250, 80, 263, 312);
  d.BackPicture = "lote02";
  d.Title = "请选择兑换物品";
  // The choice is a message to the server: the list closes before it goes.
  d.CloseOnClick = true;
  d.LineColor = kLineColour;
  d.OnLineClick = [](int32_t line) { SendPackChoice(Dru_Form, line); };
  ShowPackContents(&d, kScrollingList, use.Item);
  d.SetLineHeight(kLineHeight);
}
