#include "windows/assistant/TForm3.h"

#include <algorithm>
#include <climits>

#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "text/SystemLocale.h"
#include "ui/TInputFilter.h"
#include "ui/TN_CheckBox.h"
#include "ui/TN_ComboBox.h"
#include "ui/TN_TabRow.h"
#include "ui/TN_TreeView.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/assistant/PlugInHotKeys.h"
#include "world/arts/LBW_KFManager.h"
#include "world/PlugInEnabled.h"
#include "world/TPlugIn_Common.h"
#include "world/role/Tqo_Role.h"

TForm3* Form3 = nullptr;

// The assistant's keys: ahead of the game's keys its hot keys (HotKeys),
// among the game's own keys F12 in the game stage (ToggleWindow).
class TAssistantKeys : public TInputFilter {
 public:
  TAssistantKeys(TForm3* form, bool toggle) : form_(form), toggle_(toggle) {}
  bool FilterKeyDown(uint16_t& key, uint8_t shift) override {
    if (!toggle_) return form_->HotKeys(key, shift);
    if (key != platform::VK_F1 + 11 || !StageHooks.InGameStage())
      return false;
    form_->ToggleWindow(true);
    return true;
  }

 private:
  TForm3* form_;
  bool toggle_;
};

namespace {

using Form3W = TForm3;

constexpr uint16_t kFace = 0xDEFB, kBlack = 0x0000, kForm3Red = 0xF800;
constexpr int32_t kForm3TabTop = 4, kTabHeight = 20;

const TTextStyle kDigitEditor{.TextColour = kBlack, .BackColour = 0xFFFF, .DigitsOnly = true};
const TTextStyle kTextEditor{.TextColour = kBlack, .BackColour = 0xFFFF};
const TTextStyle kLabel{.TextColour = kBlack};

// A check box, combo box and tree view of the window.
constexpr TChildFactory kCheck = NewChild<TN_CheckBox>;
constexpr TChildFactory kCombo = NewChild<TN_ComboBox>;

#define QO_LABEL(x, y, text) {.Kind = TChildKind::Label, .Bounds = {x, y, 0, 0}, .Caption = text, .Style = &kLabel}
#define QO_DIGITS(x, y, w, member) \
  {.Kind = TChildKind::Editor, .Bounds = {x, y, w, 18}, .Slot = ChildSlot<&Form3W::member>, .Style = &kDigitEditor}
#define QO_CHECK(x, y, w, text, member) \
  {.Bounds = {x, y, w, 18}, .Caption = text, .Slot = ChildSlot<&Form3W::member>, .Create = kCheck}
#define QO_COMBO(x, y, member) {.Bounds = {x, y, 150, 20}, .Slot = ChildSlot<&Form3W::member>, .Create = kCombo}
#define QO_QUANTITY(x, y, member) \
  {.Kind = TChildKind::Label, .Bounds = {x, y, 0, 0}, .Slot = ChildSlot<&Form3W::member>, .Style = &kLabel}
#define QO_BUTTON(x, y, w, text, member, handler)                                                      \
  {.Kind = TChildKind::Button, .Bounds = {x, y, w, 20}, .Caption = text, .Slot = ChildSlot<&Form3W::member>, \
   .Event = Call<&Form3W::handler>}
#define QO_THRESHOLD_RULE(y, box, list, quantity, below, editor, use) \
  QO_CHECK(8, y, 84, "自动使用", box), QO_COMBO(96, y, list), QO_QUANTITY(252, y + 2, quantity),  \
      QO_LABEL(320, y + 2, below), QO_DIGITS(392, y, 60, editor), QO_LABEL(458, y + 2, use)

// The tab "自动加药". The escape row's controls are kept unplaced (never
// shown); only the settings file holds their values.
const TChildDecl kRulesTab[] = {
    QO_LABEL(8, 36, "战斗内自动"),
    QO_LABEL(8, 58, "设定侦测速度"),
    QO_DIGITS(112, 56, 60, Edit1),
    QO_LABEL(178, 58, "毫秒(1秒=1000毫秒，请勿设太低，以免影响游戏逻辑效率)"),
    QO_CHECK(8, 82, 84, "自动休", CheckBox1),
    QO_LABEL(96, 84, "血低于"),
    QO_DIGITS(152, 82, 60, Edit2),
    QO_LABEL(216, 84, "休"),
    QO_LABEL(240, 84, "直到血多于"),
    QO_DIGITS(328, 82, 60, Edit3),
    QO_LABEL(392, 84, "停"),
    QO_THRESHOLD_RULE(108, CheckBox2, ComboBox1, lbl1, "血低于", Edit4, "使用"),
    QO_THRESHOLD_RULE(134, CheckBox3, ComboBox2, lbl2, "内低于", Edit5, "使用"),
    QO_THRESHOLD_RULE(160, CheckBox4, ComboBox3, lbl3, "杀气低于", Edit6, "使用"),
    QO_THRESHOLD_RULE(186, CheckBox5, ComboBox4, lbl4, "精低于", Edit7, "使用"),
    QO_THRESHOLD_RULE(212, CheckBox6, ComboBox5, lbl5, "神低于", Edit8, "使用"),
    {.Caption = "自动逃离", .Slot = ChildSlot<&Form3W::CheckBox7>, .Create = kCheck},
    {.Kind = TChildKind::Editor, .Slot = ChildSlot<&Form3W::Edit9>, .Style = &kDigitEditor},
    QO_CHECK(8, 250, 176, "每隔几秒自动使用物品", CheckBox8),
    QO_DIGITS(188, 250, 50, Edit10),
    QO_LABEL(242, 252, "秒"),
    QO_COMBO(262, 250, ComboBox6),
    QO_QUANTITY(418, 252, lbl6),
    QO_BUTTON(480, 250, 72, "使用物品", Button1, Button1Click),
    QO_CHECK(8, 276, 176, "每隔几秒自动使用物品", CheckBox9),
    QO_DIGITS(188, 276, 50, Edit11),
    QO_LABEL(242, 278, "秒"),
    QO_COMBO(262, 276, ComboBox7),
    QO_QUANTITY(418, 278, lbl7),
    QO_BUTTON(480, 276, 72, "使用物品", Button2, Button2Click),
    QO_LABEL(8, 310, "可使用的物品有:宝典,秘本,残张，XX之心，正露丸，寒冰丹....."),
};

// The tab "移动地图": only the tree works; the other controls keep their
// texts (Button4 is never shown, Button5 is disabled).
const TChildDecl kMoveMapTab[] = {
    {.Bounds = {8, 32, 300, 410}, .Slot = ChildSlot<&Form3W::TreeView1>, .Create = NewChild<TN_TreeView>},
    QO_LABEL(320, 36, "目前场景:"),
    QO_LABEL(400, 36, "1111"),
    QO_LABEL(320, 58, "X轴:"),
    QO_LABEL(400, 58, "1111"),
    QO_LABEL(320, 80, "Y轴:"),
    QO_LABEL(400, 80, "1111"),
    {.Kind = TChildKind::Editor, .Bounds = {320, 106, 200, 18}, .Caption = nullptr, .Style = &kTextEditor},
    {.Kind = TChildKind::Button, .Bounds = {320, 132, 96, 20}, .Caption = "记录此地点"},
    QO_LABEL(320, 170, "场景:"),
    {.Kind = TChildKind::Editor, .Bounds = {380, 168, 80, 18}, .Style = &kDigitEditor},
    QO_LABEL(320, 194, "X轴:"),
    {.Kind = TChildKind::Editor, .Bounds = {380, 192, 80, 18}, .Style = &kDigitEditor},
    QO_LABEL(320, 218, "Y轴:"),
    {.Kind = TChildKind::Editor, .Bounds = {380, 216, 80, 18}, .Style = &kDigitEditor},
    {.Kind = TChildKind::Button, .Bounds = {320, 244, 72, 20}, .Caption = "直接飞", .Enabled = false},
};

// The tab "自动合成".
const TChildDecl kSynthesisTab[] = {
    QO_LABEL(8, 36, "总坛合成物品"),
    QO_CHECK(8, 58, 120, "开始自动合成", chk1),
    {.Bounds = {132, 58, 180, 20}, .Slot = ChildSlot<&Form3W::cbb1>, .Event = Call<&Form3W::cbb1Change>, .Create = kCombo},
    QO_LABEL(8, 86, "合成速度："),
    QO_DIGITS(92, 84, 60, edt1),
    QO_LABEL(156, 86, "毫秒"),
    {.Kind = TChildKind::Label, .Bounds = {210, 86, 0, 0}, .Caption = "成功：0", .Slot = ChildSlot<&Form3W::lbl10>,
     .Style = &kLabel},
    {.Kind = TChildKind::Label, .Bounds = {320, 86, 0, 0}, .Caption = "失败：0", .Slot = ChildSlot<&Form3W::lbl11>,
     .Style = &kLabel},
    QO_LABEL(8, 124, "捐物资"),
    {.Bounds = {8, 146, 120, 20}, .Slot = ChildSlot<&Form3W::cbb2>, .Create = kCombo},
    {.Kind = TChildKind::Label, .Bounds = {136, 148, 0, 0}, .Caption = "数量", .Slot = ChildSlot<&Form3W::lbl12>,
     .Style = &kLabel},
    QO_DIGITS(210, 146, 60, Edit16),
    QO_BUTTON(276, 146, 48, "捐", btn1, btn1Click),
    QO_LABEL(8, 186, "捐钱给组织"),
    QO_BUTTON(8, 208, 60, "捐钱", btn2, btn2Click),
    QO_BUTTON(72, 208, 60, "领钱", btn3, btn3Click),
    QO_DIGITS(140, 208, 100, edt2),
};

#undef QO_THRESHOLD_RULE
#undef QO_BUTTON
#undef QO_QUANTITY
#undef QO_COMBO
#undef QO_CHECK
#undef QO_DIGITS
#undef QO_LABEL

// The settings file's keys in the order they are read and written, each
// with its control (an editor, a box or a list).
struct TSettingKey {
  const char* Key;
  Tqo_Editor* Form3W::* Editor;
  TN_CheckBox* Form3W::* Box;
  TN_ComboBox* Form3W::* List;
};
constexpr TSettingKey E(const char* key, Tqo_Editor* Form3W::* editor) { return {key, editor, nullptr, nullptr}; }
constexpr TSettingKey B(const char* key, TN_CheckBox* Form3W::* box) { return {key, nullptr, box, nullptr}; }
constexpr TSettingKey L(const char* key, TN_ComboBox* Form3W::* list) { return {key, nullptr, nullptr, list}; }

constexpr const char* kSection = "AutoUse";
constexpr TSettingKey kSettingKeys[] = {
    E("RunTime_Medicine", &Form3W::Edit1),   B("Check_Rest", &Form3W::CheckBox1),     E("Value_Rest_Low", &Form3W::Edit2),
    E("Value_Rest_High", &Form3W::Edit3),    B("Check_Life", &Form3W::CheckBox2),     L("Item_Life", &Form3W::ComboBox1),
    E("Value_Life_Low", &Form3W::Edit4),     B("Check_InPower", &Form3W::CheckBox3),  L("Item_InPower", &Form3W::ComboBox2),
    E("Value_InPower_Low", &Form3W::Edit5),  B("Check_Kill", &Form3W::CheckBox4),     L("Item_Kill", &Form3W::ComboBox3),
    E("Value_Kill_Low", &Form3W::Edit6),     B("Check_Spirit", &Form3W::CheckBox5),   L("Item_Spirit", &Form3W::ComboBox4),
    E("Value_Spirit_Low", &Form3W::Edit7),   B("Check_God", &Form3W::CheckBox6),      L("Item_God", &Form3W::ComboBox5),
    E("Value_God_Low", &Form3W::Edit8),      B("Check_Escape", &Form3W::CheckBox7),   E("Value_Escape_Low", &Form3W::Edit9),
    B("Check_UseItm1", &Form3W::CheckBox8),  E("Time_UseItm1", &Form3W::Edit10),      L("Item_UseItm1", &Form3W::ComboBox6),
    B("Check_UseItm2", &Form3W::CheckBox9),  E("Time_UseItm2", &Form3W::Edit11),      L("Item_UseItm2", &Form3W::ComboBox7),
};
static_assert(std::size(kSettingKeys) == 27);

// Builds one tab's children and returns them.
std::vector<Tqo_GrBasic*> BuildTab(TForm3* form, const TChildDecl* table, size_t count) {
  const size_t first = form->Children.size();
  BuildChildren(form, table, count);
  std::vector<Tqo_GrBasic*> made(form->Children.begin() + static_cast<std::ptrdiff_t>(first), form->Children.end());
  for (Tqo_GrBasic* child : made)
    if (!child->Caption.empty()) child->SetCaption(LocalizeText(child->Caption));
  return made;
}

}  // namespace

// --- Creation -------------------------------------------------------------------------

TForm3::TForm3() {
  FormCreate();
  // The role-data reader reaches the program's assistant, the global
  // Form3; the hook goes when that assistant goes.
  AssistantHooks.ToggleWindow.Set([](bool show) {
    if (Form3) Form3->ToggleWindow(show);
  });
}

TForm3::~TForm3() {
  if (Form3 == this) AssistantHooks.ToggleWindow.Clear();
  if (MenuHandler) {
    if (keys_) MenuHandler->RemoveInputFilter(keys_.get());
    if (toggleKey_) MenuHandler->RemoveInputFilter(toggleKey_.get());
  }
}

void TForm3::FormCreate() {
  moveMap_ = std::make_unique<TPlugIn_Common>();
  SetBounds(kFormLeft, kFormTop, kFormWidth, kFormHeight);
  SetBorderWidth(4);
  Visible = false;
  Caption = LocalizeText("内挂");
  PageControl1 = new TN_TabRow(this);
  PageControl1->SetBounds(8, kForm3TabTop, kFormWidth - 40, kTabHeight);
  for (const char* tab : {"自动加药", "移动地图", "自动合成", "战斗一", "热键一", "小游戏/自修/猜谜"})
    PageControl1->AddTab(LocalizeText(tab));
  for (int32_t hidden : {kBattlePage, kHotKeyPage, kGamesPage}) PageControl1->SetTabShown(hidden, false);
  PageControl1->OnChange = [this](int32_t page) { ShowPage(page); };
  CloseBox = new Tqo_CloseButton(this);
  CloseBox->SetBounds(kFormWidth - 28, kForm3TabTop, Tqo_CloseButton::kSize, Tqo_CloseButton::kSize);
  CloseBox->HidesOwner = false;
  CloseBox->OnClick = [this](Tqo_GrBasic*) { FormClose(); };

  Pages[kRulesPage] = BuildTab(this, kRulesTab, std::size(kRulesTab));
  Pages[kMoveMapPage] = BuildTab(this, kMoveMapTab, std::size(kMoveMapTab));
  Pages[kSynthesisPage] = BuildTab(this, kSynthesisTab, std::size(kSynthesisTab));
  Edit1->SetText("300");
  Edit10->SetText("60");
  Edit11->SetText("60");
  for (Tqo_Editor* zero : {Edit2, Edit3}) zero->SetText("0");
  for (TN_ComboBox* list : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7, cbb1, cbb2})
    list->Editor->Editable = false;
  const TRule rules[] = {kLifeRule, kInnerPowerRule, kKillRule, kSpiritRule, kMindRule, kPeriodicRule1, kPeriodicRule2};
  for (TRule rule : rules) RuleControls(rule).List->OnSelect = [this, rule](int32_t) { UseRuleItem(rule, false); };
  cbb1->OnSelect = [this](int32_t) { cbb1Change(); };
  cbb2->OnSelect = [this](int32_t) { cbb2Change(); };
  TreeView1->OnDblClick = [this] { TreeView1DblClick(); };
  ShowPage(kRulesPage);

  FillRuleLists();
  LoadMoveMap();
  FillSynthesisLists();

  if (MenuHandler) {
    keys_ = std::make_unique<TAssistantKeys>(this, false);
    MenuHandler->AddInputFilter(keys_.get(), kFilterAssistant);
    toggleKey_ = std::make_unique<TAssistantKeys>(this, true);
    MenuHandler->AddInputFilter(toggleKey_.get(), kFilterHotKeys);
  }
}

void TForm3::ShowPage(int32_t page) {
  if (!PageControl1->SetActive(page)) return;
  for (int32_t p = 0; p < kPages; ++p)
    for (Tqo_GrBasic* child : Pages[static_cast<size_t>(p)]) child->SetVisible(p == page && Visible);
}

// --- Showing and the tick -------------------------------------------------------------

void TForm3::ToggleWindow(bool show) {
  if (PlugInEnabled == 0) {
    if (show && NoteLog) NoteLog->AddSystemMessage(LocalizeText("内挂功能暂时未开放"), 0);
    return;
  }
  if (FirstUse) {
    FirstUse = false;
    LoadSettings();
    for (int32_t rule = 0; rule < kRules; ++rule) UseRuleItem(rule, false);
    for (LbwTime_New* timer : {&CheckTimer, &UseTimer1, &UseTimer2, &SpareTimer, &RestTimer}) timer->Start();
    ShowMaterialCount(false);
    SynthesisTimer.Start();
  }
  if (show) {
    if (Visible) {
      HideWindow();
    } else {
      if (MenuHandler) {
        MenuHandler->AddWindow(this);
        MenuHandler->SetWindowVisible(this, true);
      } else {
        SetVisible(true);
      }
      ShowPage(PageControl1->Active);
      FormShow();
    }
  }
  FillSkillList();
}

void TForm3::FillSkillList() {
  if (!Role) return;
  for (const TArt& art : Role->Arts)
    if (art.SkillId != 0)
      SelfStudyList.push_back(LocalizeText(KFManager ? KFManager->SkillName(art.SkillId) : std::string()));
}

void TForm3::Tick() {
  ++Ticks;
  if (PlugInEnabled == 0) return;
  AutoUse();
  MoveMapUnlock();
  AutoSynthesis();
  if (Visible) KeepOnTop();
}

void TForm3::FormShow() { KeepOnTop(); }

void TForm3::KeepOnTop() {
  if (!MenuHandler) return;
  const int32_t at = MenuHandler->Windows.IndexOf(this);
  if (at >= 0 && at != MenuHandler->Windows.Count() - 1) MenuHandler->Windows.BringToFront(at);
}

void TForm3::FormClose() {
  SaveSettings();
  HideWindow();
}

void TForm3::HideWindow() {
  // Only a shown assistant is among the window manager's windows.
  if (MenuHandler && MenuHandler->HasWindow(this)) {
    MenuHandler->SetWindowVisible(this, false);
    MenuHandler->RemoveWindow(this);
  }
  SetVisible(false);
}

void TForm3::Draw(const TPaintContext& ctx) { FillSurfaceRect(ctx.Target, Left, Top, Width, Height, kFace); }

void TForm3::Paint(const TPaintContext& ctx) {
  if (lbl10 && !SuccessText.empty() && lbl10->Caption != SuccessText) lbl10->SetCaption(SuccessText);
  if (lbl11 && !FailureText.empty() && lbl11->Caption != FailureText) lbl11->SetCaption(FailureText);
  PaintWindow(ctx);
}

// --- Keys -----------------------------------------------------------------------------

bool TForm3::HotKeys(uint16_t key, uint8_t shift) {
  if (!VH_Fight) return false;
  return PlugInHotKeyRows_Check(key, shift);
}


// --- Settings -------------------------------------------------------------------------

std::string TForm3::SettingsPath() const {
  const int32_t id = Role ? Role->RoleId : 0;
  return DataPath("mainpic\\PlugIn_" + std::to_string(id) + ".ini");
}

void TForm3::LoadSettings() {
  const platform::IniFile ini(SettingsPath());
  for (const TSettingKey& k : kSettingKeys) {
    if (k.Editor) {
      Tqo_Editor* editor = this->*k.Editor;
      editor->SetText(std::to_string(ini.ReadInteger(kSection, k.Key, EditValue(editor))));
    } else if (k.Box) {
      TN_CheckBox* box = this->*k.Box;
      if (ini.ReadInteger(kSection, k.Key, box->Checked ? 1 : 0) == 1) box->SetChecked(true);
    } else {
      TN_ComboBox* list = this->*k.List;
      list->SetItemIndex(ini.ReadInteger(kSection, k.Key, list->ItemIndex));
    }
  }
}

void TForm3::SaveSettings() {
  const std::string path = SettingsPath();
  // The character's folder may not exist yet.
  platform::CreateDirectories(path.substr(0, path.find_last_of('/')));
  platform::IniFile ini(path);
  // Every key, then one replace of the file.
  ini.HoldWrites();
  for (const TSettingKey& k : kSettingKeys) {
    int32_t value;
    if (k.Editor) value = EditValue(this->*k.Editor);
    else if (k.Box) value = (this->*k.Box)->Checked ? 1 : 0;
    else value = (this->*k.List)->ItemIndex;
    ini.WriteInteger(kSection, k.Key, value);
  }
  if (!ini.Flush()) WriteErrorLog(ini.Path() + ": the assistant's settings could not be written");
}

// --- Shared ---------------------------------------------------------------------------

int32_t TForm3::EditValue(const Tqo_Editor* editor) {
  if (!editor) return 0;
  const std::string& text = editor->Text;
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  if (i >= text.size()) return 0;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    if (value <= INT64_C(1) << 32) value = value * 10 + (text[i] - '0');
  }
  if (negative) value = -value;
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void TForm3::ShowQuantity(Tqo_Label* label, int32_t n) {
  if (!label) return;
  label->SetCaption(LocalizeText("数量:" + std::to_string(n > 0 ? n : 0)));
  label->SetTextColor(n > 0 ? kBlack : kForm3Red);
}
