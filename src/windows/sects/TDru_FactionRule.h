#pragma once
// The own self-founded sect's rules window: fifteen written rules, five a
// page in two lines each, and the punishment page of the five offence rows
// ("PK 值", "同门相残", "不准吃荤", "杀气", "善恶值"), each ticked or not,
// with a value range (rows 1, 4 and 5), a punishment kind and its minutes.
// Mode 1 (the leader) edits the rules in the rule editor
// (windows/organisations/Tqo_EditOrgRule.h, mode 1) and sets the punishments; mode 2 (a
// member) reads them, the punishment page coming after rules 11-15. One
// global instance (Dru_FactionRule), made by the sect handler for the
// rules answer (191/6) and filled; modal until its close box.
//
// Layout (window coordinates, 692 x 500 at (65, 37), no border): frame
// "org001s"/"org001", "myteam04"/"myteam03" at (289, 76), "myteam05" at
// (190, 432); the title (the own sect's name) from x 277, centred over 144
// pixels, y 48; previous "arr201" (191, 398) and next "arr202" (474, 398),
// 36 x 20; close box "cls002" (648, 36). Mode 1 only: edit rules
// "myteam02"/"myteam01" (191, 433) and punishments "myteam10"/"myteam09"
// (362, 433), 148 x 28; OK "yes001" (290, 398) and revert "yes002" (362,
// 398), 48 x 20; the rule edit buttons (68, 75 + 50 i), 48 x 20, "org015"
// for an empty rule else "org014", shown while rule editing is on; the add
// buttons "ivt005" (545, 98 + 50 r), 17 x 20, and the six range editors
// (rows 1 and 4 digits only, 3 and 7 characters; row 5 any text, 5
// characters), shown on the punishment page.
//
// Rules are drawn from (135, 128 + 50 (i - 1)), line 2 25 pixels lower and
// led by two blanks (three from rule 10). The punishment page: headers
// "处罚范围" (210, 120), "处罚项目" (410, 120), "处罚时间" (575, 120); row r
// at y 150 + 50 (r - 1): tick box (90; "ash010" ticked, "ash009" not),
// name (115), the range (its editors, or in mode 2 the numbers, with "?"
// between), the kind's label (420, yellow; only kinds 2 and 3 have one)
// and the minutes and "分" (580, red).
//
// OK (mode 1) sends, with rule editing on, the changed rules [A1 02]
// ("修定成功"); on the punishment page, after the checks (the first failure
// is one notice and focuses its field), [A1 04] + row for each unticked
// row, then one [A1 03] of the ticked rows ("设定处罚成功"). Nothing is sent
// on closing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/Tqo_Form.h"
#include "world/social/SectStatusRecord.h"

class TDru_PunishPop;
class Tqo_AddButton;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_EditOrgRule;
class Tqo_Editor;
class Tqo_FixedLabel;

class TDru_FactionRule : public Tqo_Form {
 public:
  static constexpr int32_t kLeader = 1, kMember = 2;
  static constexpr int32_t kLeft = 65, kTop = 37, kWidth = 692, kHeight = 500;
  static constexpr size_t kReferenceBytes = 1570;
  static constexpr int32_t kRuleCount = 15, kPageRules = 5, kRowCount = 5;
  static constexpr size_t kRuleField = 101, kRuleBytes = 100;
  static constexpr size_t kRowsAt = 1515, kRowBytes = 11;
  static constexpr int32_t kPunishmentFirst = 12;  // the members' punishment page: "rules" 12..16
  static constexpr uint8_t kJail = 1, kNoLearning = 2, kNoChannel = 3;
  static constexpr int32_t kJailMinutes = 10, kMaxMinutes = 120;
  // The range editors: row 1 low and high, row 4 low and high, row 5 low and high.
  static constexpr size_t kBoundCount = 6;

  struct TRuleLines {
    std::string Line1;  // led by the rule's number and "."
    std::string Line2;
  };
  // One offence row as the window holds it.
  struct TPunishment {
    bool Ticked = false;
    uint8_t Kind = 0;  // 0 none, 1..3
    uint8_t Minutes = 0;
  };

  // The offence rows' names, rows 1..5 at [0..4].
  static constexpr const std::array<const char*, kRowCount>& PunishmentRowNames = SectPunishmentNames;

  explicit TDru_FactionRule(int32_t mode);
  ~TDru_FactionRule() override;

  // The rules payload: at most 1570 bytes kept as the reference (a shorter
  // payload zero-filled), the rules split into lines, the rows loaded, the
  // title set to the own sect's name; the window focused and modal.
  void Fill(const std::string& data);
  // Frees the pop-up and the rule editor, leaves the modal state and the
  // window manager (freed after the running handler) and clears the global.
  void CloseWindow();

  // Rule n (1..15) of the reference: its text, cut to 100 bytes.
  std::string ReceivedRule(int32_t n) const;
  // The display lines of every rule from the reference.
  void SplitRuleLines();
  // The rows' ticks, kinds, minutes and range texts from the reference.
  void LoadPunishmentRows();
  // A rule's text in its two lines: under 50 bytes one line; otherwise
  // line 1 ends at the first character boundary at or after 49 bytes and
  // line 2 holds at most the next 50 bytes.
  static TRuleLines SplitText(const std::string& text);

  void PreviousPage();
  void NextPage();
  void StartRuleEditing();   // the edit-rules button
  void ShowPunishments();    // the punishments button
  void EditRule(int32_t i);  // rule edit button i (1..5)
  void OnRuleEdited(bool ok, const std::string& text);
  // A press on row r's tick box (mode 1): the tick flips; an untick clears
  // the kind and minutes and sets the row's range texts to "0".
  void ToggleTick(int32_t r);
  // Add button r: an unticked row gives "请先勾选此处罚", else the pop-up
  // opens for that row.
  void AddPunishment(int32_t r);
  // The pop-up's choice: asks for the minutes of the kind.
  void PickKind(int32_t kind);
  void OnMinutes(bool ok, int32_t minutes);
  void Revert();
  void Confirm();  // OK

  // The changed-rules entries [n][length][text] of the rules whose text
  // differs from the reference.
  std::string ChangedRules() const;
  // The punishment checks in order; false after the first failure's
  // notice (its field focused).
  bool CheckPunishments();
  // The text the rule editor gets for rule n ("n." and the rule).
  std::string EditorText(int32_t n) const;
  // The tick box (1..5) under the screen point; 0 for none.
  int32_t TickBoxAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Mode = kMember;
  std::string Reference;
  std::array<TRuleLines, kRuleCount + 1> Lines{};    // rules 1..15 at [1..15]
  std::array<std::string, kRuleCount + 1> Texts{};   // the rules' current texts
  bool RuleChanged = false;
  int32_t FirstRule = 1;
  int32_t LastRule = kPageRules;
  bool PunishmentShown = false;
  bool RuleEditing = false;
  std::array<TPunishment, kRowCount + 1> Rows{};  // rows 1..5 at [1..5]
  int32_t RowBeingSet = 1;
  uint8_t AskedKind = 0;  // the kind whose minutes are being asked for
  std::string Title;
  int32_t TitleLeft = 277;

  Tqo_Button* PreviousButton = nullptr;
  Tqo_Button* NextButton = nullptr;
  Tqo_CloseButton* CloseButton = nullptr;
  Tqo_Button* EditRulesButton = nullptr;
  Tqo_Button* PunishButton = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* RevertButton = nullptr;
  std::array<Tqo_Button*, kPageRules> RuleButtons{};
  std::array<Tqo_AddButton*, kRowCount> AddButtons{};
  std::array<Tqo_Editor*, kBoundCount> Bounds{};
  Tqo_FixedLabel* TitleLabel = nullptr;  // the own sect's name
  std::unique_ptr<TDru_PunishPop> Pop;
  std::unique_ptr<Tqo_EditOrgRule> Editor;

 private:
  // The shown children for the mode, page and flags, and the edit
  // buttons' pictures (every paint does this first).
  void ShowChildren();
  // Focuses the editor and shows the notice; always false.
  bool Refuse(Tqo_Editor* field, const char* notice);
  void MakeModal();
  bool closing_ = false;
  int32_t emptyPicture_ = -1, filledPicture_ = -1;
  int32_t tickedPicture_ = -1, untickedPicture_ = -1;
  int32_t fieldPicture_ = -1, boxPicture_ = -1;
  int32_t headPicture_ = -1, footPicture_ = -1;
};

extern TDru_FactionRule* Dru_FactionRule;
