#pragma once
// The play assistant: a window of its own kept at the front of the window
// manager's windows (not modal), available only while the server enables it
// for the character (PlugInEnabled). Three tabs are shown: the automation
// rules ("自动加药": medicine and rest in battle by thresholds, two items used
// every few seconds), the remembered places ("移动地图": a double click asks
// the server to move the character there, then the list stays locked for
// 3000 ms) and the headquarters synthesis ("自动合成": one product requested
// at a fixed pace, successes and failures counted, materials and money
// given to the organisation). The battle, hot-key and mini-game tabs are
// never shown and their controls are not built; of the hot-key tab only
// the key filter's window conditions are here (HotKeys).
//
// F12 in the game stage and command 8036 toggle it (ToggleWindow); while
// the assistant is disabled they only add "内挂功能暂时未开放". The first
// toggle while it is enabled reads the character's settings file, shared
// data folder + "mainpic/PlugIn_<id>.ini", section "AutoUse" (27 integer
// keys, docs/formats.md); only the close box writes it (atomically; a file
// that cannot be written is logged and the game goes on). Tick runs the
// rules, the list unlock and the synthesis on every stage tick while the
// assistant is enabled, shown or not. Every caption passes LocalizeText.
//
// The status notices and the work results count the synthesis answers
// into SuccessCount / FailureCount with their texts (lbl10 and lbl11 show
// them) and stop automatic synthesis (StopAutoSynthesis) while
// SynthesisItem is not 0.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Timers.h"
#include "ui/Tqo_Form.h"

class TN_CheckBox;
class TN_ComboBox;
class TN_TabRow;
class TN_TreeView;
class TPlugIn_Common;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;
class Tqo_Label;
class TAssistantKeys;

class TForm3 : public Tqo_Form {
 public:
  // The rule routines, in the order of the rule table.
  enum TRule : int32_t {
    kLifeRule,
    kInnerPowerRule,
    kKillRule,
    kSpiritRule,
    kMindRule,
    kPeriodicRule1,
    kPeriodicRule2,
    kRules
  };
  // The tab sheets in page order; the last three are never shown.
  enum TPage : int32_t { kRulesPage, kMoveMapPage, kSynthesisPage, kBattlePage, kHotKeyPage, kGamesPage, kPages };
  // The window lives on the 800 x 600 game surface, where the desktop
  // form's place (565, 194) would leave most of it outside: it is centred.
  static constexpr int32_t kFormLeft = 114, kFormTop = 59, kFormWidth = 572, kFormHeight = 482;
  static constexpr uint32_t kRestMs = 500, kMoveLockMs = 3000, kSynthesisFloorMs = 1000;
  static constexpr uint16_t kArenaMap = 2807;

  TForm3();
  ~TForm3() override;

  // --- Window ------------------------------------------------------------------------
  void ToggleWindow(bool show);
  void Tick();
  // The key filter's question ahead of the game's own keys: true when the
  // key was used.
  bool HotKeys(uint16_t key, uint8_t shift);
  void LoadSettings();
  void SaveSettings();
  // The settings file of the character now in the game.
  std::string SettingsPath() const;
  void FormShow();
  // The close box: saves the settings and hides the window.
  void FormClose();
  void ShowPage(int32_t page);

  // The editor's text as a decimal number (a leading '-' allowed), 0 when
  // it is none; values beyond the 32-bit range saturate.
  static int32_t EditValue(const Tqo_Editor* editor);
  // "数量:n": black when n > 0, otherwise red and showing 0.
  static void ShowQuantity(Tqo_Label* label, int32_t n);

  // --- Rules -------------------------------------------------------------------------
  // The item id of the list's selected entry; 0 without a selection, for an
  // index outside the list's table and for any other control.
  int32_t ItemOfBox(const TN_ComboBox* list) const;
  void UseRuleItem(int32_t rule, bool use);
  bool RestAllowedHere() const;
  void AutoUse();
  void Button1Click();
  void Button2Click();

  // --- Move map ----------------------------------------------------------------------
  void LoadMoveMap();
  void FillMoveMapTree();
  void TreeView1DblClick();
  void MoveMapUnlock();

  // --- Synthesis ---------------------------------------------------------------------
  void AutoSynthesis();
  void StartSynthesis();
  int32_t MaterialOfBox(const TN_ComboBox* list) const;
  void ShowMaterialCount(bool quiet);
  void cbb1Change();
  void cbb2Change();
  void btn1Click();
  void btn2Click();
  void btn3Click();
  // chk1 unticked: automatic synthesis stops.
  void StopAutoSynthesis();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  bool FirstUse = true;
  LbwTime_New CheckTimer, UseTimer1, UseTimer2, SpareTimer, RestTimer, MoveTimer;
  int32_t SynthesisItem = 0;
  int32_t SuccessCount = 0;
  std::string SuccessText;  // lbl10
  int32_t FailureCount = 0;
  std::string FailureText;  // lbl11
  LbwTime_New SynthesisTimer;
  long Ticks = 0;  // ticks run so far
  // The names of the learned arts, added at every toggle while enabled
  // (the hidden self-study list; never emptied).
  std::vector<std::string> SelfStudyList;

  // --- Controls ----------------------------------------------------------------------
  TN_TabRow* PageControl1 = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  // Rules tab.
  Tqo_Editor *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
             *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
             *Edit11 = nullptr;
  TN_CheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
              *CheckBox9 = nullptr;
  TN_ComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
              *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr;
  Tqo_Label *lbl1 = nullptr, *lbl2 = nullptr, *lbl3 = nullptr, *lbl4 = nullptr, *lbl5 = nullptr, *lbl6 = nullptr,
            *lbl7 = nullptr;
  Tqo_Button *Button1 = nullptr, *Button2 = nullptr;
  // Move-map tab.
  TN_TreeView* TreeView1 = nullptr;
  // Synthesis tab.
  TN_CheckBox* chk1 = nullptr;
  TN_ComboBox *cbb1 = nullptr, *cbb2 = nullptr;
  Tqo_Editor *edt1 = nullptr, *edt2 = nullptr, *Edit16 = nullptr;
  Tqo_Label *lbl10 = nullptr, *lbl11 = nullptr, *lbl12 = nullptr;
  Tqo_Button *btn1 = nullptr, *btn2 = nullptr, *btn3 = nullptr;

  // The children of each shown tab sheet (all children of the window).
  std::array<std::vector<Tqo_GrBasic*>, kPages> Pages;

 private:
  struct TRuleControls {
    TN_ComboBox* List;
    Tqo_Label* Quantity;
    TN_CheckBox* Box;
    int32_t Mode;
  };
  TRuleControls RuleControls(int32_t rule) const;
  // A periodic rule's button: one use, the box untouched.
  void UseListedItemOnce(const TN_ComboBox* list, Tqo_Label* label);
  void FormCreate();
  void FillRuleLists();
  void FillSynthesisLists();
  void FillSkillList();
  void SetCaptions();
  // Brings the window in front of the others while it is shown.
  void KeepOnTop();
  void HideWindow();

  std::unique_ptr<TPlugIn_Common> moveMap_;
  std::unique_ptr<TAssistantKeys> keys_;
  std::unique_ptr<TAssistantKeys> toggleKey_;
};

extern TForm3* Form3;
