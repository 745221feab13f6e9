#pragma once
// The own sect window ("门派"): a board of sect command buttons on three
// tabs, one per role: 1 "掌门" (the leader), 2 "师兄姊" (the duty
// holders), 3 "门派人员" (the members). A button's command code is tab x
// 100 + position + 1; it is checked locally and then sends its sect
// request ([A1] family), opens a dialog first, or founds a sect (101).
//
// Layout (window coordinates): "ash004" at (275, 65), 300 x 400; the close
// box "cls002" at (270, 10), 16 x 16; the title "门派" in red at (118, 24);
// the tab strip "Life01" (its 0..265 x 0..34 at (5, 55), its 300..323 x
// 0..34 at (270, 55)); the tab captions at y 65 (hit y 65..81): "掌门" x
// 45..77, "师兄姊" x 115..163, "门派人员" x 192..256. Buttons, 88 x 24
// faces of "myteam06" (the normal face its 0..88 x 0..24, the hovered one
// its 89..177), in two columns (faces at x 46 and 157) and rows 35 pixels
// apart from y 95, the labels at the face plus (12, 5); position p's hit
// rectangle is x 58..122 (p even) or 169..233 (p odd), 16 high from y 100
// + 35 (p div 2).
//
// A command runs the checks in order, the first failing one a notice: in a
// jail scene only the leader's 104 passes ("在狱中无法执行指令"); without a
// self-founded sect (id below 99) only 101 ("你不是任何自创门派的弟子");
// 102..113 need the leader ("你不是掌门人"); 201..204 the leader or a
// holder of duty code - 200 ("无权使用此指令"); a probationer cannot run
// 305, 306 and 308 ("见习生无法使用此指令"). Then the action of the code
// (RunCommand). Founding (101) tests its thirteen conditions in order
// (FoundingRefusal), then closes the window, sends [A1 1F] and waits in the
// countdown dialog (60 s, both buttons hidden) whose end is the command
// panel's FoundingWaitEnded.
//
// Modal while open. Tab and button presses and the close write the tab
// back to the command panel (SectWindowMode); the window opens on it.
// Commands 105, 113 and 301 leave the window open below the status window;
// 303, 306 and 309 hide it and close it from their dialog's answer, 311
// keeps it visible until its answer. While the merge check (113) is
// pending, the sect handler's status answer fills MergeBlock and Status and
// closes the window.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "world/social/SectStatusRecord.h"

class Tqo_CloseButton;

class TDru_MyFactionForm : public Tqo_Form {
 public:
  static constexpr size_t kMergeBlockBytes = SectStatusRecord::kBytes;
  static constexpr int32_t kLeft = 275, kTop = 65, kWidth = 300, kHeight = 400;
  static constexpr int32_t kTabs = 3;
  static constexpr uint16_t kFirstOwnSect = 99;
  static constexpr int32_t kFoundingSeconds = 60;

  explicit TDru_MyFactionForm(int32_t tab = 1);

  // The tab the command panel last kept (1..3; any other value 1), the
  // window focused and modal.
  void Show();
  // The tab back to the command panel, the modal state cleared, the window
  // out of the window manager and freed (after a running handler), the
  // global cleared.
  void CloseWindow();

  // The tab whose caption holds the window point; 0 for none.
  static int32_t TabAt(int32_t x, int32_t y);
  // The number of buttons of a tab (13, 4, 11); 0 outside 1..3.
  static int32_t ButtonCount(int32_t tab);
  // The command code of the current tab's button under the window point;
  // 0 for none.
  int32_t CodeAt(int32_t x, int32_t y) const;
  // A command's label; empty for a code of no button.
  static std::string LabelOf(int32_t code);

  // The first failing check of a command, empty when it may run.
  static std::string Refusal(int32_t code);
  // The first unmet founding condition, empty when all are met.
  static std::string FoundingRefusal();
  // The checks, then the command's action.
  void RunCommand(int32_t code);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override { PaintWindow(ctx); }

  // The dialogs' answers.
  void OnDonation(bool ok, int32_t amount);
  void OnCandidateName(bool ok, const std::string& name);
  void OnJoinAnswer(bool ok);
  void OnMergeVote(bool ok);

  int32_t Tab = 1;
  bool WaitsForMerge = false;
  std::array<uint8_t, kMergeBlockBytes> MergeBlock{};
  SectStatusRecord Status;
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t FramePicture = -1, ButtonPicture = -1, TabPicture = -1;

 private:
  void Found();
  void Action(int32_t code);
};

extern TDru_MyFactionForm* Dru_MyFactionForm;

// The own sect window's close, when it is open (the sect handler's merge
// check).
void CloseMyFactionForm();
