#pragma once
// Who is told of every battle-screen text (TVH::DrawStyledText) before it
// is drawn: the tests read the texts, places and colours the labels, hints
// and panels ask for, which the pixels of the pattern fonts cannot tell
// apart. Nothing is told while no observer is installed.
#include <cstdint>
#include <string>

class TStyledTextObserver {
 public:
  virtual ~TStyledTextObserver() = default;
  virtual void StyledText(int32_t style, int32_t x, int32_t y, const std::string& text, int32_t lineHeight,
                          uint16_t colour) = 0;
};

// The observer told from now on (nil: none); the previous one is returned.
TStyledTextObserver* SetStyledTextObserver(TStyledTextObserver* observer);
