#pragma once
// The screenshot key: Print Screen (virtual key 0x2C) prints the capture
// time ("yyyy-m-d h:nn:ss") at the bottom left of the back buffer, writes
// the information file (shell/ROV_PhCamera.h, kind 2 while a battle model
// exists, else 1) and then saves the back buffer as a 24-bit BMP
// "screenshot\<yyyymmdd-hhnnss>.bmp" under the current folder (a second
// picture of the same second gets "-2", "-3", ... before the extension).
// The picture is saved even when the information file could not be; a
// picture that cannot be written leaves one error-log line. Files go
// through the platform layer. The key reaches nothing else.
//
// The game stage creates one (a window manager input filter of the hot-key
// order); it lives with the stage.
#include <cstdint>
#include <string>

#include "platform/Surface16.h"
#include "ui/TInputFilter.h"

class TScreenshotKey : public TInputFilter {
 public:
  static constexpr uint16_t kKey = 0x2C;
  static constexpr const char* kFolder = "screenshot";

  TScreenshotKey();
  bool FilterKeyDown(uint16_t& key, uint8_t shift) override;

  // Takes a screenshot now; the picture's path, or "" when it could not be
  // saved.
  static std::string TakeScreenshot();
  // The picture's name for a capture time, before the folder: the date and
  // time as "yyyymmdd-hhnnss.bmp", with "-n" before ".bmp" for n >= 2.
  static std::string PictureName(double captureTime, int32_t n);
  // A 24-bit bottom-up BMP of a 16-bit (RGB565) surface: 54-byte header,
  // rows padded to 4 bytes, each channel widened to 8 bits.
  static std::string EncodeBmp24(const platform::Surface16& surface);
};

extern TScreenshotKey* ScreenshotKey;
