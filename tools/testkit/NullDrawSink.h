#pragma once
// A map draw sink that draws nothing (a text's bytes are still handed
// over), so a benchmark times the map's own work and a fuzz target runs
// the drawing code without a picture.
#include <cstdint>
#include <string_view>

#include "media/TRect.h"
#include "world/map/TMapDrawSink.h"

class NullSink : public TMapDrawSink {
 public:
  bool Player(TFigureRoutine, int32_t, int32_t, const TPlayerLook&, int32_t, int32_t, int32_t, const TSpriteStyle&,
              Tqo_HoverObject*) override {
    return false;
  }
  bool Figure(TFigureRoutine, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const TSpriteStyle&,
              Tqo_HoverObject*, int32_t = 0) override {
    return false;
  }
  void SheetAdditive(const Tqo_MemSur&, int32_t, int32_t, const TRect&, const TRect&) override {}
  void SheetKeyed(const Tqo_MemSur&, int32_t, int32_t, const TRect&) override {}
  void SheetMaximum(const Tqo_MemSur&, int32_t, int32_t, const TRect&) override {}
  void Picture(int32_t, int32_t, int32_t, bool) override {}
  void PictureRect(int32_t, int32_t, int32_t, const TRect&, bool) override {}
  void PictureStretched(int32_t, const TRect&, const TRect&, bool) override {}
  int32_t Text(int32_t, int32_t y, std::string_view text, int32_t lineHeight, int32_t, uint16_t, uint16_t,
               bool) override {
    // The text is handed over as drawing it would; nothing keeps it.
    const char* volatile seen = text.data();
    (void)seen;
    return y + lineHeight;
  }
  void Fill(const TRect&, uint16_t) override {}
};
