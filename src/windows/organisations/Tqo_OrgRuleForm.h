#pragma once
// The organisation rules window: the own organisation's fifteen rules,
// five a page, each in two lines. The leader edits them one by one in the
// rule editor (windows/organisations/Tqo_EditOrgRule.h, made on the first edit and kept
// with the window) and the whole set goes back to the server when the
// window is left after a change. One global instance (OrgRuleForm), nil
// while it is closed, made by the opcode-89 handler only while none is
// open; modal while it is shown.
//
// Layout (client coordinates, border 8): "org001s"/"org001" 692 x 500 at
// (65, 37); the view-ranks button "org002s"/"org002" at (183, 426) and the
// edit button "org003s"/"org003" at (353, 426), 148 x 28; the close box
// "cls002" at (640, 28); the page buttons "arr201" (236, 390) and "arr202"
// (406, 390), 36 x 20; the rule edit buttons 48 x 20 at (60, 67 + 50 i),
// i = 1..5, "org015" for an empty rule and "org014" otherwise; the name
// label 144 x 20 at (266 + centring, 40). The shown rules are drawn at
// screen x 200, line 1 at y 165 + 50 i and line 2 (indented two blanks,
// three from rule 10 on) at y 190 + 50 i, i = 0..4.
//
// Shown: the previous-page button unless the page starts at rule 1, the
// next-page button unless it ends at rule 15, the rule edit buttons for the
// leader (or in edit mode).
//
// Leaving:
// - the view-ranks button: after a change the rules [46] go out when the
//   rate limit allows; when it refuses, the window stays open and modal
//   and nothing is sent, so a second press saves them. Otherwise the window
//   answers (true, "ViewRank"), closes and sends [24 05 01];
// - the close box: after a change the rules [46] go out; the window
//   answers (false, ""), closes and sends [24 05 01];
// - the edit button of a non-leader: the notice "第一位阶才能修改", the
//   window closes without an answer and sends [24 05 01].
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/organisations/OrgTextAnswer.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_EditOrgRule;
class Tqo_FixedLabel;

class Tqo_OrgRuleForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 65, kTop = 37, kWidth = 692, kHeight = 500, kBorder = 8;
  static constexpr int32_t kRuleCount = 15, kPageRules = 5;
  static constexpr size_t kLineBytes = 50;
  static constexpr int32_t kTextX = 200, kLine1Y = 165, kLine2Y = 190, kRulePitch = 50;
  static constexpr uint16_t kTextColour = 0x0841;
  static constexpr const char* kViewRanks = "ViewRank";
  static constexpr const char* kNotLeader = "第一位阶才能修改";

  struct TRuleLines {
    std::string Line1;
    std::string Line2;
  };

  Tqo_OrgRuleForm();
  ~Tqo_OrgRuleForm() override;

  // The payload of entries of a rule number (1..15), a length byte and the
  // text, to its end; an entry cut short ends the list (logged), a number
  // outside 1..15 is skipped. Rules not sent are empty ("n."). Reads the
  // own rank (leader: rank 1) and the organisation's name, then focuses the
  // window and makes it modal.
  void ShowRules(const std::string& text, TOrgTextAnswer callback);

  // A rule's full text split for showing: under 50 bytes it is line 1;
  // otherwise line 1 ends where the walk from the start (a byte with the
  // high bit set and the one after it a character) reaches byte 49 or 50,
  // and line 2 is at most the next 50 bytes, cut on a character boundary.
  // The rest is not shown.
  static TRuleLines SplitRule(const std::string& full);
  // Trimmed line 1 + trimmed line 2 of rule n (1..15); empty for another n.
  std::string RuleText(int32_t n) const;
  // Whether rule n holds no text after its number's ".".
  bool RuleEmpty(int32_t n) const;
  // The [46] body entries: per rule its line 1 after the first "." and its
  // trimmed line 2.
  std::array<std::string, kRuleCount> RuleBodies() const;

  void PreviousPage();
  void NextPage();
  void EditPressed();
  void EditRule(int32_t i);  // the rule edit button i (1..5)
  // The editor's answer.
  void RuleEdited(bool ok, const std::string& text);
  void ViewRanks();
  void CloseBox();

  // The buttons shown for the page and the rank, and the edit buttons'
  // pictures (every paint does this first).
  void ShowButtons();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::array<TRuleLines, kRuleCount + 1> Rules{};  // rules 1..15 at [1..15]
  int32_t FirstShown = 1;
  int32_t LastShown = kPageRules;
  bool Changed = false;
  bool Leader = false;
  bool EditMode = false;
  std::string OrgName;
  std::unique_ptr<Tqo_EditOrgRule> Editor;
  TOrgTextAnswer Callback;

  Tqo_Button* ViewRanksButton = nullptr;
  Tqo_Button* EditButton = nullptr;
  Tqo_CloseButton* CloseButton = nullptr;
  Tqo_Button* PreviousButton = nullptr;
  Tqo_Button* NextButton = nullptr;
  std::array<Tqo_Button*, kPageRules> RuleButtons{};
  Tqo_FixedLabel* NameLabel = nullptr;

 private:
  void StoreRule(int32_t n, const std::string& full);
  void SendRules();
  // Leaves the modal state, answers when `answer` is set, leaves the window
  // manager (freed after the running handler) and sends [24 05 01].
  void Close(bool answer, bool ok, const std::string& text);
  bool closing_ = false;
  int32_t emptyPicture_ = -1;
  int32_t filledPicture_ = -1;
};

extern Tqo_OrgRuleForm* OrgRuleForm;
