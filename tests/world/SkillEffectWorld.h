#pragma once
// The world of the skill-effect tests: the skill catalogue's world with
// script and picture archives written into the data folder.
#include <string>
#include <utility>
#include <vector>

#include "SkillCatalogueWorld.h"
#include "session/Tqo_GameSet.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/SkillEffectScripts.h"
#include "world/arts/LBW_KFHandle.h"

namespace skill_effect_test {

using TEntries = std::vector<std::pair<std::string, std::string>>;

class SkillEffectWorld : public skill_test::SkillCatalogueWorld {
 protected:
  // Writes the archive `file` of the data folder holding the entries.
  void WriteArchive(const std::string& file, const TEntries& entries) {
    testkit::MrgWriter writer;
    for (const auto& [name, data] : entries) writer.Add(name, data);
    dir.Write(file, writer.Build());
  }
  // A paletted picture of the size, one colour.
  static std::string Picture(int width, int height) {
    return testkit::EncodeMem8bit(width, height, 0, 0,
                                  std::vector<uint16_t>(static_cast<size_t>(width * height), 0x4208));
  }
  // The catalogue opens the archives written so far.
  void Open() { K().OpenEffectArchives(); }
  void EffectsOption(bool on) { GameSet->OptionSwitches[11] = on ? 1 : 0; }
  // A script of one frame whose layers show the pictures.
  static std::string Script(uint8_t type, const std::vector<std::string>& pictures) {
    testkit::EffectScriptData layout;
    layout.scriptType = type;
    layout.frames.resize(1);
    for (const std::string& p : pictures) layout.frames[0].layers.push_back(testkit::EffectLayerOf(p, 0, 0, 8, 8));
    return testkit::EncodeEffectScript(layout);
  }
  // Loads the move and answers its kind (starting from `kind`).
  int32_t KindOf(int32_t move, int32_t kind = -1, int32_t key2 = 0) {
    K().LoadMoveEffect(move, kind, key2, 0);
    return kind;
  }
};

}  // namespace skill_effect_test
