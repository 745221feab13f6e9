#include "windows/commands/Tqo_CommandForm.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "battle/model/TVH.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/WidgetRoutines.h"
#include "windows/arts/TDru_MainWugon.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_TagButton.h"
#include "world/CommandTables.h"
#include "world/items/ItemTable.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/role/Tqo_Role.h"

Tqo_CommandForm* CommandForm = nullptr;

namespace {

constexpr int32_t kButtonSize = 36;
constexpr int32_t kPressPaints = 3;
constexpr int32_t kExtraChannelPosition = 12;

// The tabs' pictures, tab 1 to 6; the simplified edition adds "s".
constexpr const char* kTabPictures[Tqo_CommandForm::kTabs] = {"tab006", "tab005", "tab007",
                                                              "tab008", "tab021", "tab009"};
constexpr const char* kTabPicturesSimplified[Tqo_CommandForm::kTabs] = {"tab006s", "tab005s", "tab007s",
                                                                        "tab008s", "tab021s", "tab009s"};

#define QO_TAB(n)                                                                                          \
  {.Kind = TChildKind::TabButton, .Picture = {kTabPicturesSimplified[n], kTabPictures[n]},                 \
   .Bounds = {83 + 50 * (n), 153, 56, 20}, .Tag = (n) + 1, .Slot = ChildSlotAt<&Tqo_CommandForm::Tabs, n>, \
   .Event = Call<&Tqo_CommandForm::TabClick>}

const TChildDecl kCommandFormChildren[] = {
    QO_TAB(0), QO_TAB(1), QO_TAB(2), QO_TAB(3), QO_TAB(4), QO_TAB(5),
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {432, 70, 16, 16},
     .Slot = ChildSlot<&Tqo_CommandForm::CloseBox>},
};
#undef QO_TAB

}  // namespace

// --- Command buttons -----------------------------------------------------------------------

Tqo_CommandButton::Tqo_CommandButton(Tqo_GrBasic* parent) : Tqo_Button(parent) {
  HasHint = true;
  SetBounds(0, 0, kButtonSize, kButtonSize);
}

void Tqo_CommandButton::Draw(const TPaintContext& ctx) {
  if (PictureId < 0) return;
  const TPoint at = ScreenPos();
  DrawPictureFrame(PictureId, ctx.Target, at.X, at.Y, PressedFrame, Width, Height, 1);
  if (PressedFrame == 1 && ++PressCount >= kPressPaints) {
    PressedFrame = 0;
    PressCount = 0;
  }
}

void Tqo_CommandButton::Paint(const TPaintContext& ctx) {
  auto* panel = dynamic_cast<Tqo_CommandForm*>(Parent);
  if (!Visible || !panel) return;
  const int32_t tab = panel->CurrentTab;
  const int32_t position = (Row + panel->ScrollRows[static_cast<size_t>(tab - 1)]) * Tqo_CommandForm::kColumns + Column;
  // A code names one tab position, so its picture (a lookup by name) and
  // hint are fetched again only when the button shows another code.
  if (const int32_t code = panel->CodeAt(tab, position); code != Code) {
    Code = code;
    PictureId = panel->PictureAt(tab, position);
    Hint = panel->CommandNameAt(tab, position);
  }
  if (PictureId < 0) return;  // an empty position is neither drawn nor hit
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
}

void Tqo_CommandButton::ShowHint(const TPaintContext& ctx) {
  if (PictureId < 0 || Dragging || Hint.empty()) return;
  Tqo_GrBasic::ShowHint(ctx);
}

void Tqo_CommandButton::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || PictureId < 0) return;
  PressedFrame = 1;
  PressCount = 0;
  if (auto* panel = dynamic_cast<Tqo_CommandForm*>(Parent)) panel->ButtonClick(Column, Row);
}

void Tqo_CommandButton::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  if (!Enabled || PictureId < 0 || Code < 0) return;
  Dragging = 1;
  BeginIconDrag(this, PictureId);
}

void Tqo_CommandButton::RightMouseUp(uint8_t, uint8_t, int32_t, int32_t) {
  if (!Dragging) return;
  Dragging = 0;
  Tqo_GrBasic* target = EndIconDrag(this);
  if (auto* panel = dynamic_cast<Tqo_CommandForm*>(Parent)) panel->DropCommand(this, target);
}

// --- Panel ----------------------------------------------------------------------------------

Tqo_CommandForm::Tqo_CommandForm() : state_(std::make_unique<TCommandPanelState>()) {
  CommandPanelState = state_.get();
  SetBounds(150, 30, 523, 458);
  PictureId = UiPicture("frm001");
  BuildChildren(this, kCommandFormChildren);
  for (int32_t i = 0; i < kButtons; ++i) {
    auto* button = new Tqo_CommandButton(this);
    button->Column = i / kRows;
    button->Row = i % kRows;
    button->SetBounds(85 + 40 * button->Column, 177 + 40 * button->Row + (button->Row == 3 ? 1 : 0), kButtonSize,
                      kButtonSize);
    Buttons[static_cast<size_t>(i)] = button;
  }
  ScrollBar = new Tqo_ScrollBar(this);
  ScrollBar->SetBounds(406, 173, 26, 166);
  ScrollBar->SetUpPicture("scr001");
  ScrollBar->SetDownPicture("scr002");
  ScrollBar->SetThumbPicture("scr003");
  ScrollBar->OnChange = [this](int32_t) { ScrollChanged(); };
  TabClick(1);
  HelpCallTime = GameClockMs();
  // The own character's marriage question arms the cursor with the panel's
  // partner click.
  Tqo_Role::PartnerClickHook = [this](TPoint) { ProposeClick(); };
  InstallHooks();
  InstallFigureClicks();
}

Tqo_CommandForm::~Tqo_CommandForm() {
  ClearHooks();
  ClearFigureClicks();
  Tqo_Role::PartnerClickHook = nullptr;
  CommandPanelState = nullptr;
}

void Tqo_CommandForm::EndQuickStudy() {
  FastPointMode = 0;
  Notice("你的快速消点状态 已经结束了");
}

void Tqo_CommandForm::InstallHooks() {
  TCommandPanelHooks& h = CommandPanelHooks;
  h.ExecuteCommand.Set([this](int32_t code) { ExecuteCommand(code); });
  h.DivorceAnswer.Set([this](bool ok) { DivorceAnswer(ok); });
  h.SoleDivorceAnswer.Set([this](bool ok) { SoleDivorceAnswer(ok); });
  h.BuyBombBoatAnswer.Set([this](bool ok) { BuyBombBoatAnswer(ok); });
  h.OnRecordSkillConfirm.Set([this](bool ok, int32_t tag) { OnRecordSkillConfirm(ok, tag); });
  h.ProposeClick.Set([this] { ProposeClick(); });
  h.MarriageClick.Set([this] { MarriageClick(); });
}

void Tqo_CommandForm::ClearHooks() {
  TCommandPanelHooks& h = CommandPanelHooks;
  h.ExecuteCommand.Clear();
  h.DivorceAnswer.Clear();
  h.SoleDivorceAnswer.Clear();
  h.BuyBombBoatAnswer.Clear();
  h.OnRecordSkillConfirm.Clear();
  h.ProposeClick.Clear();
  h.MarriageClick.Clear();
}

int32_t Tqo_CommandForm::PositionsOf(int32_t tab) const {
  const int32_t count = CommandPositions(tab);
  return tab == 1 && !ExtraChannelFlag ? std::min(count, kExtraChannelPosition) : count;
}

int32_t Tqo_CommandForm::CodeAt(int32_t tab, int32_t position) const {
  return position < PositionsOf(tab) ? ButtonCodeAt(tab, position) : -1;
}

int32_t Tqo_CommandForm::PictureAt(int32_t tab, int32_t position) const {
  if (position < 0 || position >= PositionsOf(tab)) return -1;
  return CommandPicture(tab, position);
}

std::string Tqo_CommandForm::CommandNameAt(int32_t tab, int32_t position) const {
  if (position < 0 || position >= PositionsOf(tab)) return {};
  return std::string(CommandName(tab, position));
}

int32_t Tqo_CommandForm::CommandPicture(int32_t tab, int32_t position) const {
  const std::string_view name = CommandPictureName(tab, position);
  return name.empty() ? -1 : UiPicture(std::string(name));
}

void Tqo_CommandForm::ButtonClick(int32_t column, int32_t row) {
  const int32_t tab = CurrentTab;
  PendingCode = GroupOfTab(tab) * 1000 + (row + ScrollRows[static_cast<size_t>(tab - 1)]) * kColumns + column;
  ClickCountdown = kClickPaints;
}

void Tqo_CommandForm::TabClick(int32_t tab) {
  if (tab >= 1 && tab <= kTabs) CurrentTab = tab;
  for (Tqo_TabButton* t : Tabs)
    if (t) t->SetSelected(t->Tag == CurrentTab);
  const auto index = static_cast<size_t>(CurrentTab - 1);
  if (ScrollBar) ScrollBar->SetRange(0, ScrollLimits[index], ScrollRows[index]);
}

void Tqo_CommandForm::ScrollChanged() {
  if (ScrollBar) ScrollRows[static_cast<size_t>(CurrentTab - 1)] = ScrollBar->Position();
}

void Tqo_CommandForm::DropCommand(Tqo_CommandButton* button, Tqo_GrBasic* target) {
  if (!button || !ControlForm || !GameSet) return;
  const int32_t code = button->Code;
  if (code < INT16_MIN || code > INT16_MAX) return;
  auto* slot = dynamic_cast<Tqo_TagButton*>(target);
  const auto& bar = ControlForm->CommandButtons;
  const auto found = slot ? std::find(bar.begin(), bar.end(), slot) : bar.end();
  if (found == bar.end()) {
    ControlForm->AddCommandToBar(code);
    return;
  }
  const int32_t page = GameSet->CommandPage;
  const auto index = static_cast<size_t>(found - bar.begin());
  if (page < 1 || page > Tqo_GameSet::kCommandPages || index >= Tqo_GameSet::kCommandsPerPage) return;
  // The bar shows a code as it shows it after a page turn: the two
  // cultivation codes 3020 and 3021 leave an empty-looking slot.
  slot->SetCommand(code);
  GameSet->CommandPages[static_cast<size_t>(page - 1)][index] = static_cast<int16_t>(code);
}

void Tqo_CommandForm::SetVisible(bool visible) {
  if (!visible) {
    ClickCountdown = 0;
    PendingCode = -1;
  }
  Tqo_Form::SetVisible(visible);
}

bool Tqo_CommandForm::RunPendingPress() {
  if (ClickCountdown <= 0) return false;
  if (--ClickCountdown > 0) return false;
  const int32_t code = PendingCode;
  if (MenuHandler) MenuHandler->SetWindowVisible(this, false);
  else SetVisible(false);
  ExecuteCommand(code);
  return true;
}

void Tqo_CommandForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tqo_CommandForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (RunPendingPress()) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  for (int32_t t = kTabs; t >= 1; --t) {
    Tqo_TabButton* tab = Tabs[static_cast<size_t>(t - 1)];
    if (tab && t != CurrentTab) tab->Paint(ctx);
  }
  if (Tqo_TabButton* selected = Tabs[static_cast<size_t>(CurrentTab - 1)]) selected->Paint(ctx);
  for (Tqo_CommandButton* button : Buttons) button->Paint(ctx);
  if (ScrollBar) ScrollBar->Paint(ctx);
  if (CloseBox) CloseBox->Paint(ctx);
}

// --- Other units' calls ---------------------------------------------------------------------

void Tqo_CommandForm::QuitAfterRoleDeleted() {
  if (Commute) Commute->Disconnect();
  StageHooks.QuitGame();
}

bool Tqo_CommandForm::IsJailScene(int32_t map) {
  static constexpr std::array<int32_t, 17> kJailMaps = {98,   1206, 1802, 2106, 2206, 2446, 2505, 3102, 3207,
                                                        3406, 3504, 4103, 4306, 4385, 4505, 5102, 5202};
  return std::find(kJailMaps.begin(), kJailMaps.end(), map) != kJailMaps.end();
}

uint8_t Tqo_CommandForm::WeaponClassOf(uint16_t item) { return WeaponClassOfRecord(item); }

void Tqo_CommandForm::OnRecordPointConfirmed(bool ok) {
  constexpr int32_t kRecordPoint = 5;
  if (ok && MsgSender) MsgSender->SendFamily98(kRecordPoint, std::string());
}

void Tqo_CommandForm::OnSelfChallengeAnswer(bool ok, int32_t tag) {
  if (!ok) {
    if (MsgSender) MsgSender->SendSkillCreationCancel();
    if (Dru_MainWugon) Dru_MainWugon->Close();
    return;
  }
  // The weapon the challenger may hold while creating the art (item number
  // div 1000); 18 lets it take the weapon off.
  uint8_t weaponClass = 0;
  switch (tag) {
    case 0: weaponClass = 11; break;
    case 1: weaponClass = 14; break;
    case 2: weaponClass = 12; break;
    case 3: weaponClass = 15; break;
    case 4: weaponClass = 13; break;
    case 11: weaponClass = 18; break;
    default: break;
  }
  if (CommandPanelState) CommandPanelState->SelfArtWeaponClass = weaponClass;
  if (MsgSender) MsgSender->SendSelfChallengeAccepted(tag & 0xFF);
  // The fight against one's own figure: battle map 11002, war kind 9.
  constexpr int32_t kOwnFigureMap = 11002, kSeeds = 65536;
  SendFightRequest(0, 1, 1, 0, 9, 1, 3, kOwnFigureMap, ProgramRandom(kSeeds), 0, 0, OwnRoleId());
  if (SceneCtrl) {
    SceneCtrl->FightRequestPending = 1;
    SceneCtrl->FightRequestTime = GameClockMs();  // the wait for the server counts from now
  }
}
