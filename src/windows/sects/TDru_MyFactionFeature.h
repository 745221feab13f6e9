#pragma once
// The sect's feature window ("门派特色"): the ten feature values of the own
// self-founded sect, one per weapon or skill kind, which the leader raises
// by spending the sect's free points. A point is spent in the window and
// can be taken back there until OK sends the values; once sent it stays
// spent. One global instance (Dru_MyFactionFeature), nil while closed,
// made by the sect handler for the founding notice of the own player
// (kind 1..12: the kind's preset row and 10 free points) and for the
// server's feature answer (kind 0 and its payload); modal while it is
// shown.
//
// Layout (window coordinates): "amuse21" 353 x 217 at (275, 150); kind k
// of row r (0..4) of its column (kinds 1..5 left, 6..10 right) has its
// label at x 28 or 173, y 30 + 27 r, a value box ("myteam06") ending at
// x 114 or 259, its value right-aligned to end at x 110 or 255 (8 pixels a
// byte), its raise button "new005" at x 128 or 273 and its lower button
// "new006" at x 148 or 293, both 15 x 15 at that y. "点数" at (28, 172)
// with the free points ending at x 110; OK "yes001" (206, 170) and revert
// "yes002" (261, 170), 48 x 20; the close box "cls002" at (320, 17). A
// hidden raise or lower button is drawn in its place with its picture's
// third frame and takes no press.
//
// A value raised in the window is drawn red (0xF800), the others 0x0841.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "world/social/SectFeaturePresets.h"

class Tqo_AddButton;
class Tqo_Button;
class Tqo_CloseButton;

class TDru_MyFactionFeature : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 275, kTop = 150, kWidth = 353, kHeight = 217;
  static constexpr int32_t kFoundingPoints = 10;
  static constexpr size_t kPayloadBytes = 1 + 2 * kSectFeatureCount;
  static constexpr uint16_t kNormalColour = 2113, kRaisedColour = 0xF800;
  static constexpr uint16_t kLabelColour = 0x001F;

  TDru_MyFactionFeature();

  // Fills the window and shows it: kind 1..12 starts from the kind's preset
  // row with 10 free points; kind 0 takes the free points and the ten
  // values from the payload (a short payload reads as far as it goes,
  // missing values 0). Any other kind starts as kind 0 with no payload
  // (no free points, every value 0), logged. Both the free points and the
  // values are also kept as they were at opening. Focused and modal; with
  // free points left every lower button is hidden, with none every button.
  void Open(int32_t kind, const std::string& data);

  // Raise button of kind n (1..10): with a free point left, value n + 1
  // (never past the 16-bit range), a point spent, n drawn red; the lower
  // button of n shown once n is above its opening value; the last point
  // spent hides every raise button.
  void Raise(int32_t kind);
  // Lower button of kind n: only above its opening value, value n - 1 and
  // a point back; back at its opening value n is drawn normal again and its
  // lower button hidden; with points left every raise button is shown.
  void Lower(int32_t kind);
  // OK: the current values become the opening ones, [A1 14] goes with the
  // free points left and the ten values, and the window closes.
  void Confirm();
  // Revert: free points and values as at opening; with free points left
  // every raise button shown, every lower button hidden, every value normal.
  void Revert();
  // Close box and after OK: the modal state cleared, the window out of the
  // window manager and freed after the running handler, the global cleared.
  void CloseWindow();

  int16_t Value(int32_t kind) const;  // 0 outside 1..10

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint8_t FreePoints = 0;
  uint8_t OpeningPoints = 0;
  TSectFeatureValues Values{};
  TSectFeatureValues OpeningValues{};
  std::array<uint16_t, kSectFeatureCount> Colours{};
  std::array<Tqo_AddButton*, kSectFeatureCount> RaiseButtons{};
  std::array<Tqo_AddButton*, kSectFeatureCount> LowerButtons{};
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* RevertButton = nullptr;
  Tqo_CloseButton* CloseButton = nullptr;

 private:
  void ShowRaiseButtons(bool shown);
  void ShowLowerButtons(bool shown);
  bool closing_ = false;
  int32_t boxPicture_ = -1;
};

extern TDru_MyFactionFeature* Dru_MyFactionFeature;
