// The rows of the organisation, guardian, merchant, gift and pet items used
// from a bag: the organisation materials, the two guardian gods (summoning,
// sending away, their window and lists), the graduation tokens of the gate,
// the flower, lantern, face-change and card windows, the portable escort,
// logistics and bank menus, the merchants' items and their in-use flag, the
// list of 63036, the costume lists and the pet item 29017.
#include <string>

#include "net/Tqo_Commute.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/items/BagItemUse.h"
#include "windows/items/ItemUseChoices.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/services/Tmek_VIBank.h"
#include "windows/services/Tmek_VIBodyGuard.h"
#include "windows/services/Tmek_VIExpress.h"
#include "windows/social/Tux_AirLightForm.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "windows/social/Tux_GiveFlowerForm.h"
#include "windows/arts/TRov_God_Angel.h"
#include "windows/services/ServiceWindows.h"
#include "windows/events/TRov_ReadBeatifyCard.h"
#include "windows/character/Tmek_CutBBInfoForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

// A named namespace: the sources of a unity batch share one anonymous one.
namespace bag_organisation {

using bag_use::Hide;
using bag_use::In;
using bag_use::InBattle;
using bag_use::IsMerchant;
using bag_use::ListWindow;
using bag_use::PlainUse;
using bag_use::Refuse;
using bag_use::SceneMap;

constexpr TBagNext Stop = TBagNext::Stop, Next = TBagNext::Next;

// The gift and face windows leave alone an item whose slot is busy (the
// entry checks let a tool at work, state 4, through).
bool SlotBusy(const TBagUse& use) { return use.State != 0; }

TBagNext PlainUseAndHide(TBagUse& use) {
  PlainUse(use);
  Hide();
  return Stop;
}

// --- The organisation materials ---------------------------------------------------------------

TBagNext OrganisationMaterial(TBagUse& use) {
  if (Role && Role->OrgId() != 0) return PlainUseAndHide(use);
  Notice("你不属于任何组织,无法使用此功能");
  Hide();
  return Stop;
}

// --- The guardian gods -----------------------------------------------------------------------

// A guardian token summons the kind item - 37185.
constexpr uint16_t kGuardianBase = 37185;
constexpr size_t kFirstGuardian = 1, kLastGuardian = 2;

bool GuardianTaken(size_t slot) { return Session && Session->Guardians[slot].Kind != 0; }

TBagNext SummonGuardian(TBagUse& use) {
  if (GuardianTaken(kFirstGuardian) && GuardianTaken(kLastGuardian)) {
    Notice("守护神数量已达上限");
    Hide();
    return Stop;
  }
  PlainUse(use);
  if (Commute) Commute->Send(std::string("\x31\x8C", 2));
  Hide();
  return Stop;
}

// Sending a guardian away needs one; without any the press goes on.
TBagNext SendGuardianAway(TBagUse&) {
  constexpr int32_t kSendAwayList = 36;
  if (!GuardianTaken(kFirstGuardian) && !GuardianTaken(kLastGuardian)) return Next;
  ListWindow(kSendAwayList, "");
  Hide();
  return Stop;
}

// A guardian's token opens its window unless the guardian is away at an
// offering; a token of no owned guardian goes on.
TBagNext GuardianToken(TBagUse& use) {
  if (InBattle()) return Refuse("战斗中不能使用此物品");
  if (!Session) return Next;
  for (size_t slot = kFirstGuardian; slot <= kLastGuardian; ++slot) {
    const TGameSession::TGuardianEntry& g = Session->Guardians[slot];
    if (g.Kind == 0 || kGuardianBase + g.Kind != use.Item) continue;
    if (g.OfferingTime != 0) {
      Notice("守护神寄祀中...");
      Hide();
      return Stop;
    }
    Session->CurrentGuardian = static_cast<uint8_t>(slot);
    GlobalWindowOnce(Rov_God_Angel, "Rov_God_Angel").Show();
    Hide();
    return Stop;
  }
  return Next;
}

TBagNext GuardianDevotion(TBagUse&) {
  GuardianDevotionList();
  Hide();
  return Stop;
}

TBagNext GuardianLevel(TBagUse&) {
  GuardianLevelList();
  Hide();
  return Stop;
}

// --- Gifts, lanterns, faces and cards ---------------------------------------------------------

TBagNext Flower(TBagUse& use) {
  if (SlotBusy(use)) return Stop;
  Tux_GiveFlowerForm& flower = GlobalWindowOnce(GiveFlowerForm, "GiveFlowerForm");
  flower.ItemNumber = use.Item;
  Hide();
  flower.Reset();
  return Stop;
}

TBagNext SkyLantern(TBagUse& use) {
  if (SlotBusy(use)) return Stop;
  Tux_AirLightForm& lantern = GlobalWindowOnce(AirLightForm, "AirLightForm");
  // Reset clears the lantern item, so the item is set after it.
  lantern.Reset();
  lantern.ItemNumber = use.Item;
  Hide();
  lantern.Show();
  return Stop;
}

TBagNext FaceChange(TBagUse& use) {
  constexpr uint16_t kLeaderToken = 40785;
  if (Role && Role->SlotCountOfItem(kLeaderToken) > 0) return Refuse("请先卸下盟主令牌");
  if (SlotBusy(use)) return Stop;
  Tux_FaceOffForm& faces = GlobalWindowOnce(FaceOffForm, "FaceOffForm");
  Hide();
  const Tqo_Man* own = OwnMan();
  faces.ShowChoice(own ? own->PlayerLook() : 0, own ? own->PlayerBattleLook() : 0, 1);
  return Stop;
}

// The card is read in a window of its own; one card at a time (a card
// window that was closed counts as gone).
TBagNext ReadCard(TBagUse& use) {
  if (InBattle()) return Refuse("战斗中不能使用");
  if (ReadBeatifyCard && ReadBeatifyCard->Visible) return Stop;
  CreateGlobalWindow(ReadBeatifyCard, "ReadBeatifyCard", false)->Show();
  return PlainUseAndHide(use);
}

// --- The portable escort, logistics and bank menus --------------------------------------------

TBagNext EscortMenu(TBagUse& use) {
  if (InBattle()) return Refuse("战斗中不能使用此物品");
  GlobalWindowOnce(mek_VIBodyGuard, "mek_VIBodyGuard").Show();
  return PlainUseAndHide(use);
}

TBagNext LogisticsMenu(TBagUse& use) {
  if (InBattle()) return Refuse("战斗中不能使用此物品");
  GlobalWindowOnce(mek_VIExpress, "mek_VIExpress").Show();
  return PlainUseAndHide(use);
}

// The bank remembers the item's slot, which it uses once per bank step.
TBagNext BankMenu(TBagUse& use) {
  if (Role && Role->MoneyLocked) return Refuse("钱装上锁，请开通手机锁");
  if (SceneMap() == 1744 || SceneMap() == 1755) return Refuse("特殊场景不能使用此物品");
  if (InBattle()) return Stop;
  if (Tqo_Man* own = OwnMan()) {
    own->PortableBankOpen = 1;
    own->PortableBankSlot = use.Slot;
  }
  GlobalWindowOnce(mek_VIBank, "mek_VIBank").Show();
  Hide();
  return Stop;
}

// --- The merchants' items ----------------------------------------------------------------------

// The in-use flag of a merchant tool (cleared by the server's answer).
bool MerchantToolInUse() { return Role && Role->ItemEffectInUse == 1; }

TBagNext MerchantTool58593(TBagUse& use) {
  if (MerchantToolInUse()) return Refuse("已经在使用中...");
  if (IsMerchant(true)) return PlainUseAndHide(use);
  return Refuse("非商人不能用...");
}

TBagNext MerchantTool58641(TBagUse& use) {
  if (!IsMerchant(true)) return Refuse("此角色无法使用...");
  if (MerchantToolInUse()) return Refuse("已经在使用中...");
  PlainUse(use);
  if (Role) Role->ItemEffectInUse = 1;
  return Stop;
}

TBagNext MerchantTool63065(TBagUse& use) {
  constexpr uint16_t kWornTool = 23062;
  constexpr size_t kToolPlace = 8;
  if (MerchantToolInUse() || (Role && Role->Equipment[kToolPlace].ItemId == kWornTool))
    return Refuse("已经在使用中...");
  if (IsMerchant()) return PlainUseAndHide(use);
  return Refuse("非商人不能用...");
}

TBagNext NotForMerchants(TBagUse& use) {
  if (IsMerchant(true)) return Refuse("此角色无法使用...");
  PlainUse(use);
  return Stop;
}

// --- Lists, costumes and the pet item -----------------------------------------------------------

// The list names the instance by its third byte and its bag slot.
TBagNext SlotList(TBagUse& use) {
  constexpr int32_t kSlotListFeature = 11;
  ListWindow(kSlotListFeature, std::to_string(use.Third) + "@" + std::to_string(use.Slot));
  Hide();
  return Stop;
}

// The costume list sends the key byte kept in the panel with the choice.
TBagNext ShowCostumes(TBagUse& use, int32_t list) {
  if (CommandPanelState) CommandPanelState->UsedItemQuality = use.Third;
  GlobalWindowOnce(CutBBInfoForm, "CutBBInfoForm").ShowMode(list, Tmek_CutBBInfoForm::kOwnCharacter);
  Hide();
  return Stop;
}

TBagNext FigureCostume(TBagUse& use) {
  constexpr int32_t kFemaleFigures = 200, kMaleFigures = 100;
  return ShowCostumes(use, Role && Role->Sex == 1 ? kFemaleFigures : kMaleFigures);
}

TBagNext PetCostume(TBagUse& use) { return ShowCostumes(use, use.Item - 58011); }

TBagNext PetItem(TBagUse&) { return Role && Role->CurrentPet >= 1 ? Next : Stop; }

// --- The gate's graduation tokens ---------------------------------------------------------------

struct TGraduationToken {
  uint16_t Item;
  uint16_t FirstSect, LastSect;  // the sect types it serves
  const char* Refusal;
};
constexpr TGraduationToken kGraduationTokens[] = {
    {33719, 1, 100, "您是玩家门派,不可使用此物品"},
    {63589, 100, 0xFFFF, "您是NPC终身门派,不可使用此物品"},
};

TBagNext GraduationToken(TBagUse& use) {
  const TGraduationToken* token = nullptr;
  for (const TGraduationToken& t : kGraduationTokens)
    if (t.Item == use.Item) token = &t;
  if (!token) return Next;
  if (IsMerchant()) return Refuse("商人,不能使用此指令");
  const uint16_t sect = Role ? Role->Profession() : 0;
  if (sect == 0) return Refuse("你没有门派 无法使用此指令");
  if (!In(sect, token->FirstSect, token->LastSect)) return Refuse(token->Refusal);
  if (CommandPanelState) CommandPanelState->RememberedBag3Slot = use.Slot;
  if (OKCancelForm) OKCancelForm->AskYesNo(0, "确定使用毕业令吗？", Tqo_ItemForm::ConfirmUseCommandSlot, ItemForm);
  Hide();
  return Stop;
}

// --- The table ---------------------------------------------------------------------------------

constexpr TBagRow One(uint8_t stage, uint16_t item, TBagRowRun run) { return {stage, item, item, run}; }

constexpr TBagRow kRows[] = {
    // Stage 4: organisation materials and the guardian gods.
    {4, 37152, 37155, OrganisationMaterial},
    One(4, 37162, SummonGuardian),
    One(4, 37163, SendGuardianAway),
    {4, 37186, 37191, GuardianToken},
    One(4, 37284, GuardianDevotion),
    One(4, 37338, GuardianLevel),
    // Stage 5: the merchant tool worn or used.
    One(5, 63065, MerchantTool63065),
    // Stage 6: the pet item needs a pet out.
    One(6, 29017, PetItem),
    // Stage 7: gifts, cards, portable menus, merchant items, lists and costumes.
    One(7, 37125, ReadCard),
    {7, 40304, 40306, Flower},
    {7, 40497, 40499, SkyLantern},
    One(7, 40759, FaceChange),
    One(7, 48012, BankMenu),
    One(7, 48015, BankMenu),
    One(7, 48018, FigureCostume),
    {7, 58012, 58016, PetCostume},
    One(7, 58423, ReadCard),
    {7, 58509, 58512, Flower},
    One(7, 58518, EscortMenu),
    One(7, 58519, LogisticsMenu),
    One(7, 58593, MerchantTool58593),
    {7, 58638, 58640, NotForMerchants},
    One(7, 58641, MerchantTool58641),
    One(7, 58642, NotForMerchants),
    One(7, 63023, NotForMerchants),
    One(7, 63036, SlotList),
    One(7, 63522, NotForMerchants),
    One(7, 63533, NotForMerchants),
    {7, 63583, 63584, NotForMerchants},
};

}  // namespace bag_organisation

std::span<const TBagRow> OrganisationBagRows() { return bag_organisation::kRows; }
TBagNext UseGraduationToken(TBagUse& use) { return bag_organisation::GraduationToken(use); }
