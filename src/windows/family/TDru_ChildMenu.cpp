#include "windows/family/TDru_ChildMenu.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "core/FileLog.h"
#include "core/GameCalendar.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/assistant/Tqo_RandomPath.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildMan.h"
#include "world/role/Tqo_Role.h"

TDru_ChildMenu* Dru_ChildMenu = nullptr;

namespace child_menu {

using W = TDru_ChildMenu;

constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kRed = 0xF800, kGreen = 0x07E0;
constexpr int32_t kLineHeight = 20, kTextWidth = 400;
constexpr float kWanderSpeed = 0.004f;
constexpr uint16_t kBigBag = 58413, kSmallBag = 58415;
constexpr uint8_t kCarriedKey = 200;
constexpr int32_t kGirlLook = 128;

struct TKindFrame {
  int32_t Left, Top, Width, Height;
  int32_t CloseX, CloseY;
  const char* Background;
};

// Kinds 1..9.
constexpr TKindFrame kFrames[9] = {
    {240, 30, 523, 458, 435, 67, "inf007"},  {240, 30, 523, 458, 435, 67, "inf007"},
    {240, 30, 523, 458, 435, 67, "frm004"},  {200, 70, 500, 379, 472, 12, "sghost01"},
    {100, 50, 619, 418, 560, 56, "home15"},  {100, 50, 619, 418, 560, 56, "home15"},
    {290, 45, 317, 449, 290, 11, "lote04"},  {290, 45, 317, 449, 290, 11, "lote04"},
    {290, 45, 317, 449, 290, 11, "lote04"},
};

const TKindFrame& FrameOf(int32_t kind) { return kFrames[kind - 1]; }

bool IsListKind(int32_t kind) { return kind >= W::kKeepPage; }
bool IsTabbedKind(int32_t kind) { return kind == W::kKeepPage || kind == W::kMaterialFilterPage; }

// Closed ranges of ids, expanded in order.
struct TIdRun {
  uint16_t First, Last;
};

std::vector<uint16_t> Expand(std::initializer_list<TIdRun> runs) {
  std::vector<uint16_t> ids;
  for (const TIdRun& run : runs)
    for (uint32_t id = run.First; id <= run.Last; ++id) ids.push_back(static_cast<uint16_t>(id));
  return ids;
}

// The fishing tab of the child's keep list, shorter than the player's.
const std::vector<uint16_t>& ChildFishingIds() {
  static const std::vector<uint16_t> ids = Expand({{44051, 44056}, {44061, 44067}, {28197, 28198}, {40937, 40939}});
  return ids;
}

// Kind 9's extra entries that the options' keep groups do not list.
const std::vector<uint16_t>& ExtraTail(int32_t tab) {
  static const std::vector<uint16_t> first = Expand({{36041, 36050}});
  static const std::vector<uint16_t> second = Expand({{36011, 36020}});
  static const std::vector<uint16_t> none;
  return tab == 1 ? first : tab == 2 ? second : none;
}

constexpr std::array<uint16_t, W::kDefaultPickupCount> kDefaultPickups = {
    33002, 31002, 27075, 20027, 27072, 24020, 12055, 12050, 12049, 14015, 33001, 31004, 31001, 13001, 29001,
    32002, 31005, 31008, 28006, 28001, 12002, 34001, 32007, 11007, 40001, 24022, 14017, 12003, 11004, 27071,
    11005, 11008, 31004, 11063, 11006, 12001, 22024, 15012, 11003, 11002, 34006, 11001, 23001, 13002, 31006,
    12006, 15017, 12004, 11065, 12005, 11066, 12052, 26033, 27073, 25022, 20026, 28007, 41014, 27070, 12053,
    11067, 32010, 28005, 13023, 13021, 14016, 15019, 12054, 25024, 23027, 22027, 27074, 26031, 26032, 18012,
    23026, 18011, 25023, 27077, 22025, 14018, 15018, 11062, 24021, 13022, 27076, 27077, 28048, 12008, 12054,
};

const char* const kWorkSkillNames[W::kTabs] = {"伐木", "捕鱼", "采矿", "农夫"};

TDru_ChildMan* OwnChild() { return Dru_ChildManager ? Dru_ChildManager->OwnChild : nullptr; }

std::string Padded(const char* format, int64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, format, std::to_string(value).c_str());
  return text;
}

bool Inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

// The ten ids as the keep and pickup requests carry them.
std::string TenIds(const std::array<uint16_t, W::kListLimit>& ids) {
  TRequestWriter w;
  for (uint16_t id : ids) w.UInt16(id);
  return w.Bytes();
}

void SendA4(int32_t sub, const std::string& payload) {
  if (MsgSender) MsgSender->SendFamilyA4(sub, payload);
}

// Up to ten ticked ids of the lists in order.
template <typename Lists>
std::array<uint16_t, W::kListLimit> TickedIds(const Lists& lists, size_t listCount) {
  std::array<uint16_t, W::kListLimit> ids{};
  size_t n = 0;
  for (size_t t = 0; t < listCount; ++t)
    for (size_t e = 0; e < lists[t].Ids.size() && n < ids.size(); ++e)
      if (lists[t].Flags[e] == 1) ids[n++] = lists[t].Ids[e];
  return ids;
}

}  // namespace child_menu

// --- Id tables ----------------------------------------------------------------------

std::vector<uint16_t> TDru_ChildMenu::BaseIds(int32_t kind, int32_t tab) {
  if ((kind != kKeepPage && kind != kMaterialFilterPage) || tab < 1 || tab > kTabs) return {};
  if (kind == kKeepPage && tab == 4) return child_menu::ChildFishingIds();
  const std::span<const uint16_t> ids = Tqo_GameSet::ResourceKeepGroups()[static_cast<size_t>(tab - 1)].FirstIds;
  return {ids.begin(), ids.end()};
}

std::vector<uint16_t> TDru_ChildMenu::ExtraIds(int32_t tab) {
  if (tab < 1 || tab > kTabs) return {};
  const std::span<const uint16_t> ids = Tqo_GameSet::ResourceKeepGroups()[static_cast<size_t>(tab - 1)].SecondIds;
  std::vector<uint16_t> out(ids.begin(), ids.end());
  const std::vector<uint16_t>& tail = child_menu::ExtraTail(tab);
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

const std::array<uint16_t, TDru_ChildMenu::kDefaultPickupCount>& TDru_ChildMenu::DefaultPickupIds() {
  return child_menu::kDefaultPickups;
}

// --- Life ---------------------------------------------------------------------------

TDru_ChildMenu::TDru_ChildMenu(int32_t kind) : Kind(kind >= 1 && kind <= 9 ? kind : kStatusPage) {
  using namespace child_menu;
  const TKindFrame& f = FrameOf(Kind);
  SetBounds(f.Left, f.Top, f.Width, f.Height);
  PictureId = UiPicture(f.Background);

  CloseBox = new Tqo_CloseButton(this);
  CloseBox->SetBounds(f.CloseX, f.CloseY, Tqo_CloseButton::kSize, Tqo_CloseButton::kSize);
  CloseBox->PictureId = UiPicture("cls002");
  CloseBox->HidesOwner = false;
  CloseBox->OnClick = [this](Tqo_GrBasic*) { Close(); };

  const auto button = [this](const char* picture, int32_t x, int32_t y, int32_t w, int32_t h, auto action) {
    auto* b = new Tqo_Button(this);
    b->SetBounds(x, y, w, h);
    b->PictureId = UiPicture(picture);
    b->OnClick = [this, action](Tqo_GrBasic*) { (this->*action)(); };
    return b;
  };

  if (Kind == kStatusPage || Kind == kSkillsPage) {
    TrackPicture = UiPicture("inf003");
    MarkerPicture = UiPicture("inf006");
    Path = std::make_unique<Tqo_RandomPath>();
    Path->Speed = kWanderSpeed;
    Path->Start();
  }
  if (Kind == kSkillsPage) {
    PreviousArrow = button("arr201", 267, 95, 36, 20, &W::PreviousSubPage);
    NextArrow = button("arr202", 340, 95, 36, 20, &W::NextSubPage);
  }
  if (Kind == kSellPage || Kind == kPutPage || Kind == kTakePage) ScrollFramePicture = UiPicture("itmscrl");
  if (Kind == kEquipmentPage) BuildEquipmentPage();
  if (Kind == kSellPage) BuildSellPage();
  if (Kind == kPutPage || Kind == kTakePage) BuildTransferPage();
  if (child_menu::IsListKind(Kind)) {
    StripPicture = UiPicture("Life01");
    CheckPicture = UiPicture("Skl007");
    static const char* const kCorners[4] = {"bullet01", "bullet02", "bullet03", "bullet04"};
    for (size_t i = 0; i < CornerPictures.size(); ++i) CornerPictures[i] = UiPicture(kCorners[i]);
    auto confirm = Kind == kKeepPage ? &W::ConfirmKeepList
                   : Kind == kPickupPage ? &W::ConfirmPickupList
                                         : &W::SaveResourceFilter;
    auto clear = Kind == kPickupPage ? &W::ClearPickupList : &W::ClearTab;
    ConfirmButton = button("Buy002", 70, 390, 56, 30, confirm);
    ClearButton = button("Buy003", 190, 390, 56, 30, clear);
    ScrollBar = new Tqo_ScrollBar(this);
    ScrollBar->SetBounds(287, 120, 25, 265);
    ScrollBar->SetUpPicture("scr001");
    ScrollBar->SetDownPicture("scr002");
    ScrollBar->SetThumbPicture("scr003");
    ScrollBar->ArrowStep = 1;
    ScrollBar->PageStep = kVisibleRows;
    if (Kind == kPickupPage) FillPickupList();
    else FillFilterList();
  }
}

TDru_ChildMenu::~TDru_ChildMenu() = default;

void TDru_ChildMenu::Open() {
  using namespace child_menu;
  TDru_ChildMan* child = OwnChild();
  if (Kind == kStatusPage || Kind == kSkillsPage) {
    ChildName = child ? child->GetName() : std::string();
    const int32_t look = child ? child->GetLook() : 0;
    if (look >= kGirlLook) {
      PortraitName = "hgd10" + std::to_string(look - 127);
      SexText = "女";
    } else {
      PortraitName = "hbd10" + std::to_string(look);
      SexText = "男";
    }
    PortraitPicture = UiPicture(PortraitName);
  }
  if (Kind == kStatusPage) FillStatus();
  if (Kind == kSkillsPage) FillNameLists();
  if (Kind == kPutPage && Dru_ChildManager) {
    ReceivingLoad = Dru_ChildManager->CurrentLoad();
    ReceivingCount = Dru_ChildManager->TotalItemCount();
  }
  if (Kind == kTakePage && Role) {
    ReceivingLoad = static_cast<int32_t>(Role->CurrentLoad());
    ReceivingCount = Role->AllBagsItemCount();
  }
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  // Showing the window showed every child: the arrows follow the sub-page.
  if (PreviousArrow) PreviousArrow->SetVisible(SubPage > 1);
  if (NextArrow) NextArrow->SetVisible(SubPage < 3);
}

void TDru_ChildMenu::FillStatus() {
  const TDru_ChildManager* m = Dru_ChildManager;
  if (!m) return;
  BirthdayText = FormatGameDateText(static_cast<uint32_t>(m->Birthday));
  if (m->GuardianId == m->MotherId) GuardianText = m->MotherName;
  else if (m->GuardianId == m->FatherId) GuardianText = m->FatherName;
  else GuardianText.clear();
  ItemCountText = std::to_string(m->TotalItemCount());
  LoadText = std::to_string(m->CurrentLoad()) + "/" + std::to_string(LoadLimit());
}

void TDru_ChildMenu::FillNameLists() {
  KeptNames.clear();
  PickupNames.clear();
  if (!Dru_ChildManager) return;
  for (size_t n = 1; n <= kListLimit; ++n) {
    if (uint16_t id = Dru_ChildManager->KeepList[n]) KeptNames.push_back(ItemNameOf(id));
    if (uint16_t id = Dru_ChildManager->PickUpList[n]) PickupNames.push_back(ItemNameOf(id));
  }
}

void TDru_ChildMenu::Close() {
  Closed = true;
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  WithdrawWindow(this);
  if (Dru_ChildMenu == this) FreeGlobalLater(Dru_ChildMenu);
}

void TDru_ChildMenu::CloseLater() {
  Closed = true;
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  if (MenuHandler) MenuHandler->HideLater(this);
  if (Dru_ChildMenu == this) FreeGlobalLater(Dru_ChildMenu);
}

void TDru_ChildMenu::Reopen() {
  if (Closed || !MenuHandler) return;
  MenuHandler->SetModal(true, this);
}

// --- Capacity -----------------------------------------------------------------------

int32_t TDru_ChildMenu::SlotCapacity() { return LoadLimit() + 8; }

int32_t TDru_ChildMenu::LoadLimit() {
  using namespace child_menu;
  if (!Dru_ChildManager) return 50;
  if (Dru_ChildManager->ItemCount(kBigBag, kCarriedKey) > 0) return 300;
  if (Dru_ChildManager->ItemCount(kSmallBag, kCarriedKey) > 0) return 200;
  return 50;
}

bool TDru_ChildMenu::IsNotStorable(uint16_t itemId) { return GameSet && GameSet->IsUnstorableItem(1, itemId); }

// --- Page 2 -------------------------------------------------------------------------

void TDru_ChildMenu::PreviousSubPage() {
  if (NextArrow) NextArrow->SetVisible(true);
  SubPage = std::max(1, SubPage - 1);
  if (SubPage <= 1 && PreviousArrow) PreviousArrow->SetVisible(false);
}

void TDru_ChildMenu::NextSubPage() {
  if (PreviousArrow) PreviousArrow->SetVisible(true);
  SubPage = std::min(3, SubPage + 1);
  if (SubPage >= 3 && NextArrow) NextArrow->SetVisible(false);
}

// --- Kinds 7 to 9 -------------------------------------------------------------------

TDru_ChildMenu::TFilterTab& TDru_ChildMenu::CurrentList() {
  return Lists[static_cast<size_t>(child_menu::IsTabbedKind(Kind) ? CurrentTab - 1 : 0)];
}

const TDru_ChildMenu::TFilterTab& TDru_ChildMenu::CurrentList() const {
  return Lists[static_cast<size_t>(child_menu::IsTabbedKind(Kind) ? CurrentTab - 1 : 0)];
}

void TDru_ChildMenu::FillFilterList() {
  if (!child_menu::IsTabbedKind(Kind)) return;
  if (Lists[0].Ids.empty()) {
    for (int32_t t = 1; t <= kTabs; ++t) {
      TFilterTab& tab = Lists[static_cast<size_t>(t - 1)];
      tab.Ids = BaseIds(Kind, t);
      tab.Shown = tab.Ids.size();
      if (Kind == kMaterialFilterPage) {
        const std::vector<uint16_t> extra = ExtraIds(t);
        tab.Ids.insert(tab.Ids.end(), extra.begin(), extra.end());
      }
      tab.Flags.assign(tab.Ids.size(), 0);
    }
    if (Kind == kKeepPage) {
      int32_t stored = 0;
      if (Dru_ChildManager)
        for (size_t n = 1; n <= kListLimit; ++n) {
          const uint16_t id = Dru_ChildManager->KeepList[n];
          if (id == 0) continue;
          ++stored;
          for (TFilterTab& tab : Lists) {
            auto it = std::find(tab.Ids.begin(), tab.Ids.end(), id);
            if (it != tab.Ids.end()) tab.Flags[static_cast<size_t>(it - tab.Ids.begin())] = 1;
          }
        }
      SelectedCount = static_cast<uint8_t>(stored);
    } else if (GameSet) {
      const auto& groups = Tqo_GameSet::ResourceKeepGroups();
      const auto& keep = GameSet->ResourceKeepFlags;
      for (size_t t = 0; t < Lists.size(); ++t) {
        TFilterTab& tab = Lists[t];
        for (size_t e = 0; e < tab.Ids.size(); ++e) {
          const bool base = e < tab.Shown;
          const size_t at = base ? groups[t].First + e : groups[t].Second + (e - tab.Shown);
          const size_t size = base ? keep.First.size() : keep.Second.size();
          if (at < size) tab.Flags[e] = (base ? keep.First[at] : keep.Second[at]) ? 1 : 0;
        }
      }
    }
  }
  ShowRows();
}

void TDru_ChildMenu::FillPickupList() {
  if (Kind != kPickupPage) return;
  TFilterTab& list = Lists[0];
  list.Ids.assign(child_menu::kDefaultPickups.begin(), child_menu::kDefaultPickups.end());
  list.Flags.assign(list.Ids.size(), 0);
  if (Dru_ChildManager)
    for (size_t n = 1; n <= kListLimit; ++n) {
      const uint16_t id = Dru_ChildManager->PickUpList[n];
      auto it = std::find(list.Ids.begin(), list.Ids.end(), id);
      if (it != list.Ids.end()) {
        list.Flags[static_cast<size_t>(it - list.Ids.begin())] = 1;
      } else if (id != 0) {
        list.Ids.insert(list.Ids.begin(), id);
        list.Flags.insert(list.Flags.begin(), 1);
      }
    }
  list.Shown = list.Ids.size();
  SelectedCount = 0;
  ShowRows();
}

void TDru_ChildMenu::ShowRows() {
  const TFilterTab& list = CurrentList();
  RowNames.clear();
  for (size_t e = 0; e < list.Shown; ++e) RowNames.push_back(ItemNameOf(list.Ids[e]));
  ResetScrollBar();
}

void TDru_ChildMenu::ResetScrollBar() {
  if (!ScrollBar) return;
  ScrollBar->SetRange(0, std::max<int32_t>(0, static_cast<int32_t>(RowNames.size()) - kVisibleRows), 0);
}

int32_t TDru_ChildMenu::FirstShownRow() const { return ScrollBar ? ScrollBar->Position() : 0; }

int32_t TDru_ChildMenu::CountKeepSelected() const {
  int32_t n = 0;
  for (const TFilterTab& tab : Lists) n += static_cast<int32_t>(std::count(tab.Flags.begin(), tab.Flags.end(), 1));
  return n;
}

int32_t TDru_ChildMenu::CountPickupSelected() const {
  return static_cast<int32_t>(std::count(Lists[0].Flags.begin(), Lists[0].Flags.end(), 1));
}

void TDru_ChildMenu::ToggleRow(int32_t row) {
  if (!child_menu::IsListKind(Kind) || row < 0) return;
  TFilterTab& list = CurrentList();
  const size_t entry = static_cast<size_t>(FirstShownRow() + row);
  if (entry >= list.Shown || entry >= RowNames.size()) return;
  if (Kind != kMaterialFilterPage && list.Flags[entry] == 0 && SelectedCount >= kListLimit) {
    Notice("最多只能设定10项");
    return;
  }
  list.Flags[entry] = list.Flags[entry] ? 0 : 1;
  if (Kind == kKeepPage) SelectedCount = static_cast<uint8_t>(CountKeepSelected());
  else if (Kind == kPickupPage) SelectedCount = static_cast<uint8_t>(CountPickupSelected());
}

void TDru_ChildMenu::ConfirmKeepList() {
  if (Kind != kKeepPage) return;
  const std::array<uint16_t, kListLimit> ids = child_menu::TickedIds(Lists, Lists.size());
  child_menu::SendA4(kKeepModeSub, std::string(1, '\x02'));
  child_menu::SendA4(kKeepListSub, child_menu::TenIds(ids));
  if (Dru_ChildManager) std::copy(ids.begin(), ids.end(), Dru_ChildManager->KeepList.begin() + 1);
  Close();
}

void TDru_ChildMenu::ConfirmPickupList() {
  if (Kind != kPickupPage) return;
  const std::array<uint16_t, kListLimit> ids = child_menu::TickedIds(Lists, 1);
  child_menu::SendA4(kPickupModeSub, std::string(1, '\x02'));
  child_menu::SendA4(kPickupListSub, child_menu::TenIds(ids));
  if (Dru_ChildManager) std::copy(ids.begin(), ids.end(), Dru_ChildManager->PickUpList.begin() + 1);
  Close();
}

void TDru_ChildMenu::SaveResourceFilter() {
  if (Kind != kMaterialFilterPage) return;
  if (GameSet) {
    const auto& groups = Tqo_GameSet::ResourceKeepGroups();
    auto& keep = GameSet->ResourceKeepFlags;
    for (size_t t = 0; t < Lists.size(); ++t) {
      const TFilterTab& tab = Lists[t];
      for (size_t e = 0; e < tab.Ids.size(); ++e) {
        const bool base = e < tab.Shown;
        const size_t at = base ? groups[t].First + e : groups[t].Second + (e - tab.Shown);
        if (base && at < keep.First.size()) keep.First[at] = tab.Flags[e];
        if (!base && at < keep.Second.size()) keep.Second[at] = tab.Flags[e];
      }
    }
    GameSet->BuildUnkeptResourceList();
  }
  Notice("设定技能要保留的资源 完成");
  Close();
}

void TDru_ChildMenu::ClearTab() {
  if (!child_menu::IsTabbedKind(Kind)) return;
  TFilterTab& tab = CurrentList();
  std::fill(tab.Flags.begin(), tab.Flags.end(), 0);
  if (Kind == kKeepPage) SelectedCount = static_cast<uint8_t>(CountKeepSelected());
}

void TDru_ChildMenu::ClearPickupList() {
  if (Kind != kPickupPage) return;
  std::fill(Lists[0].Flags.begin(), Lists[0].Flags.end(), 0);
  SelectedCount = static_cast<uint8_t>(CountPickupSelected());
}

void TDru_ChildMenu::OnKeepAllAnswer(bool yes) {
  if (!yes) return Reopen();
  child_menu::SendA4(kKeepModeSub, std::string(1, '\x01'));
  Close();
}

void TDru_ChildMenu::OnPickAllAnswer(bool yes) {
  if (!yes) return Reopen();
  child_menu::SendA4(kPickupModeSub, std::string(1, '\x01'));
  Close();
}

void TDru_ChildMenu::OnItemNameEntered(bool ok, const std::string& text) {
  if (ok && Kind == kPickupPage) {
    const int32_t index = FirstItemIndexByName(text);
    if (index >= 0 && ItemTable) {
      TFilterTab& list = Lists[0];
      list.Ids.insert(list.Ids.begin(), ItemTable[index].Id());
      list.Flags.insert(list.Flags.begin(), 0);
      list.Shown = list.Ids.size();
      RowNames.insert(RowNames.begin(), text);
      ResetScrollBar();
    }
  }
  Reopen();
}

void TDru_ChildMenu::ListMouseDown(int32_t x, int32_t y) {
  using namespace child_menu;
  if (Kind == kKeepPage) {
    if (Inside(x, y, 46, 75, 174, 91)) {
      FillListWindow(255, 120, std::string());
      return;
    }
    for (int32_t i = 0; i <= kTabs; ++i) {
      if (!Inside(x, y, 50 + 45 * i, 44, 82 + 45 * i, 60)) continue;
      if (i == kTabs) {
        if (OKCancelForm)
          OKCancelForm->AskYesNo(0, "确定小孩做技能时，开采系所获得的资源全部保留",
                                 [this](bool ok, int32_t) { OnKeepAllAnswer(ok); }, this);
      } else if (CurrentTab != i + 1) {
        CurrentTab = i + 1;
        FillFilterList();
      }
      return;
    }
  } else if (Kind == kPickupPage) {
    if (Inside(x, y, 180, 44, 244, 64)) {
      if (OKCancelForm)
        OKCancelForm->AskYesNo(0, "是否设定小孩在战斗中，捡取所有掉落的物品",
                               [this](bool ok, int32_t) { OnPickAllAnswer(ok); }, this);
      return;
    }
    if (Inside(x, y, 180, 100, 276, 116)) {
      if (TextInputForm)
        TextInputForm->AskText("请输入物品名称",
                               [this](bool ok, const std::string& text) { OnItemNameEntered(ok, text); }, this);
      return;
    }
  } else {
    for (int32_t i = 0; i < kTabs; ++i) {
      if (!Inside(x, y, 50 + 55 * i, 44, 82 + 55 * i, 60)) continue;
      if (CurrentTab != i + 1) {
        CurrentTab = i + 1;
        FillFilterList();
      }
      return;
    }
  }
  for (int32_t r = 0; r < kVisibleRows; ++r)
    if (Inside(x, y, 30, 140 + 20 * r, 222, 156 + 20 * r)) return ToggleRow(r);
}

void TDru_ChildMenu::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (Closed || !child_menu::IsListKind(Kind)) return;
  ListMouseDown(x - Left, y - Top);
}

// --- Drawing ------------------------------------------------------------------------

void TDru_ChildMenu::AddStatusTexts(std::vector<TDrawnText>& texts) const {
  using namespace child_menu;
  const TDru_ChildManager* m = Dru_ChildManager;
  const auto at = [&](int32_t x, int32_t y, const std::string& text, uint16_t colour) {
    texts.push_back(TDrawnText{Left + x, Top + y, text, colour, 0, kLineHeight, kTextWidth});
  };
  struct TRow {
    int32_t Y;
    const char* Label;
    int32_t ValueX;
    std::string Value;
  };
  const TRow rows[] = {
      {136, "姓名:", 263, ChildName},
      {156, "性别:", 263, SexText},
      {176, "生日:", 263, BirthdayText},
      {196, "父亲名字:", 295, m ? m->FatherName : std::string()},
      {216, "母亲名字:", 295, m ? m->MotherName : std::string()},
      {236, "监护人:", 279, GuardianText},
      {256, "身上物品数量:", 327, ItemCountText},
      {276, "负重/负重Max:", 335, LoadText},
      {296, "补气的最低值:", 327, m ? std::to_string(m->MinQi) : std::string()},
      {316, "补内力的最低值:", 343, m ? std::to_string(m->MinInnerForce) : std::string()},
  };
  for (const TRow& row : rows) {
    at(215, row.Y, row.Label, kYellow);
    at(row.ValueX, row.Y, row.Value, kWhite);
  }
}

void TDru_ChildMenu::AddSkillTexts(std::vector<TDrawnText>& texts) const {
  using namespace child_menu;
  const TDru_ChildManager* m = Dru_ChildManager;
  const auto at = [&](int32_t x, int32_t y, const std::string& text, uint16_t colour) {
    texts.push_back(TDrawnText{Left + x, Top + y, text, colour, 0, kLineHeight, kTextWidth});
  };
  const auto names = [&](const std::vector<std::string>& list) {
    for (size_t i = 0; i < list.size() && i < kListLimit; ++i) {
      if (i == kListLimit - 1) at(327, 156, list[i], kWhite);
      else at(215, 156 + 20 * static_cast<int32_t>(i), list[i], kWhite);
    }
  };
  if (SubPage == 1) {
    at(215, 136, "一般技能  等级    熟练度", kYellow);
    for (int32_t i = 0; i < kTabs; ++i) {
      const int32_t y = 156 + 20 * i;
      at(231, y, kWorkSkillNames[i], kWhite);
      if (m) {
        const TChildSkill& s = m->Skills[static_cast<size_t>(i + 1)];
        at(304, y, Padded("%3s", s.Level) + Padded("%12s", s.Experience), kWhite);
      }
    }
  } else if (SubPage == 2) {
    at(285, 136, "保留资源", kYellow);
    if (m && m->KeepAll) at(230, 156, "全部保留", kWhite);
    else names(KeptNames);
  } else {
    at(285, 136, "设定捡取物品", kYellow);
    if (m && m->PickUpAll) at(230, 156, "全部捡取", kWhite);
    else names(PickupNames);
  }
}

void TDru_ChildMenu::AddListTexts(std::vector<TDrawnText>& texts, int32_t mouseX, int32_t mouseY) const {
  using namespace child_menu;
  const int32_t mx = mouseX - Left, my = mouseY - Top;
  const auto at = [&](int32_t x, int32_t y, const std::string& text, uint16_t colour, uint16_t back = 0) {
    texts.push_back(TDrawnText{Left + x, Top + y, text, colour, back, kLineHeight, kTextWidth});
  };
  const auto label = [&](int32_t x, int32_t y, int32_t w, const std::string& text, bool current) {
    at(x, y, text, current || Inside(mx, my, x, y, x + w, y + 16) ? kYellow : kWhite);
  };
  if (Kind == kKeepPage) {
    static const char* const kTabsText[5] = {"伐木", "采矿", "农夫", "捕鱼", "全留"};
    for (int32_t i = 0; i <= kTabs; ++i) label(50 + 45 * i, 44, 32, kTabsText[i], i + 1 == CurrentTab);
    label(46, 75, 128, "[设定资源归放处]", false);
    at(46, 95, "(设定做技能时获得资源的筛选)", kGreen);
    at(46, 115, "共已设定   项(最多10项)", kWhite);
    char count[8];
    std::snprintf(count, sizeof count, "%2d", SelectedCount);
    at(110, 115, count, kYellow);
  } else if (Kind == kPickupPage) {
    at(70, 44, "设定捡取物品", kYellow);
    label(180, 44, 64, "全部保留", false);
    label(180, 100, 96, "输入物品名称", false);
  } else {
    static const char* const kTabsText[4] = {"伐木", "采矿", "农夫", "捕鱼"};
    for (int32_t i = 0; i < kTabs; ++i) label(50 + 55 * i, 44, 32, kTabsText[i], i + 1 == CurrentTab);
    at(46, 75, "(设定做技能时获得资源的筛选)", kGreen);
    at(46, 95, "(黑方块->保留,白方块->舍弃)", kGreen);
  }
  const int32_t first = FirstShownRow();
  for (int32_t r = 0; r < kVisibleRows; ++r) {
    const size_t entry = static_cast<size_t>(first + r);
    if (entry >= RowNames.size()) break;
    const bool hovered = Inside(mx, my, 30, 140 + 20 * r, 222, 156 + 20 * r);
    at(70, 140 + 20 * r, RowNames[entry], hovered ? kYellow : kWhite, hovered ? kRed : 0);
  }
}

std::vector<TDrawnText> TDru_ChildMenu::FrameTexts(int32_t mouseX, int32_t mouseY) const {
  std::vector<TDrawnText> texts;
  if (Kind == kStatusPage || Kind == kSkillsPage) {
    const int32_t x = 72 + (130 - 8 * static_cast<int32_t>(ChildName.size())) / 2;
    texts.push_back(TDrawnText{Left + x, Top + 208, ChildName, child_menu::kWhite, 0, child_menu::kLineHeight,
                               child_menu::kTextWidth});
  }
  if (Kind == kStatusPage) AddStatusTexts(texts);
  else if (Kind == kSkillsPage) AddSkillTexts(texts);
  else if (Kind == kPutPage || Kind == kTakePage) AddTransferTexts(texts);
  else if (child_menu::IsListKind(Kind)) AddListTexts(texts, mouseX, mouseY);
  else if (Kind == kEquipmentPage || Kind == kSellPage) AddEquipmentTexts(texts);
  return texts;
}

void TDru_ChildMenu::DrawStatus(const TPaintContext& ctx) const {
  CachePicDB->DrawPicture(PortraitPicture, ctx.Target, Left + 103, Top + 130, 1);
  CachePicDB->DrawPicture(TrackPicture, ctx.Target, Left + 86, Top + 239, 1);
  if (!Path) return;
  const auto [px, py] = Path->GetPosition();
  const TRect source = Path->Frame ? TRect{12, 0, 24, 12} : TRect{0, 0, 12, 12};
  CachePicDB->DrawPictureRect(MarkerPicture, ctx.Target, Left + 80 + px, Top + 233 + py, source, 1);
}

void TDru_ChildMenu::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (Kind == kStatusPage || Kind == kSkillsPage) DrawStatus(ctx);
  if (Kind == kSellPage) CachePicDB->DrawPicture(ScrollFramePicture, ctx.Target, Left + 415, Top + 120, 1);
  if (Kind == kPutPage || Kind == kTakePage) {
    CachePicDB->DrawPicture(ScrollFramePicture, ctx.Target, Left + 282, Top + 120, 1);
    CachePicDB->DrawPicture(ScrollFramePicture, ctx.Target, Left + 538, Top + 120, 1);
  }
  if (!child_menu::IsListKind(Kind)) return;
  CachePicDB->DrawPictureRect(StripPicture, ctx.Target, Left + 30, Top + 35, TRect{0, 0, 233, 34}, 1);
  CachePicDB->DrawPictureRect(StripPicture, ctx.Target, Left + 263, Top + 35, TRect{300, 0, 323, 34}, 1);
  static const int32_t kCornerAt[4][2] = {{11, 11}, {274, 11}, {11, 405}, {274, 405}};
  for (size_t i = 0; i < CornerPictures.size(); ++i)
    CachePicDB->DrawPicture(CornerPictures[i], ctx.Target, Left + kCornerAt[i][0], Top + kCornerAt[i][1], 1);
  const TFilterTab& list = CurrentList();
  const int32_t first = FirstShownRow();
  for (int32_t r = 0; r < kVisibleRows; ++r) {
    const size_t entry = static_cast<size_t>(first + r);
    if (entry >= RowNames.size() || entry >= list.Flags.size()) break;
    const int32_t y = Top + 142 + 20 * r;
    CachePicDB->DrawPictureRect(CheckPicture, ctx.Target, Left + 40, y, TRect{11, 0, 23, 12}, 1);
    if (list.Flags[entry] == 1)
      CachePicDB->DrawPictureRect(CheckPicture, ctx.Target, Left + 40, y, TRect{0, 0, 11, 12}, 1);
  }
}

void TDru_ChildMenu::Paint(const TPaintContext& ctx) {
  if (!Visible || Closed) return;
  if (Kind != kMaterialFilterPage && !child_menu::OwnChild()) {
    WriteErrorLog("child window kind " + std::to_string(Kind) + ": the own child is gone; closed");
    return CloseLater();
  }
  if (Path) Path->Step();
  Draw(ctx);
  DrawTexts(ctx.Target, FrameTexts(ctx.MouseX, ctx.MouseY));
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

// --- Openers ------------------------------------------------------------------------

void OpenChildMenu(int32_t page) {
  if (Dru_ChildMenu) return;
  CreateGlobalWindow(Dru_ChildMenu, "Dru_ChildMenu", false, page);
  Dru_ChildMenu->Open();
}

void ShowChildPiece(uint8_t slot, const TChildItem& piece) {
  if (Dru_ChildMenu && Dru_ChildMenu->Kind == TDru_ChildMenu::kEquipmentPage)
    Dru_ChildMenu->OnEquipConfirmed(piece.ItemId, piece.Extra, int32_t{slot} - 1, piece.Key);
}

void ClearChildPiece(uint8_t slot) {
  if (Dru_ChildMenu && Dru_ChildMenu->Kind == TDru_ChildMenu::kEquipmentPage)
    Dru_ChildMenu->OnUnequipConfirmed(int32_t{slot} - 1);
}
