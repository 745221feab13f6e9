#include <cstdint>
#include <string>

#include "battle/model/StyledTextObserver.h"
#include "battle/model/TVH.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Host.h"

namespace battle_styled_text {

constexpr uint8_t kLeading = 0;
constexpr int kTrailing = 1;
constexpr uint16_t kSecondColour = 0;
constexpr uint16_t kStyle3SecondColour = 0xF800;
constexpr uint16_t kStyle4Colour = 0xFFFF;

TStyledTextObserver* observer = nullptr;

}  // namespace battle_styled_text

TStyledTextObserver* SetStyledTextObserver(TStyledTextObserver* observer) {
  TStyledTextObserver* previous = battle_styled_text::observer;
  battle_styled_text::observer = observer;
  return previous;
}

void TVH::DrawStyledText(int32_t style, int32_t x, int32_t y, const std::string& text, int32_t lineHeight,
                         uint16_t colour) {
  using namespace battle_styled_text;
  if (observer) observer->StyledText(style, x, y, text, lineHeight, colour);
  if (!ChineseText) return;
  switch (style) {
    case 1:
      if (WorkPicture) ChineseText->DrawTextToPic(x, y, kLeading, *WorkPicture, text, lineHeight, 468, kSecondColour, colour, kTrailing);
      break;
    case 2:
      ChineseText->DrawText(x, y, kLeading, platform::host().BackBuffer(), text, lineHeight, 448, kSecondColour, colour,
                            kTrailing);
      break;
    case 3:
      ChineseText->DrawText(x, y, kLeading, platform::host().BackBuffer(), text, lineHeight, 468, kStyle3SecondColour,
                            colour, kTrailing);
      break;
    case 4:
      if (WorkPicture)
        ChineseText->DrawTextLargeToPic(x, y, kLeading, *WorkPicture, text, lineHeight, 468, kSecondColour,
                                        kStyle4Colour, kTrailing);
      break;
    case 5:
      if (WorkPicture)
        ChineseText->DrawTextLargeToPic(x, y, kLeading, *WorkPicture, text, lineHeight, 600, kSecondColour, colour,
                                        kTrailing);
      break;
    default:
      break;
  }
}
