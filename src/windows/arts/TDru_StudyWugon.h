#pragma once
// The learn-from-teacher window: the own character spends study points on
// the arts a teacher offers. The left list holds what the teacher teaches,
// each with the highest level taught; the right list what the character
// knows, with level and proficiency. One global instance (nil while
// closed), made by its opener, which fills the teacher list, sets the mode,
// the teacher's code and name, reports the study state [24 05 02] and calls
// Open: an NPC teacher (mode 0, the study effect of the scene), the own
// master, a player (mode 1, Open(1)), and the life-skill trainer (mode 2).
//
// Layout (window coordinates; no border): (40, 100), 735 x 407 on "lrn004"
// ("lrn004s" with the simplified character set), "teach07" at (363, 147).
// Teacher list: up "lrn001" (312, 154), down "lrn002" (312, 330), 12 x 20;
// thumb "lrn003" at x 308, 16 x 18. Own list: up (646, 154), down
// (646, 330), thumb at x 642. Both thumbs travel y 177 .. height - 100; the
// scroll track is the thumb's column from y 177 to 325. Close box "cls002"
// at (668, 45). Row i of either list lies at y 180 + 21 i, 20 high; teacher
// rows are pressed at x 100..296, own rows at x 414..610.
//
// Own-list codes: a basic skill of class n is listed as 8000 + n, except
// that classes 14 and 15 are listed as 8015 and 8014; the reading skill
// "读书识字" as 55555; any other art by its id. The requests exchange 8014
// and 8015 back (exactly once, here); study results arrive with the listed
// codes.
//
// Requests and their refusals: DblClick learns one point of the teacher
// row picked last, the amount dialog (right press on a teacher row) a
// number of points as far as the essence pays for them. Quick point
// spending (the command panel's fast-point mode) first asks the server to
// start it [98 AA] and sends the learn request once the server's start is
// older than the amount's wait; on a special server an NPC teacher's lesson
// goes out 60 s after the answer with the whole amount.
//
// The window closes itself at the first frame after the own character left
// the cell (or the map) it stood on when the window was made. After a
// request (Ready 0) the close box does nothing for 5000 ms unless a result
// arrives first.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

class TDru_StudyWugon : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 40, kTop = 100, kWidth = 735, kHeight = 407;
  static constexpr int32_t kVisibleRows = 8;
  // The longest teacher list (a master's 65 arts), and the longest own list:
  // 15 basic skills, the reading skill and 50 skill slots.
  static constexpr int32_t kMaxTeacherRows = 65;
  static constexpr int32_t kMaxOwnRows = 15 + 1 + 50;
  static constexpr int32_t kRowTop = 180, kRowStep = 21, kRowHeight = 20;
  static constexpr int32_t kTeacherRowLeft = 100, kTeacherRowRight = 296;
  static constexpr int32_t kOwnRowLeft = 414, kOwnRowRight = 610;
  static constexpr int32_t kTeacherThumbX = 308, kOwnThumbX = 642;
  static constexpr int32_t kThumbWidth = 16, kThumbHeight = 18;
  static constexpr int32_t kThumbMin = 177, kThumbMax = kHeight - 100;
  static constexpr int32_t kTrackTop = 177, kTrackBottom = 325;
  static constexpr int32_t kThumbTravel = 130;  // the thumb step's numerator
  static constexpr int32_t kReadingCode = 55555;
  static constexpr int32_t kFirstBasicCode = 8001, kLastBasicCode = 8015;
  static constexpr uint32_t kCloseBlockMs = 5000;
  static constexpr uint32_t kRepeatMs = 500;
  static constexpr uint32_t kTimedStudyMs = 60000;
  static constexpr uint32_t kQuickStudyMs = 480000;
  static constexpr int32_t kQuickLeastAmount = 1000;
  static constexpr int32_t kSpecialServerEssence = 200;
  static constexpr int32_t kStudyingCursor = 11;

  // The scrolling of one list (8 rows shown), by the scroll rule of every
  // thumb list (windows/dialogs/TDru_ScrollForm.h).
  struct TRowList {
    int32_t RowCount = 0;
    int32_t TopRow = 0;
    int32_t VisibleRows = 0;  // min(RowCount - TopRow, 8)
    int32_t ThumbStep = kThumbTravel;
    Tqo_ScrollButton* Thumb = nullptr;

    // RowCount := rows, then ThumbStep, VisibleRows and the thumb.
    void Recount(int32_t rows);
    void CountVisible();
    void ScrollUp();
    void ScrollDown();
    void ThumbMoved();
    void PlaceThumb();
  };

  // StartX, StartY and StartMap from where the own character stands now;
  // Ready 1, LastSendTime now, mode 0, nothing selected.
  TDru_StudyWugon();

  // --- Filling, opening and closing -----------------------------------------------
  // One row of the teacher list; false (logged, nothing added) past 65 rows.
  bool AddTeacherSkill(const std::string& name, int32_t skillId, int32_t maxLevel);
  // A master flag of 1 sets mode 1. Fills the own list from the own role
  // (the basic classes 1..15 in order, the reading skill, the 50 skill
  // slots; each only with a level or proficiency), counts both lists,
  // focuses the window and makes it modal.
  void Open(int32_t masterFlag);
  // Nothing while a request waits (Ready 0) and less than 5000 ms have
  // passed since it; otherwise the role's skill count, the lists emptied,
  // the modal state released, the window out of the window manager (freed
  // at the end of the frame) and the global cleared, the study state's end
  // [24 05 01] and the command panel's master-study choices cleared. True
  // when it closed.
  bool Close();

  // --- Results ------------------------------------------------------------------
  // One study result, five "@"-terminated numbers: the code (as listed),
  // level, proficiency, study points and essence. The role takes it; the
  // own list updates the code's row and selects it, or appends it (named as
  // the teacher list names the code) as the last row shown; Ready 1. False
  // (logged, nothing changed) for another text or a code outside 1..65535.
  bool ApplyStudyResult(const std::string& text);

  // --- Requests -------------------------------------------------------------------
  // One point of the picked teacher row (see the .cpp for the steps).
  void DblClick() override;
  // On a teacher row: the amount dialog for its art (not for life skills).
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The amount dialog's answer.
  void AnswerAmount(bool ok, int32_t amount);
  // The delayed requests, every frame the window is painted.
  void SendPendingStudy();

  // --- Rules ----------------------------------------------------------------------
  // The essence one point costs: 20 - comprehension / 2, at least 2.
  static int32_t EssencePerPoint(int32_t comprehension);
  // Whether the essence allows a first point: at least 20 - comprehension / 2
  // and at least 2.
  static bool EssenceAllowsStudy(int64_t essence, int32_t comprehension);
  // How many of `amount` points the essence pays for: the first always,
  // each further one while the essence left allows a point.
  static int32_t AffordablePoints(int64_t essence, int32_t comprehension, int32_t amount);
  // The combat experience level L asks: L^4 / 300, in 64 bits.
  static uint64_t CombatExperienceFor(uint16_t level);
  // Codes 8014 and 8015 exchanged; any other code as it is.
  static int32_t ExchangedCode(int32_t code);
  // The milliseconds quick spending waits for `amount` points at `rate`
  // points a second, whole seconds: (amount / rate) x 1000; 0 for a rate of 0.
  static int64_t QuickWaitFor(int32_t amount, uint32_t rate);

  // --- Widget operations -------------------------------------------------------------
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  // The children's events.
  void CloseBoxPressed() { Close(); }
  void TeacherScrollUp() { Teacher.ScrollUp(); }
  void TeacherScrollDown() { Teacher.ScrollDown(); }
  void TeacherThumbMoved() { Teacher.ThumbMoved(); }
  void TeacherPlaceThumb() { Teacher.PlaceThumb(); }
  void OwnScrollUp() { Own.ScrollUp(); }
  void OwnScrollDown() { Own.ScrollDown(); }
  void OwnThumbMoved() { Own.ThumbMoved(); }
  void OwnPlaceThumb() { Own.PlaceThumb(); }

  // The row of the own list holding the code; -1 when none.
  int32_t OwnIndexOf(int64_t code) const;
  // The visible teacher or own row (0..7) under the screen point; -1 when none.
  int32_t TeacherRowAt(int32_t x, int32_t y) const;
  int32_t OwnRowAt(int32_t x, int32_t y) const;
  // Whether the own character left the start cell; with `orMap` also a
  // change of map.
  bool LeftStart(bool orMap) const;

  // --- Lists -----------------------------------------------------------------------
  std::vector<std::string> TeacherNames;
  std::vector<int32_t> TeacherSkillIds;
  std::vector<int32_t> TeacherMaxLevels;
  std::vector<std::string> Names;
  std::vector<int32_t> SkillIds;
  std::vector<int32_t> Levels;
  std::vector<int32_t> Proficiencies;
  TRowList Teacher;
  TRowList Own;
  int32_t TeacherSelected = -1;
  int32_t OwnSelected = -1;
  uint8_t TeacherRowPicked = 0;
  uint8_t OwnRowPicked = 0;
  uint8_t ClickInTeacherList = 0;

  // --- Teacher and state ---------------------------------------------------------------
  int32_t Mode = 0;  // 0 NPC teacher, 1 master, 2 life skills
  int32_t TeacherCode = 0;
  std::string TeacherName;
  int32_t StartX = 0, StartY = 0;
  int32_t StartMap = 0;
  uint8_t Ready = 1;
  uint32_t LastSendTime = 0;

  // --- The delayed requests -------------------------------------------------------------
  int32_t Amount = 0;
  uint16_t AffordableCount = 0;
  int32_t PendingSkill = 0;  // already exchanged
  int64_t QuickWait = 0;
  uint8_t QuickSent = 0;
  uint32_t TimedStart = 0;  // 0 none

  Tqo_Button* TeacherUpButton = nullptr;
  Tqo_Button* TeacherDownButton = nullptr;
  Tqo_Button* OwnUpButton = nullptr;
  Tqo_Button* OwnDownButton = nullptr;
  Tqo_ScrollButton* TeacherThumb = nullptr;
  Tqo_ScrollButton* OwnThumb = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t TeachPicture = -1;  // "teach07"

 private:
  bool AddOwnRow(const std::string& name, int32_t code, int32_t level, int32_t proficiency);
  void FillOwnList();
  // The learning checks both paths share once the code is known: the free
  // skill slot of a new art; false after a refusal (its notice shown).
  bool HasRoomFor(int32_t code) const;
  // The level cap and the combat experience of an art the own list holds
  // at row j; false after a refusal.
  bool LevelAllows(int32_t j) const;
  // The master's id for mode 1: the own master, else the teacher's code.
  int32_t MasterTarget() const;
};

extern TDru_StudyWugon* Dru_StudyWugon;

// The learn requests [5E] (an NPC teacher's code) and [99 12] (the
// master's id); each sends nothing while the study window is closed or
// without the message sender.
void RequestLearnFromNpc(int32_t teacher, int32_t skill, int32_t count);
void RequestLearnFromMaster(int32_t teacher, int32_t skill, int32_t count);

// Sets the study window hooks (scene/StudyWindowHooks.h) to make, fill and
// open this window, until the stage ends.
void InstallStudyWindowHooks();
