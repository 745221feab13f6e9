// The windows of the game stage: created when the stage is entered, freed
// when it is left; and the item-mall button's remembered place.
#include "core/FileLog.h"
#include "core/NetCommon.h"
#include "media/CharacterSet.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "shell/StageWindows.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_DragButton.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/LBW_BackHandle.h"
#include "windows/TDru_CartButton.h"
#include "windows/TFal_store.h"
#include "windows/TZil_GroupPicForm.h"
#include "windows/TZil_MapForm.h"
#include "windows/Tmek_ImportantMes.h"
#include "windows/Tqo_ChannelPop.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_ControlForm.h"
#include "windows/Tqo_InfoForm.h"
#include "windows/Tqo_InfoForm2.h"
#include "windows/Tqo_ItemForm.h"
#include "windows/Tqo_ItemInfoForm.h"
#include "windows/Tqo_NoteForm.h"
#include "windows/Tqo_NoteForm2.h"
#include "windows/Tqo_SelectTalkerForm.h"
#include "windows/Tqo_SysButton.h"
#include "windows/Tqo_SysForm.h"
#include "windows/Tqo_TalkForm.h"
#include "windows/Tqo_TalkerPop.h"
#include "windows/Tqo_WugonForm.h"
#include "windows/Trov_ShowMap.h"

namespace {

constexpr int32_t kNearChannel = 2;
constexpr size_t kMoneyRecordSize = 8;

template <typename T>
void FreeOwnedWindow(std::unique_ptr<T>& window) {
  if (window && MenuHandler) MenuHandler->RemoveWindow(window.get());
  window.reset();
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
  return platform::ResolvePath(DataPath("prlfile\\MoneyBtn" + std::to_string(StageCtrl ? StageCtrl->OwnId : 0) + ".prl"));
}

void OpenItemMall() {
  if (!Fal_store) CreateGlobalWindow(Fal_store, false);
  Fal_store->Open();
}

}  // namespace

void Tqo_StageCtrl::CreateGameWindows() {
  bool primary = !Commute || !Commute->UseAlternate;
  BackHandle = new LBW_BackHandle();
  CreateGlobalWindow(NoteForm, true);
  CreateGlobalWindow(NoteForm2, true);
  CreateGlobalWindow(ControlForm, true);

  if (primary) {
    bool simplified = IsSimplifiedChinese(false);
    for (int32_t tag = 0; tag < 5; ++tag) {
      std::string picture = "yu0" + std::to_string((simplified ? 36 : 31) + tag);
      auto button = std::make_unique<Tqo_SysButton>(tag, FindPicture(picture));
      Register(button.get(), 756, tag < 4 ? 61 * tag : 244, 44, tag < 4 ? 61 : 65, true);
      SysButtons.push_back(std::move(button));
    }
    auto last = std::make_unique<Tqo_SysButton>(5, FindPicture("yu013"), FindPicture("yu012"));
    Register(last.get(), 767, 315, 24, 24, true);
    SysButtons.push_back(std::move(last));

    auto mall = std::make_unique<Tqo_DragButton>();
    mall->PictureId = FindPicture("Btn21" + std::to_string(1));
    mall->Tag = 0;
    mall->OnClick = [](Tqo_GrBasic*) { OpenItemMall(); };
    mall->OnDragEnd = [](Tqo_GrBasic*) { SaveMoneyButtons(); };
    Register(mall.get(), 660, 5, 44, 44, true);
    MoneyButtons.push_back(std::move(mall));
    LoadMoneyButtons();
  }

  CartButtons[0] = std::make_unique<TDru_CartButton>(FindPicture("ctg006"), "切换内外", [this] { LeaveVehicle(); });
  Register(CartButtons[0].get(), 345, 20, 36, 36, false);
  CartButtons[1] = std::make_unique<TDru_CartButton>(FindPicture("ctg007"), "下车", [this] { OnGetOffClicked(); });
  Register(CartButtons[1].get(), 390, 20, 36, 36, false);

  CreateGlobalWindow(CommandForm, false);
  CreateGlobalWindow(InfoForm, false);
  CreateGlobalWindow(InfoForm2, false);
  CreateGlobalWindow(SysForm, false);
  CreateGlobalWindow(WugonForm, false);
  CreateGlobalWindow(ItemForm, false);
  CreateGlobalWindow(ItemInfoForm, false);
  CreateGlobalWindow(TalkForm, false);
  CreateGlobalWindow(ChannelPop, false);
  CreateGlobalWindow(SelectTalkerForm, false);
  CreateGlobalWindow(TalkerPop, false);
  CreateGlobalWindow(Zil_MapForm, false);
  CreateGlobalWindow(Zil_GroupPicForm, false);

  ControlForm->SelectChannel(kNearChannel);
  VendorSignPicture1 = FindPicture("vendor03");
  VendorSignPicture2 = FindPicture("vendor04");

  if (primary) {
    CreateGlobalWindow(rov_ShowMap, false);
    CreateGlobalWindow(mek_ImportantMes, true, 0);
  }
}

void Tqo_StageCtrl::FreeGameWindows() {
  FreeGlobalWindow(TalkerPop);
  FreeGlobalWindow(SelectTalkerForm);
  FreeGlobalWindow(Zil_GroupPicForm);
  FreeGlobalWindow(Zil_MapForm);
  FreeGlobalWindow(ItemInfoForm);
  FreeGlobalWindow(TalkForm);
  FreeGlobalWindow(InfoForm);
  FreeGlobalWindow(InfoForm2);
  FreeGlobalWindow(CommandForm);
  FreeGlobalWindow(SysForm);
  FreeGlobalWindow(WugonForm);
  FreeGlobalWindow(ItemForm);
  FreeGlobalWindow(NoteForm);
  FreeGlobalWindow(rov_ShowMap);
  FreeGlobalWindow(ControlForm);
  // The rest of what CreateGameWindows made goes too, so that no window of
  // an ended game stays with the window manager and a second entry into the
  // game does not show them twice.
  FreeGlobalWindow(NoteForm2);
  FreeGlobalWindow(ChannelPop);
  FreeGlobalWindow(mek_ImportantMes);
  FreeGlobalWindow(Fal_store);  // made by the item-mall button's first click
  for (auto& button : SysButtons) FreeOwnedWindow(button);
  SysButtons.clear();
  for (auto& button : MoneyButtons) FreeOwnedWindow(button);
  MoneyButtons.clear();
  for (auto& button : CartButtons) FreeOwnedWindow(button);
  delete BackHandle;
  BackHandle = nullptr;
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
