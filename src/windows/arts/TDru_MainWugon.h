#pragma once
// The self-made art wizard: the window that collects a new art's choices
// step by step before its lights are chosen (the light chooser,
// windows/TDru_LightForm and its scene object TDru_BuildLight). One global
// instance; each step is a new instance in the global, made with
// CreateGlobalWindow(Dru_MainWugon, "Dru_MainWugon", false, step, value)
// and then opened (Open). The server's message 182 drives it
// (handlers/role/SkillCreationMessages.cpp).
//
// Steps and what their value is:
//   1 category ("一般武学" solo, "合体技武学" combined), value -1;
//   2 weapon kind (rows 剑 刀 棍 掌 鞭 枪, kind codes 2 0 4 11 3 1), value
//     the category (1 solo, 2 combined);
//   3 solo: reference art and name, value the kind code;
//   4 combined: both players' reference arts and the name, value the
//     variant (1 the creator's client, 2 the partner's).
// The list button opens the pop-up (windows/arts/TDru_WugonPop.h, mode 1) of the
// step's rows; a row pressed there is ChooseItem's.
//
// Requests (family 96): [96 05] partner invitation, [96 07] the step-4
// reference choice, [96 0A] the call-off, [96 0D] the accepted
// self-challenge (sent by the command panel's answer). Closing an
// unfinished step 3 or the creator's step 4 sends the call-off; closing
// steps 1 and 2 sends nothing. The finish of step 3, or of the creator's
// step 4 once both reference arts are known, hands over to the light step
// (scene mode 11) and closes the wizard without the call-off.
//
// Layouts (window coordinates; list button "ivt005" 17 x 20, OK "yes001"
// and cancel "yes002" 48 x 20, finish "cwugon12" with the simplified
// character set else "cwugon11" 90 x 25, close box "cls002"; the name editor
// 150 x 32, at most 14 bytes, yellow):
//   steps 1, 2: (280, 130) 274 x 184 on "cwugon1": list 213,86, OK 67,135,
//     cancel 157,135; the box "cwugon26" at 37,80, the title at 72,40 and
//     the choice at 47,89;
//   step 3: (280, 110) 295 x 326 on "cwugon2": editor 55,201, list 223,127,
//     finish 102,259, close box 264,15;
//   step 4: (190, 90) 520 x 361 on "cwugon3": the creator has editor 48,232,
//     list 213,164, OK 113,275, finish 92,305 and close box 488,17; the
//     partner OK 357,275 and list 457,164 only. The other side's buttons are
//     drawn grey ("cwugon25" OK, "cwugon16" finish).
// The pop-up opens at (left + 44, top + 105) in steps 1 and 2, (left + 55,
// top + 145) in step 3, (left + 45, top + 184) for the creator and
// (left + 289, top + 184) for the partner.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class TDru_WugonPop;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;

class TDru_MainWugon : public Tqo_Form {
 public:
  static constexpr uint8_t kSolo = 1, kCombined = 2;
  static constexpr uint8_t kCreatorSide = 1, kPartnerSide = 2;
  static constexpr uint8_t kPalmKind = 11;
  static constexpr uint16_t kReferenceLevel = 60;
  static constexpr int32_t kNameBytes = 14;
  static constexpr int32_t kPartnerCursor = 50;

  // The step's layout and rows (see the top of the file).
  TDru_MainWugon(int32_t step, int32_t value);
  ~TDru_MainWugon() override;

  // Makes the window of a step into the global, registered, and opens it
  // (Open with the ids); a wizard window of an earlier step is closed
  // first (without a call-off for steps 1 and 2).
  static void OpenStep(int32_t step, int32_t value, const std::string& ids = std::string());

  // Step 4 with the ids of 182/7 (creator, partner: 32-bit each): keeps
  // them with the names of their map characters (empty when not on the
  // map). Then the window gets the focus and the modal state.
  void Open(const std::string& ids = std::string());
  // A row of the pop-up (its list index). The previous choice is cleared
  // first; a refused row (a notice) leaves nothing chosen.
  //   step 1: the category row;
  //   step 2: the kind, refused when no art of the kind is equipped, when
  //     the held weapon does not fit (palm: none, or one of class 18; the
  //     others: the weapon of the kind), or when the kind's basic art is
  //     below the level of the set being made (60, 80 for set 2, 100 for
  //     set 3); a passed kind keeps its basic level in the command panel;
  //   steps 3 and 4: the reference art (step 3 refuses a level below 60);
  //     the editor gets the focus.
  void ChooseItem(int32_t row);
  // OK: step 1 goes on to step 2; step 2 asks for the self-challenge (the
  // command panel answers) after checking that a reference art of level 60
  // exists; step 4 checks the name (creator) and asks to send the reference
  // choice.
  void Confirm();
  // Finish: step 3 checks the name and hands over; step 4 (creator, own
  // choice sent) hands over once the partner's choice is known.
  void Finish();
  void Cancel() { Close(); }
  // The call-off of an unfinished step 3 or creator's step 4, then the
  // pop-up freed, the modal state ended and the window withdrawn and freed
  // (the global cleared at once).
  void Close();
  // Opens the pop-up at the step's place; step 4 once the choice was sent
  // does nothing.
  void ShowList();
  // The answer of "请邀请合体技对象": yes arms the partner cursor, no clears
  // the combined kind, calls the creation off and closes.
  void AnswerInvite(bool ok, int32_t tag = 0);
  // The armed map click on the partner (see the body for the checks).
  void PickPartner();
  // The answer of "确定选择参考「…」武功？": yes sends [96 07] (the creator's
  // with the name, which becomes the proposed name) and marks it sent.
  void SendReferenceChoice(bool ok, int32_t tag = 0);
  // 182/7 (1, 1): solo goes on to step 3; combined hides the window, keeps
  // the kind as the combined kind and asks for the partner.
  void OnChallengePassed();
  // 182/8 (after the sub-code): the partner's reference id (16-bit) and the
  // proposed name to the end (an empty one keeps the present one).
  void SetPartnerChoice(const std::string& payload);
  // The own arts that may be reference arts of the kind (see the body);
  // mode 1: whether one of level 60 or more exists; mode 2: fills the rows.
  bool FindReferenceArts(int32_t mode, int32_t kind);
  // Whether a name is refused: a forbidden word (not on servers of groups
  // 3 and 4), a zero byte, a blank, one of the forbidden double-byte pairs,
  // or a lead byte without its trail at the end.
  static bool IsInvalidName(const std::string& text);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint8_t Step = 0;
  uint8_t Step3Kind = 0;
  uint8_t Category = 0;
  uint8_t Variant = 0;
  int32_t BoxPicture = -1, GreyOkPicture = -1, GreyFinishPicture = -1;
  std::string Title, Label1, Label2;
  std::unique_ptr<TDru_WugonPop> Pop;
  std::vector<uint16_t> ReferenceIds;
  std::vector<uint16_t> ReferenceLevels;
  std::string ChoiceText;
  uint8_t Choice = 0;
  uint16_t ReferenceId = 0, ReferenceLevel = 0;
  int32_t CreatorId = 0, PartnerId = 0;
  std::string CreatorName, PartnerName;
  bool ChoiceSent = false;
  uint16_t OtherReferenceId = 0;
  std::string OtherReferenceName, ProposedName;
  bool Finished = false;

  Tqo_Editor* Editor = nullptr;
  Tqo_Button* ListButton = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* FinishButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  // The self-challenge question of step 2's OK.
  void AskSelfChallenge();
  // The checks of a step-2 kind; false after the refusal's notice.
  bool KindFits(uint8_t kind) const;
  // The hand-over to the light step: mode 1 solo, 2 combined.
  void HandOver(uint8_t mode);
  void FocusEditor();
  void SetRows(const std::vector<std::string>& rows);
};

extern TDru_MainWugon* Dru_MainWugon;
