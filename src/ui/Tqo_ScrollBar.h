#pragma once
// A vertical scroll bar drawn as one widget: an up arrow at the top, a down
// arrow at the bottom (square cells of ArrowSize), and between them the
// track with a thumb of ThumbSize pixels whose place shows the position.
//
// The position lies in MinValue..MaxValue; the bar is enabled only while
// MinValue < MaxValue. A press on an arrow moves by ArrowStep, on the track
// above or below the thumb by PageStep; the thumb can be dragged. OnChange
// fires with the new position whenever, and only when, the position really
// changed (a range that shrinks under the position moves it, and tells).
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Tqo_GrBasic.h"

class Tqo_ScrollBar : public Tqo_GrBasic {
 public:
  explicit Tqo_ScrollBar(Tqo_GrBasic* parent = nullptr);

  // Sets all three; a maximum below the minimum becomes the minimum.
  void SetRange(int32_t minValue, int32_t maxValue, int32_t position);
  // The maximum, not below the minimum; the position is held to it.
  void SetMax(int32_t maxValue);
  // Held to the range.
  void SetPosition(int32_t position);
  int32_t Position() const { return Pos; }

  void SetUpPicture(const std::string& name);
  void SetDownPicture(const std::string& name);
  void SetThumbPicture(const std::string& name);

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseDrag(uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // The thumb's top inside the bar (pixels from the bar's top).
  int32_t ThumbOffset() const;

  int32_t MinValue = 0;
  int32_t MaxValue = 0;
  int32_t Pos = 0;
  int32_t ArrowStep = 1;
  int32_t PageStep = 10;
  int32_t ArrowSize = 16;
  int32_t ThumbSize = 16;
  int32_t UpPicture = -1;
  int32_t DownPicture = -1;
  int32_t ThumbPicture = -1;
  std::function<void(int32_t position)> OnChange;

 private:
  int32_t TrackLength() const;  // pixels the thumb's top can travel
  void ChangeTo(int32_t position);
  bool draggingThumb_ = false;
  int32_t grab_ = 0;
};
