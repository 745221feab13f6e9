// The skill catalogue on arbitrary bytes: each input is a sequence of steps
// (a selector byte, a length byte counting 4-byte units, the body). The
// selector gives the body as "dat\KFName.dat", "dat\KFLearn.dat" or
// "dat\KFAtr.dat", or as the payload of 182 sub-code 3 (the server list) or
// 16 (one self-made art). After each step the look-ups and the learn check
// run on a fresh role for ids of every digit count; nothing may read past a
// table, every stage stays in 1..18 and every name within its field.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSteps.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void AskAbout(int32_t id) {
  const LBW_KFManager& k = *KFManager;
  Check(k.SkillName(id, 0).size() <= LBW_KFManager::kNameBytes);
  Check(k.SkillName(id, 3).size() <= LBW_KFManager::kNameBytes);
  const int32_t index = k.SkillIndexOf(id);
  Check(index >= -1 && index <= 0xFFFF);
  Check(k.ServerSkillSlot(id) >= 0 && k.ServerSkillSlot(id) <= 256);
  k.SkillKind(id);
  k.SkillCategory(id);
  k.SkillWindowFlag(id);
  k.SkillPower(id, id % 200);
  k.LightnessClass(id);
  const int32_t stage = k.OwnSkillStage(id);
  Check(stage >= 1 && stage <= 18);
  const int32_t at = k.StageAtLevel(id, id % 300);
  Check(at >= 1 && at <= 18);
  k.CheckSkillLearnable(id);
  k.SkillNameExists(k.SkillName(id));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  CreateGlobal(StageLifetime(), Role, "Role");
  size_t pos = 0;
  while (pos < size) {
    const TFuzzStep step = NextFuzzStep(data, size, pos, 4);
    try {
      switch (step.Selector % 5) {
        case 0: KFManager->LoadNameTable(step.Body); break;
        case 1: KFManager->LoadLearnTable(step.Body); break;
        case 2: KFManager->LoadAttributeTable(step.Body); break;
        case 3: OnSkillCreation(std::string(1, 3) + step.Body); break;
        default: OnSkillCreation(std::string(1, 16) + step.Body); break;
      }
    } catch (const TProtocolError&) {
      // a malformed message is dropped
    }
    Check(KFManager->SelfMadeCount <= KFManager->SelfMadeArts.size());
    for (int32_t i = 0; i < KFManager->AttributeCount(); ++i) Check(KFManager->AttributeRecord(i) != nullptr);
    Check(KFManager->AttributeRecord(KFManager->AttributeCount()) == nullptr);
    // The ids the tables hold, and ids of every digit count.
    for (const auto& r : KFManager->NameTable()) AskAbout(static_cast<int32_t>(r.Id));
    for (size_t i = 0; i < KFManager->SelfMadeCount && i < 64; ++i) {
      AskAbout(KFManager->SelfMadeArts[i].Id);
      AskAbout(KFManager->SelfMadeArts[i].Id * 100 + 1);
    }
    for (const LearnRecord& l : KFManager->LearnTable()) AskAbout(l.SkillId);
    for (int32_t id : {-1, 0, 7, 123, 1022, 2709, 102218, 550003, 552117, 12345, 1234567, 99999999})
      AskAbout(id);
  }
  StageLifetime().End();
  ProgramLifetime().End();
  return 0;
}
