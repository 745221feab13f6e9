#pragma once
// A system button of the right screen edge: a tag 0..5 names its menu, and
// it has one picture (two for the last button) and a slide flag. It is not
// drawn, does not slide and takes no press.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: neither drawn nor pressed; ToggleSlide only flips the flag
class Tqo_SysButton : public Tqo_Form {
 public:
  Tqo_SysButton(int32_t tag, int32_t picture, int32_t secondPicture = -1) : SecondPictureId(secondPicture) {
    Tag = tag;
    PictureId = picture;
  }
  // Flips the slide flag.
  void ToggleSlide() { SlideFlag = SlideFlag ? 0 : 1; }

  int32_t SecondPictureId = -1;
  uint8_t SlideFlag = 0;  // 1 = slid away
};
