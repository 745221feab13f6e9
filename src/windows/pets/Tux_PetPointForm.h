#pragma once
// The growth points window: spends the current pet's unspent growth points
// on learning, strength, stamina and speed, one point per press of a plus
// button up to 200, taken back by the minus button down to the value the
// window started from. OK sends the increases in one request ([97 12] +
// code and increase pairs, codes 1-4 in that order, only the raised ones)
// and stores the points left as the pet's growth points; cancel and the
// close box change nothing. One global window (PetPointForm), made by the
// pet status window on first use and kept; Show starts from the role's
// values and makes it focused and modal.
//
// Layout (window coordinates): "ash002" 254 x 240 at (250, 150); close box
// "cls002" (225, 13); plus "new005" at (106, y) and minus "new006" at (126,
// y), 15 x 15, for y 45 (learning), 65 (strength), 85 (stamina), 105
// (speed); OK "yes001" (70, 200) and cancel "yes002" (140, 200), 48 x 20.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

class Tux_PetPointForm : public Tqo_Form {
 public:
  static constexpr uint8_t kMaximum = 200;
  // The attributes in request-code order (code = index + 1).
  enum TAttribute : uint8_t { kLearning = 0, kStrength = 1, kStamina = 2, kSpeed = 3 };

  Tux_PetPointForm();

  // Reset, focus, modal.
  void Show();
  // Everything 0 and the maxima 200; with a current pet its growth points
  // and its four values as start and target.
  void Reset();
  // One point more on the attribute while below its maximum and points
  // remain; one point back while above its start.
  void Raise(TAttribute attribute);
  void Lower(TAttribute attribute);
  void RaiseLearning() { Raise(kLearning); }
  void LowerLearning() { Lower(kLearning); }
  void RaiseStrength() { Raise(kStrength); }
  void LowerStrength() { Lower(kStrength); }
  void RaiseStamina() { Raise(kStamina); }
  void LowerStamina() { Lower(kStamina); }
  void RaiseSpeed() { Raise(kSpeed); }
  void LowerSpeed() { Lower(kSpeed); }
  void Confirm();
  void Cancel() { Close(); }
  void Close();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void DrawValues(const TPaintContext& ctx);

  uint8_t Points = 0;
  std::array<uint8_t, 4> Start{};
  std::array<uint8_t, 4> Target{};
  std::array<uint8_t, 4> Maximum{kMaximum, kMaximum, kMaximum, kMaximum};

  Tqo_CloseButton* CloseBox = nullptr;
  std::array<Tqo_Button*, 4> PlusButtons{};
  std::array<Tqo_Button*, 4> MinusButtons{};
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
};

extern Tux_PetPointForm* PetPointForm;
