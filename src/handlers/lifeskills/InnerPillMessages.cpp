#include "handlers/lifeskills/InnerPillMessages.h"

#include <cstdint>
#include <string>

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace inner_pill_messages {

constexpr uint8_t kChoice = 1, kRecord = 2, kGrade = 3, kValue = 4, kMarks = 5, kConversion = 6, kFirstMarks = 7,
                  kStrengthened = 8;
constexpr size_t kMarkRecord = 6, kIdRecord = 4;

void SetMark(int32_t id, uint8_t mark, bool on) {
  Tqo_Man* man = ManOfId(id);
  if (!man || mark >= man->InnerPillMarks.size()) return;
  man->InnerPillMarks[mark] = on ? 1 : 0;
}

}  // namespace inner_pill_messages

void OnTimedQuestion(const std::string& fields) {
  TPayloadReader r(fields);
  const uint16_t number = r.Word(0);
  const uint8_t doubled = r.Byte(2);
  TFal_NormalForm::ShowQuestion(number, doubled == 1, r.Rest(3));
}

void OnInnerPill(const std::string& fields) {
  using namespace inner_pill_messages;
  TPayloadReader r(fields);
  switch (r.Byte(0)) {
    case kChoice: {
      const uint8_t result = r.Byte(1);
      if (result == 1) Notice("获得一颗五行内丹");
      if (result == 2) Notice("选择失败");
      return;
    }
    case kRecord:
      if (Session) Session->InnerPill.SetRecord(r.Rest(1));
      return TFal_NormalForm::RefreshPill();
    case kGrade: {
      const uint16_t grade = r.Word(1);
      // The derived grade byte cannot hold it: the message is not the
      // server's.
      if (grade / 100 * 6 + 5 > 255) throw TProtocolError("189/69/3: grade " + std::to_string(grade) + " too high");
      if (Session) Session->InnerPill.SetGrade(grade);
    }
      return TFal_NormalForm::RefreshPill();
    case kValue:
      if (Session) Session->InnerPill.Value = r.Int32(1);
      return TFal_NormalForm::RefreshPill();
    case kMarks:
      for (size_t at = 1; r.Has(at, kMarkRecord); at += kMarkRecord)
        SetMark(r.Int32(at), r.Byte(at + 4), r.Byte(at + 5) != 0);
      return;
    case kConversion:
      if (r.Byte(1) == 1) {
        Notice("转换成功");
        if (MsgSender) MsgSender->SendInnerPillQuery();
      } else {
        Notice("转换失败");
      }
      return;
    case kFirstMarks:
      for (size_t at = 1; r.Has(at, kIdRecord); at += kIdRecord) SetMark(r.Int32(at), 0, true);
      return;
    case kStrengthened: {
      const uint8_t result = r.Byte(1);
      const uint8_t stage = r.Byte(2);
      Notice(result == 1 ? "强化成功" : "强化失败");
      if (Session) Session->InnerPill.SetStage(stage);
      return TFal_NormalForm::RefreshPill(true);
    }
    default:
      return;
  }
}
