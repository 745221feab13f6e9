// The windows of the game stage: created when the stage is entered as
// objects of the stage lifetime, whose end frees them when the stage is
// left; and the item-mall button's remembered place.
#include "battle/screen/TTalk.h"
#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "games/windows/TableGameWindows.h"
#include "media/CharacterSet.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "sea/model/ShipHooks.h"
#include "sea/windows/TDru_MainSelForm.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/GameWindowHooks.h"
#include "shell/ScreenshotKey.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_DragButton.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/SceneReset_Hooks.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/gm/GameMasterKeys.h"
#include "windows/storage/LBW_BackHandle.h"
#include "windows/services/LBW_EscortSessions.h"
#include "windows/commands/MasterAndSearchAnswers.h"
#include "windows/services/ServiceWindows.h"
#include "windows/arts/TDru_BuildLight.h"
#include "windows/travel/TDru_CartButton.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/lifeskills/Tmek_GoldStoveForm.h"
#include "windows/family/TDru_KidsMenu.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/arts/TROV_EditLight.h"
#include "windows/trade/TF_StallInOutItemForm.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/shops/TFal_store.h"
#include "windows/headquarters/TSea_Build.h"
#include "sea/windows/ShipWindows.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/social/TZil_GroupPicForm.h"
#include "windows/travel/TZil_MapForm.h"
#include "windows/chat/Tmek_ImportantMes.h"
#include "windows/lifeskills/Tmek_Radar.h"
#include "windows/lifeskills/Tmek_PermitWorkerForm.h"
#include "windows/travel/TDru_Barbecue.h"
#include "windows/social/Tmek_WishWindows.h"
#include "windows/chat/Tqo_ChannelPop.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/pets/Tqo_HorseNameForm.h"
#include "windows/character/Tqo_InfoForm.h"
#include "windows/character/Tqo_InfoForm2.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "windows/organisations/Tqo_OrgRankForm.h"
#include "windows/chat/Tqo_SelectTalkerForm.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "windows/controlbar/Tqo_SysForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/chat/Tqo_TalkerPop.h"
#include "windows/arts/Tqo_WugonForm.h"
#include "windows/travel/TDru_CartGoal.h"
#include "windows/events/Trov_EventWindows.h"
#include "windows/pets/Trov_PetBankForm.h"
#include "windows/travel/Trov_ShowMap.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "windows/housing/HousingWindows_Hooks.h"
#include "windows/headquarters/Trov_ZoneCompound_Pop.h"
#include "world/travel/CartWindowHooks.h"
#include "world/items/GridBagData.h"

namespace {

constexpr int32_t kStageCtrlGameWindowsNearChannel = 2;
constexpr size_t kMoneyRecordSize = 8;
constexpr int32_t kMoneyButtons = 2, kFirstMoneyButtonLeft = 660, kMoneyButtonStep = 50;

// The buttons the stage controller keeps itself (a vector or an array of
// them) are objects of the game stage too: one record per list removes them
// from the window manager and frees them.
template <typename List>
void RecordButtons(List& list, const char* name) {
  StageLifetime().Record(name, &list, [](void* slot) {
    List& buttons = *static_cast<List*>(slot);
    for (auto& button : buttons) {
      if (button && MenuHandler) MenuHandler->RemoveWindow(button.get());
      button.reset();
    }
    if constexpr (requires { buttons.clear(); }) buttons.clear();
  });
}

// A window the stage controller owns, registered and placed.
template <typename T>
T* Register(T* window, int32_t left, int32_t top, int32_t width, int32_t height, bool shown) {
  window->SetBounds(left, top, width, height);
  if (MenuHandler) {
    MenuHandler->AddWindow(window);
    MenuHandler->SetWindowVisible(window, shown);
  }
  return window;
}

int32_t FindPicture(const std::string& name) { return CachePicDB ? CachePicDB->FindPicture(name) : -1; }

std::string MoneyButtonFile() {
  return platform::ResolvePath(DataPath("prlfile\\MoneyBtn" + std::to_string(Session ? Session->OwnId : 0) + ".prl"));
}

// The cart manager shows and hides the two cart buttons and names the
// get-off button; cleared before the buttons go.
void InstallCartButtonHooks(std::array<std::unique_ptr<TDru_CartButton>, 2>& buttons) {
  auto* list = &buttons;
  CartWindowHooks.ShowCartButtons.Set([list] {
    if (MenuHandler)
      for (auto& button : *list)
        if (button) MenuHandler->ShowLater(button.get());
  });
  CartWindowHooks.HideCartButtons.Set([list] {
    if (MenuHandler)
      for (auto& button : *list)
        if (button) MenuHandler->HideLater(button.get());
  });
  CartWindowHooks.SetGetOffCaption.Set([list](const std::string& caption) {
    if ((*list)[1]) (*list)[1]->SetCaption(caption);
  });
  // The ship manager leaves the deck view through the stage controller.
  ShipHooks.LeaveVehicle.Set([] {
    if (StageCtrl) StageCtrl->LeaveVehicle();
  });
  StageLifetime().Record("cart button hooks", nullptr, [](void*) {
    ShipHooks.LeaveVehicle.Clear();
    CartWindowHooks.ShowCartButtons.Clear();
    CartWindowHooks.HideCartButtons.Clear();
    CartWindowHooks.SetGetOffCaption.Clear();
  });
}

}  // namespace

void InstallGameWindowHooks() {
  InstallBattleScreenHooks();
  InstallCraftWindowHooks();
  InstallDrillWindowHooks();
  InstallFurnaceWindowHooks();
  InstallSceneResetHooks();
  InstallEventWindowHooks();
  InstallHorseNameWindowHooks();
  InstallImportantNewsHooks();
  InstallInventoryWindowHooks();
  InstallKidsMenuHooks();
  InstallLightPreviewHooks();
  InstallLightChooserHooks();
  InstallMasterGreetingHooks();
  InstallNormalFormHooks();
  InstallStallWindowHooks();
  InstallStudyWindowHooks();
  InstallWishWindowHooks();
  InstallServiceWindowHooks();
  InstallEscortSessionHooks();
  InstallTableGameWindowHooks();
  InstallShipWindowHooks();
  InstallStoreWindowHooks();
  InstallMercenaryWindowHooks();
  InstallHousingWindowHooks();
  InstallSeaEditorHooks();
  InstallSeaSupplyHooks();
  InstallHeadquartersZoneHooks();
  InstallFeatureListHooks();
  InstallOrgRankWindowHooks();
  InstallPetBankHooks();
  InstallRadarHooks();
  InstallCartWindowHooks();
  InstallBarbecueHooks();
  InstallPermitWorkerHooks();
  // The item grids' view of the own bags.
  InstallGridBagData();
}

void Tqo_StageCtrl::CreateGameWindows() {
  bool primary = !Commute || !Commute->UseAlternate;
  // The model's steps into the windows of the stage (made here or on first
  // use), first: they stay set until the stage's end, after its windows go.
  InstallGameWindowHooks();
  CreateGlobal(StageLifetime(), BackHandle, "BackHandle");
  CreateGlobal(StageLifetime(), GameMasterKeys, "GameMasterKeys");
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateGlobalWindow(NoteForm, "NoteForm", true);
  CreateGlobalWindow(NoteForm2, "NoteForm2", true);
  CreateGlobalWindow(ControlForm, "ControlForm", true);

  if (primary) {
    bool simplified = IsSimplifiedChinese(false);
    for (int32_t tag = 0; tag < 5; ++tag) {
      std::string picture = "yu0" + std::to_string((simplified ? 36 : 31) + tag);
      auto button = std::make_unique<Tqo_SysButton>(tag, FindPicture(picture));
      Register(button.get(), 756, tag < 4 ? 61 * tag : 244, 44, tag < 4 ? 61 : 65, true);
      SysButtonColumn->SysButtons.push_back(std::move(button));
    }
    auto last = std::make_unique<Tqo_SysButton>(5, FindPicture("yu013"), FindPicture("yu012"));
    Register(last.get(), 767, 315, 24, 24, true);
    SysButtonColumn->SysButtons.push_back(std::move(last));
    RecordButtons(SysButtonColumn->SysButtons, "SysButtons");

    // The two money buttons, index 0 and 1, at left 660 and 710.
    for (int32_t index = 0; index < kMoneyButtons; ++index) {
      auto money = std::make_unique<Tqo_DragButton>();
      money->PictureId = FindPicture("Btn21" + std::to_string(index + 1));
      money->Tag = index;
      money->OnClick = [index](Tqo_GrBasic*) { OnMoneyButtonClick(index); };
      money->OnDragEnd = [](Tqo_GrBasic*) { SaveMoneyButtons(); };
      Register(money.get(), kFirstMoneyButtonLeft + index * kMoneyButtonStep, 5, 44, 44, true);
      MoneyButtons.push_back(std::move(money));
    }
    RecordButtons(MoneyButtons, "MoneyButtons");
    LoadMoneyButtons();
  }

  CartButtons[0] = std::make_unique<TDru_CartButton>(FindPicture("ctg006"), "切换内外", [this] { LeaveVehicle(); });
  Register(CartButtons[0].get(), 345, 20, 36, 36, false);
  CartButtons[1] = std::make_unique<TDru_CartButton>(FindPicture("ctg007"), "下车", [this] { OnGetOffClicked(); });
  Register(CartButtons[1].get(), 390, 20, 36, 36, false);
  RecordButtons(CartButtons, "CartButtons");
  InstallCartButtonHooks(CartButtons);

  CreateGlobalWindow(CommandForm, "CommandForm", false);
  CreateGlobalWindow(InfoForm, "InfoForm", false);
  CreateGlobalWindow(InfoForm2, "InfoForm2", false);
  CreateGlobalWindow(SysForm, "SysForm", false);
  CreateGlobalWindow(WugonForm, "WugonForm", false);
  CreateGlobalWindow(ItemForm, "ItemForm", false);
  CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  CreateGlobalWindow(TalkForm, "TalkForm", false);
  CreateGlobalWindow(ChannelPop, "ChannelPop", false);
  CreateGlobalWindow(SelectTalkerForm, "SelectTalkerForm", false);
  CreateGlobalWindow(TalkerPop, "TalkerPop", false);
  CreateGlobalWindow(Zil_MapForm, "Zil_MapForm", false);
  CreateGlobalWindow(Zil_GroupPicForm, "Zil_GroupPicForm", false);

  ControlForm->SelectChannel(kStageCtrlGameWindowsNearChannel);
  Session->VendorSignPicture1 = FindPicture("vendor03");
  Session->VendorSignPicture2 = FindPicture("vendor04");

  CreateGlobal(StageLifetime(), ScreenshotKey, "ScreenshotKey");

  if (primary) {
    CreateGlobalWindow(rov_ShowMap, "rov_ShowMap", false);
    CreateGlobalWindow(mek_ImportantMes, "mek_ImportantMes", true, 0);
  }
}

void Tqo_StageCtrl::OnMoneyButtonClick(int32_t index) {
  if (index == 0) OpenItemMall();
}

void LoadMoneyButtons() {
  if (!StageCtrl) return;
  std::string path = MoneyButtonFile();
  if (!platform::FileExists(path)) {
    SaveMoneyButtons();
    return;
  }
  std::string bytes;
  if (!platform::ReadWholeFile(path, bytes)) return;  // the buttons keep their places
  auto& buttons = StageCtrl->MoneyButtons;
  for (size_t i = 0; i < buttons.size() && (i + 1) * kMoneyRecordSize <= bytes.size(); ++i) {
    const std::string record = bytes.substr(i * kMoneyRecordSize, kMoneyRecordSize);
    buttons[i]->Left = BytesToIntLE(record.substr(0, 4));
    buttons[i]->Top = BytesToIntLE(record.substr(4, 4));
  }
}

void SaveMoneyButtons() {
  if (!StageCtrl) return;
  std::string bytes;
  for (const auto& button : StageCtrl->MoneyButtons)
    bytes += Int32ToBytes(static_cast<uint32_t>(button->Left)) + Int32ToBytes(static_cast<uint32_t>(button->Top));
  if (!platform::WriteFileAtomic(MoneyButtonFile(), bytes)) WriteErrorLog("cannot write " + MoneyButtonFile());
}
