#pragma once
// The nursery's child visit window. The nursery's list (255/116) stores the
// player's choice, 1 (visit the children who are not grown up) or 2 (take a
// grown child back), and asks [A4 06]; the answer 191/67 lists the
// player's children and opens this window with the stored choice.
//
// Choice 1 shows one child at a time: its data, the parents' intimacy and
// last visits (191/84), and its figure moving about the window; the step
// buttons go through the children. A grown child (stage 5) whom either
// parent's intimacy keeps at 15 sixteenths or less is still visited, as
// stage 4; one whom both parents hold dearer is left out. Choice 2 shows
// nothing of its own: the grown children go to the list window 255/117 as
// "@#@" + taken-back state + "@#@" + id + "@#@" + name per child, and the
// window closes.
//
// The figure is a small state machine driven by Tick (the start of every
// Draw, times of the game clock): 1 spinning on the spot, 2 wishing (the
// wish text is shown only when the figure is clicked), 3 walking to its
// target, 4 away (off the screen after a play run), 5 tired of spinning.
// Its look (10590..10596) picks how it moves: the baby (10590) roams the
// stage-1 waypoints, then the window, and every fifth roam runs through the
// three play points, the last one fast with the sound "sg09", and goes
// away for five seconds; the toddlers (10591, 10594) walk between random
// waypoints; the others spin or stand. Random values come from the
// program's random source.
//
// Payloads: 191/67 count (byte) + count 63-byte records, 191/84 count
// (byte) + count 18-byte visit records. A payload whose count passes its
// whole records cannot be read: the window closes and nothing else
// changes. Visit times below 1.0 show "没有探视过"; a value that is not
// a calendar date (not a number, infinite, out of the years) shows nothing.
//
// Layout (window coordinates): 500 x 399 at (180, 70); "clrball3" at
// (0, 0), "clrball4" at (28, 100), "lote02" at (225, 45); close box
// "cls002" at (474, 9); previous "map011" at (50, 320), next "map012" at
// (160, 320), 25 x 25; labels blue at x 234, values white, from y 60 every
// 25. The figure stands at the window's corner + its position; the speech
// is drawn 20 left of and 100 above that point, and a click from 50 left
// and 70 above it to 18 right and 25 above it shows the speech for 3 s.
//
// One global (Dru_ViewChild), made by OpenViewChild only while none exists;
// modal while open; every close releases the modal state, takes the window
// out of the manager and frees it after the running handler.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/dialogs/TDrawnText.h"

class Tqo_Button;
class Tqo_CloseButton;

// One child of 191/67.
struct TChildListRecord {
  uint16_t Id = 0;
  uint8_t Guardian = 0;  // 1 the mother, else the father
  uint8_t Sex = 0;       // 1 boy, 2 girl
  uint8_t Stage = 0;     // 1..5, 5 grown up
  uint8_t TakenBack = 0;
  uint32_t Birthday = 0;  // game-time count
  std::string Name;
  std::string FatherName;
  std::string MotherName;
  uint8_t FatherIntimacy = 0;  // sixteenths
  uint8_t MotherIntimacy = 0;
};

// One child's last visits (191/84), date-times.
struct TChildVisitRecord {
  uint16_t Id = 0;
  double FatherVisit = 0;
  double MotherVisit = 0;
};

struct TViewPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TViewPoint&) const = default;
};

class TDru_ViewChild : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 180, kTop = 70, kWidth = 500, kHeight = 399;
  static constexpr size_t kListRecordBytes = 63, kVisitRecordBytes = 18;
  static constexpr int32_t kPrevX = 50, kNextX = 160, kStepY = 320, kStepSize = 25;
  static constexpr uint16_t kBabyLook = 10590, kBoyToddlerLook = 10591, kBoyChildLook = 10592,
                            kBoyLook = 10593, kGirlToddlerLook = 10594, kGirlChildLook = 10595,
                            kGirlLook = 10596;
  static constexpr int32_t kWalking = 1, kStanding = 2;
  enum State : int32_t { kSpinning = 1, kWishing = 2, kWalkingToTarget = 3, kAway = 4, kTired = 5 };
  static constexpr uint32_t kFrameStepMs = 80, kSpinStepMs = 800, kSpeechMs = 3000, kWishMs = 3000,
                            kAwayMs = 5000;
  static constexpr int32_t kNormalSpeed = 100, kPlaySpeed = 1500;

  // The records of 191/67 and 191/84; false when the count passes the
  // whole records the payload holds.
  static bool DecodeChildren(const std::string& payload, std::vector<TChildListRecord>& out);
  static bool DecodeVisits(const std::string& payload, std::vector<TChildVisitRecord>& out);
  // trunc(byte / 16 x 100) + " %".
  static std::string IntimacyText(uint8_t sixteenths);
  // "没有探视过" below 1.0, "yyyy/m/d,hh:mm" for a calendar date, else
  // empty.
  static std::string VisitDateText(double visit);
  // The look of a child of the stage and sex: a boy 10589 + stage, a girl
  // 10590 for stage 1, else 10592 + stage; stage 5 is shown as 4 and a
  // stage outside 1..5 as 1; a sex other than 1 is a girl.
  static uint16_t LookIdOf(uint8_t stage, uint8_t sex);

  TDru_ViewChild();

  // 191/67 with the nursery's choice (1 visit, 2 take back).
  void ShowChildren(int32_t choice, const std::string& payload);
  // 191/84: replaces the visit records, recomputes the shown child's texts.
  void SetVisitTimes(const std::string& payload);
  // The figure and the texts of the shown child.
  void SelectChild(uint8_t stage, uint8_t sex);
  void PrevChild();
  void NextChild();
  void Close();

  // The figure's step of one frame.
  void Tick();
  void ChooseTarget();
  void StartWish();
  void ResetPlayPoints();
  // The visit time text of the shown child: father's or mother's.
  std::string VisitTimeText(bool father) const;

  // The speech's click area in screen coordinates.
  bool InSpeechArea(int32_t x, int32_t y) const;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // The labels and values of a frame, the speech last when shown.
  std::vector<TDrawnText> FrameTexts() const;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  const TChildListRecord* ShownChild() const;

  std::vector<TChildListRecord> Children;
  std::vector<TChildVisitRecord> Visits;
  uint16_t Shown = 0;

  std::string SexText, BirthdayText, GuardianText, FatherIntimacyText, MotherIntimacyText;
  std::string FatherVisitText, MotherVisitText, SpeechText;

  uint16_t LookId = 0;
  int32_t X = 0, Y = 0;
  TViewPoint Start, Target;
  int32_t AnimFrame = 0;  // 0..7
  int32_t Facing = 0;     // 0..7
  int32_t Action = kWalking;
  int32_t FigureState = kSpinning;
  int32_t Speed = kNormalSpeed;
  uint32_t MoveStart = 0;
  uint32_t FrameStepTime = 0;
  uint32_t SpinStepTime = 0;
  uint32_t StateTime = 0;  // the wish's or the away's start
  int32_t SpinCount = 0, SpinTurns = 0;
  bool SpinDone = false;
  int32_t PreviousWaypoint = 0;  // 1..6, 0 none
  int32_t WaypointTargets = 0;   // the baby's waypoint targets so far
  int32_t RoamCount = 0, PlayStep = 0;
  bool PlayRun = false, Away = false;
  bool SpeechShown = false;
  uint32_t SpeechStart = 0;
  std::array<TViewPoint, 6> Waypoints{};
  std::array<TViewPoint, 3> PlayPoints{};

  bool Closed = false;
  int32_t BackPicture = -1, FramePicture = -1, PanelPicture = -1;
  Tqo_CloseButton* CloseButton = nullptr;
  Tqo_Button* PrevButton = nullptr;
  Tqo_Button* NextButton = nullptr;

 private:
  void ShowSpeech(const std::string& text);
  std::string ParentCall() const;
  int32_t RandomWaypoint();
  void Walk();
  // At the target: the next target, or now and then a wish.
  void Arrive();
  void ShowStepButtons();
};

extern TDru_ViewChild* Dru_ViewChild;

// 191/67: makes the window and shows the children when none exists (one
// that is open ignores the message).
void OpenViewChild(int32_t choice, const std::string& payload);
// 191/84: the visit times, when the window exists.
void ShowChildVisitTimes(const std::string& payload);
