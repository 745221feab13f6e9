#include "scene/NpcServiceHooks.h"

TServiceWindowHooks ServiceWindowHooks;

void TServiceWindowHooks::Clear() {
  OpenBoard.Clear();
  ShowJailList.Clear();
  OpenSlotMachine.Clear();
  NpcTalkOpen.Clear();
  OpenNpcTalk.Clear();
  ShowSkillRemoval.Clear();
  ShowLottery.Clear();
  ShowFaceChoice.Clear();
  ShowZoneStore.Clear();
  ShowPetStore.Clear();
  OpenPop5.Clear();
  ShowSkillChoice.Clear();
  ShowNpcRace.Clear();
  ShowDeleteRole.Clear();
  ShowFactionRace.Clear();
  OpenEminentFight.Clear();
  OpenExchangePoint.Clear();
  ShowInlay.Clear();
  ShowStrongBox.Clear();
  ShowDotaStore.Clear();
  ShowLabaSelect.Clear();
  ShowLogoutStudy.Clear();
  ShowGameBoard.Clear();
  OpenCartTicket.Clear();
  OpenCartSchedule.Clear();
  OpenFamousBuyItem.Clear();
  OpenFamousSelNpc.Clear();
  FillListWindow.Clear();
  AskBankDeposit.Clear();
  SetBankMode.Clear();
  OpenBankItems.Clear();
  AskRemittanceReceiver.Clear();
  AskBountyTarget.Clear();
  RequestHunterLicence.Clear();
  HideContestWindows.Clear();
  CloseBank.Clear();
  CloseShopWindow.Clear();
  CloseDotaStore.Clear();
}

TEscortSessionHooks EscortSessionHooks;

void TEscortSessionHooks::Clear() {
  StartPostOffice.Clear();
  HandInPostJob.Clear();
  OpenConsignWindow.Clear();
  RequestReceivable.Clear();
  AskJobKind.Clear();
  HandInEscortJob.Clear();
  AskValuableJobKind.Clear();
}

TTableGameWindowHooks TableGameWindowHooks;

void TTableGameWindowHooks::Clear() {
  CasinoOpen.Clear();
  ShowSelectNumber.Clear();
  ShowNumberGift.Clear();
  ShowSharkMenu.Clear();
  ShowSharkRace.Clear();
  ShowBallChoice.Clear();
}

TShipWindowHooks ShipWindowHooks;

TStoreWindowHooks StoreWindowHooks;
