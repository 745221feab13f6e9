#pragma once
// What the two character sheets (windows/character/Tqo_InfoForm.h and, for a
// merchant, windows/character/Tqo_InfoForm2.h) share: the window at (150, 30),
// 523 x 458, with its picture "inf007"; the portrait, the body figure and
// the marker that wanders over it; the page buttons, the close box and the
// name label; the identity-and-vitals page (page 0); the status list and
// its texts; the organisation rule; and the press handlers' common frame.
// The unique-skill points window (windows/character/Trov_ExchangePoint.h) lies over
// the same picture and shares the portrait, the body panel with its
// wandering figure and the unique-skill points the sheet's page 4 shows.
//
// The page index survives closing the window; only the page buttons and a
// refresh (which keeps it within the last page) change it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "text/StringConstants.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_FixedLabel;
class Tqo_RandomPath;

namespace info_sheet {

constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kRed = 0xF800;
constexpr int32_t kSheetLeft = 150, kSheetTop = 30, kSheetWidth = 523, kSheetHeight = 458;
constexpr float kWalkerSpeed = 0.004f;  // pixels per millisecond of the game clock

// The sheets' labels: 15 pixels high on background 0, captions yellow,
// values white (left, centred or right-aligned).
inline constexpr TTextStyle kCaption{.TextColour = kYellow};
inline constexpr TTextStyle kValue{.TextColour = kWhite};
inline constexpr TTextStyle kCentre{.TextColour = kWhite, .Alignment = 1};
inline constexpr TTextStyle kRight{.TextColour = kWhite, .Alignment = 2};
constexpr TChildDecl Label(int32_t x, int32_t y, int32_t width, const TTextStyle* style, const char* text,
                           TChildSlot slot = nullptr) {
  return {.Kind = TChildKind::FixedLabel, .Bounds = {x, y, width, 15}, .Caption = text, .Slot = slot, .Style = style};
}
constexpr TChildDecl Cap(int32_t x, int32_t y, int32_t width, const char* text) {
  return Label(x, y, width, &kCaption, text);
}

// The work-skill names in page order (kind 1 at [0]); they also name the
// advanced and third-tier skills.
inline constexpr const auto& kWorkSkillNames = WorkSkillNames;
// The status names of codes 1..27 (13 and 14 have their own texts); empty
// for other codes.
const char* StatusName(int32_t code);
// Ranks 1..4: "一阶" .. "四阶"; anything else "无".
std::string RankWord(int32_t rank);
// A date-time value as "yyyy/m/d,hh:mm".
std::string SheetDate(double dateTime);
// The status list of the own character: the codes 1..27 of its non-zero
// status values in ascending order, 13 and 14 held back and appended after
// the others (14 before 13); then 101 and 102 when the common-poison and
// item-poison resistance texts are given and not empty; then 103 and 104
// while a pregnancy runs and 105 when a pregnancy date is set. Empty
// without a role.
std::vector<int32_t> BuildStatusList(const std::string& commonPoison, const std::string& itemPoison);
// The text a status code shows; the resistance texts for 101 and 102.
std::string StatusText(int32_t code, const std::string& commonPoison, const std::string& itemPoison);
// The portrait (a picture of the picture cache's portrait table) for the
// identity byte, the sex (1, 2) and the face byte; -1 when the table has
// none.
int32_t PortraitPicture(uint8_t identity, uint8_t sex, uint8_t face);
// The portrait of the own character: PortraitPicture of its map
// character's identity byte and its sex and face; -1 when the table has
// none (a face number outside it draws no portrait).
int32_t OwnPortraitPicture();

// The body pictures, looked up by name in this order: "inf001" ..
// "inf006", "inf008", "inf009".
constexpr int32_t kBodyPictures = 8;
using TBodyPictures = std::array<int32_t, kBodyPictures>;
TBodyPictures LookUpBodyPictures();
// The body panel and the figure that wanders over it, as indexes of the
// body pictures, by the own character's status entries: with the injury
// sum S1 (entries 2, 3, 4, 6, 7, 8) and the poison sum S2 (entries 5 and
// 11..27), the first that holds of S1 not 0 and S2 0: "inf002"/"inf005";
// S2 not 0: "inf001"/"inf004"; the castration flag 1: "inf008"/"inf009";
// otherwise "inf003"/"inf006". Without a role the last.
struct TBodyChoice {
  size_t Panel = 2;
  size_t Figure = 5;
};
TBodyChoice ChooseBody();
// A walker at the sheets' speed, started on a random node.
void StartWalker(Tqo_RandomPath& walker);
// For a window whose picture lies at (left, top): the own portrait at
// (103, 130), one walker step, the body panel at (86, 239) and the
// figure's 12 x 12 frame (the walker's frame 0 the left one, 1 the right
// one of the strip) with its centre on the walker's position in the panel.
void DrawPortraitAndBody(const TPaintContext& ctx, int32_t left, int32_t top, Tqo_RandomPath& walker,
                         const TBodyPictures& pictures);

// The unique-skill attributes 1..8: "抗流血", "抗混乱", "抗麻痹",
// "抗内伤", "抗一般毒" (the five resistances the points go to), "太玄经",
// "易筋经", "洗髓经"; empty for other numbers.
const char* UniqueAttributeName(int32_t number);
constexpr int32_t kResistances = 5;
// The own character's unique-skill points (Tqo_Role::UniqueSkillPoints and the
// points left, UniqueSkillPointsLeft; 0 without a role) at screen positions,
// small font, 30 px lines wrapped at 250 px: "绝技" (370, 170) outlined
// yellow; the five resistance names at (380, 175 + 20 i) yellow with their
// points at (510, same y) white; "-------------------" (380, 335) and
// "剩余点数" (380, 350) yellow; the points left at (remainingX, 350) white;
// the total "/250" (highCap) or "/210" at (530, 350) yellow.
void DrawUniquePoints(const TPaintContext& ctx, bool highCap, int32_t remainingX);
// Null-safe setters of a label.
void SetLabel(Tqo_FixedLabel* label, const std::string& text);
void SetLabel(Tqo_FixedLabel* label, const std::string& text, uint16_t colour);

}  // namespace info_sheet

class TSheetForm : public Tqo_Form {
 public:
  static constexpr int32_t kIdentityValues = 8;  // sex, birthday, nickname, 精, 气, 神, 内力, 负重

  // Places the window, looks up its pictures, starts the walker and builds
  // the page buttons, the close box, the name label and page 0 (hidden).
  TSheetForm();
  ~TSheetForm() override;

  // Nothing while hidden; otherwise Draw, the hover where the window
  // picture is opaque under the mouse, then the children.
  void Paint(const TPaintContext& ctx) override;
  virtual void PrevPage() = 0;
  virtual void NextPage() = 0;
  // Shows the label group of the current page and hides the others; a page
  // outside the sheet's pages changes nothing.
  virtual void ShowPage() = 0;
  // The close box's extra handler: a running battle's pending command is
  // cancelled.
  void CloseClick();

  // Draw steps shared by both sheets: the window picture, the portrait, one
  // walker step and the body figure with its marker.
  void DrawFrame(const TPaintContext& ctx);
  // The name label and page 0: birthday, sex (values other than 1 and 2
  // leave the label), nickname and the five current/maximum pairs; the
  // carried weight, saturated at 65535, is written back to the role.
  void FillIdentityPage();
  // The organisation rule: id 0 gives "无" three times, an id not in the
  // organisation table leaves the labels, otherwise the name, the rank word
  // and the member title (or "无").
  static void FillOrganisation(Tqo_FixedLabel* name, Tqo_FixedLabel* rank, Tqo_FixedLabel* title);
  // Shows or hides every child of a group.
  static void ShowGroup(const std::vector<Tqo_GrBasic*>& group, bool shown);
  // The children added since `first` (the group a table built).
  std::vector<Tqo_GrBasic*> ChildrenFrom(size_t first) const;

  int32_t Page = 0;
  int32_t LastPage = 0;
  std::vector<int32_t> StatusList;
  int32_t WindowPicture = -1;
  info_sheet::TBodyPictures BodyPictures{};
  std::unique_ptr<Tqo_RandomPath> Walker;

  Tqo_Button* PrevButton = nullptr;
  Tqo_Button* NextButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_FixedLabel* NameLabel = nullptr;
  std::array<Tqo_FixedLabel*, kIdentityValues> IdentityValues{};
  std::vector<Tqo_GrBasic*> IdentityGroup;  // page 0's captions and values
};
