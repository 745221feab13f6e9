#pragma once
// The world of the skill catalogue's tests: the own role's world with a
// catalogue read from the sample tables (testkit/SkillTables.h) and the
// string tables holding the martial-art name lists ("招式n", "奇功n",
// "内劲n").
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "support/RoleWorld.h"
#include "testkit/SkillTables.h"
#include "text/StringTables.h"
#include "world/arts/LBW_KFManager.h"

namespace skill_test {

class SkillCatalogueWorld : public role_test::RoleWorld {
 protected:
  SkillCatalogueWorld() {
    CreateGlobal(ProgramLifetime(), StringTables, "StringTables");
    for (size_t i = 0; i < StringTables->ComboMoveNames.size(); ++i)
      StringTables->ComboMoveNames[i] = "招式" + std::to_string(i);
    for (size_t i = 0; i < StringTables->SpecialArtShowNames.size(); ++i)
      StringTables->SpecialArtShowNames[i] = "奇功" + std::to_string(i);
    for (size_t i = 0; i < StringTables->InnerArtShowNames.size(); ++i)
      StringTables->InnerArtShowNames[i] = "内劲" + std::to_string(i);
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    K().LoadNameTable(testkit::EncodeSkillNames(testkit::SampleSkillNames()));
    K().LoadLearnTable(testkit::EncodeLearnRecords(testkit::SampleLearnRecords()));
    K().LoadAttributeTable(testkit::EncodeSkillAttributes(testkit::SampleSkillAttributes()));
    Role->Arts = {};
  }

  LBW_KFManager& K() { return *KFManager; }
  // The own character knows the arts (id, level) in its first slots.
  void Learn(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
    Role->Arts = {};
    size_t i = 0;
    for (auto [id, level] : arts) {
      Role->Arts[i].SkillId = id;
      Role->Arts[i++].Level = level;
    }
  }
  // The own server list holds the records.
  void ServerArts(const std::vector<TSelfMadeArt>& arts) {
    std::string data;
    for (const TSelfMadeArt& a : arts) data += testkit::EncodeSelfMadeArt(a);
    K().LoadSelfMadeChunk(0, data);
  }
};

}  // namespace skill_test
