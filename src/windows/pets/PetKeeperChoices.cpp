#include "windows/pets/PetKeeperChoices.h"

#include <array>

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/pets/Tux_PetStoreForm.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/trade/TZil_Store.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace {

constexpr std::array<const char*, 6> kPetKeeperChoicesLines = {"１.购买Ｑ宝", "２.医疗Ｑ宝", "３.寄养Ｑ宝",
                                               "４.提领Ｑ宝", "５.购买Ｑ宝用品", "６.Ｑ宝休息"};
constexpr int32_t kPetKeeperChoicesTagBase = 30;
constexpr uint32_t kHealPrice = 500, kFosterPrice = 1000, kRestPrice = 100;
constexpr int32_t kPetGoodsShop = 145;

bool PetKeeperChoicesPetFollows() { return Role && Role->CurrentPet != 0; }

bool PetKeeperChoicesPetAway() {
  const Tqo_Man* own = OwnMan();
  return own && own->Pet && (own->Pet->Outing || own->Pet->Busy);
}

bool Afford(uint32_t price) {
  if (Role && Role->Money >= price) return true;
  Notice("银两不足,无法使用此功能");
  return false;
}

// The call scroll is used once.
void UseScroll() {
  if (Role && Dru_Form) Role->UseBagItem(3, Dru_Form->UserValue1, 0);
}

}  // namespace

std::string PetServiceName(int32_t line) { return line >= 1 && line <= 6 ? kPetKeeperChoicesLines[static_cast<size_t>(line - 1)] : ""; }

void AskPetService(int32_t line) {
  const std::string question = line >= 1 && line <= 6 ? "确定选择「" + PetServiceName(line) + "」" : std::string();
  if (OKCancelForm)
    OKCancelForm->AskYesNo(line + kPetKeeperChoicesTagBase, question, [](bool ok, int32_t tag) { DoPetService(ok, tag); }, Dru_Form);
}

void DoPetService(bool ok, int32_t tag) {
  if (!ok || !Role) return;
  switch (tag) {
    case 31:
      if (Role->AllPetsOut()) return Notice("你目前拥有的Q宝已达最大数量,无法再雇用!");
      if (PetKeeperChoicesPetFollows()) return Notice("身上已有一只Q宝,无法再购买,请先寄养");
      UseScroll();
      OpenPetStore();
      return;
    case 32:
      if (!PetKeeperChoicesPetFollows()) return Notice("目前无Q宝跟随,无法使用此指令");
      if (PetKeeperChoicesPetAway()) return Notice("目前Q宝外出,无法治疗");
      if (!Afford(kHealPrice)) return;
      UseScroll();
      if (MsgSender) MsgSender->SendQPetHeal();
      return;
    case 33:
      if (Role->PetMoney() > 0 || Role->PetHasItems()) return Notice("目前Q宝还有金钱或物品,无法寄养");
      if (!PetKeeperChoicesPetFollows()) return Notice("目前无Q宝跟随,无法使用此指令");
      if (PetKeeperChoicesPetAway()) return Notice("目前Q宝外出,无法寄放Q宝");
      if (!Afford(kFosterPrice)) return;
      UseScroll();
      if (MsgSender) MsgSender->SendQPetFoster();
      return;
    case 34:
      if (!Role->AnyPetOut()) return Notice("目前无Q宝可供领取");
      if (PetKeeperChoicesPetFollows()) return Notice("身上已有一只Q宝,无法再领取,请先寄养");
      UseScroll();
      if (MsgSender) MsgSender->SendQPetClaim();
      return;
    case 35:
      UseScroll();
      CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
      if (MsgSender) MsgSender->SendBuyFromNpc(kPetGoodsShop);
      return;
    case 36:
      if (!PetKeeperChoicesPetFollows()) return Notice("目前无Q宝跟随,无法使用此指令");
      if (PetKeeperChoicesPetAway()) return Notice("目前Q宝外出,无法休息");
      if (!Afford(kRestPrice)) return;
      UseScroll();
      if (MsgSender) MsgSender->SendQPetRest();
      return;
    default: return;
  }
}

void PickPetTradePartner() {
  Tqo_HoverObject* object = MenuHandler ? MenuHandler->HoverObject : nullptr;
  if (!object) return;
  if (const auto* man = dynamic_cast<const Tqo_Man*>(object)) {
    const int32_t id = man->ClickTargetId();
    if (id == -1 || !qo_Mans) return;
    const Tqo_Man* target = qo_Mans->ManAt(qo_Mans->IndexOfId(id));
    if (!target) return;
    if (!target->Pet || target->Pet->Kind < 1) {
      if (MsgSender) MsgSender->SendQPetTradeInvite(id);
    } else {
      Notice("无法与身上已有Q宝的玩家进行交易");
    }
    if (Cursor) Cursor->Reset();
    return;
  }
  if (dynamic_cast<const Tqo_NPC*>(object)) Notice("欲进行Q宝交易请点选玩家");
}
