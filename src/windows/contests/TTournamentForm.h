#pragma once
// The base of the tournament query and history windows (the martial
// tournament of one division, its history, the sect contest of one sect,
// its hero list and the team tournament): a small window in which the
// player clicks one of a few query items; the query goes out as one [9B]
// request and the server's answer, a list of text lines, is shown below
// the items until the next answer.
//
// Layout (window coordinates): 300 x 400 at (250, 80) on "ash004", the
// close box "cls002" 16 x 16 at (264, 16) (it only hides the window; the
// next Show fills and shows it again). The window counts as under the
// mouse only over the opaque pixels of its picture. The headings are drawn
// in the large font, 18 high and 192 wide, in 0xF800; the first at y 40,
// the second (sect windows) at y 70. The items lie at x 60, one every 20
// pixels from the member's item top, 18 high and 8 x length + 2 wide, the
// hovered one 0x001F on 0x07E0, the others 0x0841; a press inside an
// item's rectangle (x 60 .. 62 + 8 x length, 16 high) runs its query. The
// lines follow at x 60 from the member's line top, 256 wide, in 0x001F;
// each advances the next by 18 x ((bytes + 25) div 26) pixels, so an empty
// line takes no room.
//
// The answers are read with TTournamentAnswer: a name whose length runs
// past the data ends the answer's list with the lines read so far, and a
// date-time that is not a calendar date (NaN, infinite, out of range)
// counts as no bout.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/dialogs/TDrawnText.h"

class Tqo_CloseButton;

// A bounded reader of an answer's data.
class TTournamentAnswer {
 public:
  explicit TTournamentAnswer(std::string data) : data_(std::move(data)) {}
  // A length byte and that many bytes; false (nothing read) when the
  // length byte or its bytes run past the data.
  bool ShortText(std::string& text);
  // An 8-byte date-time; false when fewer than 8 bytes remain.
  bool DateTime(double& value);
  bool Byte(uint8_t& value);
  // Everything not read yet.
  std::string Rest();
  size_t Left() const { return data_.size() - at_; }

 private:
  std::string data_;
  size_t at_ = 0;
};

class TTournamentForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 250, kTop = 80, kWidth = 300, kHeight = 400;
  static constexpr int32_t kCloseX = 264, kCloseY = 16;
  static constexpr int32_t kHeadingX = 40, kHeadingY = 40, kSecondHeadingY = 70;
  static constexpr int32_t kHeadingHeight = 18, kHeadingWidth = 192;
  static constexpr int32_t kItemX = 60, kItemStep = 20, kItemHeight = 18, kItemHitHeight = 16;
  static constexpr int32_t kLineX = 60, kLineWidth = 256, kLineHeight = 18;
  static constexpr int32_t kLineBytes = 26;
  static constexpr uint16_t kHeadingColour = 0xF800, kLineColour = 0x001F;
  static constexpr uint16_t kItemColour = 0x0841, kHoverColour = 0x001F, kHoverBack = 0x07E0;
  // The shared query items.
  static constexpr const char* kOwnScheduleItem = "本身赛程预定时间";
  static constexpr const char* kPlayerScheduleItem = "玩家下一场比赛对手及时间";
  static constexpr const char* kResultsItem = "玩家比赛成绩";
  static constexpr const char* kTopEightItem = "晋级前八强名单";
  static constexpr const char* kHistoryItem = "查询历届成绩";
  static constexpr const char* kAskEdition = "请输入查询届数";
  static constexpr const char* kAskPlayer = "请输入玩家姓名";

  // The room a line takes: 18 x ((bytes + 25) div 26).
  static int32_t LineAdvance(const std::string& line);
  // Whether an answer's date-time is a bout to show: a calendar date that
  // is not 0 (sect contests: above 0).
  static bool IsBout(double dateTime, bool positiveOnly);
  // "  " + wins + " 胜 " + losses + " 负".
  static std::string WinLossLine(int32_t wins, int32_t losses);
  // The highest edition a history query can name (a 16-bit field).
  static constexpr int32_t kMaxEdition = 0xFFFF;
  // Two little-endian bytes of the value's low 16 bits.
  static std::string WordBytes(uint32_t value);
  // A name as typed, in the characters the server reads.
  static std::string WireName(const std::string& typed);

  TTournamentForm();

  // The texts of a frame with the mouse at (mouseX, mouseY) on the screen.
  std::vector<TDrawnText> FrameTexts(int32_t mouseX, int32_t mouseY) const;
  // The item whose press rectangle holds the screen point; -1 for none.
  int32_t ItemAt(int32_t x, int32_t y) const;
  // Runs the query of item `item` (0 the first shown).
  virtual void RunQuery(int32_t item) = 0;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The close box: the window is hidden (the modal state it holds
  // released); it stays for the next Show.
  void CloseBox();

  std::vector<std::string> Lines;  // the last answer's
  std::string Heading;             // at y 40
  std::string SecondHeading;       // at y 70; none when empty
  int32_t HeadingLeft = kHeadingX;
  int32_t ItemsTop = 80;
  int32_t LinesTop = 170;
  std::vector<std::string> Items;
  Tqo_CloseButton* CloseButton = nullptr;

 protected:
  // Shows the window and gives it the focus.
  void ShowFocused();
};
