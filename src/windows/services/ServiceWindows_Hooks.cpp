// The steps of the service windows, the delete-role form and the bank and
// prize-hunter handler objects that the NPC services reach through
// ServiceWindowHooks (scene/NpcServiceHooks.h).
#include <string>

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/NpcServiceHooks.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/social/LBW_PrizeHunterHandle.h"
#include "windows/storage/Tmek_ApplyStrongBox.h"
#include "windows/services/ServiceWindows.h"
#include "windows/housing/Tmek_Game_BoardForm.h"
#include "windows/rewards/TDru_Laba.h"
#include "windows/travel/TDru_CartSchedule.h"
#include "windows/travel/TDru_CartTicket.h"
#include "windows/rewards/LBW_LotteryHandle.h"
#include "windows/crafting/TFal_Inlay.h"
#include "windows/headquarters/TZil_ZoneStoreResForm.h"
#include "windows/rewards/TRov_Laba_Select2.h"
#include "windows/social/TDru_TenBoard.h"
#include "windows/social/TDru_billboard.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "windows/shops/TZil_Store_Form.h"
#include "windows/pets/Tmek_SelSkillForm.h"
#include "windows/character/Trov_ExchangePoint.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"
#include "windows/arts/TFal_LogoutStudy.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "windows/contests/Tqo_FactionHistoryForm.h"
#include "windows/contests/Tqo_FactionRaceForm.h"
#include "windows/contests/Tqo_WugonHistoryForm.h"
#include "windows/contests/Tqo_WugonRaceForm.h"
#include "windows/contests/Trov_NpcRaceForm.h"
#include "windows/pets/Tux_PetStoreForm.h"
#include "windows/social/Tux_PureListForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/npcs/Tqo_NPC.h"

namespace {

// A new global window (one the global held is closed first), registered.
template <typename T, typename... Args>
T& NewWindow(T*& global, const char* name, Args&&... args) {
  return *CreateGlobalWindow(global, name, false, std::forward<Args>(args)...);
}
// A global window made and registered when absent.
template <typename T, typename... Args>
T& WindowWhenAbsent(T*& global, const char* name, Args&&... args) {
  return global ? *global : NewWindow(global, name, std::forward<Args>(args)...);
}

// The window shows once the list arrives (handlers/social/JailMessages.h).
void ShowJailList(int32_t mode, bool named, int32_t jailScene) {
  Tux_PureListForm& list = JailListWindow();
  list.Mode = mode;
  if (!named) return;
  list.JailScene = jailScene;
  if (MsgSender) MsgSender->SendJailListRequest(JailSceneField(jailScene));
}

void SetWindowSteps(TServiceWindowHooks& h) {
  h.OpenBoard.Set([](int32_t kind) {
    if (!Dru_billboard && !Dru_TenBoard) NewWindow(Dru_billboard, "Dru_billboard").Open(kind);
  });
  h.ShowJailList.Set(ShowJailList);
  h.OpenSlotMachine.Set(OpenSlotMachine);
  h.NpcTalkOpen.Set([] { return Dru_NpcTalk != nullptr; });
  h.OpenNpcTalk.Set([](int32_t kind) { OpenNewNpcTalk(kind); });
  h.ShowSkillRemoval.Set([] {
    LBW_DelSKillForm& form = NewWindow(DelSKillForm, "DelSKillForm");
    if (!MenuHandler) return form.SetVisible(true);
    MenuHandler->SetWindowVisible(&form, true);
    MenuHandler->SetModal(true, &form);
  });
  h.ShowLottery.Set(OpenLotteryEntry);
  h.ShowFaceChoice.Set(
      [](int32_t first, int32_t second) { WindowWhenAbsent(FaceOffForm, "FaceOffForm").ShowChoice(first, second, 0); });
  h.ShowZoneStore.Set(OpenZoneStoreMaterials);
  h.ShowPetStore.Set([] { OpenPetStore(); });
  h.OpenPop5.Set([](int32_t rows, int32_t kind) { OpenPop5WhenClosed(rows, kind); });
  h.ShowPop5.Set([](int32_t kind, int32_t rows) { Pop5Window().Show(rows, kind); });
  h.ShowSkillChoice.Set([] { WindowWhenAbsent(SelSkillForm, "SelSkillForm").Show(); });
  h.ShowNpcRace.Set([] { WindowWhenAbsent(NpcRaceForm, "NpcRaceForm").Show(); });
  h.ShowDeleteRole.Set([](int32_t mode) { WindowWhenAbsent(DeleteRoleForm, "DeleteRoleForm").Show(mode); });
  h.ShowFactionRace.Set([](int32_t sect) { WindowWhenAbsent(FactionRaceForm, "FactionRaceForm").Show(sect); });
  h.OpenEminentFight.Set(OpenEminentFightChoice);
  h.OpenExchangePoint.Set(OpenExchangePoint);
  h.ShowInlay.Set(OpenInlayWindow);
  h.ShowStrongBox.Set([](int32_t page) { WindowWhenAbsent(ApplyStrongBox, "ApplyStrongBox").Show(page); });
  h.ShowDotaStore.Set([](int32_t kind) { WindowWhenAbsent(Rov_DotaStore, "Rov_DotaStore", kind).ShowWith("Show"); });
  h.ShowLabaSelect.Set([] { WindowWhenAbsent(Laba_Select2, "Laba_Select2").Show(); });
  h.ShowLogoutStudy.Set([] { WindowWhenAbsent(LogoutStudy, "LogoutStudy").Show(); });
  h.ShowGameBoard.Set(OpenGameBoard);
  h.OpenCartTicket.Set([](int32_t station) {
    if (!Dru_CartTicket) NewWindow(Dru_CartTicket, "Dru_CartTicket").Open(station);
  });
  h.OpenCartSchedule.Set([](int32_t station) {
    if (!Dru_CartSchedule) NewWindow(Dru_CartSchedule, "Dru_CartSchedule").Open(station);
  });
  h.OpenFamousBuyItem.Set(OpenFamousBuyItem);
  h.OpenFamousSelNpc.Set(OpenFamousSelNpc);
  h.FillListWindow.Set(FillListWindow);
  // The sect contest's and the martial tournament's query and history
  // windows do not stay over a battle.
  h.HideContestWindows.Set([] {
    if (!MenuHandler) return;
    if (FactionHistoryForm) MenuHandler->HideLater(FactionHistoryForm);
    if (FactionRaceForm) MenuHandler->HideLater(FactionRaceForm);
    if (WugonHistoryForm) MenuHandler->HideLater(WugonHistoryForm);
    if (WugonRaceForm) MenuHandler->HideLater(WugonRaceForm);
  });
  h.CloseShopWindow.Set([] {
    if (!Zil_Store_Form) return;
    if (MenuHandler && MenuHandler->ModalWindow == Zil_Store_Form) MenuHandler->SetModal(false, nullptr);
    FreeGlobalLater(Zil_Store_Form);
  });
  h.CloseDotaStore.Set([] { FreeGlobalLater(Rov_DotaStore); });
}

void SetHandlerSteps(TServiceWindowHooks& h) {
  h.AskBankDeposit.Set([] { GetBankHandle().AskDeposit(); });
  h.SetBankMode.Set([](int32_t mode) { GetBankHandle().Mode = mode; });
  h.OpenBankItems.Set([] { GetBankHandle().OpenBankItemWindow(); });
  h.AskRemittanceReceiver.Set([] { GetBankHandle().AskRemittanceReceiver(); });
  h.AskBountyTarget.Set([] { GetPrizeHunterHandle().PostBounty(); });
  h.RequestHunterLicence.Set([] { GetPrizeHunterHandle().ApplyPermit(); });
  h.CloseBank.Set(CloseBank);
}

}  // namespace

void InstallServiceWindowHooks() {
  FreeGlobal(&ServiceWindowHooks);
  SetWindowSteps(ServiceWindowHooks);
  SetHandlerSteps(ServiceWindowHooks);
  StageLifetime().Record("ServiceWindowHooks", &ServiceWindowHooks,
                         [](void* hooks) { static_cast<TServiceWindowHooks*>(hooks)->Clear(); });
}
