#pragma once
// The organisation rank chart: the own organisation's name, three header
// figures from the server and the fifteen rank holders as a tree (the
// leader, two of rank 2, four of rank 3, eight of rank 4), with buttons
// leading on to the rules ("ViewRule") or to the rank-setting window
// ("ChangeRank", the leader only). One global instance (ViewOrgRankForm),
// nil while it is closed, made by the opcode-88 handler only while none is
// open; the handler sets the three figures, then calls ShowRanks. The
// window is modal from ShowRanks until a button closes it.
//
// Layout (client coordinates, border 8): "org004s"/"org004" 692 x 500 at
// (65, 37); the view-rules button "org005s"/"org005" at (183, 426) and the
// change-rank button "org006s"/"org006" at (353, 426), 148 x 28; the close
// box "cls002" at (640, 28); the name label 144 x 20 at (266 + centring,
// 40); the figure labels at y 63, 80 and 97, their text ending at x 615;
// the holder labels 140 x 20 at the places of HolderPlace.
//
// Each frame the labels are filled anew: the name label from the
// organisation table (empty when the organisation is missing), the holder
// labels from the entries by rank group (1: label 1, 2: labels 2-3,
// 3: labels 4-7, 4: labels 8-15), each entry to the first empty label of
// its group, in order, with the entry's hint as the label's hint box (none
// for an empty hint); entries beyond a group's labels, of another group or
// without a name are not shown. A name is cut on a character boundary at
// the label's width.
//
// The feeding line: at creation, while the session's sea-beast feeding
// value is -1 and the own organisation holds site 9, [A6 04] asks for it;
// when the own organisation holds one of sites 1-8, [9B 21] asks for the
// beast's feeding figure (the first such site only) and the window draws
// "圣兽每单位喂养金额" at (546, top + 124) and the figure (the session's
// LastFeedContribution) ending at x 688, top + 140, followed by "两" at
// x 694.
//
// The buttons leave the modal state, answer, and close the window (out of
// the window manager at once, freed after the handler):
// - view rules: (true, "ViewRule");
// - change rank: (true, "ChangeRank") for the leader (own rank 1), else
//   the notice "第一位阶才能修改" and (false, ""); then [24 05 01];
// - the close box: (false, ""), then [24 05 01].
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/organisations/OrgTextAnswer.h"

class TDru_Label;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_FixedLabel;

class Tqo_ViewOrgRankForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 65, kTop = 37, kWidth = 692, kHeight = 500, kBorder = 8;
  static constexpr int32_t kHolderCount = 15;
  static constexpr int32_t kHolderWidth = 140, kHolderHeight = 20;
  static constexpr int32_t kNameLeft = 266, kNameTop = 40, kNameWidth = 144;
  static constexpr int32_t kFigureRight = 615;
  static constexpr std::array<int32_t, 3> kFigureTops{63, 80, 97};
  // The feeding line (screen x, window-relative y).
  static constexpr int32_t kFeedingCaptionX = 546, kFeedingCaptionDy = 124;
  static constexpr int32_t kFeedingFigureRight = 688, kFeedingFigureDy = 140, kFeedingUnitX = 694;
  static constexpr int32_t kFeedingSites = 8;
  static constexpr int32_t kSeaSite = 9;
  static constexpr const char* kViewRules = "ViewRule";
  static constexpr const char* kChangeRank = "ChangeRank";
  static constexpr const char* kNotLeader = "第一位阶才能修改";

  struct TEntry {
    std::string Name;  // the blank prefix that centres it, then the name
    uint8_t Group = 0;
    std::string Hint;
  };

  // Decides the feeding line (see the top of this file).
  Tqo_ViewOrgRankForm();

  // The payload after the three figures: entries of a name (length byte),
  // the rank group byte and a hint (length byte), at most fifteen; an entry
  // cut short by the payload's end ends the list (logged), the entries
  // before it stay. The name label is centred over the organisation's name
  // and the figure labels placed; then the window is focused and modal.
  void ShowRanks(const std::string& text, TOrgTextAnswer callback);
  // The per-frame fill of the labels (see the top of this file).
  void FillLabels();

  void ViewRules();
  void ChangeRank();
  void CloseBox();

  // The name as stored: ((140 - 8 x bytes) div 2) div 8 blanks before it
  // while it is narrower than 140 pixels.
  static std::string CentredName(const std::string& name);
  // The label numbers (1-based) of a rank group: first and last; {0, -1}
  // for another group.
  struct TLabelRange {
    int32_t First;
    int32_t Last;
  };
  static TLabelRange GroupLabels(uint8_t group);
  // The client position of holder label n (1..15); (0, 0) for another n.
  static TPoint HolderPlace(int32_t n);
  // The left edge of a figure label for its text: 615 - 8 x characters.
  static int32_t FigureLeft(const std::string& text);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint16_t FirstValue = 0;
  int64_t SecondValue = 0;
  uint16_t ThirdValue = 0;
  std::vector<TEntry> Entries;
  bool FeedingShown = false;
  TOrgTextAnswer Callback;

  Tqo_Button* RulesButton = nullptr;
  Tqo_Button* RankButton = nullptr;
  Tqo_CloseButton* CloseButton = nullptr;
  Tqo_FixedLabel* NameLabel = nullptr;
  std::array<Tqo_FixedLabel*, 3> FigureLabels{};
  std::array<TDru_Label*, kHolderCount> HolderLabels{};

 private:
  // Leaves the modal state, answers, then leaves the window manager and is
  // freed after the running handler.
  void Close(bool ok, const std::string& text);
  bool closing_ = false;
};

extern Tqo_ViewOrgRankForm* ViewOrgRankForm;
