#pragma once
// The strip window of the light-effect chooser (TDru_BuildLight): at the
// bottom of the screen, (0, 380) 800 x 120, with the sound list and the
// buttons of the light step of a self-made art. One global instance, made
// with the chooser (by the wizard's hand-over or the light-change message)
// and registered with the window manager; the scene mode at its creation is
// the one its Close returns to.
//
// Buttons (strip coordinates): OK "yes001" (302, 66) Confirm; cancel
// "yes002" (450, 66) Cancel; the sound list "ivt005" (332, 18) ShowSoundList;
// play "cwugon18" / "cwugon17" (435, 16) PlaySound; preview "cwugon14" /
// "cwugon13" (575, 16) Preview (the first name with the simplified
// character set); page up "cwugon8" (744, -147) and page down "cwugon9"
// (744, -72), above the strip beside the thumbnails.
//
// Drawn: the sound box "cwugon26" at (157, 12), "音效挑选" at (85, 20), the
// chosen sound's row at (170, 21); and on the scene the frame "cwugon28"
// one pixel up and left of the held thumbnail, or of the thumbnail under
// the mouse while none is held. The strip's own presses do nothing (the
// scene under it gets the mouse from the window manager).
//
// The light numbers go out as the stage lights 1..4 of the chooser and the
// sound as its number 1..120; the requests are those of the chooser's mode:
// [96 04] a solo creation, [96 08] and [96 09] a combined one, [96 0C] a
// light change, [96 0A] when a creation is called off.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class TDru_WugonPop;
class Tqo_Button;

class TDru_LightForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 0, kTop = 380, kWidth = 800, kHeight = 120;

  TDru_LightForm();
  ~TDru_LightForm() override;

  // Draws the offered number of distinct sounds 1..120 (the chooser's
  // Sounds), each among the numbers not drawn yet, keeps them sorted as
  // text ("1", "10", "100", ..., "2", ...) and lists them as "position.name"
  // rows from 1; the strip gets the focus.
  void FillSoundList();
  // Row `row` (from 0) of the sound list becomes the chosen sound: its row
  // text, number and sound file. A row outside the list changes nothing.
  void ChooseSound(int32_t row);
  // OK: a stage still empty is "请挑选武功光影"; with a sound chosen the
  // question "确定要完成此自创「name」武功？" goes to SendCreation; without one
  // nothing happens.
  void Confirm();
  // The cancel button: a creation (modes 1 and 2) is called off with the
  // server, a light change is not; then Close, and the chooser is freed.
  void Cancel();
  // Stages all filled and a sound chosen ("请选择音效" otherwise): a solo
  // creation or a light change hides the strip and starts the preview scene
  // on this client (made when it does not exist); a combined creation asks
  // the server to start it on both partners' clients.
  void Preview();
  // The answer of the final question: yes sends the request of the mode,
  // no calls the creation off (in every mode); then Close, and the chooser
  // is freed.
  void SendCreation(bool ok);
  // The scene mode returns to the one saved at creation, the sound list is
  // emptied, the strip leaves the window manager and is freed (after the
  // running handler), its global cleared. The chooser stays.
  void Close();
  void ShowSoundList();
  void PlaySound();
  void PageUp();
  void PageDown();
  // Whether every stage slot holds a light.
  bool StagesFilled() const;

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t SavedSceneMode = 0;
  // The offered sound numbers as text, sorted as text.
  std::vector<std::string> SoundNumbers;
  std::string SoundText;    // the chosen row, empty none
  uint16_t SoundNumber = 0;  // 0 none
  std::string SoundFile;
  // The thumbnail (1..16) being dragged, 0 none.
  int32_t DraggedIndex = 0;

  std::unique_ptr<TDru_WugonPop> SoundPop;
  int32_t SoundBoxPicture = -1;
  int32_t ThumbnailFramePicture = -1;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* ListButton = nullptr;
  Tqo_Button* PlayButton = nullptr;
  Tqo_Button* PreviewButton = nullptr;
  Tqo_Button* PageUpButton = nullptr;
  Tqo_Button* PageDownButton = nullptr;
};

extern TDru_LightForm* Dru_LightForm;
