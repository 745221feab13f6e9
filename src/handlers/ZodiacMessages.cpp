#include "handlers/ZodiacMessages.h"

#include <cstdint>

#include "net/TPayloadReader.h"
#include "windows/TFal_BallForm.h"
#include "windows/TFal_SelBallForm.h"
#include "windows/Tqo_NoteForm2.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

namespace zodiac_messages {

constexpr uint8_t kDrawForm = 2, kPrizeForm = 3;
constexpr uint8_t kDrawLineKind = 24;
constexpr uint8_t kPrizeBit = 0x01;

}  // namespace zodiac_messages

void OnZodiacMessage(const std::string& fields) {
  using namespace zodiac_messages;
  TPayloadReader r(fields);
  switch (r.Byte(0)) {
    case kDrawForm: {
      const uint8_t animal = r.Byte(1);
      // TFal_BallForm::ShowDraw logs and drops an animal outside 1..12.
      if (animal >= 1 && animal <= TFal_SelBallForm::kAnimals && NoteForm2)
        NoteForm2->AddLine("元宵生肖猜猜乐开奖了！", kDrawLineKind);
      TFal_BallForm::ShowDraw(animal);
      return;
    }
    case kPrizeForm:
      if (Tqo_Man* own = OwnMan()) own->PrizeFlags = static_cast<uint8_t>(own->PrizeFlags | kPrizeBit);
      return;
    default:
      return;
  }
}
