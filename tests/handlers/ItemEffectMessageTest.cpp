// Opcode 158: an item's timed effect on a character of the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProtocolError.h"
#include "handlers/SmallSecondLevelMessages.h"
#include "support/CharacterWorld.h"
#include "testkit/LittleEndian.h"

namespace item_effect_message_test {

using character_test::kOwnId;
using testkit::Le16;
using testkit::Le32;

class ItemEffectMessage : public character_test::CharacterWorld {
 protected:
  static constexpr int32_t kOtherId = 10002;
  ItemEffectMessage() { other = qo_Mans->ManAt(qo_Mans->AddMan(kOtherId)); }
  // The item, three bytes the client passes over, the character id.
  static std::string Payload(uint16_t item, int32_t id, const std::string& skipped = std::string(3, '\0')) {
    return Le16(item) + skipped + Le32(static_cast<uint32_t>(id));
  }
  Tqo_Man* other = nullptr;
};

TEST_F(ItemEffectMessage, ACharacterOnTheMapStartsTheItemsEffect) {
  struct TCase {
    uint16_t item;
    int32_t id;
    int32_t move, dx, dy;
  };
  const std::vector<TCase> cases = {
      {40304, kOwnId, 900001, -5, -40}, {40305, kOtherId, 900004, -1, -35}, {58510, kOtherId, 900012, 0, -40},
      {58512, kOtherId, 900014, 0, -40}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.item);
    Tqo_Man& man = c.id == kOwnId ? Own() : *other;
    man.SkillEffectOn = 0;
    // The three skipped bytes carry anything.
    OnItemEffect(Payload(c.item, c.id, "\x07\xFF\x01"));
    EXPECT_EQ(man.SkillEffectOn, 1);
    EXPECT_EQ(man.SkillEffectId, c.move);
    EXPECT_EQ(man.SkillEffectDX, c.dx);
    EXPECT_EQ(man.SkillEffectDY, c.dy);
    EXPECT_EQ(man.SkillEffectMode, 0);
    EXPECT_EQ(man.SkillEffectStart, Now());
    EXPECT_EQ(man.SkillEffectDuration, 45000u);
  }
}

TEST_F(ItemEffectMessage, AnUnknownItemOrACharacterOffTheMapChangesNothing) {
  OnItemEffect(Payload(40303, kOtherId));  // no effect item
  OnItemEffect(Payload(40305, 10999));     // nobody of that id here
  EXPECT_EQ(other->SkillEffectOn, 0);
  EXPECT_EQ(other->SkillEffectId, 0);
  EXPECT_EQ(Own().SkillEffectOn, 0);
}

TEST_F(ItemEffectMessage, APayloadWithoutTheWholeIdIsDroppedBeforeAnythingChanges) {
  for (const std::string& cut : {std::string(), Payload(40304, kOwnId).substr(0, 2), Payload(40304, kOwnId).substr(0, 8)}) {
    SCOPED_TRACE(cut.size());
    EXPECT_THROW(OnItemEffect(cut), TProtocolError);
  }
  EXPECT_EQ(Own().SkillEffectOn, 0);
  // A longer payload is read as far as the id.
  OnItemEffect(Payload(40304, kOwnId) + "tail");
  EXPECT_EQ(Own().SkillEffectId, 900001);
}

}  // namespace item_effect_message_test
