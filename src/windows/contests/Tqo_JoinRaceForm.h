#pragma once
// The contest sign-up window: it tells the player that the sign-up
// succeeded and shows the contest account and password the server sent.
// Modal while shown; its close button hides it, ends the modal state and
// focuses nothing.
//
// (300, 200), 196 x 144, border 8, border set 3, background "add004"; the
// labels at (84, 54) and (84, 76), 128 x 15; the close button (64, 100).
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_FixedLabel;

class Tqo_JoinRaceForm : public Tqo_Form {
 public:
  Tqo_JoinRaceForm();

  void ShowSignUp(const std::string& account, const std::string& password);
  void Close();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_FixedLabel* AccountLabel = nullptr;
  Tqo_FixedLabel* PasswordLabel = nullptr;
  Tqo_Button* CloseButton = nullptr;
};

extern Tqo_JoinRaceForm* JoinRaceForm;
