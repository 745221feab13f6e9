#pragma once
// The background music window: the player previews one of six fixed tracks
// by clicking its row (it plays at once), and OK with a yes to the
// confirmation keeps it in place of the map's music (the sound player's
// custom track: on, with the track's name), which the scene change and the
// sound switch then play. The seventh row, OK with nothing chosen, a no,
// cancel and the close box clear the choice (no) or keep the earlier one
// (cancel, close box) and bring back what played before the window:
// the kept track, or the map's music by the scene's music kind.
//
// One global instance (SetBackMusicForm, nil while closed), an object of
// the stage lifetime, opened modal by the command panel. At (300, 80),
// 295 x 326, "Cwugon2" keyed; the prompt "请选择音乐类别" (large font) at
// (60, 40); the rows at (70, 75 + 25 row), 150 x 20, their boxes fixed on
// the screen when the window is made; close box "cls002" at (268, 12),
// OK "yes001" at (50, 260) and cancel "yes002" at (190, 260), 48 x 20.
#include <array>
#include <cstdint>

#include "media/TRect.h"
#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

class TN_SetBackMusicForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 80, kWidth = 295, kHeight = 326;
  static constexpr int32_t kRows = 7;
  static constexpr int32_t kMapMusicRow = 6;  // the map's own music
  static constexpr int32_t kRowX = 70, kRowY = 75, kRowPitch = 25, kRowWidth = 150, kRowHeight = 20;

  struct TRow {
    const char* Title;
    const char* Track;  // nullptr: the map's music
  };
  static const std::array<TRow, kRows> kCategories;

  TN_SetBackMusicForm();

  // Makes and registers the window when there is none.
  static TN_SetBackMusicForm& Open();
  // Focuses the window and makes it the modal one.
  void Show();
  // Takes the window out of the window manager and frees it (the global
  // cleared at once, the object after the running handler).
  void Close();

  // The first row whose box holds the press is previewed.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // Selects the row and plays its track (row 6: the map's music).
  void Preview(int32_t row);
  // Rows 0..5 ask for confirmation; row 6 or none clears the choice and
  // cancels.
  void OkClick();
  // Yes keeps the row's track and closes; no clears the choice and cancels.
  void ConfirmAnswer(bool yes, int32_t tag);
  // Plays the kept track, or the map's music without one, and closes.
  void Cancel();

  // The row whose box holds the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t SelectedRow = -1;
  std::array<TRect, kRows> RowBoxes{};  // on the screen, fixed at creation
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;

 private:
  int32_t background_ = -1;
};

extern TN_SetBackMusicForm* SetBackMusicForm;

// Plays the map's music by the scene's current music kind (nothing new for
// a kind without a track).
void PlayMapMusic();
