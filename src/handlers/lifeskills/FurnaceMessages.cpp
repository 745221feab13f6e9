#include "handlers/lifeskills/FurnaceMessages.h"

#include "core/GameTickMs.h"
#include "net/TPayloadReader.h"
#include "windows/lifeskills/Tmek_GoldStoveForm.h"

void OnRefiningSkill(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t kind = r.Byte(0);
  const uint16_t level = r.Word(1);
  const int32_t experience = r.Int32(3);
  Tmek_GoldStoveForm::SetAlchemySkill(kind, level, experience);
}

void OnFurnaceTick(const std::string& /*fields*/) {
  if (mek_GoldStoveForm) mek_GoldStoveForm->BurningStarted(GameClockMs());
}

void OnFurnaceResult(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint16_t product = r.Word(0), extra = r.Word(2);
  const uint8_t key = r.Byte(4), number = r.Byte(5);
  Tmek_GoldStoveForm::ComposeResult(product, extra, key, number);
}
