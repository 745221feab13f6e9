// The bar's children, pages, folding, status texts and keys. The drawing
// is in ControlForm_Draw.cpp, the chat input in ControlForm_Chat.cpp.
#include "windows/controlbar/Tqo_ControlForm.h"

#include <cstdio>
#include <iterator>

#include "core/GameCalendar.h"
#include "core/GameTickMs.h"
#include "games/windows/TableGameWindows.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "session/Tqo_GameSet.h"
#include "ui/TInputFilter.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/chat/Tqo_ChannelPop.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/controlbar/Tqo_DlgButton.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "windows/controlbar/Tqo_TagButton.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

Tqo_ControlForm* ControlForm = nullptr;

// The bar's keys, offered before the focused widget while the bar is
// visible (see the header).
class TControlBarKeys : public TInputFilter {
 public:
  TControlBarKeys(Tqo_ControlForm* bar, TControlBarState* state) : bar_(bar), state_(state) {}

  bool FilterKeyDown(uint16_t& key, uint8_t shift) override {
    if (!bar_->Visible) return false;
    if (key == platform::VK_CONTROL) {
      state_->CtrlHeld = 1;
      return false;
    }
    if (key == platform::VK_ESCAPE) {
      bar_->FoldAll();
      return true;
    }
    if (!(shift & platform::ssCtrl)) return false;
    switch (key) {
      case platform::VK_PRIOR: bar_->FirstShortcutPage(); return true;
      case platform::VK_NEXT: bar_->LastShortcutPage(); return true;
      case platform::VK_LEFT: bar_->PrevShortcutPage(); return true;
      case platform::VK_RIGHT: bar_->NextShortcutPage(); return true;
      case platform::VK_UP: bar_->PrevCommandPage(); return true;
      case platform::VK_DOWN: bar_->NextCommandPage(); return true;
      default: return false;
    }
  }
  bool FilterKeyUp(uint16_t& key, uint8_t) override {
    if (key == platform::VK_CONTROL) state_->CtrlHeld = 0;
    return false;
  }

 private:
  Tqo_ControlForm* bar_;
  TControlBarState* state_;
};

namespace {

using ControlFormW = Tqo_ControlForm;

constexpr int32_t kStatusToggleTop = -166;
constexpr int32_t kStatusToggleCollapsedTop = -58;
constexpr int32_t kRowsToggleTop = -139;
constexpr int32_t kRowsToggleHiddenTop = -53;
constexpr int32_t kSmallLogButtonLeft = 761;
constexpr int32_t kMailBirdButtonLeft = 743;
constexpr int32_t kHiddenLogSmallButtonTop = -57;
constexpr int32_t kHiddenLogBirdButtonTop = -52;
constexpr int32_t kSmallLogButtonAbove = 657;  // Top = the small log's Top - 657
constexpr int32_t kBirdButtonAbove = 652;
constexpr int32_t kFirstCommandLeft = 190;
constexpr int32_t kSlotStep = 42;
constexpr uint8_t kNoPendingShortcut = 255;

const TTextStyle kChatStyle{.MaxBytes = Tqo_ControlForm::kChatBytes};

template <size_t I>
constexpr TChildDecl CommandRow() {
  return {.Bounds = {kFirstCommandLeft + kSlotStep * static_cast<int32_t>(I), -102, 36, 36},
          .Tag = static_cast<int32_t>(I),
          .Slot = ChildSlotAt<&ControlFormW::CommandButtons, I>,
          .Create = NewChild<Tqo_TagButton>};
}

template <size_t I>
constexpr TChildDecl ShortcutRow() {
  return {.Bounds = {kFirstCommandLeft + kSlotStep * static_cast<int32_t>(I), -62, 36, 36},
          .Tag = static_cast<int32_t>(I),
          .Slot = ChildSlotAt<&ControlFormW::ShortcutSlots, I>,
          .Create = NewChild<Tqo_ShortCutImage>};
}

// The children in the order they are added. Their Tops count from the
// bar's Top, the screen's bottom edge, so they are negative; the setters
// hold a Top to 0, and the constructor puts the table's Tops back.
const TChildDecl kControlFormChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"yu011"}, .Bounds = {20, kStatusToggleTop, 19, 19},
     .Slot = ChildSlot<&ControlFormW::StatusToggle>, .Event = Call<&ControlFormW::ToggleStatusPanel>},
    {.Kind = TChildKind::Button, .Picture = {"yu004"}, .Bounds = {344, kRowsToggleTop, 21, 31},
     .Slot = ChildSlot<&ControlFormW::RowsToggle>, .Event = Call<&ControlFormW::ToggleButtonRows>},
    {.Kind = TChildKind::Button, .Picture = {"yu007"}, .Bounds = {kSmallLogButtonLeft, -165, 19, 19},
     .Slot = ChildSlot<&ControlFormW::SmallLogButton>, .Event = Call<&ControlFormW::CycleSmallLog>},
    {.Kind = TChildKind::Button, .Picture = {"yu006"}, .Bounds = {kMailBirdButtonLeft, -160, 18, 19},
     .Slot = ChildSlot<&ControlFormW::MailBirdButton>, .Event = Call<&ControlFormW::ToggleMailBird>},
    {.Kind = TChildKind::Editor, .Bounds = {259, -20, 277, 20}, .Slot = ChildSlot<&ControlFormW::ChatEditor>,
     .Event = Call<&ControlFormW::SendChatInput>, .Style = &kChatStyle},
    {.Kind = TChildKind::Button, .Picture = {"yu026"}, .Bounds = {164, -20, 18, 18},
     .Slot = ChildSlot<&ControlFormW::ChannelListButton>, .Event = Call<&ControlFormW::OpenChannelPopup>},
    {.Kind = TChildKind::Button, .Picture = {"yu024"}, .Bounds = {528, -105, 17, 18},
     .Slot = ChildSlot<&ControlFormW::CommandPageUp>, .Event = Call<&ControlFormW::PrevCommandPage>},
    {.Kind = TChildKind::Button, .Picture = {"yu025"}, .Bounds = {528, -85, 17, 18},
     .Slot = ChildSlot<&ControlFormW::CommandPageDown>, .Event = Call<&ControlFormW::NextCommandPage>},
    {.Kind = TChildKind::Button, .Picture = {"yu027"}, .Bounds = {530, -60, 13, 11},
     .Slot = ChildSlot<&ControlFormW::ShortcutPageBack>, .Event = Call<&ControlFormW::PrevShortcutPage>},
    {.Kind = TChildKind::Button, .Picture = {"yu028"}, .Bounds = {530, -38, 13, 11},
     .Slot = ChildSlot<&ControlFormW::ShortcutPageOn>, .Event = Call<&ControlFormW::NextShortcutPage>},
    {.Bounds = {182, -20, 76, 20}, .Slot = ChildSlot<&ControlFormW::ChannelButton>, .Create = NewChild<Tqo_DlgButton>},
    CommandRow<0>(), CommandRow<1>(), CommandRow<2>(), CommandRow<3>(),
    CommandRow<4>(), CommandRow<5>(), CommandRow<6>(), CommandRow<7>(),
    ShortcutRow<0>(), ShortcutRow<1>(), ShortcutRow<2>(), ShortcutRow<3>(),
    ShortcutRow<4>(), ShortcutRow<5>(), ShortcutRow<6>(), ShortcutRow<7>(),
    {.Bounds = {0, 0, Tqo_BirdButton::kFrameWidth, Tqo_BirdButton::kFrameHeight}, .Slot = ChildSlot<&ControlFormW::MailBird>,
     .Create = NewChild<Tqo_BirdButton>},
};
static_assert(std::size(kControlFormChildren) == 12 + Tqo_ControlForm::kCommandButtons + Tqo_ControlForm::kShortcutSlots);

const char* const kConditionNames[Tqo_Role::kConditions] = {
    "醉",   "内伤",   "麻痹",     "走火入魔",   "中毒",   "封穴", "气血失调", "流血",   "昏迷",
    "混乱", "玉蜂毒", "生死符",   "毒量",       "毒等级", "无力", "赤炼毒",   "豹胎易筋丸", "七心海棠毒",
    "寒冰毒", "情花毒", "冻伤",   "烧伤",       "重创",   "呕血", "血流不止", "毒气攻心", "寒毒"};

// The options' shortcut page (1..50) and slot (0..7) as bytes.
uint8_t* ShortcutBytes(int32_t page, int32_t slot) {
  const size_t at = (static_cast<size_t>(page - 1) * Tqo_ControlForm::kShortcutSlots + static_cast<size_t>(slot)) *
                    TShortcut::kBytes;
  return GameSet->ShortcutSlots.data() + at;
}

void PutShortcut(uint8_t* b, const TShortcut& r) {
  b[0] = static_cast<uint8_t>(r.ItemId);
  b[1] = static_cast<uint8_t>(r.ItemId >> 8);
  b[2] = static_cast<uint8_t>(r.Extra);
  b[3] = static_cast<uint8_t>(r.Extra >> 8);
  b[4] = r.Key;
  b[5] = r.Count;
  b[6] = static_cast<uint8_t>(r.BagSlot);
  b[7] = static_cast<uint8_t>(r.BagSlot >> 8);
  b[8] = r.InUse;
  b[9] = r.Page;
}

TShortcut GetShortcut(const uint8_t* b) {
  TShortcut r;
  r.ItemId = static_cast<uint16_t>(b[0] | b[1] << 8);
  r.Extra = static_cast<uint16_t>(b[2] | b[3] << 8);
  r.Key = b[4];
  r.Count = b[5];
  r.BagSlot = static_cast<uint16_t>(b[6] | b[7] << 8);
  r.InUse = b[8];
  r.Page = b[9];
  return r;
}

bool PageHasItem(int32_t page) {
  for (int32_t slot = 0; slot < Tqo_ControlForm::kShortcutSlots; ++slot) {
    const uint8_t* b = ShortcutBytes(page, slot);
    if (b[0] != 0 || b[1] != 0) return true;
  }
  return false;
}

// The options' current shortcut page, held to 1..50.
int32_t CurrentShortcutPage() {
  const int32_t page = GameSet->ShortcutPage;
  return page < 1 || page > Tqo_ControlForm::kShortcutPages ? 1 : page;
}

void ClearPendingShortcut() {
  if (Cursor) Cursor->PendingShortcut = kNoPendingShortcut;
}

std::string ControlFormDecimal(int64_t value) { return std::to_string(value); }

}  // namespace

Tqo_ControlForm::Tqo_ControlForm() : state_(std::make_unique<TControlBarState>()) {
  ControlBarState = state_.get();
  SetBounds(0, 600, 800, 170);
  BuildChildren(this, kControlFormChildren);
  for (size_t i = 0; i < std::size(kControlFormChildren) && i < Children.size(); ++i) Children[i]->Top = kControlFormChildren[i].Bounds.Top;
  ChatEditor->OnUpKey = [this](Tqo_GrBasic*) { RecallPrevInput(); };
  ChatEditor->OnDownKey = [this](Tqo_GrBasic*) { RecallNextInput(); };
  for (Tqo_TagButton* button : CommandButtons) {
    button->OnCommand = [this](Tqo_TagButton*, int32_t code) { OnCommandClick(code); };
    button->OnDrop = [this](Tqo_TagButton* dragged, Tqo_GrBasic* target) { OnCommandDrop(dragged, target); };
  }
  for (Tqo_ShortCutImage* slot : ShortcutSlots)
    slot->OnDrop = [this](Tqo_ShortCutImage* dragged, Tqo_GrBasic* target) { OnShortcutDrop(dragged, target); };

  Pictures.PanelFull = UiPicture("yu009");
  Pictures.PanelCompact = UiPicture("yu010");
  for (int i = 0; i < 7; ++i) Pictures.Icons[static_cast<size_t>(i)] = UiPicture("yu0" + std::to_string(41 + i));
  Pictures.LongFrame = UiPicture("yu022");
  Pictures.ShortFrame = UiPicture("yu023");
  Pictures.LongGauges = {UiPicture("yu016"), UiPicture("yu017"), UiPicture("yu014"), UiPicture("yu015")};
  Pictures.ShortGauges = {UiPicture("yu020"), UiPicture("yu021"), UiPicture("yu018"), UiPicture("yu019")};
  // The ten pictures yu048..yu057 go by "yu" + three digits; two are drawn.
  char name[16];
  std::snprintf(name, sizeof name, "yu%.3d", 47 + 1);
  Pictures.GraveWoundGauge = UiPicture(name);
  std::snprintf(name, sizeof name, "yu%.3d", 47 + 8);
  Pictures.ColdPoisonGauge = UiPicture(name);
  Pictures.RowsTop = UiPicture("yu002");
  Pictures.RowsMiddle = UiPicture("yu003");
  Pictures.RowsBottom = UiPicture("yu001");
  Pictures.Clock = UiPicture("yu008");

  LastChatTime = GameClockMs();
  keys_ = std::make_unique<TControlBarKeys>(this, state_.get());
  if (MenuHandler) MenuHandler->AddInputFilter(keys_.get(), kFilterHotKeys);
  InstallHooks();
}

Tqo_ControlForm::~Tqo_ControlForm() {
  ClearHooks();
  ControlBarState = nullptr;
}

// The steps of the bar the model and the options ask for, set while the bar
// lives.
void Tqo_ControlForm::InstallHooks() {
  ControlBarHooks.SaveShortcutPage.Set([this] { SaveShortcutPage(); });
  ControlBarHooks.LoadShortcutPage.Set([this] { LoadShortcutPage(); });
  ControlBarHooks.NextShortcutPage.Set([this] { NextShortcutPage(); });
  ControlBarHooks.FocusChatEditor.Set([this] {
    if (MenuHandler && ChatEditor) MenuHandler->SetFocus(ChatEditor);
  });
  ControlBarHooks.Visible.Set([this] { return Visible; });
  ControlBarHooks.SetVisible.Set([this](bool visible) { SetVisible(visible); });
  ControlBarHooks.HideLater.Set([this] {
    if (MenuHandler) MenuHandler->HideLater(this);
  });
  ControlBarHooks.ShowLater.Set([this] {
    if (MenuHandler) MenuHandler->ShowLater(this);
  });
  OptionsHooks.ShowCommandPage.Set([this](const std::array<int16_t, Tqo_GameSet::kCommandsPerPage>& page) {
    for (size_t i = 0; i < page.size(); ++i)
      if (Tqo_TagButton* button = CommandButtons[i]) button->SetCommand(page[i]);
  });
  OptionsHooks.SetChannelButton.Set(
      [this](int32_t channel, const std::string& caption) { SetChannelButton(channel, caption); });
  OptionsHooks.SelectedChannel.Set([this] { return SelectedChannel(); });
  OptionsHooks.RestoreLayout.Set([this](const std::string& layout) { RestoreLayout(layout); });
  OptionsHooks.LayoutFile.Set([this] { return LayoutFile(); });
}

void Tqo_ControlForm::ClearHooks() {
  ControlBarHooks.SaveShortcutPage.Clear();
  ControlBarHooks.LoadShortcutPage.Clear();
  ControlBarHooks.NextShortcutPage.Clear();
  ControlBarHooks.FocusChatEditor.Clear();
  ControlBarHooks.Visible.Clear();
  ControlBarHooks.SetVisible.Clear();
  ControlBarHooks.HideLater.Clear();
  ControlBarHooks.ShowLater.Clear();
  OptionsHooks.ShowCommandPage.Clear();
  OptionsHooks.SetChannelButton.Clear();
  OptionsHooks.SelectedChannel.Clear();
  OptionsHooks.RestoreLayout.Clear();
  OptionsHooks.LayoutFile.Clear();
}

void Tqo_ControlForm::PlaceChild(Tqo_GrBasic* child, int32_t left, int32_t top) {
  // A direct place: the setters would hold the negative Top to 0.
  child->Left = left;
  child->Top = top;
}

int32_t Tqo_ControlForm::SmallLogTop() const { return NoteForm2 ? NoteForm2->Top : 0; }

// --- Command pages ---------------------------------------------------------------

void Tqo_ControlForm::ShowCommandPage() {
  if (!GameSet) return;
  const int32_t page = GameSet->CommandPage;
  if (page < 1 || page > kCommandPages) return;
  const auto& codes = GameSet->CommandPages[static_cast<size_t>(page - 1)];
  for (int i = 0; i < kCommandButtons; ++i) {
    CommandButtons[static_cast<size_t>(i)]->PictureId = -1;
    CommandButtons[static_cast<size_t>(i)]->SetCommand(codes[static_cast<size_t>(i)]);
  }
}

void Tqo_ControlForm::PrevCommandPage() {
  if (!GameSet || GameSet->CommandPage <= 1) return;
  --GameSet->CommandPage;
  ShowCommandPage();
}

void Tqo_ControlForm::NextCommandPage() {
  if (!GameSet || GameSet->CommandPage >= kCommandPages) return;
  ++GameSet->CommandPage;
  ShowCommandPage();
}

void Tqo_ControlForm::AddCommandToBar(int32_t code) {
  if (!GameSet || code < INT16_MIN || code > INT16_MAX) return;
  while (GameSet->CommandPage >= 1 && GameSet->CommandPage <= kCommandPages) {
    auto& codes = GameSet->CommandPages[static_cast<size_t>(GameSet->CommandPage - 1)];
    for (int i = 0; i < kCommandButtons; ++i) {
      if (codes[static_cast<size_t>(i)] != Tqo_GameSet::kNoCommand) continue;
      codes[static_cast<size_t>(i)] = static_cast<int16_t>(code);
      CommandButtons[static_cast<size_t>(i)]->SetCommand(code);
      return;
    }
    if (GameSet->CommandPage >= kCommandPages) return;
    NextCommandPage();
  }
}

void Tqo_ControlForm::OnCommandClick(int32_t code) {
  // The shark race's room and member windows hold the commands back.
  if (SharkRaceWindowsVisible()) return;
  if (CommandForm) CommandForm->ExecuteCommand(code);
}

void Tqo_ControlForm::OnCommandDrop(Tqo_TagButton* dragged, Tqo_GrBasic* target) {
  if (!dragged || !GameSet) return;
  const int32_t page = GameSet->CommandPage;
  if (page < 1 || page > kCommandPages) return;
  auto& codes = GameSet->CommandPages[static_cast<size_t>(page - 1)];
  const auto slotOf = [this](const Tqo_TagButton* button) {
    for (int i = 0; i < kCommandButtons; ++i)
      if (CommandButtons[static_cast<size_t>(i)] == button) return i;
    return -1;
  };
  const int32_t from = slotOf(dragged);
  if (from < 0) return;
  if (!target) {
    dragged->Empty = 1;
    dragged->Code = Tqo_TagButton::kEmpty;
    dragged->PictureId = -1;
    dragged->Hint.clear();
    codes[static_cast<size_t>(from)] = Tqo_GameSet::kNoCommand;
    return;
  }
  auto* other = dynamic_cast<Tqo_TagButton*>(target);
  const int32_t to = other ? slotOf(other) : -1;
  if (to < 0 || to == from) return;
  const int32_t draggedCode = dragged->Code;
  const int32_t targetCode = other->Empty ? Tqo_TagButton::kEmpty : other->Code;
  std::swap(dragged->Empty, other->Empty);
  std::swap(dragged->Code, other->Code);
  std::swap(dragged->PictureId, other->PictureId);
  std::swap(dragged->Hint, other->Hint);
  // The options keep 16-bit codes; the buttons only ever held such codes.
  codes[static_cast<size_t>(to)] = static_cast<int16_t>(draggedCode);
  codes[static_cast<size_t>(from)] = static_cast<int16_t>(targetCode);
}

// --- Shortcut pages --------------------------------------------------------------------

void Tqo_ControlForm::SaveShortcutPage() {
  if (!GameSet || !Role) return;
  const int32_t page = CurrentShortcutPage();
  for (int32_t slot = 0; slot < kShortcutSlots; ++slot)
    PutShortcut(ShortcutBytes(page, slot), Role->Shortcuts[static_cast<size_t>(slot)]);
}

void Tqo_ControlForm::LoadShortcutPage() {
  if (!GameSet || !Role) return;
  const int32_t page = CurrentShortcutPage();
  for (int32_t slot = 0; slot < kShortcutSlots; ++slot) {
    Role->Shortcuts[static_cast<size_t>(slot)] = GetShortcut(ShortcutBytes(page, slot));
    ShortcutSlots[static_cast<size_t>(slot)]->Empty = Role->Shortcuts[static_cast<size_t>(slot)].ItemId == 0 ? 1 : 0;
  }
}

int32_t Tqo_ControlForm::FindShortcutPage(int32_t direction) {
  if (!GameSet) return 1;
  if (direction == 1) {
    for (int32_t page = 1; page <= kShortcutPages; ++page)
      if (PageHasItem(page)) return page;
  } else {
    for (int32_t page = kShortcutPages; page >= 1; --page)
      if (PageHasItem(page)) return page;
  }
  return 1;
}

void Tqo_ControlForm::PrevShortcutPage() {
  if (!GameSet) return;
  SaveShortcutPage();
  const int32_t page = CurrentShortcutPage();
  GameSet->ShortcutPage = static_cast<uint16_t>(page == 1 ? kShortcutPages : page - 1);
  LoadShortcutPage();
  ClearPendingShortcut();
}

void Tqo_ControlForm::NextShortcutPage() {
  if (!GameSet) return;
  SaveShortcutPage();
  const int32_t page = CurrentShortcutPage();
  GameSet->ShortcutPage = static_cast<uint16_t>(page == kShortcutPages ? 1 : page + 1);
  LoadShortcutPage();
  ClearPendingShortcut();
}

void Tqo_ControlForm::FirstShortcutPage() {
  if (!GameSet) return;
  SaveShortcutPage();
  GameSet->ShortcutPage = static_cast<uint16_t>(CurrentShortcutPage() == 1 ? FindShortcutPage(1) : 1);
  LoadShortcutPage();
  ClearPendingShortcut();
}

void Tqo_ControlForm::LastShortcutPage() {
  if (!GameSet) return;
  SaveShortcutPage();
  GameSet->ShortcutPage =
      static_cast<uint16_t>(CurrentShortcutPage() == kShortcutPages ? FindShortcutPage(2) : kShortcutPages);
  LoadShortcutPage();
  ClearPendingShortcut();
}

void Tqo_ControlForm::OnShortcutDrop(Tqo_ShortCutImage* dragged, Tqo_GrBasic* target) {
  if (!dragged || !Role || SharkRaceWindowsVisible()) return;
  const int32_t from = dragged->Tag;
  if (!target) {
    dragged->Empty = 1;
    Role->ClearShortcut(from);
    return;
  }
  auto* other = dynamic_cast<Tqo_ShortCutImage*>(target);
  if (!other || other == dragged || other->Parent != this) return;
  Role->SwapShortcuts(from, other->Tag);
  std::swap(dragged->Empty, other->Empty);
  std::swap(dragged->PictureId, other->PictureId);
}

// --- Folding -------------------------------------------------------------------------------

void Tqo_ControlForm::ToggleStatusPanel() {
  StatusPanelCollapsed = StatusPanelCollapsed ? 0 : 1;
  PlaceChild(StatusToggle, StatusToggle->Left, StatusPanelCollapsed ? kStatusToggleCollapsedTop : kStatusToggleTop);
}

void Tqo_ControlForm::ApplyRowVisibility() {
  const bool shown = ButtonRowsHidden == 0;
  PlaceChild(RowsToggle, RowsToggle->Left, shown ? kRowsToggleTop : kRowsToggleHiddenTop);
  // Only the bar's own flags: a hidden bar keeps its children as they are.
  for (Tqo_GrBasic* child : {static_cast<Tqo_GrBasic*>(CommandPageUp), static_cast<Tqo_GrBasic*>(CommandPageDown),
                             static_cast<Tqo_GrBasic*>(ShortcutPageBack), static_cast<Tqo_GrBasic*>(ShortcutPageOn)})
    child->Visible = shown;
  for (Tqo_TagButton* button : CommandButtons) button->Visible = shown;
  for (Tqo_ShortCutImage* slot : ShortcutSlots) slot->Visible = shown;
}

void Tqo_ControlForm::ToggleButtonRows() {
  ButtonRowsHidden = ButtonRowsHidden ? 0 : 1;
  ApplyRowVisibility();
}

void Tqo_ControlForm::CycleSmallLog() {
  ++SmallLogStep;
  if (SmallLogStep == 1 || SmallLogStep == 2) {
    PlaceChild(SmallLogButton, kSmallLogButtonLeft, kHiddenLogSmallButtonTop);
    PlaceChild(MailBirdButton, kMailBirdButtonLeft, kHiddenLogBirdButtonTop);
    if (NoteForm2 && MenuHandler) MenuHandler->SetWindowVisible(NoteForm2, false);
    return;
  }
  SmallLogStep = 0;
  const int32_t top = SmallLogTop();
  PlaceChild(SmallLogButton, kSmallLogButtonLeft, top - kSmallLogButtonAbove);
  PlaceChild(MailBirdButton, kMailBirdButtonLeft, top - kBirdButtonAbove);
  if (NoteForm2 && MenuHandler) MenuHandler->SetWindowVisible(NoteForm2, true);
}

void Tqo_ControlForm::FollowSmallLog(int32_t logTop) {
  PlaceChild(SmallLogButton, kSmallLogButtonLeft, logTop - kSmallLogButtonAbove);
  PlaceChild(MailBirdButton, kMailBirdButtonLeft, logTop - kBirdButtonAbove);
}

void Tqo_ControlForm::ToggleMailBird() { MailBird->Toggle(); }

void Tqo_ControlForm::OpenChannelPopup() {
  if (ChannelPop) ShowPopupAt(ChannelPop, 0, 0);
}

void Tqo_ControlForm::FoldAll() {
  if (SysButtonColumn)
    for (auto& button : SysButtonColumn->SysButtons)
      if (button) button->ToggleSlide();
  ToggleStatusPanel();
  ToggleButtonRows();
  if (SmallLogStep == 1) SmallLogStep = 2;
  CycleSmallLog();
}

void Tqo_ControlForm::RestoreLayout(const std::string& layout) {
  // Each flag is preset to the inverse of its stored value and toggled, so
  // the toggle both restores the value and moves the controls.
  const auto* m = reinterpret_cast<const uint8_t*>(layout.data());
  StatusPanelCollapsed = m[0] ? 0 : 1;
  ButtonRowsHidden = m[1] ? 0 : 1;
  if (SysButtonColumn)
    for (auto& button : SysButtonColumn->SysButtons) button->SlidOut = m[2] ? 0 : 1;
  if (m[3] == 0) SmallLogStep = 2;
  else if (m[3] == 1 || m[3] == 2) SmallLogStep = 0;
  ToggleStatusPanel();
  ToggleButtonRows();
  if (SysButtonColumn)
    for (auto& button : SysButtonColumn->SysButtons) button->ToggleSlide();
  CycleSmallLog();
}

std::string Tqo_ControlForm::LayoutFile() const {
  std::string layout(Tqo_GameSet::kMenuFileSize, '\0');
  layout[0] = static_cast<char>(StatusPanelCollapsed);
  layout[1] = static_cast<char>(ButtonRowsHidden);
  if (SysButtonColumn && !SysButtonColumn->SysButtons.empty())
    layout[2] = static_cast<char>(SysButtonColumn->SysButtons[0]->SlidOut);
  layout[3] = static_cast<char>(SmallLogStep);
  return layout;
}

// --- Status -----------------------------------------------------------------------------------

std::string Tqo_ControlForm::ConditionText() const {
  std::string text;
  if (Role) {
    for (int i = 1; i < Tqo_Role::kConditions; ++i)
      if (Role->Condition(i) != 0) text += std::string(kConditionNames[i - 1]) + " ";
  }
  // The character sheet's two extra status texts: the sheet has none yet,
  // which leaves the blank between them.
  const std::string sheetFirst, sheetSecond;
  if (!sheetFirst.empty() || !sheetSecond.empty()) text += sheetFirst + " " + sheetSecond;
  if (Role && Role->PregnancyStart != 0) text += "怀孕中";
  return text.empty() ? "无" : text;
}

bool Tqo_ControlForm::HasAnyCondition() const {
  if (!Role) return false;
  for (int i = 1; i < Tqo_Role::kConditions; ++i)
    if (Role->Condition(i) != 0) return true;
  return false;
}

int32_t Tqo_ControlForm::GaugeFill(int64_t value, int64_t maximum, int32_t width) {
  int64_t fill = maximum > 0 ? value * width / maximum : 0;
  if (value > 0 && value >= maximum) fill = width;
  if (fill < 0) fill = 0;
  if (fill > width) fill = width;
  return static_cast<int32_t>(fill);
}

std::string Tqo_ControlForm::CoordinateText(int64_t x, int64_t y) {
  const auto padded = [](int64_t v) {
    const int blanks = v < 10 ? 4 : v < 100 ? 3 : v < 1000 ? 2 : v < 10000 ? 1 : 0;
    return std::string(static_cast<size_t>(blanks), ' ') + ControlFormDecimal(v);
  };
  return padded(x) + "," + padded(y);
}

std::string Tqo_ControlForm::GameDateText(int32_t month, int32_t day, int32_t shichen, int32_t ke) {
  std::string text = month < 9 ? " " : "";
  text += ControlFormDecimal(month + 1) + "月";
  text += day < 9 ? "  " : " ";
  text += ControlFormDecimal(day + 1) + "日";
  text += " ";
  text += BranchText(shichen);
  text += "时 " + ControlFormDecimal(ke) + "刻";
  return text;
}

void RequestLottoIssue(int32_t issue) {
  if (MsgSender && MsgSender->SendLottoIssue(issue) && ControlForm)
    ControlForm->LottoIssue = static_cast<uint16_t>(issue);
}

bool Tqo_ControlForm::HasAbnormalState() {
  if (!Role) return false;
  for (int32_t n = 1; n < Tqo_Role::kConditions; ++n)
    if (Role->Condition(n) != 0) return true;
  return false;
}

std::string Tqo_ControlForm::AbnormalStateText() {
  std::string text;
  for (int32_t n = 1; Role && n < Tqo_Role::kConditions; ++n)
    if (Role->Condition(n) != 0) text += (text.empty() ? "状态" : " 状态") + std::to_string(n);
  return text.empty() ? "无" : text;
}
