#include "BattleScreenWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "media/SharedPictures.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_Chinese.h"
#include "media/TsoundForm.h"
#include "net/Tqo_Commute.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "support/BattleWorldGlobals.h"
#include "support/PatternFonts.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/StagePictures.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"

namespace battle_screen_test {

BattleScreenWorld::BattleScreenWorld() {
  character_test::MakeBattleGlobals();
  CreateSharedPictures();
  EXPECT_TRUE(testing_support::WritePatternFonts(dir.File("font/s.fnt"), dir.File("font/l.fnt")));
  EXPECT_TRUE(LoadChineseFonts(dir.File("font/s.fnt"), dir.File("font/l.fnt")));
  CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 64, 64, 64, 64);
}

BattleScreenWorld::~BattleScreenWorld() { platform::SetFreeMemoryBytes(0); }

bool BattleScreenWorld::WriteBattleArchive(const std::string& path, const std::vector<TBattlePictureSpec>& pictures) {
  testkit::MrgWriter archive;
  bool ok = true;
  for (const TBattlePictureSpec& p : pictures) {
    std::vector<uint16_t> pixels = p.pixels;
    if (pixels.empty()) pixels.assign(static_cast<size_t>(p.width) * static_cast<size_t>(p.height), p.colour);
    ok = archive.Add(p.name, testkit::EncodeMem8bit(p.width, p.height, 0, 0, pixels)) && ok;
  }
  std::string file = path;
  std::replace(file.begin(), file.end(), '\\', '/');
  return archive.Write(dir.File(file)) && ok;
}

void BattleScreenWorld::MakeUiCache(const std::vector<TBattlePictureSpec>& pictures) {
  std::vector<testkit::UiPicture> ui;
  for (const TBattlePictureSpec& p : pictures) ui.emplace_back(p.name, p.width, p.height, p.colour);
  EXPECT_TRUE(testkit::WriteUiArchive(dir.File("pic/menu.mrg"), ui));
  FreeGlobal(&CachePicDB);
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
}

void BattleScreenWorld::WriteNpcKinds(const std::vector<TNpcKind>& kinds) {
  std::string file = testkit::NpcFileHeader();
  for (const TNpcKind& k : kinds) file += testkit::NpcFileRecord(k.kind, "npc", k.look);
  dir.Write("Dat\\Npc3.Dat", file);
  dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
  LoadNpcTable(0);
  BuildNpcIdIndex();
}

TVH_Fight& BattleScreenWorld::Enter(uint8_t warKind, int32_t battleMap) {
  VH->warKind = warKind;
  VH->battleMapId = battleMap;
  VH->EnterBattle();
  VH_Fight->warKind = warKind;
  VH_Fight->battleMapId = battleMap;
  return *VH_Fight;
}

Human& BattleScreenWorld::AddPlayer(int32_t slot, int32_t id, uint8_t camp) {
  Human& h = VH_Fight->sideA[static_cast<size_t>(slot)];
  h.inUse = 1;
  h.characterId = h.fighterId = id;
  h.camp = camp;
  if (VH_Fight->countA <= slot) VH_Fight->countA = static_cast<uint8_t>(slot + 1);
  return h;
}

Human& BattleScreenWorld::AddNpc(int32_t slot, int32_t kind, uint8_t camp) {
  Human& h = VH_Fight->sideB[static_cast<size_t>(slot)];
  h.inUse = 1;
  h.characterId = kind;
  h.fighterId = 100000000 + (slot + 1) * 100000 + kind;
  h.camp = camp;
  if (VH_Fight->countB <= slot) VH_Fight->countB = static_cast<uint8_t>(slot + 1);
  return h;
}

std::shared_ptr<Tqo_Mem8bit> PlainPicture(int32_t width, int32_t height, uint16_t colour) {
  std::shared_ptr<Tqo_Mem8bit> picture = testkit::PlainMem8bit(width, height, colour, false);
  EXPECT_NE(picture, nullptr);
  return picture;
}

std::vector<std::string> BattleScreenWorld::TakeQueued() {
  std::vector<std::string> out(Commute->PriorityQueue.begin(), Commute->PriorityQueue.end());
  out.insert(out.end(), Commute->NormalQueue.begin(), Commute->NormalQueue.end());
  Commute->PriorityQueue.clear();
  Commute->NormalQueue.clear();
  return out;
}

int32_t BattleScreenWorld::CountOnWork(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                       uint16_t colour) const {
  int32_t n = 0;
  for (int32_t y = top; y < bottom; ++y)
    for (int32_t x = left; x < right; ++x) n += WorkPicture->Pixel(x, y) == colour ? 1 : 0;
  return n;
}

}  // namespace battle_screen_test
