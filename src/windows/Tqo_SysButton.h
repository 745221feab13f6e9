#pragma once
// A sliding system button on the right screen edge: a tag 0..5 names its
// menu, and it shows one picture (two for the last button).
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_SysButton : public Tqo_Form {
 public:
  Tqo_SysButton(int32_t tag, int32_t picture, int32_t secondPicture = -1) : SecondPictureId(secondPicture) {
    Tag = tag;
    PictureId = picture;
  }
  // Slides the button out of the screen edge or back.
  void ToggleSlide() { SlideFlag = SlideFlag ? 0 : 1; }

  int32_t SecondPictureId = -1;
  uint8_t SlideFlag = 0;  // 1 = slid away
};
