// The NPC services of effect types 19 and 27: what an NPC's talk offers
// (bank, escort agency, post office, marriage, pets, boards, tournaments,
// raised weapons, campaigns and the server's plain service requests). Each
// family has its entry rules and a table from service code to row; a row
// checks the own character's state, posts its refusal, opens a window of
// another subsystem or sends its request. After the row the effect is
// popped, unless the row keeps it running for the window or the answer
// that ends it; a pop only ends the effect the row started, so a request
// builder that ends the effect itself is not followed by a second pop.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "battle/model/TVH.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/ProgramRandom.h"
#include "media/CharacterSet.h"
#include "media/DataFolders.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventRules.h"
#include "scene/JailScenes.h"
#include "scene/MapDecorations.h"
#include "scene/NpcServiceHooks.h"
#include "scene/SceneRequests.h"
#include "scene/TZil_Effect.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/ConfessionRecords.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "text/MercenaryTables.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Cursor.h"
#include "world/FeatureListHooks.h"
#include "world/items/ItemTable.h"
#include "world/pets/MercenaryWindowHooks.h"
#include "world/role/RoleRequests.h"
#include "world/StandardDialogHooks.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace {

// --- The running service ---------------------------------------------------------------------------

struct TService {
  Tqo_SceneCtrl& Scene;
  const TZil_Effect& Effect;
  const TEffectSource& Source;
  uint32_t Ticket;    // the effect the row runs for
  bool Stay = false;  // the row leaves the effect running
  int32_t P() const { return Effect.EventArg; }
  // Ends the row's effect now (only while it is still the running one).
  void Pop() { Scene.PopEffect(Ticket); }
};

using TServiceRun = void (*)(TService&);
struct TServiceRow {
  int16_t Code;
  TServiceRun Run;
};

// --- Shared helpers ---------------------------------------------------------------------------------

Tqo_Role& R() { return *Role; }
uint32_t Money() { return Role ? Role->Money : 0; }
// CheckItemCount: mode 0 at least n, mode 1 fewer than n, mode 2 exactly n.
bool Holding(uint16_t item, int32_t n = 1) { return Role && Role->CheckItemCount(item, 0, n); }
bool HoldingExactly(uint16_t item, int32_t n) { return Role && Role->CheckItemCount(item, 2, n); }
bool HoldingFewer(uint16_t item, int32_t n) { return !Role || Role->CheckItemCount(item, 1, n); }

bool NpcServicesInTeam() { return Role && Role->Team.InTeam; }
// The walking group of the own character, and whether it leads it.
const Tqo_Group* OwnGroup() { return GroupManager ? GroupManager->OwnGroup : nullptr; }
bool GroupLeader() {
  const Tqo_Man* own = OwnMan();
  return OwnGroup() && own && OwnGroup()->Id == own->Id;
}
// The spouse name holds more than blanks.
bool SpouseNamed() {
  return Role && std::any_of(Role->SpouseName.begin(), Role->SpouseName.end(), [](char c) { return c != ' '; });
}
bool Married() { return Role && (Role->SpouseId != 0 || SpouseNamed()); }
uint16_t SectKind() {
  const Tqo_Player* me = OwnPlayer();
  return me ? me->SectId : 0;
}
bool Simplified() { return IsSimplifiedChinese(false); }
int32_t OnlineUnits() { return Session ? Session->OnlineCounter : 0; }

// The online time in units of 75 s: 1,200 are 25 hours, 576 are 12 hours.
constexpr int32_t k25Hours = 1200;
constexpr int32_t k12Hours = 576;
constexpr const char* kCampaignHoursText = "上线时数,需大于25小时才能开启此战役";
constexpr const char* kHoursText = "上线时数不足";
constexpr const char* kNoMoneyText = "钱不够";
constexpr const char* kPurseText = "金钱不足";

bool OnlineFor(int32_t units, const char* refusal) {
  if (OnlineUnits() >= units) return true;
  Notice(refusal);
  return false;
}
bool Online25(const char* refusal = kCampaignHoursText) { return OnlineFor(k25Hours, refusal); }

// A key item in bag 5: present and its key byte.
bool HasKey(uint16_t item, uint8_t* key = nullptr) {
  if (!Role) return false;
  const Tqo_Role::TBag& bag = Role->Bags[5];
  for (int32_t i = 0; i < bag.Length && i < static_cast<int32_t>(bag.Slots.size()); ++i)
    if (bag.Slots[static_cast<size_t>(i)].ItemId == item) {
      if (key) *key = bag.Slots[static_cast<size_t>(i)].Key;
      return true;
    }
  return false;
}
// A campaign still locked by its key item: the minutes left (key byte x 5)
// in colour 2.
bool LockedByKey(uint16_t item) {
  uint8_t key = 0;
  if (!HasKey(item, &key)) return false;
  Notice("已开启过此战役,尚需等待 " + std::to_string(key * 5) + "分,方可在启动", 2);
  return true;
}

// The fight request of a campaign; a game master's request is refused by
// the builder.
constexpr int32_t kCampaignSeeds = 113465536;
void CampaignFight(int32_t troop, int32_t field = 14, int32_t seeds = kCampaignSeeds) {
  if (MsgSender) SendFightRequest(0, 1, 1, 0, field, 0, 0, troop, ProgramRandom(seeds), 0, 0, OwnRoleId());
}

std::string NpcServicesBytes(std::initializer_list<uint8_t> bytes) {
  std::string out;
  for (uint8_t b : bytes) out += static_cast<char>(b);
  return out;
}
void SendRaw(const std::string& message) {
  if (Commute) Commute->Send(message);
}
void Raw(std::initializer_list<uint8_t> bytes) { SendRaw(NpcServicesBytes(bytes)); }

void AskYesNo(int32_t tag, const std::string& text, TYesNoAnswer answer) {
  StandardDialogHooks.AskYesNo(tag, text, std::move(answer), TDialogOwner{});
}
// A yes/no answer handed to the command panel (the tag is the panel's own
// question's, so it is not passed on).
TYesNoAnswer PanelAnswer(THook<void(bool)>& answer) {
  return [&answer](bool ok, int32_t) { answer(ok); };
}

// The cursor waits for a map click (kind 6) that goes to the handler.
void TargetClick(void (*handler)(TPoint)) {
  if (!Cursor) return;
  Cursor->SetKind(6);
  Cursor->SetClickHandler(handler, Cursor);
}

// --- Pets ---------------------------------------------------------------------------------------------

bool WithPet() { return Role && Role->CurrentPet >= 1 && Role->CurrentPet <= 5; }
bool PetObject() {
  const Tqo_Man* own = OwnMan();
  return own && own->Pet;
}
bool PetOut() {
  const Tqo_Man* own = OwnMan();
  return own && own->Pet && (own->Pet->Outing || own->Pet->OutOfReach);
}
const TPetRecord* CurrentPetRecord() { return WithPet() ? &R().Pets[R().CurrentPet] : nullptr; }
bool AnyPetOut() {
  if (!Role) return false;
  for (size_t i = 1; i <= 5; ++i)
    if (Role->Pets[i].Carried != 0) return true;
  return false;
}
constexpr const char* kNoPetText = "目前无Q宝跟随,无法使用此指令";
constexpr const char* kPetTrainingText = "Q宝成长值不足或修行学费不足也有可能太疲劳或情绪不好 无法修行";

// The refusals of buying a pet; true when one was posted.
bool PetBuyRefused() {
  if (Role && Role->AllPetsOut()) {
    Notice("你目前拥有的Q宝已达最大数量,无法再雇用!");
    return true;
  }
  if (WithPet()) {
    Notice("身上已有一只Q宝,无法再购买,请先寄养");
    return true;
  }
  return false;
}

// Heal (code 45) and rest (code 46).
void PetCare(const char* outText, uint32_t above, void (Tqo_MsgSender::*request)()) {
  if (!WithPet()) {
    Notice(kNoPetText);
  } else if (PetOut()) {
    Notice(outText);
  } else if (Money() > above) {
    if (MsgSender) (MsgSender->*request)();
  } else {
    Notice("银两不足,无法使用此功能");
  }
}

// The pet checks of codes 79 and 80 up to "pet out"; true when one refused.
bool PetSkillRefused() {
  if (!PetObject()) {
    Notice(kNoPetText);
  } else if (PetOut()) {
    Notice("Q宝外出或修行去,无法使用此指令");
  } else if (!WithPet()) {
    Notice(kNoPetText);
  } else {
    return false;
  }
  return true;
}

// --- Marriage -------------------------------------------------------------------------------------------

constexpr const char* kLayDiscipleText = "俗家弟子才能结婚";
constexpr const char* kRebelQuestion = "贵门派结婚会触发叛派，确定要结婚吗？";

// Sects 10 and 19 marry only with their one lay item.
bool LayRuleRefused() {
  const uint16_t sect = SectKind();
  if ((sect == 10 && !HoldingExactly(50060, 1)) || (sect == 19 && !HoldingExactly(50521, 1))) {
    Notice(kLayDiscipleText);
    return true;
  }
  return false;
}
bool RebelSect() { return SectKind() == 23 && !HoldingExactly(50606, 1); }
void AskRebelMarriage(int32_t tag) {
  AskYesNo(tag, kRebelQuestion, [](bool ok, int32_t t) {
    if (Role) Role->OnMarriageConfirm(ok, t);
  });
}

// --- Windows and handler objects --------------------------------------------------------------------------

bool Allowed() { return Role && Role->AllowAction(); }

void OpenBoard(int32_t kind) { ServiceWindowHooks.OpenBoard(kind); }

void JailList(int32_t mode, const TEffectSource& source) {
  const Tqo_NPC* npc = source.Npc();
  ServiceWindowHooks.ShowJailList(mode, npc != nullptr, npc ? JailSceneOfTown(npc->Town) : 0);
}

// The ship-service window, when not in a team and none is open.
void ShipService(int32_t first, int32_t second) {
  if (NpcServicesInTeam()) return;
  ShipWindowHooks.OpenMainSel(first, second);
}
bool InRecreationHall() {
  if (!TableGameWindowHooks.CasinoOpen()) return false;
  Notice("请先离开娱乐场");
  return true;
}

void SlotMachine(int32_t kind) { ServiceWindowHooks.OpenSlotMachine(kind); }

void TournamentSignUp(int32_t sub, const char* noGroupText) {
  if (Simplified()) return;
  if (GroupLeader()) {
    if (MsgSender) MsgSender->SendFamily9B(sub, "");
  } else if (OwnGroup()) {
    Notice("你不是队长");
  } else {
    Notice(noGroupText);
  }
}

// The martial-art record's cost by level; a level of 110 or more costs the
// last entry.
constexpr std::array<uint32_t, 12> kRecordCosts = {50000, 40000, 30000, 25000, 20000, 15000,
                                                   10000, 9000,  8000,  7000,  6000,  5000};
uint32_t RecordCost(uint16_t level) {
  const size_t index = level == 0 ? 0 : std::min<size_t>(level / 10 + 1, kRecordCosts.size() - 1);
  return kRecordCosts[index];
}

void LeaveHome(Tqo_SceneCtrl& scene) {
  if (NpcServicesInTeam()) return;
  // The street before the house's door. The door lookup answers only for a
  // ground floor: an upper floor is left by the door of its ground floor
  // (the map below it), not by the point of an earlier lookup. A door the
  // tables do not know keeps the door point found before.
  int32_t street = 0, x = 0, y = 0;
  if (mek_homeHandle) {
    const uint16_t map = scene.MapNumber;
    mek_homeHandle->DecodeHouseMap(map);
    mek_homeHandle->LocateHouseDoor(map % 2 == 0 ? static_cast<uint16_t>(map - 1) : map);
    street = mek_homeHandle->CurrentStreet;
    x = mek_homeHandle->DoorX;
    y = mek_homeHandle->DoorY;
  }
  if (MsgSender) MsgSender->SendSceneState(2);
  scene.ChangeRequestPending = 1;
  scene.ChangeRequestTime = GameClockMs();
  if (Tqo_Man* own = OwnMan()) own->StopWalking();
  if (Session) Session->RequestSceneChange(street, x, y, 0);
}

// --- The equipped weapon and the raised weapons -------------------------------------------------------------

const TRoleEquipment* Weapon() { return Role ? &Role->Equipment[6] : nullptr; }
bool AttributeWeaponRefused() {
  const TRoleEquipment* w = Weapon();
  if (w && w->ItemId >= 15901 && w->ItemId <= 15906) return false;
  Notice("请先装备属性武器");
  return true;
}
// [31 sub] + the serial of the first raised weapon that is the equipped one.
void RaisedWeaponRequest(uint8_t sub) {
  if (!Session || !Weapon()) return;
  for (size_t i = 1; i <= 4; ++i)
    if (Session->RaisedWeapons[i].Serial == Weapon()->Extra) {
      SendRaw(NpcServicesBytes({0x31, sub}) + Int16ToBytes(Weapon()->Extra));
      return;
    }
}

// --- List dialog set-ups -------------------------------------------------------------------------------------

// The lines added, then the menu shown in the mode with the line height
// and text top (0: the dialog's own); nothing while the dialog is shown.
void ShowLines(TListMenu& menu, std::initializer_list<const char*> lines, uint8_t mode, int32_t lineHeight,
               int32_t textTop) {
  for (const char* line : lines) menu.Lines.emplace_back(line);
  menu.Mode = mode;
  menu.LineHeight = lineHeight;
  menu.TextTop = textTop;
  StandardDialogHooks.ShowList(menu);
}

constexpr uint16_t kElixirs[] = {37309, 37310, 37311, 37312, 37313};
std::string ItemName(uint16_t id) { return ItemRecord(id).Name(); }

// --- Type 19, codes 0 to 99 ------------------------------------------------------------------------------------

void Marriage(TService&) {
  if (Married()) {
    Notice("你已婚");
    return;
  }
  if (LayRuleRefused()) return;
  if (RebelSect()) {
    AskRebelMarriage(1);
    return;
  }
  TargetClick([](TPoint) { CommandPanelHooks.ProposeClick(); });
  Notice("请慎重点选你的结婚对象");
}

void WeddingBooking(TService&) {
  if (LayRuleRefused()) return;
  if (Money() <= 1999) {
    Notice(kNoMoneyText);
  } else if (Married()) {
    Notice("已婚者不能预约婚礼");
  } else if (RebelSect()) {
    AskRebelMarriage(0);
  } else if (MsgSender) {
    MsgSender->SendFamily8A(1, "");
  }
}

void Foster(TService&) {
  const TPetRecord* pet = CurrentPetRecord();
  if ((pet && pet->Money != 0) || (Role && Role->PetHasItems())) {
    Notice("目前Q宝还有金钱或物品,无法寄养");
  } else if (!WithPet()) {
    Notice(kNoPetText);
  } else if (PetOut()) {
    Notice("目前Q宝外出,无法寄放Q宝");
  } else if (Money() > 999) {
    if (MsgSender) MsgSender->SendQPetFoster();
  } else {
    Notice("银两不足,无法使用此功能");
  }
}

void NpcMenu(TService& s) {
  if (ServiceWindowHooks.NpcTalkOpen()) return;
  const Tqo_NPC* npc = s.Source.Npc();
  if (npc && CommandPanelState) CommandPanelState->NpcKind = npc->KindId;
  const uint8_t war = VH ? VH->warKind : 0;
  if (war == 1) {
    ServiceWindowHooks.OpenNpcTalk(3);
  } else if (war == 0) {
    if (Holding(53071)) {
      LeaveWarMap();
    } else {
      ServiceWindowHooks.OpenNpcTalk(4);
    }
  }
}

void RecordSkill(TService&) {
  if (!HoldingExactly(40787, 1)) {
    Notice("身上无武功手札");
    return;
  }
  const uint32_t cost = RecordCost(Role ? Role->Level : 0);
  if (Money() >= cost)
    AskYesNo(0, "记录武功要花银两" + std::to_string(cost) + "，要记录吗？",
             [](bool ok, int32_t tag) { CommandPanelHooks.OnRecordSkillConfirm(ok, tag); });
  else
    Notice("钱不够，纪录费用：" + std::to_string(cost));
}

void PetJobSkill(TService&) {
  if (PetSkillRefused()) return;
  const TPetRecord& pet = *CurrentPetRecord();
  if (pet.Kind == 52009) {
    Notice("猫头鹰和蝙蝠不能开发职业技能");
  } else if (pet.Skills[0] > 0) {
    Notice("你的Q宝已开发过职业技能");
  } else if (pet.Growth < 30000 || Money() < 30000 || pet.MoodValue < 50 || pet.Fatigue > 199) {
    Notice(kPetTrainingText);
  } else if (MsgSender) {
    MsgSender->SendPetSkillRequest(std::string(1, '\0'));
  }
}

void PetSkillChoice(TService&) {
  if (PetSkillRefused()) return;
  const TPetRecord& pet = *CurrentPetRecord();
  if (pet.Growth > 4999 && Money() > 2999 && pet.MoodValue > 49 && pet.Fatigue < 200)
    ServiceWindowHooks.ShowSkillChoice();
  else
    Notice(kPetTrainingText);
}

void RemoveEventItems(TService&) {
  if (!Role) return;
  struct TDrop {
    uint16_t id;
    uint8_t key;
  };
  std::vector<TDrop> drops;
  auto collect = [&](int32_t bag, auto inRange) {
    const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    for (int32_t i = 0; i < b.Length && i < static_cast<int32_t>(b.Slots.size()); ++i) {
      const TBagSlot& slot = b.Slots[static_cast<size_t>(i)];
      if (inRange(slot.ItemId)) drops.push_back({slot.ItemId, slot.Key});
    }
  };
  collect(1, [](uint16_t id) { return id >= 40544 && id <= 40718; });
  collect(2, [](uint16_t id) { return (id >= 50805 && id <= 50999) || (id >= 53001 && id <= 53047); });
  for (const TDrop& d : drops) Role->RemoveItem(d.id, 0, 0, d.key);
}

constexpr TServiceRow kServicesTo99[] = {
    {0,
     [](TService& s) {
       if (MsgSender) MsgSender->SendRestRequest();
       if (Zil_Event) Zil_Event->WaitDecision = 1;
       s.Stay = true;
     }},
    {1, [](TService&) { if (MsgSender) MsgSender->SendBoardRequest01(); }},
    {3,
     [](TService&) {
       EscortSessionHooks.StartPostOffice();
       if (MsgSender) MsgSender->SendPostOfficeOpen();
     }},
    {4,
     [](TService&) {
       if (!Allowed()) return;
       if (CommandPanelState) CommandPanelState->WaitingFlag = 0;
       EscortSessionHooks.OpenConsignWindow();
     }},
    {5, [](TService&) { if (Allowed()) EscortSessionHooks.RequestReceivable(); }},
    {6, [](TService&) { EscortSessionHooks.AskJobKind(); }},
    {7, [](TService&) { ServiceWindowHooks.AskBankDeposit(); }},
    {8,
     [](TService&) {
       RequestOpenBank();
       ServiceWindowHooks.SetBankMode(0);
     }},
    {9, [](TService&) { if (Allowed()) ServiceWindowHooks.OpenBankItems(); }},
    {10,
     [](TService&) {
       if (!Allowed()) return;
       RequestOpenBank();
       ServiceWindowHooks.SetBankMode(1);
     }},
    {11, [](TService&) { EscortSessionHooks.HandInEscortJob(); }},
    {12, [](TService&) { EscortSessionHooks.HandInPostJob(); }},
    {13, [](TService&) { if (MsgSender) MsgSender->SendBoardRequest(9); }},
    {14, [](TService&) { OpenBoard(1); }},
    {15, [](TService&) { ServiceWindowHooks.AskBountyTarget(); }},
    {16, [](TService&) { ServiceWindowHooks.RequestHunterLicence(); }},
    {17, [](TService&) { ServiceWindowHooks.ShowSkillRemoval(); }},
    {18, [](TService&) { OpenBoard(2); }},
    {19, [](TService&) { OpenBoard(3); }},
    {20, Marriage},
    {21,
     [](TService&) {
       if (Role && Role->SpouseId != 0 && SpouseNamed())
         AskYesNo(0, "你确定要离婚吗？", PanelAnswer(CommandPanelHooks.DivorceAnswer));
       else
         Notice("你不是已婚者");
     }},
    {23,
     [](TService&) {
       if (Role && Role->MercenaryKind() != 0) {
         if (MsgSender) MsgSender->SendMercenaryCommand();
       } else {
         Notice("目前无佣兵跟随,无法使用此指令");
       }
     }},
    {24,
     [](TService&) {
       MercenaryWindowHooks.OpenList();
       if (MsgSender) MsgSender->SendMercenaryListRequest();
     }},
    {25,
     [](TService&) {
       bool held = false;
       if (Role)
         for (int32_t i = 0; i < Role->Bags[1].Length; ++i) held = held || Role->Bags[1].Slots[static_cast<size_t>(i)].ItemId == 40322;
       if (held) {
         if (MsgSender) MsgSender->SendLotteryTicketPlay();
       } else {
         Notice("您的身上没有字花");
       }
     }},
    {26, [](TService&) { EscortSessionHooks.AskValuableJobKind(); }},
    {27, [](TService&) { ServiceWindowHooks.ShowLottery(); }},
    {28, WeddingBooking},
    {29, [](TService&) { if (MsgSender) MsgSender->SendFamily8A(9, ""); }},
    {32, [](TService& s) { JailList(0, s.Source); }},
    {34, [](TService& s) { JailList(2, s.Source); }},
    {35,
     [](TService&) {
       // The face-change window starts from the own figure's face and look.
       const Tqo_Man* own = OwnMan();
       ServiceWindowHooks.ShowFaceChoice(own ? own->PlayerLook() : 0, own ? own->PlayerBattleLook() : 0);
     }},
    {36,
     [](TService&) {
       TargetClick([](TPoint) { CommandPanelHooks.MarriageClick(); });
     }},
    {37,
     [](TService& s) {
       ServiceWindowHooks.ShowZoneStore();
       s.Stay = true;
     }},
    {38, [](TService&) { if (!PetBuyRefused()) ServiceWindowHooks.ShowPetStore(); }},
    {39, [](TService&) { if (MsgSender) MsgSender->SendFamily8A(0x0D, ""); }},
    {40, [](TService&) { ServiceWindowHooks.AskRemittanceReceiver(); }},
    {41, RemoveEventItems},
    {42, Foster},
    {43,
     [](TService&) {
       if (!AnyPetOut()) Notice("目前无Q宝可供领取");
       else if (WithPet()) Notice("身上已有一只Q宝,无法再领取,请先寄养");
       else if (MsgSender) MsgSender->SendQPetClaim();
     }},
    {44, [](TService&) { if (!PetBuyRefused() && MsgSender) MsgSender->SendPetStoreBuy(2, 0); }},
    {45, [](TService&) { PetCare("目前Q宝外出,无法治疗", 499, &Tqo_MsgSender::SendQPetHeal); }},
    {46, [](TService&) { PetCare("目前Q宝外出,无法休息", 99, &Tqo_MsgSender::SendQPetRest); }},
    {47, NpcMenu},
    {48, [](TService&) { if (MsgSender) MsgSender->SendFamily94(8, 0, "", 0); }},
    {49, [](TService&) { if (MsgSender) MsgSender->SendFamily9B(1, NpcServicesBytes({0x01})); }},
    {50, [](TService&) { if (MsgSender) MsgSender->SendFamily9B(2, NpcServicesBytes({0x01})); }},
    {51, [](TService&) { ServiceWindowHooks.OpenPop5(3, 1); }},
    {52, [](TService&) { ServiceWindowHooks.OpenPop5(3, 0); }},
    {53, [](TService&) { ServiceWindowHooks.OpenPop5(3, 2); }},
    {57, RecordSkill},
    {58, [](TService& s) { LeaveHome(s.Scene); }},
    {59,
     [](TService&) {
       if (!(Dru_BoatManager && Dru_BoatManager->VoyageKind() == 7) ) RequestFamily9C(50, NpcServicesBytes({0x01}));
     }},
    {60,
     [](TService&) {
       if (!(Dru_BoatManager && Dru_BoatManager->VoyageKind() == 7) ) RequestFamily9C(50, NpcServicesBytes({0x02}));
     }},
    {61,
     [](TService&) {
       if (!Dru_BoatManager || Dru_BoatManager->Raining || Dru_BoatManager->VoyageKind() == 7) return;
       Dru_BoatManager->StartRain();
       RequestFamily9C(50, NpcServicesBytes({0x03}));
     }},
    {62,
     [](TService& s) {
       if (s.Scene.MapNumber == 9857 && CommandPanelState && CommandPanelState->SiegeFlag) return;
       if (!Dru_CtrlBoat || Dru_CtrlBoat->RequestFlag) return;
       Dru_CtrlBoat->RequestFlag = 1;
       RequestFamily9C(19, "");
     }},
    {63, [](TService&) { if (!InRecreationHall()) ShipService(1, 2); }},
    {64, [](TService& s) { if (!InRecreationHall()) ShipService(2, s.Scene.MapNumber == 66 ? 5 : 3); }},
    {67,
     [](TService&) {
       const Tqo_Man* own = OwnMan();
       if (own && own->Horse) Notice("已有马匹跟随");
       else if (MsgSender) MsgSender->SendHorseTake();
     }},
    {68,
     [](TService&) {
       const Tqo_Man* own = OwnMan();
       if (!own || !own->Horse) {
         Notice("无马匹跟随");
         return;
       }
       if (!MsgSender) return;
       if (own->Riding) MsgSender->SendDismount();
       MsgSender->SendHorseStable();
     }},
    {69, [](TService&) { ShipService(2, 4); }},
    {78,
     [](TService&) {
       StandardDialogHooks.AskText("请输入船名", [](bool ok, const std::string& text) {
         if (SceneCtrl) SceneCtrl->OnInputTextSend(ok, text);
       }, TDialogOwner{});
     }},
    {79, PetJobSkill},
    {80, PetSkillChoice},
    {81, [](TService&) { if (MsgSender) MsgSender->SendCommand9721(); }},
    {83,
     [](TService&) {
       if (Money() > 2999999) AskYesNo(0, "你确定要离婚吗？", PanelAnswer(CommandPanelHooks.SoleDivorceAnswer));
       else Notice("身上钱不够");
     }},
    {84,
     [](TService&) {
       if (Role && Role->OrgId() != 0) {
         if (MsgSender) MsgSender->SendFamily98(0x5E, "");
       } else {
         Notice("你不是组织成员");
       }
     }},
    {85, [](TService&) { if (MsgSender) MsgSender->SendFamily98(0x5C, ""); }},
    {86, [](TService&) { TournamentSignUp(11, "你尚未组队无法报名"); }},
    {87, [](TService&) { TournamentSignUp(12, "你尚未组队无法取消报名"); }},
    {88, [](TService&) { if (!Simplified()) ServiceWindowHooks.ShowNpcRace(); }},
    {89, [](TService&) {}},
    {90, [](TService&) { TournamentSignUp(16, "你尚未组队无法报名"); }},
    {99,
     [](TService& s) {
       TableGameWindowHooks.ShowSelectNumber();
       s.Stay = true;
     }},
};

// --- Type 19, codes 100 to 236 ---------------------------------------------------------------------------------

// The plain requests: the row's bytes go out as they are.
struct TRawRow {
  int16_t Code;
  std::initializer_list<uint8_t> Bytes;
};
const TRawRow kRawServices[] = {
    {117, {0x31, 0x15}}, {141, {0x31, 0x31}},       {157, {0xD1, 0x0F}},       {158, {0xD1, 0x01, 0x02}},
    {178, {0x31, 0x60}}, {179, {0x31, 0x61}},       {181, {0x31, 0x65}},       {182, {0x31, 0x6B}},
    {193, {0x31, 0x62}}, {194, {0x31, 0x86}},       {195, {0x31, 0x87}},       {200, {0x31, 0x63}},
    {204, {0x31, 0xA5}}, {205, {0x31, 0xA6}},       {220, {0x31, 0xB4, 0x01}}, {225, {0x31, 0xBC}},
    {229, {0x31, 0xC2, 0x01}}, {230, {0x31, 0xC2, 0x02}}, {233, {0x31, 0xC9}}, {235, {0x31, 0xCA}},
    {236, {0x31, 0xCC}},
};

// The campaigns locked by key items: each key in turn may lock it, then 25
// hours online; then the campaign fight with the troop (or, with troop 0,
// the row's plain request).
struct TCampaignRow {
  int16_t Code;
  std::initializer_list<uint16_t> Keys;
  int32_t Troop;
  std::initializer_list<uint8_t> Bytes;
};
const TCampaignRow kCampaigns[] = {
    {124, {51869, 51870}, 819100, {}}, {134, {51934}, 380200, {}},         {135, {51953}, 127505, {}},
    {174, {64109}, 211200, {}},        {175, {64110, 64111}, 1713100, {}}, {177, {64480, 64481}, 0, {0xD1, 0x01, 0x03}},
    {180, {64494, 64495}, 251200, {}},
};

const TCampaignRow* CampaignOf(int32_t code) {
  for (const TCampaignRow& row : kCampaigns)
    if (row.Code == code) return &row;
  return nullptr;
}
void RunCampaign(TService& s) {
  const TCampaignRow& row = *CampaignOf(s.Effect.CodeArg);
  for (uint16_t key : row.Keys)
    if (LockedByKey(key)) return;
  if (!Online25()) return;
  if (row.Troop != 0) CampaignFight(row.Troop);
  else SendRaw(NpcServicesBytes(row.Bytes));
}

const TRawRow* RawOf(int32_t code) {
  for (const TRawRow& row : kRawServices)
    if (row.Code == code) return &row;
  return nullptr;
}
void RunRaw(TService& s) { SendRaw(NpcServicesBytes(RawOf(s.Effect.CodeArg)->Bytes)); }

// The texts of codes 176 and 222.
constexpr const char* kChallengeTexts[] = {"不可组队", "实战不足500万", "名声不足5万", "江湖历练不足5万", "Veskar币不足25万",
                                           "上线时间不足25小时"};

// The rest notices of codes 154 and 192: the name, a blank and the text.
constexpr const char* kRest3Hours = "休息是为了走更长远的路，请等现实时间3小时再来打吧！毕竟哪来那么多辽国兵让你杀！";
constexpr const char* kRest10Minutes = "休息是为了走更长远的路，请等现实时间10分钟再来打吧！被人打那么惨还不检讨一下";
void NameNotice(const char* text) {
  const Tqo_Man* own = OwnMan();
  Notice((own ? own->PlayerName() : std::string()) + " " + text);
}
void RestLockedRequest(uint16_t threeHours, uint16_t tenMinutes, uint8_t last) {
  if (HasKey(threeHours)) NameNotice(kRest3Hours);
  else if (HasKey(tenMinutes)) NameNotice(kRest10Minutes);
  else if (Online25()) Raw({0xD1, 0x01, last});
}

void MeridianRefresh(TService&) {
  if (!Role) return;
  if (Role->MeridiansRefreshed) {
    Notice("你已经是舒精活脉状态 还来找我做什么");
    return;
  }
  if (Role->CombatExp < 20000000) {
    Notice("实战经验不足 无法舒精活脉");
    return;
  }
  if (Role->Fame < 500) {
    Notice("名声不足 无法舒精活脉");
    return;
  }
  if (Role->Worldliness < 500) {
    Notice("江湖历练不足 无法舒精活脉");
    return;
  }
  for (size_t i = 0; i < 4; ++i)
    if (Role->BasicSkills[i].Level < 120) {
      Notice(i == 1 ? "基本身法等级不足 无法舒精活脉" : "基本内功等级不足 无法舒精活脉");
      return;
    }
  const int32_t f = Role->TickedInnerForce();
  if (f == 2202 || f == 2203 || f == 3004 || f == 3843 || (f >= 4023 && f <= 4032)) {
    Notice("勾选影响精气神的内功,无法舒精活脉");
    return;
  }
  if (MsgSender) MsgSender->SendMeridianRelax();
}

void DuelNpc(TService& s) {
  const Tqo_NPC* npc = s.Source.Npc();
  if (!npc) return;
  const int32_t k = npc->KindId;
  int32_t troop = 0;
  if (k >= 59000 && k <= 59004) troop = 57001 + (k - 59000);
  else if (k == 59006) troop = 57006;
  else if (k == 59007) troop = 57007;
  else if (k == 59008) troop = 57008;
  else if (k == 59011) troop = 57009;
  else if (k == 59012) troop = 57010;
  else if (k >= 59014 && k <= 59024) troop = 57011 + (k - 59014);
  if (troop != 0) CampaignFight(troop, 3, 99999);
}

void SeaHeadquarters(TService&) {
  if (CommandPanelState && CommandPanelState->SiegeFlag) {
    Notice("你码帮帮忙!外面打得火热,您跑来里面乘凉...");
    return;
  }
  const uint16_t owner = OrgManager ? OrgManager->SiteHolders[9] : 0;
  const Tqo_Player* me = OwnPlayer();
  if (owner == 0 || !me || owner != me->OrgId) {
    Notice("你不是海上总坛组织人员");
    return;
  }
  TListMenu menu = ListMenuOf(280, 140, 295, 326, "cwugon2", "海上总坛", 1344, 0, 31, 40, TListChoice::SeaHeadquarters);
  menu.UserValue2 = 1;  // the list flag
  ShowLines(menu, {"1.布置海上总坛", "2.蛟龙特殊合成", "3.圣兽喂养", "4.设定收购金额"}, 2, 0, 0);
}

void RaisedWeapon(TService&) {
  if (!Online25(kHoursText)) return;
  if (OwnIsMerchant()) {
    Notice("商人不能拥有此武器");
  } else if (Session && Session->RaisedWeapons[1].Serial != 0 && Session->RaisedWeapons[2].Serial != 0) {
    Notice("养成武器数量上限已满");
  } else if (Holding(44025, 2) && Holding(44015, 3) && Holding(44170, 5)) {
    FeatureListHooks.Fill(0, 5, "");
  } else {
    Notice("所需原料不足");
  }
}

void Elixirs(const char* title, TListChoice choice, bool conversion) {
  if (conversion && Role) {
    for (size_t i = 2; i <= 6; ++i)
      if (Role->ForceSlots[i] != 0) {
        Notice("请先卸劲");
        return;
      }
  }
  TListMenu menu = ListMenuOf(280, 120, 238, 210, "add005", title, 2113, 16, 31, 0, choice);
  menu.UserValue1 = 0;  // the held index
  for (size_t i = 0; i < std::size(kElixirs); ++i) {
    if (conversion && Holding(kElixirs[i])) menu.UserValue1 = static_cast<int32_t>(i) + 1;
    else menu.Lines.push_back(ItemName(kElixirs[i]));
  }
  ShowLines(menu, {}, 1, 30, 50);
}

void Challenge(TService&) {
  if (NpcServicesInTeam()) Notice(kChallengeTexts[0]);
  else if (Role && Role->CombatExp < 4999999) Notice(kChallengeTexts[1]);
  else if (Role && Role->Fame < 49999) Notice(kChallengeTexts[2]);
  else if (Role && Role->Worldliness < 49999) Notice(kChallengeTexts[3]);
  else if (Money() < 249999) Notice(kChallengeTexts[4]);
  else if (OnlineUnits() < k25Hours) Notice(kChallengeTexts[5]);
  else Raw({0x31, 0x5F});
}

// The combat experience is tested as the 64-bit total; the refusal is the
// shared table's battle-experience text.
void TrialOfMerit(TService&) {
  if (HasKey(64637)) {
    Raw({0x31, 0xB6, 0x01});
  } else if (NpcServicesInTeam()) {
    Notice(kChallengeTexts[0]);
  } else if (!Role || Role->TotalCombatExp() < 5000000) {
    Notice(kChallengeTexts[1]);
  } else if (Money() > 49999 && OnlineUnits() >= k25Hours) {
    Raw({0x31, 0xB6, 0x01});
  } else if (Money() > 49999) {
    Notice(kChallengeTexts[5]);
  } else {
    Notice(kNoMoneyText);
  }
}

void GroupEvent(TService&) {
  if (!OnlineFor(k12Hours, kHoursText)) return;
  if (!NpcServicesInTeam()) {
    Notice("你尚未组队无法报名");
  } else if (!GroupLeader()) {
    Notice("你不是队长");
  } else if (OwnGroup()->Count <= 5) {
    Notice("组队人数未满七人");
  } else if (!HoldsItems({58940, 58941, 58942, 58943, 58944, 58945, 58946}, 2)) {
    Notice("你身上没有此活动物品");
  } else {
    Raw({0x31, 0xB0});
  }
}

constexpr TServiceRow kServicesFrom100[] = {
    {100,
     [](TService& s) {
       TableGameWindowHooks.ShowNumberGift();
       s.Stay = true;
     }},
    {101, [](TService&) { Holding(58216) ? SlotMachine(1) : Notice("身上无拉霸卷"); }},
    {102, [](TService&) { ServiceWindowHooks.ShowDeleteRole(6); }},
    {104, [](TService&) { Holding(58240) ? SlotMachine(2) : Notice("身上无拉霸卷"); }},
    {110, [](TService&) { if (MsgSender) MsgSender->SendFamily98(177, ""); }},
    {112,
     [](TService&) {
       if (OwnGroup()) Notice("组队状况下,不能使用此指令");
       else if (Money() > 999) Raw({0x31, 0x08});
       else Notice(kPurseText);
     }},
    {114,
     [](TService&) {
       if (!OwnIsMerchant()) Notice("不是商人 无法购买枭");
       else if (Holding(58384)) Notice("已经有一支枭了");
       else if (!Role || Role->Level < 76) Notice("等级过低 无法购买枭");
       else if (Role->FourBagsItemCount() >= 300) Notice("空间或负重不足");
       else if (MsgSender) MsgSender->SendOwlGet();
     }},
    {115, [](TService&) { if (MsgSender) MsgSender->SendFamily9B(16, NpcServicesBytes({0x01})); }},
    {118, MeridianRefresh},
    {121,
     [](TService&) {
       const uint16_t prof = Role ? Role->Profession() : 0;
       if (MsgSender) MsgSender->SendFamily9B(8, NpcServicesBytes({static_cast<uint8_t>(prof > 100 ? prof & 0xFF : 101), 0, 0, 0}));
     }},
    {122,
     [](TService&) {
       const uint16_t prof = Role ? Role->Profession() : 0;
       ServiceWindowHooks.ShowFactionRace(prof > 100 ? prof : 101);
     }},
    {123,
     [](TService&) {
       if (OwnGroup()) Notice("请解散队伍");
       else ServiceWindowHooks.OpenEminentFight(22, 2, 1);
     }},
    {125, [](TService&) { if (Online25()) CampaignFight(999911, 15); }},
    {126,
     [](TService& s) {
       const Tqo_NPC* npc = s.Source.Npc();
       if (!npc) return;
       switch (npc->KindId) {
         case 59005: Raw({0x31, 0x0C, 0x01}); break;
         case 59009: Raw({0x31, 0x0C, 0x02}); break;
         case 59010: Raw({0x31, 0x0C, 0x03}); break;
         case 59013: Raw({0x31, 0x0C, 0x04}); break;
         default: break;
       }
     }},
    {127,
     [](TService&) {
       if (!Online25()) return;
       if (Money() > 299) Raw({0x9B, 0x29});
       else Notice("玩家身上无足够金额！");
     }},
    {128, DuelNpc},
    {129, [](TService&) { if (MsgSender) MsgSender->SendFamily98(179, ""); }},
    {130,
     [](TService&) {
       const uint16_t limit = Role && Role->ExtendedSkillPoints ? 250 : 210;
       if (Role && Role->UniquePointsUsed() >= limit) Notice("无剩余绝技点数");
       else ServiceWindowHooks.OpenExchangePoint();
     }},
    {131,
     [](TService& s) {
       const Tqo_NPC* npc = s.Source.Npc();
       if (npc && npc->KindId >= 56660 && npc->KindId <= 56665 && npc->PracticeSlot > 0) Raw({0x31, 0x0D, npc->PracticeSlot});
     }},
    {132, SeaHeadquarters},
    {133,
     [](TService&) {
       AskYesNo(0, "要买爆炸船吗?(一艘2万)", PanelAnswer(CommandPanelHooks.BuyBombBoatAnswer));
     }},
    {136,
     [](TService&) {
       if (GameSet && (GameSet->FeatureSwitchA || GameSet->FeatureSwitchB)) Notice("此功能暂不开放");
       else Raw({0x31, 0x58});
     }},
    {137, [](TService&) {}},
    {138, [](TService&) {}},
    {139, [](TService&) {}},
    {140,
     [](TService&) {
       if (!Online25("『参赛资格不符』")) return;
       if (Money() > 99999) Raw({0x31, 0x30});
       else Notice("玩家身上无足够金额！");
     }},
    {142, RaisedWeapon},
    {143,
     [](TService&) {
       if (AttributeWeaponRefused()) return;
       if (Money() <= 299999) Notice(kPurseText);
       else if (HoldingFewer(44015, 1)) Notice("所需原料不足");
       else RaisedWeaponRequest(0x39);
     }},
    {144,
     [](TService&) {
       if (AttributeWeaponRefused()) return;
       if (Money() <= 499999) {
         Notice(kPurseText);
         return;
       }
       const Tqo_Role& r = R();
       if (r.Essence * 3 < r.MaxEssence || static_cast<int64_t>(r.Qi) * 3 < r.MaxQi || r.Spirit * 3 < r.MaxSpirit ||
           r.Qi < 1)
         Notice("精气神不足");
       else
         RaisedWeaponRequest(0x3A);
     }},
    {145, [](TService&) { if (MsgSender) MsgSender->SendFamily9E(86, ""); }},
    {146,
     [](TService&) {
       if (Money() <= 9999) Notice("金钱不足！");
       else if (Session && Session->SharkPresent) Notice("你已经有鲨鱼了！");
       else if (MsgSender) MsgSender->SendFamily9F(NpcServicesBytes({0x08}));
     }},
    {147,
     [](TService&) {
       if (Session && Session->SharkPresent) TableGameWindowHooks.ShowSharkMenu();
       else Notice("你没有鲨鱼了！");
     }},
    {148,
     [](TService&) {
       if (!Session || !Session->SharkPresent) {
         Notice("你没有鲨鱼了！");
       } else if (Session->SharkSatiety <= 10) {
         Notice("饱食度不足，无法参与比赛...");
       } else {
         if (MsgSender) MsgSender->SendFamily9F(NpcServicesBytes({0x13}));
         TableGameWindowHooks.ShowSharkRace();
       }
     }},
    {149, [](TService&) { StoreWindowHooks.OpenItemMall(); }},
    {150,
     [](TService&) {
       // The open socketing window closes; a new one of kind 1 opens.
       ServiceWindowHooks.ShowInlay(1);
     }},
    {152, [](TService&) { ServiceWindowHooks.ShowStrongBox(3); }},
    {153,
     [](TService&) {
       if (HasKey(64012) || LockedByKey(64011) || !Online25()) return;
       CampaignFight(491300);
     }},
    {154, [](TService&) { RestLockedRequest(64019, 64020, 0x01); }},
    {155, [](TService&) { Holding(63055) ? SlotMachine(3) : Notice("身上无游乐卷"); }},
    {156,
     [](TService& s) {
       if (s.Scene.MapNumber == 17011) ServiceWindowHooks.ShowDotaStore(0);
     }},
    {159, [](TService&) {}},
    {160,
     [](TService&) {
       if (ProgramSettings && (ProgramSettings->EditionFlag || ProgramSettings->EditionFlag2 ||
                                ProgramSettings->EditionFlag3 || ProgramSettings->EditionFlag4))
         return;
       if (Online25()) ServiceWindowHooks.ShowLabaSelect();
     }},
    {173, [](TService&) { if (ProgramSettings && ProgramSettings->EditionFlag3) Raw({0x31, 0x44}); }},
    {176, Challenge},
    {183,
     [](TService&) {
       const TRoleEquipment* w = Weapon();
       if (Session && w)
         for (size_t i = 1; i <= 20; ++i) {
           const auto& a = Session->AncientWeapons[i];
           if (a.ItemId != 0 && a.ItemId == w->ItemId && a.Serial == w->Extra) {
             SendRaw(NpcServicesBytes({0x31, 0x75}) + Int16ToBytes(a.Serial));
             return;
           }
         }
       Notice("请先装备上古武器");
     }},
    {192, [](TService&) { RestLockedRequest(64572, 64573, 0x04); }},
    {196, [](TService&) { Money() < 60000 ? Notice(kNoMoneyText) : SlotMachine(4); }},
    {197,
     [](TService&) {
       if (OwnGroup()) Notice("请解散队伍");
       else if (Money() > 6665) Raw({0x31, 0x89});
       else Notice(kNoMoneyText);
     }},
    {198,
     [](TService& s) {
       const Tqo_NPC* npc = s.Source.Npc();
       if (!npc || npc->KindId != 60918 || npc->Number >= 3) return;
       const uint8_t number = static_cast<uint8_t>(npc->Number);
       if (s.Scene.MapNumber >= 15935 && s.Scene.MapNumber <= 15949) Raw({0x31, 0xB4, 0x03, number});
       else Raw({0x31, 0x8A, number});
     }},
    {199,
     [](TService& s) {
       if (s.Scene.MapNumber == 15933) Raw({0x31, 0x8B});
       else if (s.Scene.MapNumber == 15949) Raw({0x31, 0xB4, 0x04});
     }},
    {201,
     [](TService&) {
       if (Role && Role->SlotCountOfItem(44091) >= 10 && Role->SlotCountOfItem(37185) >= 3 && Money() >= 3600000)
         FeatureListHooks.Fill(0, 34, "");
       else
         Notice("条件不足");
     }},
    {202,
     [](TService&) {
       // A god in its slot with a deposit value above 0 is deposited.
       for (size_t i = 1; i <= 2; ++i)
         if (Session && Session->Guardians[i].Kind != 0 && Session->Guardians[i].OfferingTime > 0) {
           FeatureListHooks.Fill(0, 35, "");
           return;
         }
       Notice("没有寄祀的守护神");
     }},
    {203,
     [](TService&) {
       if (!Role || Role->Prestige < 2) Notice("声望值太低..");
       else Raw({0x31, 0x96});
     }},
    {206, [](TService&) { ServiceWindowHooks.ShowLogoutStudy(); }},
    {207,
     [](TService&) {
       if (Role) Role->SlotMachineMark = 0;
       Raw({0x31, 0xA9});
       SlotMachine(5);
     }},
    {208,
     [](TService&) {
       TListMenu menu = ListMenuOf(280, 120, 238, 210, "add005", "您要使用下列哪一项功能", 1397, 0, 31, 0,
                                   TListChoice::ConfessionBoard);
       ShowLines(menu, {"观赏告白功能", "我要刊登告白", "我要帮人加油", "我要删除告白"}, 1, 30, 70);
       ConfessionReplyValues = {0, 0};
       if (MsgSender) {
         MsgSender->SendServiceRequest(1);
         MsgSender->SendServiceRequest(3);
       }
     }},
    {209,
     [](TService&) {
       ServiceWindowHooks.ShowGameBoard();
       if (mek_homeHandle) mek_homeHandle->GameBoardInUse = 1;
     }},
    {210,
     [](TService&) {
       if (OwnIsMerchant()) return;
       if (HasKey(64597) || HasKey(64598)) Notice("玩家条件不符。");
       else if (Online25()) CampaignFight(1736404);
     }},
    {211, [](TService&) { Holding(37287) ? SlotMachine(6) : Notice("身上无拉霸卷"); }},
    {212,
     [](TService&) {
       if (OwnGroup()) Notice("组队不能报名。");
       else if (Money() <= 4999) Notice("报名费不足。");
       else if (HasKey(64609)) Notice("您已经报名过了。");
       else Raw({0x31, 0xAD});
     }},
    {213, [](TService&) { Holding(37293) ? SlotMachine(7) : Notice("身上无天神币"); }},
    {214,
     [](TService&) {
       TListMenu menu = ListMenuOf(302, 228, 196, 144, "add004", "", 0, 0, 31, 0, TListChoice::HeavenlyWeapon);
       ShowLines(menu, {"制作天勤武器", "强化天勤武器"}, 1, 30, 50);
     }},
    {215, [](TService&) { Elixirs("选择五行内丹", TListChoice::Elixir, false); }},
    {216, [](TService&) { Elixirs("选择要转换的五行内丹", TListChoice::ElixirConversion, true); }},
    {217, GroupEvent},
    {218, [](TService&) { NpcServicesInTeam() ? Notice("组队不能进入") : Raw({0x31, 0xB2}); }},
    {219,
     [](TService&) {
       if (!Online25(kHoursText)) return;
       if (Money() > 9998)
         TargetClick([](TPoint) {
           if (SceneCtrl) SceneCtrl->OnAskHoveredPlayer();
         });
       else
         Notice(kNoMoneyText);
     }},
    {221, [](TService&) { OwnGroup() ? Notice("请解散队伍") : Raw({0x31, 0xB4, 0x02}); }},
    {222, TrialOfMerit},
    {223,
     [](TService&) {
       if (ControlBarState && !ControlBarState->PendingRequest.empty()) SendRaw(ControlBarState->PendingRequest);
     }},
    {224,
     [](TService&) {
       if (Money() <= 499999) Notice(kNoMoneyText);
       else if (HoldingFewer(44015, 3)) Notice("条件不足");
       else StandardDialogHooks.ShowWeaponChoice(1);
     }},
    {226,
     [](TService&) {
       if (OwnIsMerchant()) return;
       if (HasKey(64644) || HasKey(64645)) Notice("玩家条件不符。");
       else if (!Online25()) return;
       else if (Money() <= 9999) Notice(kNoMoneyText);
       else CampaignFight(1739700);
     }},
    {227,
     [](TService&) {
       TListMenu menu =
           ListMenuOf(280, 140, 295, 326, "cwugon2", "请点选要查询的物品效用", 2113, 42, 31, 0, TListChoice::TokenEffect);
       ShowLines(menu, {"根骨令牌", "胆识令牌"}, 2, 0, 0);
     }},
    {228,
     [](TService&) {
       if (OwnIsMerchant() || !Online25()) return;
       if (Money() > 99999) Raw({0x31, 0xBE});
       else Notice(kNoMoneyText);
     }},
    {231, [](TService&) {}},
    {232,
     [](TService&) {
       if (!Role || Role->CombatExp < 50000000) Notice("实战经验不足");
       else if (Role->OrgId() == 0) Notice("没有组织不能使用");
       else Raw({0x31, 0xC8});
     }},
    {234, [](TService&) { if (MsgSender) MsgSender->SendFamily94(21, 0, "", 0); }},
};

// --- Type 27 --------------------------------------------------------------------------------------------------

constexpr const char* kToolGroups[] = {
    "进阶渔夫工具组",     "进阶猎人工具组",     "进阶厨师工具组",     "进阶日系农夫工具组", "进阶月系农夫工具组",
    "进阶星系农夫工具组", "进阶日系工匠工具组", "进阶月系工匠工具组", "进阶星系工匠工具组", "进阶日系裁缝工具组",
    "进阶月系裁缝工具组", "进阶星系裁缝工具组", "进阶日系铸剑工具组", "进阶月系铸剑工具组", "进阶星系铸剑工具组",
    "进阶日系打铁工具组", "进阶月系打铁工具组", "进阶星系打铁工具组", "进阶日系织布工具组", "进阶月系织布工具组",
    "进阶星系织布工具组", "进阶日系采矿工具组", "进阶月系采矿工具组", "进阶星系采矿工具组", "进阶日系伐木工具组",
    "进阶月系伐木工具组", "进阶星系伐木工具组"};

// The merchant's hire list: the ten kinds of the built-in table, each
// with its price and starting values.
void HireMercenary(TService&) {
  if (Role && Role->MercenarySlotsFull()) {
    Notice("你目前拥有的佣兵人数已达最大数量,无法再雇用佣兵!");
    return;
  }
  std::vector<TMercenaryEntry> offers;
  for (const TMercenaryKind& kind : MercenaryKinds) {
    TMercenaryEntry e;
    e.Kind = kind.Id;
    e.Name = kind.Name;
    e.Level = kind.Level;
    e.Exp = kind.Exp;
    e.Hp = e.MaxHp = kind.Hp;
    e.Price = kind.Price;
    offers.push_back(e);
  }
  MercenaryWindowHooks.ShowOffers(offers);
}

// The bid site as the price question's answer reads it: a parameter that
// names no site (below 0 or above 255) becomes 255, which sends nothing.
uint8_t BidSite(int32_t p) { return p >= 0 && p <= 255 ? static_cast<uint8_t>(p) : 255; }

void GuildBid(TService& s) {
  if (!OrgManager || OrgManager->OwnRankTitle() != 1) {
    Notice("非帮主");
    return;
  }
  OrgManager->SiteChoice = BidSite(s.P());
  StandardDialogHooks.AskNumber(Tqo_OrgManager::kBidQuestion, 0, [](bool ok, int32_t price) {
    if (OrgManager) OrgManager->OnBidPrice(ok, price);
  }, TDialogOwner{});
}

void TimedWork(TService& s) {
  const uint32_t seconds = static_cast<uint32_t>(std::max(s.P(), 0));
  const uint32_t ticket = s.Ticket;
  if (Cursor) {
    Cursor->Kind53Duration = seconds * 1000;
    Cursor->LoadCursorFile(1, 53, "cursor\\Cur40_02.ani");
    // The timed action's end ends the effect that started it.
    Cursor->SetKindActions(53, TCursorKindActions{nullptr, [ticket] {
                                                    if (Cursor) Cursor->Reset();
                                                    if (SceneCtrl) SceneCtrl->PopEffect(ticket);
                                                  },
                                                  nullptr, nullptr});
    Cursor->SetKind(53);
    Cursor->SetActionMode(true);
  }
  s.Scene.ActionStartTime = GameClockMs();
  s.Scene.ActionRunning = 1;
  s.Stay = true;
}

void ToolGroups(TService& s) {
  const int32_t p = s.P();
  if (p == 3) {
    // The tool groups' list comes with its own scroll bar.
    TListMenu menu = ListMenuOf(280, 85, 411, 368, "get003", "请选择工具组", 65028, 22, 0xFFFF, 45, TListChoice::ToolGroup);
    for (const char* line : kToolGroups) menu.Lines.emplace_back(line);
    ShowLines(menu, {}, 2, 0, 0);
    return;
  }
  std::string text;
  uint8_t last = 0;
  switch (p) {
    case 1: last = 0x01; break;
    case 2: last = 0x02; break;
    case 4: last = 0x1E; break;
    case 5: last = 0x1F; break;
    case 6: last = 0x20; break;
    default: break;
  }
  if (last != 0) text = Tqo_MsgSender::Word2Str(58239) + Tqo_MsgSender::Word2Str(0) + NpcServicesBytes({0xC8, last});
  s.Pop();
  if (MsgSender) MsgSender->SendFamilyA3(18, text);
}

void Express(TService& s) {
  if (!MsgSender) return;
  switch (s.P()) {
    case 1: MsgSender->SendExpress2A(); break;
    case 2: case 3: case 6:
      MsgSender->SendExpress2F();
      if (mek_HighLevelSkill) mek_HighLevelSkill->ExpressKind = s.P() == 2 ? 1 : s.P() == 3 ? 2 : 3;
      break;
    case 4: MsgSender->SendExpress2C(); break;
    case 5: MsgSender->SendExpress28(); break;
    default: break;
  }
}

void FamousSectWar(TService& s) {
  switch (s.P()) {
    case 1: Raw({0x31, 0x1C, 0x01}); break;
    case 2: ServiceWindowHooks.OpenFamousBuyItem(); break;
    case 3: ServiceWindowHooks.OpenFamousSelNpc(); break;
    case 4: Raw({0x31, 0x1C, 0x06}); break;
    case 5:
      // The effect and the one queued behind it.
      s.Pop();
      s.Scene.PopEffect();
      break;
    default: break;
  }
}

void SeaSiege(TService& s) {
  const Tqo_Player* me = OwnPlayer();
  const uint16_t own = me ? me->OrgId : 0;
  if (s.P() == 1) {
    const uint16_t owner = OrgManager ? OrgManager->SiteHolders[9] : 0;
    if (owner != 0 && owner == own) {
      RequestSiegeJoin(70, "");
    } else {
      Notice("你不是海上总坛组织人员");
    }
  } else if (s.P() == 2) {
    if (!CommandPanelState || !CommandPanelState->SiegeFlag) {
      Notice("总坛攻防战尚未开始");
    } else if (own == 0) {
      Notice("没有组织无法进入海上攻防战");
    } else {
      TListMenu menu = ListMenuOf(280, 140, 295, 326, "cwugon2", "总坛攻防战时间已到，欲加入何方？", 21, 40, 31, 40,
                                  TListChoice::SiegeSide);
      ShowLines(menu, {"1.加入攻方", "2.加入守方", "3.取消"}, 2, 0, 0);
    }
  }
}

void Trap(TService& s) {
  Tqo_NPC* npc = s.Source.Npc();
  if (!npc || npc->KindId < 41234 || npc->KindId > 41243 || mek_MovinGjiguan) return;
  // The trap stands at the NPC's second and first position values.
  CreateGlobal(StageLifetime(), mek_MovinGjiguan, "mek_MovinGjiguan", static_cast<uint8_t>(s.P() - 2), npc->Y, npc->X);
  npc->Flag17 = 0;
}

constexpr TServiceRow kSecondServices[] = {
    {1, HireMercenary},
    {2, [](TService& s) { if (MsgSender) MsgSender->SendBid(1, s.P(), 0); }},
    {3, GuildBid},
    {4,
     [](TService& s) {
       const Tqo_Player* me = OwnPlayer();
       if (!me || me->OrgId == 0) {
         Notice("你不是组织成员");
         return;
       }
       if (const Tqo_NPC* npc = s.Source.Npc(); npc && CommandPanelState) CommandPanelState->NpcKind = npc->KindId;
       if (OrgManager) OrgManager->SiteChoice = BidSite(s.P());
       if (MsgSender) MsgSender->SendFamily94(8, 0, "", s.P());
     }},
    {5, [](TService& s) { ServiceWindowHooks.OpenCartTicket(s.P()); }},
    {6, [](TService& s) { ServiceWindowHooks.OpenCartSchedule(s.P()); }},
    {9, [](TService& s) { ServiceWindowHooks.ShowFactionRace(s.P()); }},
    {10, [](TService& s) { if (MsgSender) MsgSender->SendFamily9B(8, NpcServicesBytes({static_cast<uint8_t>(s.P() & 0xFF), 0, 0, 0})); }},
    {12, TimedWork},
    {32, [](TService&) { ServiceWindowHooks.FillListWindow(255, 110, ""); }},
    {33, ToolGroups},
    {36, Express},
    {37, FamousSectWar},
    {38,
     [](TService& s) {
       if (s.P() == 1 || s.P() == 2) ServiceWindowHooks.OpenEminentFight(1, s.P(), 0);
     }},
    {39,
     [](TService& s) {
       if (s.P() == 2 && !LockedByKey(51858) && Online25()) CampaignFight(480200);
     }},
    {44, SeaSiege},
    {45,
     [](TService& s) {
       if (s.P() >= 1 && s.P() <= 3 && MsgSender) MsgSender->SendFamilyA6(8, NpcServicesBytes({static_cast<uint8_t>(s.P())}));
     }},
    {46, [](TService&) { if (!mek_MovingArrow) CreateGlobal(StageLifetime(), mek_MovingArrow, "mek_MovingArrow"); }},
    {47, Trap},
    {48,
     [](TService& s) {
       if (s.P() >= 1 && s.P() <= 7 && MsgSender) MsgSender->SendEffectChoice55(NpcServicesBytes({static_cast<uint8_t>(s.P())}));
     }},
    {49,
     [](TService& s) {
       if (s.P() != 1) return;
       const int32_t id = Role ? Role->RoleId : 0;
       SendRaw(NpcServicesBytes({0x31, 0xAE, 0x03}) + Tqo_MsgSender::DWord2Str(static_cast<uint32_t>(id)) +
               Tqo_MsgSender::DWord2Str(600) + Tqo_MsgSender::Word2Str(static_cast<uint16_t>(s.P())));
     }},
    {50,
     [](TService& s) {
       if (s.P() == 1) {
         Holding(58988) ? SlotMachine(8) : Notice("身上无拉霸卷");
       } else if (s.P() == 2) {
         if (!Online25(kHoursText)) return;
         Money() > 88887 ? SlotMachine(9) : Notice(kPurseText);
       }
     }},
    {51,
     [](TService& s) {
       if (s.P() == 1) {
         if (Money() > 19999) TableGameWindowHooks.ShowBallChoice();
         else Notice(kPurseText);
       } else if (s.P() == 2) {
         Raw({0x31, 0xC0, 0x02});
       }
     }},
    {52,
     [](TService& s) {
       if (!Holding(33250)) {
         Notice("身上无聚宝盒");
         return;
       }
       static constexpr uint32_t kAbove[] = {199999, 399999, 799999};
       if (s.P() < 1 || s.P() > 3) return;
       if (Money() > kAbove[s.P() - 1]) Raw({0x31, 0xC1, static_cast<uint8_t>(s.P())});
       else Notice(kPurseText);
     }},
};

// --- The dispatchers ---------------------------------------------------------------------------------------------

template <size_t N>
constexpr bool Sorted(const TServiceRow (&rows)[N]) {
  for (size_t i = 1; i < N; ++i)
    if (rows[i - 1].Code >= rows[i].Code) return false;
  return true;
}
static_assert(Sorted(kServicesTo99) && Sorted(kServicesFrom100) && Sorted(kSecondServices));

// The row of a code; nullptr when the code has none.
template <size_t N>
TServiceRun RowOf(const TServiceRow (&rows)[N], int32_t code) {
  const TServiceRow* end = rows + N;
  const TServiceRow* it =
      std::lower_bound(rows, end, code, [](const TServiceRow& row, int32_t c) { return row.Code < c; });
  return it != end && it->Code == code ? it->Run : nullptr;
}

// The row of a code of the first family: the plain requests and the
// key-locked campaigns by their own tables, the rest by the row tables.
TServiceRun FirstFamilyRow(int32_t code) {
  if (RawOf(code)) return RunRaw;
  if (CampaignOf(code)) return RunCampaign;
  return code < 100 ? RowOf(kServicesTo99, code) : RowOf(kServicesFrom100, code);
}

bool NpcServicesListed(std::initializer_list<int32_t> codes, int32_t code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void Run(Tqo_SceneCtrl& scene, const TZil_Effect& effect, const TEffectSource& source, TServiceRun row) {
  TService s{scene, effect, source, scene.RunningTicket()};
  if (row) row(s);
  if (!s.Stay) s.Pop();
}

}  // namespace

void Tqo_SceneCtrl::RunServiceEffect(const TZil_Effect& effect, const TEffectSource& source) {
  const int32_t code = effect.CodeArg;
  TServiceRun row = nullptr;
  const bool refused =
      (OwnIsGameMaster() && !NpcServicesListed({13, 14, 18, 19, 37, 39, 48, 51, 52, 58, 84, 86, 87, 88, 89}, code)) ||
      (OwnIsMerchant() && NpcServicesListed({20, 28, 128, 130, 131}, code));
  if (!refused) row = FirstFamilyRow(code);
  Run(*this, effect, source, row);
}

void Tqo_SceneCtrl::RunSecondServiceEffect(const TZil_Effect& effect, const TEffectSource& source) {
  const int32_t code = effect.CodeArg;
  TServiceRun row = nullptr;
  const bool refused = (OwnIsGameMaster() && !NpcServicesListed({2, 4, 6, 12}, code)) || (OwnIsMerchant() && NpcServicesListed({4, 39}, code));
  if (!refused) row = RowOf(kSecondServices, code);
  Run(*this, effect, source, row);
}

void Tqo_SceneCtrl::OnInputTextSend(bool ok, const std::string& text) {
  if (!ok) return;
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return;
  PendingInputText = text.substr(first, text.find_last_not_of(' ') - first + 1);
}
