#pragma once
// The own horse's rename and discard window, made on first use
// (CreateGlobalWindow) as an object of the current stage and shown again by
// every right press on the own horse; the choice of the last use stays.
//
// (290, 180), 238 x 210, background "add005"; the title "请选择项目" and the
// two choices "更改马匹姓名" (0, rename) and "丢弃马匹" (1, discard) at
// (40, 45 + 20 i), each hit 16 high and 16 pixels a byte wide; OK "yes001"
// at (50, 165) and cancel "yes002" at (135, 165), 48 x 20, modal buttons
// (the window hides 250 ms after either). OK asks for the new name (then
// [9F 01] + the name) or whether to discard the horse (then [9F 05]); a
// cancelled question sends nothing. The server judges the name.
#include <array>
#include <cstdint>
#include <string>

#include "media/TRect.h"
#include "ui/Tqo_Form.h"

class Tqo_ModalButton;

class Tqo_HorseNameForm : public Tqo_Form {
 public:
  static constexpr int32_t kRename = 0;
  static constexpr int32_t kDiscard = 1;
  static const std::array<const char*, 2> kChoices;

  Tqo_HorseNameForm();

  // The window, created and registered (hidden) when there is none.
  static Tqo_HorseNameForm& Open();
  // Focuses OK, which shows the window in front.
  void Show();
  // The hit rectangle of choice i, relative to the window.
  static TRect ChoiceBounds(int32_t index);

  // The window manager's remembered point picks the first choice it hits.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Confirm();
  void RenameAnswered(bool ok, const std::string& text);
  void DiscardAnswered(bool ok, int32_t tag);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t Choice = kRename;
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;
};

extern Tqo_HorseNameForm* HorseNameForm;

// Sets the horse name window hooks (world/characters/HorseNameWindowHooks.h) to open
// this window, until the stage ends.
void InstallHorseNameWindowHooks();
