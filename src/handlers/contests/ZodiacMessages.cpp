#include "handlers/contests/ZodiacMessages.h"

#include <array>
#include <cstdint>

#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "windows/events/TFal_BallForm.h"
#include "windows/events/TFal_SelBallForm.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace zodiac_messages {

const std::array<const char*, 12> kSignTexts = {"『鼠』来珍宝", "『牛』转乾坤", "『虎』虎生风", "玉『兔』呈祥",
                                               "祥『龙』献瑞", "灵『蛇』引财", "『马』到成功", "『羊』羊得意",
                                               "封『猴』晋爵", "金『鸡』报喜", "『狗』来富贵", "『猪』事大吉"};
constexpr uint8_t kSignForm = 1, kDrawForm = 2, kPrizeForm = 3;
constexpr uint8_t kDrawLineKind = 24;
constexpr uint8_t kPrizeBit = 0x01;

}  // namespace zodiac_messages

void OnZodiacMessage(const std::string& fields) {
  using namespace zodiac_messages;
  TPayloadReader r(fields);
  switch (r.Byte(0)) {
    case kSignForm: {
      const uint8_t sign = r.Byte(1);
      if (sign == 0) Notice("签注失败或没有签注");
      else if (sign <= kSignTexts.size()) Notice(std::string("签注:") + kSignTexts[sign - 1u]);
      return;
    }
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
