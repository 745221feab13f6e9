#pragma once
// Records every battle-screen text (TVH::DrawStyledText) while it lives:
// style, place, text, line height and colour, in the order asked.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/model/StyledTextObserver.h"

namespace battle_screen_test {

struct TStyledTextCall {
  int32_t style = 0;
  int32_t x = 0, y = 0;
  std::string text;
  int32_t lineHeight = 0;
  uint16_t colour = 0;
};

class StyledTextRecorder : public TStyledTextObserver {
 public:
  StyledTextRecorder() : previous_(SetStyledTextObserver(this)) {}
  ~StyledTextRecorder() override { SetStyledTextObserver(previous_); }
  StyledTextRecorder(const StyledTextRecorder&) = delete;
  StyledTextRecorder& operator=(const StyledTextRecorder&) = delete;

  void StyledText(int32_t style, int32_t x, int32_t y, const std::string& text, int32_t lineHeight,
                  uint16_t colour) override {
    calls.push_back({style, x, y, text, lineHeight, colour});
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const TStyledTextCall& c : calls) out.push_back(c.text);
    return out;
  }
  // The first call with this text; nullptr when none.
  const TStyledTextCall* Find(const std::string& text) const {
    for (const TStyledTextCall& c : calls)
      if (c.text == text) return &c;
    return nullptr;
  }
  void Clear() { calls.clear(); }

  std::vector<TStyledTextCall> calls;

 private:
  TStyledTextObserver* previous_;
};

}  // namespace battle_screen_test
