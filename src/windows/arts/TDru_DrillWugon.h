#pragma once
// The martial-arts training window ("练习武功"): the own character's arts,
// one row each, of which the player picks the one to train; training then
// goes on by itself while the player chats. The window also switches the
// automatic essence refill ("自动补精" / "取消补精") and is rebuilt after a
// reconnection so that training resumes on the same row. One global
// instance, nil while it is closed; an opener makes it (registered with the
// window manager, hidden), sets PracticeItem when a practice item opened
// it, then calls Open.
//
// Layout (window coordinates): "add011" 290 x 300 at (290, 85), border 8,
// the scroll strip "scr004"; in the client area the close box (277, 5),
// up "scr007" (284, 60) and down "scr008" (284, height - 32), 12 x 12, and
// the thumb "scr005" (285, 78), 10 x 10, moving between 78 and height - 50.
// Row i of the nine visible rows: x 10..282, y 80 + 21 i .. 96 + 21 i; the
// refill toggle (15, 25)..(79, 45).
//
// The rows, their scrolling (nine a page, TopRow, RowCount, ShownCount),
// hit test and colours are the art-list base's (windows/family/
// TDru_ArtListForm.h); the picked row is SelectedRow (-1 none).
//
// A click (MouseDown) is ignored within 5,000 ms of game clock after the
// last training request; then it clears the pick and is refused in a
// battle, while unconscious and while a self-training effect runs (state
// flag 7). A click on the toggle switches the refill; a click on a row
// picks it, saves the point in the session's resume record and runs the
// training rules (world/arts/TrainingRules.h): the first shortfall is one
// notice, otherwise the request [63] goes out. A window a practice item
// opened leaves once its request is queued.
#include <cstdint>
#include <string>

#include "windows/arts/TDru_ArtListForm.h"

class TDru_DrillWugon : public TDru_ArtListForm {
 public:
  static constexpr int32_t kLeft = 290, kTop = 85;
  static constexpr int32_t kToggleLeft = 15, kToggleTop = 25, kToggleRight = 79, kToggleBottom = 45;
  static constexpr uint32_t kRequestGapMs = 5000;
  static constexpr uint8_t kStoneWallClassByte = 5;  // the class byte of the arts of kinds 1 and 2

  TDru_DrillWugon();

  // Lists the own character's arts in slot order (on map 10718 only those
  // of level 200 or more that may be trained there; none there shows
  // "『修练等级不符』！" and closes the window), then focuses the window.
  void Open();
  // Ends training: Idle 1, the role's refill off, the cursor reset, the
  // resume record's training kind forgotten, the lists emptied, the window
  // out of the window manager and freed after the running handler, the
  // global cleared, PracticeItem 0.
  void Close();
  void CloseWindow() override { Close(); }
  // After a reconnection, with the saved refill byte: nothing for 0;
  // otherwise the refill on, the list scrolled down to the saved top row and
  // the saved row point clicked again (when both coordinates are not 0).
  void ResumeTraining(uint8_t refill);
  // The skill-progress message: the art's row takes the level and
  // proficiency; a low essence with the refill on (the role's AutoMode 1)
  // uses the healing items of the shortcut pages.
  void UpdateProgress(uint16_t skill, uint16_t level, int32_t proficiency);

  // The refill toggle's click: switching on first shows the message box
  // whose closing notices the start; then the toggle flips with its caption
  // and the resume record's refill byte, and the role's refill follows (on:
  // AutoMode 1, the record's refill-requested byte, a low essence refilled
  // at once; off: AutoMode 0).
  void ToggleRefill();
  // The training rules for the picked art (id, its row's level): castrated,
  // essence, study points (a study-point item of bag 3 is used), the pair
  // training of 2501, then by the art's kind the stone-wall, requirement and
  // level-cap checks (kinds 1 and 2; the art last sent of these kinds goes
  // again unchecked) or the weapon-class rule; each refusal is a notice.
  void TrainPickedArt(uint16_t skill, uint16_t level);
  // Each true when the art passes, else false after its notice.
  // HasStoneWallCopy forgets LastSkill either way; CheckRequirements sets
  // LastSendTime and Idle 0 when the art passes and forgets LastSkill at
  // its end, but not after the online-time refusal of art 3972.
  bool HasStoneWallCopy(uint16_t skill);
  bool CheckRequirements(uint8_t kind, uint16_t skill);
  bool CheckLevelCap(uint16_t skill, uint16_t level);
  // Art 2501 is trained in pairs on the garden maps 9501-9522: with study
  // points, essence 10 and combat experience 5 x level x level, the cursor
  // (kind 6) waits for a click on the partner.
  void BeginPairTraining(uint16_t level);
  // The partner click: a known player other than the own character under
  // the mouse is invited ([94 01] + id) and kept as the command panel's
  // PendingPartner; anything else does nothing.
  void PickPartner();
  // The training request: LastSendTime now, Idle 0, [63] with the art, the
  // class byte and PracticeItem; a window a practice item opened leaves the
  // window manager once the request is queued and is freed.
  void SendTraining(uint16_t skill, uint8_t classByte);

  // Whether the window point lies on the refill toggle.
  static bool InRefillToggle(int32_t x, int32_t y);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  // The art of kind 1 or 2 requested last (0 none): picked again, it is
  // sent without its checks.
  uint16_t LastSkill = 0;
  uint32_t LastSendTime = 0;  // game clock of the last training request
  // 1 while no training request runs, 0 once one was sent (the cursor then
  // shows the training animation).
  uint8_t Idle = 1;
  uint8_t RefillOn = 0;
  std::string RefillCaption = "自动补精";
  // The screen point of the last row click.
  int32_t ClickX = 0;
  int32_t ClickY = 0;
  // The practice item that opened the window (0: opened otherwise).
  uint16_t PracticeItem = 0;
};

extern TDru_DrillWugon* Dru_DrillWugon;

// Sets the drill window hooks (scene/DrillWindowHooks.h) to reach this
// window while it exists, until the stage ends.
void InstallDrillWindowHooks();
