#pragma once
// The home decoration window: the layout editor's control panel. It lists
// the 22 furnishing categories with their unplaced stock (TROV_ListBox5,
// ten a page), and has the page buttons, OK (after the warning question the
// layout is sent), undo, delete mode, move mode, the walk-mask overlay and
// the close box (the editing is cancelled, [9D 03], the stored layout shown
// again). No button returns to place mode. Its page, mode and the
// furnishings holding items are the home view's model state
// (TROV_KDraw::Work); the window shows and sets them.
//
// One global (ROV_HomeWorkForm, nil while the editor does not run), made by
// the start of editing through HousingWindowHooks.StartDecoration, at
// (660, 70) on "Mek001"; freed by OK and close.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class TROV_ListBox5;

class TROV_HomeWorkForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 660, kTop = 70, kWidth = 140, kHeight = 262;
  static constexpr int32_t kNameBytes = 12;

  TROV_HomeWorkForm();

  // The category lines: in a home map one per row, the name padded with
  // spaces to 12 bytes, then the stock in decimal; none elsewhere.
  void FillList();
  static std::string CategoryLine(int32_t row);
  void PreviousPage();
  void NextPage();
  // The warning question; yes runs CloseWithOK.
  void AskOK();
  void CloseWithOK();
  void Undo();
  void DeleteMode();
  void MoveMode();
  void ToggleWalkMask();
  // The close box: the editing cancelled.
  void CloseBoxPressed();

  void Paint(const TPaintContext& ctx) override;

  TROV_ListBox5* List = nullptr;
  Tqo_Button* PrevButton = nullptr;
  Tqo_Button* NextButton = nullptr;
  Tqo_Button* OKButton = nullptr;
  Tqo_Button* UndoButton = nullptr;
  Tqo_Button* DeleteButton = nullptr;
  Tqo_Button* MoveButton = nullptr;
  Tqo_Button* OverlayButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  void Free();
};

extern TROV_HomeWorkForm* ROV_HomeWorkForm;

// The hook steps: the window made (shown, registered) when there is none,
// then its list filled; the list refilled when the window exists.
void StartHomeDecoration();
void RefreshHomeDecoration();
