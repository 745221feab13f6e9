#include "battle/model/SectTable.h"

#include "battle/model/TVH.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace sect_table {

struct TSect {
  int32_t code;
  const char* name;
  int32_t talkKind;
  int32_t textDiffer, textSame;
};

constexpr TSect kSects[] = {
    {10, "少林派", 10002, 42211, 42223},   {11, "武当派", 11001, 42212, 42224},
    {12, "峨嵋派", 12002, 42213, 42225},   {13, "逍遥派", 13001, 42224, 42224},
    {14, "昆仑派", 14001, 42224, 42224},   {15, "华山派", 15001, 42214, 42226},
    {16, "衡山派", 16001, 42224, 42224},   {17, "嵩山派", 17001, 42224, 42224},
    {18, "泰山派", 18001, 42224, 42224},   {19, "恒山派", 19001, 42215, 42227},
    {20, "崆峒派", 20001, 42224, 42224},   {21, "桃花岛", 21001, 42224, 42224},
    {22, "明教", 22001, 42224, 42224},     {23, "全真教", 23005, 42216, 42228},
    {24, "青城派", 24001, 42224, 42224},   {25, "古墓派", 25002, 42224, 42224},
    {26, "丐帮", 26001, 42218, 42230},     {27, "大理段氏", 27001, 42224, 42224},
    {28, "白驼山庄", 28001, 42224, 42224}, {29, "姑苏慕容", 29001, 42224, 42224},
    {30, "日月神教", 30001, 42224, 42224}, {31, "红花会", 31001, 42224, 42224},
    {32, "血刀门", 32001, 42219, 42231},   {33, "星宿派", 33001, 42220, 42232},
    {34, "大轮寺", 34001, 42224, 42224},   {35, "雪山派", 35001, 42224, 42224},
    {36, "灵鹫宫", 36001, 42221, 42233},   {37, "神龙教", 37001, 42224, 42224},
    {52, "天地会", 52001, 42224, 42224},   {53, "朝廷", 53001, 42224, 42224},
    {54, "五毒教", 54001, 42224, 42224},   {55, "江湖武学", 55001, 42224, 42224},
};

const TSect* Find(int32_t code) {
  for (const TSect& s : kSects)
    if (s.code == code) return &s;
  return nullptr;
}

constexpr int32_t kFirstNpcFighterId = 100000000;

// The player record of a fighter that is a player; nullptr when the map
// character or its record is missing.
const Tqo_Player* PlayerOfFighter(int32_t fighterId) {
  const Tqo_Man* own = OwnMan();
  const Tqo_Man* man = own && own->Id == fighterId ? own : ManOfId(fighterId);
  return man ? man->Player : nullptr;
}

}  // namespace sect_table

std::string SectName(int32_t code) {
  const sect_table::TSect* s = sect_table::Find(code);
  return s ? s->name : std::string();
}

int32_t SectTalkKind(int32_t code) {
  const sect_table::TSect* s = sect_table::Find(code);
  return s ? s->talkKind : 0;
}

int32_t SectTalkText(int32_t code, uint8_t sameSect) {
  const sect_table::TSect* s = sect_table::Find(code);
  if (!s || sameSect > 1) return 0;
  return sameSect == 1 ? s->textSame : s->textDiffer;
}

bool FighterSectCode(int32_t fighterId, int32_t npcIndex, int32_t& code) {
  code = 0;
  if (fighterId >= sect_table::kFirstNpcFighterId) {
    if (NpcTable && npcIndex >= 0 && npcIndex <= kMaxNpcRows) code = NpcTable[npcIndex].Bytes[TNpcRecord::kSect];
    return true;
  }
  const Tqo_Player* player = sect_table::PlayerOfFighter(fighterId);
  if (!player) return false;
  code = player->SectId;
  return true;
}

std::string TVH::FighterSectName(int32_t fighterId, int32_t npcIndex) const {
  int32_t code = 0;
  if (!FighterSectCode(fighterId, npcIndex, code)) return {};
  std::string name = SectName(code);
  if (name.empty() && fighterId < sect_table::kFirstNpcFighterId) {
    // A player outside the built-in sects shows its title instead.
    if (const Tqo_Player* player = sect_table::PlayerOfFighter(fighterId)) name = PlayerSectTitle(*player);
  }
  return name;
}

int32_t TVH::FighterSectTalkKind(int32_t fighterId, int32_t npcIndex) const {
  int32_t code = 0;
  return FighterSectCode(fighterId, npcIndex, code) ? SectTalkKind(code) : 0;
}

int32_t TVH::FighterSectTalkText(int32_t fighterId, int32_t npcIndex, uint8_t sameSect) const {
  int32_t code = 0;
  return FighterSectCode(fighterId, npcIndex, code) ? SectTalkText(code, sameSect) : 0;
}
