#pragma once
// The organisation invitation: another player invited the own character
// into his organisation; the window shows that organisation's profile and
// asks whether to join. One global instance, nil while closed; the
// invitation message's handler makes it (registered, hidden) when none is
// open and calls ShowInvite, which focuses it and makes it modal.
//
// Layout: the window at (109, 49), 610 x 450, background "org017s" in the
// simplified setting, else "org017"; in window coordinates accept
// "org018s"/"org018" at (229, 383) and refuse "org019s"/"org019" at
// (330, 383), modal buttons 59 x 28; rule up "org020" at (556, 286) and rule
// down "org021" at (556, 320), 12 x 12; the organisation's name in a label
// at (237, 38), centred over 144 pixels by its trimmed length (8 pixels a
// byte; no offset when the name is 144 pixels or wider).
//
// The profile block (kProfileBytes, copied as it came; a shorter block reads
// as zeros past its end, so missing texts are empty and missing figures 0).
// Texts are short texts: a length byte, then the bytes; a length past the
// field's capacity reads only the capacity.
//   0    21 bytes   organisation name (up to 20)
//   21   17 each    rank holders 1..15 (holder 1 leads; up to 16)
//   276  4          figure 1, signed 32-bit little-endian
//   280  4          figure 2, signed 32-bit little-endian
//   284  8          amount, signed 64-bit little-endian
//   292  101 each   rules 1..15 (up to 100)
//
// Drawing, at fixed screen places in white, 20 pixels a line and 114 wide
// unless said otherwise; nothing but the background while no block was
// given: holder 1 at (229, 145), holders 2..15 in pairs at x 229 and 365 on
// the lines 163, 181, 201, 221, 241, 261, 281; the figures right-aligned to
// end at x 652 (figure 1 at y 143, the amount at 162, figure 2 at 181; a
// longer figure starts further left and is shown whole on its line); the
// current rule as "n." + its text at (165, 335), 500 wide; the question
// inviter + "邀请是否愿意加入组织？" at y 395, 500 wide, from x (620 - the
// inviter's length in bytes) div 2.
//
// Rule up and down step the current rule (1 at the start) within 1..15.
// Accept and refuse leave the modal state, take the window out of the
// manager and free it, then call back (true or false, the inviter's name);
// the answer's checks and its request belong to the callback.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/organisations/OrgWindows.h"

class Tqo_Button;
class Tqo_Label;
class Tqo_ModalButton;

class Tqo_AskJoinOrgForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 109, kTop = 49, kWidth = 610, kHeight = 450;
  static constexpr size_t kProfileBytes = 1807;
  static constexpr int32_t kHolderCount = 15;
  static constexpr int32_t kRuleCount = 15;
  // The name label's place and width (window coordinates).
  static constexpr int32_t kNameLeft = 237, kNameTop = 38, kNameWidth = 144;
  static constexpr int32_t kLineHeight = 20;
  static constexpr int32_t kTextWidth = 114;
  static constexpr int32_t kWideTextWidth = 500;
  static constexpr int32_t kPixelsPerByte = 8;
  static constexpr uint16_t kTextColour = 0xFFFF;
  // The profile block's fields: offsets, field sizes and text capacities.
  static constexpr size_t kNameOffset = 0, kNameCapacity = 20;
  static constexpr size_t kHolderOffset = 21, kHolderField = 17, kHolderCapacity = 16;
  static constexpr size_t kFirstFigureOffset = 276, kSecondFigureOffset = 280, kAmountOffset = 284;
  static constexpr size_t kRuleOffset = 292, kRuleField = 101, kRuleCapacity = 100;
  // Screen places of the texts: the leader, the pairs of holders 2 and 3,
  // 4 and 5, ... 14 and 15 on their lines, the figures, the rule and the
  // question.
  static constexpr int32_t kLeaderX = 229, kLeaderY = 145;
  static constexpr int32_t kPairLeftX = 229, kPairRightX = 365;
  static constexpr std::array<int32_t, 7> kPairLines = {163, 181, 201, 221, 241, 261, 281};
  static constexpr int32_t kFigureLeft = 572, kFigureDigits = 10;
  static constexpr int32_t kFirstFigureY = 143, kAmountY = 162, kSecondFigureY = 181;
  static constexpr int32_t kRuleX = 165, kRuleY = 335;
  static constexpr int32_t kQuestionY = 395, kQuestionCentre = 620;

  // One text the window draws: its screen place, wrap width and text.
  struct TPlacedText {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    std::string Text;
    bool operator==(const TPlacedText&) const = default;
  };

  Tqo_AskJoinOrgForm();

  // `text` is the inviter's name, "@#@" and the profile block (without the
  // separator, the whole text is the name and no block is shown). Focuses
  // the window, makes it modal and keeps the callback.
  void ShowInvite(const std::string& text, TOrgTextAnswer callback);

  void RuleUp();
  void RuleDown();
  void Accept() { Answer(true); }
  void Refuse() { Answer(false); }
  // The window closes, then the callback hears (yes, the inviter's name);
  // nothing on a window the global does not hold.
  void Answer(bool yes);

  // The profile's fields (see the top of this file).
  std::string OrgName() const;
  // Rank holder 1..15; empty for any other number.
  std::string Holder(int32_t rank) const;
  int32_t FirstFigure() const;
  int32_t SecondFigure() const;
  int64_t Amount() const;
  // Rule 1..15; empty for any other number.
  std::string Rule(int32_t number) const;

  // The name label's left edge (window coordinates) for the name.
  static int32_t NameLabelLeft(const std::string& name);
  // The left edge of a figure's decimal text, which ends at x 652.
  static int32_t FigureLeft(const std::string& digits);
  // The question's left edge for the inviter's name.
  static int32_t QuestionLeft(const std::string& inviter);
  // What Draw writes over the background, in order: the fifteen holders,
  // the three figures, the current rule, the question; empty while no
  // block was given.
  std::vector<TPlacedText> PlacedTexts() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::string InviterName;
  std::array<uint8_t, kProfileBytes> Profile{};
  bool HasProfile = false;
  uint8_t CurrentRule = 1;
  TOrgTextAnswer Callback;
  // Children of the window.
  Tqo_ModalButton* AcceptButton = nullptr;
  Tqo_ModalButton* RefuseButton = nullptr;
  Tqo_Button* RuleUpButton = nullptr;
  Tqo_Button* RuleDownButton = nullptr;
  Tqo_Label* NameLabel = nullptr;

 private:
  // The short text of a field at `offset` holding at most `capacity` bytes.
  std::string ShortText(size_t offset, size_t capacity) const;
  // The name label takes the organisation's name and its centred place.
  void PlaceNameLabel();
};

extern Tqo_AskJoinOrgForm* AskJoinOrgForm;
