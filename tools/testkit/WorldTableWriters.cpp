#include "testkit/WorldTableWriters.h"

#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>

#include "media/ExpansionArchives.h"
#include "platform/Files.h"
#include "testkit/AppearanceScript.h"
#include "testkit/BattleTextSamples.h"
#include "testkit/EventPackWriter.h"
#include "testkit/LittleEndian.h"
#include "testkit/MapSprites.h"
#include "testkit/MapTableWriter.h"
#include "testkit/MercenaryScript.h"
#include "testkit/MrgWriter.h"
#include "testkit/SkillTables.h"
#include "testkit/StringTableWriter.h"
#include "testkit/StreetSceneSamples.h"
#include "world/items/ItemTable.h"
#include "world/npcs/NpcTable.h"
#include "world/RecordFields.h"
#include "world/rewards/TDayLoginItemTBManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/TPlugIn_Common.h"

namespace testkit {

std::string ItemFileRecord(uint16_t id, const std::string& name, uint8_t kind, int32_t price, uint8_t equipPlace,
                           uint16_t icon, uint8_t weight, uint8_t maxDurability, uint8_t transferClass) {
  uint8_t r[kItemRecordSize] = {};
  r[TItemRecord::kMaxDurability] = maxDurability;
  r[TItemRecord::kTransferClass] = transferClass;
  PutU16(r + TItemRecord::kIcon, icon);
  r[TItemRecord::kWeight] = weight;
  PutShortString(r + TItemRecord::kName, 130, name);
  PutU16(r + TItemRecord::kId, id);
  r[TItemRecord::kKind] = kind;
  r[TItemRecord::kEquipPlace] = equipPlace;
  PutU32(r + TItemRecord::kPrice, static_cast<uint32_t>(price));
  UnscrambleItemRecord(r);  // its own inverse: scrambles
  return std::string(reinterpret_cast<char*>(r), sizeof r);
}

std::string NpcFileRecord(uint16_t id, const std::string& name, uint16_t sprite, uint8_t sect, int16_t nameColour,
                          int32_t hitPoints, uint8_t terrainCost, uint32_t reach, uint8_t sizeByte) {
  constexpr size_t kHitPoints = 29, kMaxHitPoints = 37, kTerrainCost = 51, kSizeByte = 54, kReach = 73;
  uint8_t r[kNpcRecordSize] = {};
  PutU16(r + TNpcRecord::kId, id);
  PutU32(r + kHitPoints, static_cast<uint32_t>(hitPoints));
  PutU32(r + kMaxHitPoints, static_cast<uint32_t>(hitPoints));
  r[kTerrainCost] = terrainCost;
  r[kSizeByte] = sizeByte;
  PutU32(r + kReach, reach);
  PutShortString(r + TNpcRecord::kName, 21, name);
  PutU16(r + TNpcRecord::kSprite, sprite);
  r[TNpcRecord::kSect] = sect;
  PutU16(r + TNpcRecord::kNameColour, static_cast<uint16_t>(nameColour));
  UnscrambleNpcRecord(r);
  return std::string(reinterpret_cast<char*>(r), sizeof r);
}

std::string SiegeNpcRecords() {
  return NpcFileRecord(50001, "冲车", 10602, 0, 0, 3000) + NpcFileRecord(50021, "城门", 0, 0, 0, 2000) +
         NpcFileRecord(50022, "箭楼", 0, 0, 0, 800) + NpcFileRecord(50023, "石墙", 0, 0, 0, 500) +
         NpcFileRecord(50024, "城墙", 0, 0, 0, 1500);
}

std::string DemoMonsterNpcRecords() {
  // Two sects, shown over the monsters; the boar's reach value (10000 and
  // more) lets it strike from two cells, the wolf's only from the next one.
  // A fallen wolf leaves bones, a fallen boar its body.
  constexpr uint8_t kWolfSect = 33, kBoarSect = 32;  // 星宿派, 血刀门
  constexpr uint32_t kNearReach = 0, kFarReach = 10000;
  constexpr uint8_t kBones = 0, kBody = 1;
  return NpcFileRecord(50031, "野狼", 10601, kWolfSect, 0, 120, 0, kNearReach, kBones) +
         NpcFileRecord(50032, "山猪", 10602, kBoarSect, 0, 150, 0, kFarReach, kBody);
}

std::string CompanionNpcRecord() {
  // The stand-in is drawn with its owner's figure: the row's sprite is never
  // used. Its hit points are the demo role's.
  constexpr int32_t kCompanionHitPoints = 280;
  return NpcFileRecord(38179, "分身", 0, 0, 0, kCompanionHitPoints);
}

std::string HeadquartersNpcRecords() {
  return NpcFileRecord(45019, "寨门", 0, 0, 0, 0, 30) + NpcFileRecord(45025, "箭塔", 0, 0, 0, 0, 30) +
         NpcFileRecord(46001, "陷阱", 0, 0, 0, 0, 1);
}

std::string EffectFile(const std::vector<EffectEntry>& records, int32_t declaredCount) {
  std::string out;
  Put32(out, static_cast<uint32_t>(declaredCount < 0 ? static_cast<int32_t>(records.size()) : declaredCount));
  for (const EffectEntry& e : records) {
    uint8_t r[kEffectRecordSize] = {};
    PutU32(r + TEffectRecord::kEffectId, static_cast<uint32_t>(e.id));
    PutU32(r + TEffectRecord::kEffectType, static_cast<uint32_t>(e.type));
    PutShortString(r + TEffectRecord::kEffectName, 644, e.name);
    if (!e.startText.empty()) PutShortString(r + TEffectRecord::kStartText, 256, e.startText);
    PutShortString(r + TEffectRecord::kCondText, 261, e.condText);
    PutShortString(r + TEffectRecord::kText2, 256, e.text2);
    PutShortString(r + TEffectRecord::kText3, 256, e.text3);
    PutShortString(r + TEffectRecord::kText4, 256, e.text4);
    out.append(reinterpret_cast<char*>(r), sizeof r);
  }
  return out;
}

std::string MoveMapFile(const std::vector<MoveMapEntry>& records) {
  std::string out;
  Put32(out, static_cast<uint32_t>(records.size()));
  for (const MoveMapEntry& e : records) {
    uint8_t r[kMoveMapRecordSize] = {};
    r[TMoveMapRecord::kKind] = e.kind;
    PutU32(r + TMoveMapRecord::kValue, static_cast<uint32_t>(e.value));
    PutShortString(r + TMoveMapRecord::kText, 256, e.text);
    PutU32(r + TMoveMapRecord::kValues, static_cast<uint32_t>(e.a));
    PutU32(r + TMoveMapRecord::kValues + 4, static_cast<uint32_t>(e.b));
    PutU32(r + TMoveMapRecord::kValues + 8, static_cast<uint32_t>(e.c));
    out.append(reinterpret_cast<char*>(r), sizeof r);
  }
  return out;
}

std::string DayLoginItemFile(const std::vector<DayLoginEntry>& records) {
  std::string out;
  Put32(out, static_cast<uint32_t>(records.size()));
  for (const DayLoginEntry& e : records) {
    uint8_t r[kDayLoginItemRecordSize];
    PutU32(r, static_cast<uint32_t>(e.day));
    const uint16_t words[6] = {e.item1, e.count1, e.item2, e.count2, e.item3, e.count3};
    for (int i = 0; i < 6; ++i) PutU16(r + 4 + 2 * i, words[i]);
    out.append(reinterpret_cast<char*>(r), sizeof r);
  }
  return out;
}

bool WriteStartupTables(const std::string& dataFolder) {
  auto write = [&](const std::string& name, const std::string& data) {
    std::string path = platform::JoinPath(dataFolder, platform::NormalizePath(name));
    platform::CreateDirectories(path.substr(0, path.rfind('/')));
    return platform::WriteFileAtomic(path, data);
  };
  EffectEntry effect;
  effect.id = 1;
  effect.type = 8;
  effect.name = "双倍经验";
  effect.condText = "CheckPlayTime:10";
  // What the notice line says when the effect starts (the notice script's
  // "#timedeffect", testkit/NoticeScript.h).
  effect.startText = "双倍经验开始生效";
  DayLoginEntry day{1, 1001, 1, 0, 0, 0, 0};
  // The two swords (kind 2) the demo battle's formation asks for: the own
  // role's and the one the scripted players wear (testkit/MapSprites.h).
  // The wooden sword may be sold from a stall (transfer class 1), as the
  // stall demo's three swords are.
  return write("Dat\\Item3.dat", ItemFileHeader() + ItemFileRecord(1001, "木剑", 2, 20, 6, 0, 0, 0, 1) +
                                      ItemFileRecord(1002, "布衣", 2, 15, 1) +
                                      ItemFileRecord(static_cast<uint16_t>(kSampleSword), "青锋剑", 2, 60, 6) +
                                      // The shopkeeper's bag-3 goods (testkit/ServiceScript.h).
                                      ItemFileRecord(1077, "止血草", 20, 5, 0, 0, 1)) &&
         write("Dat\\Npc3.Dat", NpcFileHeader() + NpcFileRecord(12, "店小二", 3)) &&
         write("Dat\\Npc4.Dat", NpcFileHeader()) &&
         write("dat\\Effect.dat", EffectFile({effect})) &&
         write("dat\\DayLoginItem.dat", DayLoginItemFile({day})) &&
         write("Dat\\PlugIn_MoveMap.dat", MoveMapFile({}));
}

std::string TeacherNpcRecord() {
  // The arts a kind teaches: (skill id, highest level) pairs from record
  // offset 123, slots 3 to 15.
  constexpr size_t kArts = 123, kFirstSlot = 3;
  std::string r = NpcFileRecord(kTeacherKind, "武馆教头", 10501);
  // The file masks its records; the masking is its own inverse.
  auto* bytes = reinterpret_cast<uint8_t*>(r.data());
  UnscrambleNpcRecord(bytes);
  const std::pair<uint16_t, uint16_t> arts[] = {{1201, 200}, {1202, 100}, {1701, 100}};
  for (size_t i = 0; i < std::size(arts); ++i) {
    const size_t at = kArts + 4 * (kFirstSlot + i);
    PutU16(bytes + at, arts[i].first);
    PutU16(bytes + at + 2, arts[i].second);
  }
  UnscrambleNpcRecord(bytes);
  return r;
}

bool WriteSampleMapNpcs(const std::string& dataFolder) {
  // Cells of 48 pixels on the tile map 1000 and 20 on the scene maps 1001
  // and 1303 (the scene maps of the tests' servers), the objects around the
  // arrival point (1100, 1000) on each. On map 1000 every name label of the
  // arrival's view, with the scripted players' (testkit/MapCharacters.h),
  // lies apart from the others inside the map, the walkers' all along
  // their ways (tests/session/WorldEntryViewLoopbackTest.cpp): a label is
  // some 80 pixels wide, 17 high a line, 82 pixels (a sect line 100) above
  // its NPC's point; the two who walk keep to rows of their own.
  struct TPoint {
    int32_t x, y;
  };
  struct TSampleNpc {
    uint16_t number, kind;
    const char* name;
    uint8_t wander;
    TPoint home, second;
    int32_t chatter;
  };
  const TSampleNpc npcs[] = {
      {1, 41264, "铁匠", 0, {1152, 940}, {1152, 940}, 100},
      {2, 20002, "巡城卫兵", 1, {768, 1110}, {912, 1110}, 0},
      {3, 20003, "卖花姑娘", 1, {1296, 1110}, {1392, 1110}, 0},
      {4, 20004, "杂货商", 0, {1008, 940}, {1008, 940}, 0},
      {5, 20005, "Q宝商人", 0, {1008, 1010}, {1008, 1010}, 0},
      {6, kTeacherKind, "武馆教头", 0, {1200, 1110}, {1200, 1110}, 0},
      // On the tile map 1000 only: the guard of headquarters 1 and the
      // summit guard.
      {7, 20002, "破军城守卫", 0, {1344, 1180}, {1344, 1180}, 0},
      {8, 20002, "光明顶守卫", 0, {1392, 1060}, {1392, 1060}, 0},
      // On the tile map 1000 only: the jail warden of town 10.
      {9, 20002, "狱卒", 0, {1440, 1180}, {1440, 1180}, 0},
      // The mercenary merchant (testkit/MercenaryScript.h), in the grocer's figure.
      {MercenaryScript::kMerchantNumber, 20004, "佣兵商人", 0, {1008, 1120}, {1008, 1120}, 0},
      // The appearance NPC (testkit/AppearanceScript.h).
      {kAppearanceNpcNumber, 20004, "易容师", 0, {kAppearanceNpcX, kAppearanceNpcY}, {kAppearanceNpcX, kAppearanceNpcY}, 0},
      // On the tile map 1000 only: the tournament herald (contests, boards
      // and bounties).
      {26, 20002, "比武使者", 0, {1260, 1180}, {1260, 1180}, 0},
      // On the tile map 1000 only, north of the arrival point: the escort
      // agency's keeper and the post office's master, in the grocer's figure.
      {kEscortAgentNumber, 20004, "镖局老板", 0, {kEscortAgentX, kEscortAgentY}, {kEscortAgentX, kEscortAgentY}, 0},
      {kPostMasterNumber, 20004, "驿站老板", 0, {kPostMasterX, kPostMasterY}, {kPostMasterX, kPostMasterY}, 0},
      // On the tile map 1000 only: the amusement host, in the grocer's figure.
      {kAmusementHostNumber, 20004, "游乐场老板", 0, {kAmusementHostX, kAmusementHostY},
       {kAmusementHostX, kAmusementHostY}, 0},
      // On the tile map 1000 only, north of the arrival point: the lottery
      // seller, in the grocer's figure.
      {kLotterySellerNumber, 20004, "彩票商人", 0, {kLotterySellerX, kLotterySellerY}, {kLotterySellerX, kLotterySellerY}, 0},
      // On the tile map 1000 only, north-east of the arrival point: the
      // skills master, in the grocer's figure.
      {kSkillMasterNumber, 20004, "技艺师傅", 0, {kSkillMasterX, kSkillMasterY}, {kSkillMasterX, kSkillMasterY}, 0},
      // On the tile map 1000 only, beside the coach's dock: the ticket clerk
      // and the timetable keeper of station 1, in the grocer's figure.
      {kTicketClerkNumber, 20004, "售票员", 0, {kTicketClerkX, kTicketClerkY}, {kTicketClerkX, kTicketClerkY}, 0},
      {kTimetableKeeperNumber, 20004, "报时员", 0, {kTimetableKeeperX, kTimetableKeeperY},
       {kTimetableKeeperX, kTimetableKeeperY}, 0},
      // On the tile map 1000 only, east of the skills master: the
      // tournament clerk and the role-play host, in the grocer's figure.
      {kTournamentClerkNumber, 20004, "赛程书记", 0, {kTournamentClerkX, kTournamentClerkY},
       {kTournamentClerkX, kTournamentClerkY}, 0},
      {kRolePlayHostNumber, 20004, "名人战主持", 0, {kRolePlayHostX, kRolePlayHostY}, {kRolePlayHostX, kRolePlayHostY},
       0},
      // On the tile map 1000 only, on event spot 1 north of the town
      // square: the event NPC 59000, hidden until the server places it
      // there (the event script's "#eventnpc").
      {kEventNpcNumber, 59000, "节庆使者", 0, {kEventNpcX, kEventNpcY}, {kEventNpcX, kEventNpcY}, 0},
      // On the tile map 1000 only, east of the timetable keeper: the
      // headquarters' materials merchant, in the grocer's figure.
      {kZoneStoreMerchantNumber, 20004, "总坛材料商", 0, {kZoneStoreMerchantX, kZoneStoreMerchantY},
       {kZoneStoreMerchantX, kZoneStoreMerchantY}, 0},
  };
  const std::vector<std::pair<int32_t, std::string>> texts = {
      {100, "打铁咯！上好的刀剑！"}, {101, "客官，看看兵器吧。"},   {102, "铁要趁热打。"},
      {103, "新到的精钢，削铁如泥。"}, {104, "磨刀不误砍柴工。"},   {105, "刀剑修好了，来取吧。"},
      {106, "这把剑可是祖传手艺。"},   {107, "今天生意真好。"},     {108, "火候正好！"},
      {109, "欢迎光临铁匠铺。"},       {200, "城门已开，请进。"},       {201, "花儿开得正好，送你一朵。"},
      {300, "城里的事，找我就对了。要办什么？"}, {301, "开启钱庄"}, {302, "查看排行榜"}, {303, "治疗Q宝"},
      {304, "记录武功"}, {305, "开发Q宝生活技能"},
      {400, "总坛重地，有何贵干？"}, {401, "查询攻坛时间"}, {402, "查看竞标情况"}, {403, "参与竞标"},
      // The jail warden's talk.
      {500, "狱中关的都是犯了事的人，你要做什么？"}, {501, "花钱救人"}, {502, "查看狱中名单"},
      // The mercenary merchant's talk.
      {510, "要雇用佣兵，还是领取寄放的佣兵？"}, {511, "雇用佣兵"}, {512, "领取佣兵"},
      // The tournament herald's talk.
      {600, "比武、排行、悬赏，都在我这里。"}, {601, "门派竞技"}, {602, "十大排行"}, {603, "悬赏通缉"},
      {604, "申请猎人执照"},
      // The guard's bank talk.
      {710, "钱庄的事，请吩咐。"}, {711, "存入金钱"}, {712, "寄放物品"}, {713, "领取物品"}, {714, "汇款"},
      {715, "钱庄存取"},
      // The escort agency keeper's talk.
      {760, "托镖、领镖、押镖，镖局一手包办。客官要办什么？"}, {761, "托镖"}, {762, "领取托镖物品"},
      {763, "押镖打工"},
      // The post office master's talk.
      {780, "驿站缺人手送包裹，客官要找份差事吗？"}, {781, "找份差事"}, {782, "交付包裹"},
      // The amusement host's talk.
      {790, "游乐场的拉霸机，先挑好奖品再来试试手气！"}, {791, "挑选拉霸奖品"}, {792, "玩欢喜拉霸"},
      // The lottery seller's talk.
      {800, "三个号码一张彩票，每个号码从0到31，试试手气吧。"}, {801, "购买彩票"}, {802, "猜生肖"},
      // The skills master's talk.
      {820, "技艺生疏了可以重练，武功也可离线修练。"}, {821, "删除技能"}, {822, "离线练功"},
      // The tournament clerk's and the role-play host's talks.
      {850, "武林大会的赛程，都记在我这里。"}, {851, "查询本届赛程"},
      {860, "名人战开打了，选一位名人扮演吧。"}, {861, "扮演名人"},
  };
  const std::string kinds = NpcFileHeader() + NpcFileRecord(12, "店小二", 3) + DuelSpeakerNpcRecords() +
                            NpcFileRecord(20002, "巡城卫兵", 10502, 13, 400) +
                            NpcFileRecord(20003, "卖花姑娘", 10503, 0, -400) + NpcFileRecord(20004, "杂货商", 10501) +
                            NpcFileRecord(20005, "Q宝商人", 10503) + TeacherNpcRecord() + CompanionNpcRecord() +
                            NpcFileRecord(40243, "万毒蛇王", 10602, 0, 0, 2000) +
                            NpcFileRecord(41264, "铁匠", 10501) + HeadquartersNpcRecords() + SiegeNpcRecords() +
                            DemoMonsterNpcRecords() + NpcFileRecord(59000, "节庆使者", 10501);
  const std::string kindsPath = platform::JoinPath(dataFolder, platform::NormalizePath("Dat\\Npc3.Dat"));
  platform::CreateDirectories(kindsPath.substr(0, kindsPath.rfind('/')));
  if (!platform::WriteFileAtomic(kindsPath, kinds)) return false;

  // The events: 0 the smith's idle speech (run by index only, one value
  // list of text ids), 1 the door to the scene map 1001, 2 an encounter
  // that needs a level of at least 1 (attribute 1), 3 the roaming
  // monster's fight, 4 the door back to the tile map 1000, 5 the flower
  // girl's greeting: it has a condition (an empty list of required items,
  // which every character meets), so the server decides it (its notice and
  // a report).
  // The guard's talk (event 6) offers five NPC services, events 7-10 and
  // 13: the open-bank request, board 9, the pet heal, the martial-art
  // record and the pet's life-skill choice.
  // The shopkeeper's click (event 11) opens shop 1; the pet keeper's
  // (event 12) offers the pet shop (NPC service 38); the teacher's (event
  // 14) opens the study window on what his kind teaches (effect type 15).
  // The headquarters guard's talk (event 15) offers the guard services of
  // headquarters 1, events 16-18 (effect type 27: the siege-time query 4,
  // the bidding list 2, the bid 3); the summit guard's click (event 19)
  // runs NPC service 47, the summit talk.
  std::vector<TZil_Event> events(20);
  events[0].Status = 0;
  events[0].EffectIds = {0};
  events[1].EffectIds = {1};
  events[2].ConditionIds = {0};
  events[2].EffectIds = {2};
  events[3].EffectIds = {2};
  events[4].EffectIds = {3};
  events[5].ConditionIds = {1};
  events[5].EffectIds = {4, 5};
  events[6].EffectIds = {6};
  for (int32_t i = 7; i <= 19; ++i) events[static_cast<size_t>(i)].EffectIds = {i};
  std::vector<TZil_Condition> conditions(2);
  conditions[0].CondType = 1;
  conditions[0].AttrReqs = {{1, 1}};
  conditions[1].CondType = 1;
  // The doors' targets are cells (48 pixels on 1000, 20 on 1001).
  std::vector<TZil_Effect> effects(20);
  effects[0].EffType = 1;
  effects[0].IntListA = {100, 101, 102, 103, 104, 105, 106, 107, 108};
  effects[1].EffType = 3;
  effects[1].DestMap = 1001;
  effects[1].DestX = 1100 / 20;
  effects[1].DestY = 1000 / 20;
  effects[2].EffType = 2;
  effects[2].War.FightId = 1;
  effects[2].War.Enemies = {{20002, "山贼", {1, 1, 0}}};
  effects[3].EffType = 3;
  effects[3].DestMap = 1000;
  effects[3].DestX = 1100 / 48;
  effects[3].DestY = 1000 / 48;
  effects[4].EffType = 14;
  effects[4].CodeArg = 201;
  effects[5].EffType = 22;
  effects[6].EffType = 9;
  effects[6].CodeArg = 300;
  effects[6].PairList = {{301, 7}, {302, 8}, {303, 9}, {304, 10}, {305, 13}, {715, 75}};
  const int32_t services[] = {8, 13, 45, 57};
  for (int32_t i = 7; i <= 10; ++i) {
    effects[static_cast<size_t>(i)].EffType = 19;
    effects[static_cast<size_t>(i)].CodeArg = services[i - 7];
  }
  effects[11].EffType = 10;
  effects[11].CodeArg = 1;
  effects[12].EffType = 19;
  effects[12].CodeArg = 38;
  effects[13].EffType = 19;
  effects[13].CodeArg = 80;
  effects[14].EffType = 15;
  effects[15].EffType = 9;
  effects[15].CodeArg = 400;
  effects[15].PairList = {{401, 16}, {402, 17}, {403, 18}};
  const int32_t guardServices[] = {4, 2, 3};
  for (int32_t i = 16; i <= 18; ++i) {
    effects[static_cast<size_t>(i)].EffType = 27;
    effects[static_cast<size_t>(i)].CodeArg = guardServices[i - 16];
    effects[static_cast<size_t>(i)].EventArg = 1;
  }
  effects[19].EffType = 19;
  effects[19].CodeArg = 47;
  // The jail warden's talk (event 40) offers the paid rescue (event 41,
  // NPC service 32) and the viewing list (event 42, service 34).
  constexpr size_t kJailTalk = 40, kJailEvents = 43;
  if (events.size() < kJailEvents) events.resize(kJailEvents);
  if (effects.size() < kJailEvents) effects.resize(kJailEvents);
  for (size_t i = kJailTalk; i < kJailEvents; ++i) events[i].EffectIds = {static_cast<int32_t>(i)};
  effects[kJailTalk].EffType = 9;
  effects[kJailTalk].CodeArg = 500;
  effects[kJailTalk].PairList = {{501, 41}, {502, 42}};
  effects[kJailTalk + 1].EffType = 19;
  effects[kJailTalk + 1].CodeArg = 32;
  effects[kJailTalk + 2].EffType = 19;
  effects[kJailTalk + 2].CodeArg = 34;
  // The mercenary merchant's talk (text 510) offers the hire list (NPC
  // service 1 of the second family) and the collect list (service 24).
  const auto addMercenaryEvent = [&events, &effects](uint8_t type, int32_t code) {
    effects.emplace_back();
    effects.back().EffType = type;
    effects.back().CodeArg = code;
    events.emplace_back();
    events.back().EffectIds = {static_cast<int32_t>(effects.size() - 1)};
    return static_cast<int32_t>(events.size() - 1);
  };
  const int32_t mercenaryHire = addMercenaryEvent(27, 1), mercenaryCollect = addMercenaryEvent(19, 24);
  const int32_t mercenaryTalk = addMercenaryEvent(9, 510);
  effects.back().PairList = {{511, mercenaryHire}, {512, mercenaryCollect}};
  AddAppearanceNpcEvent(events, effects);
  // The tournament herald's talk (event 60) offers the sect contest of sect
  // 23 (event 61, second service 9), the top-ten chooser of kind 3 (event
  // 62, service 19), posting a bounty (event 63, service 15) and the
  // hunter's permit (event 64, service 16).
  constexpr size_t kHeraldTalk = 60, kHeraldEvents = 65;
  if (events.size() < kHeraldEvents) events.resize(kHeraldEvents);
  if (effects.size() < kHeraldEvents) effects.resize(kHeraldEvents);
  for (size_t i = kHeraldTalk; i < kHeraldEvents; ++i) events[i].EffectIds = {static_cast<int32_t>(i)};
  effects[kHeraldTalk].EffType = 9;
  effects[kHeraldTalk].CodeArg = 600;
  effects[kHeraldTalk].PairList = {{601, 61}, {602, 62}, {603, 63}, {604, 64}};
  effects[kHeraldTalk + 1].EffType = 27;
  effects[kHeraldTalk + 1].CodeArg = 9;
  effects[kHeraldTalk + 1].EventArg = 23;
  const int32_t heraldServices[] = {19, 15, 16};
  for (size_t i = 0; i < 3; ++i) {
    effects[kHeraldTalk + 2 + i].EffType = 19;
    effects[kHeraldTalk + 2 + i].CodeArg = heraldServices[i];
  }
  // The guard's bank talk (event 75, text 710) offers the money deposit
  // (event 76, NPC service 7), the item deposit window (77, service 9),
  // the stored items to take out (78, service 10) and the remittance (79,
  // service 40).
  constexpr size_t kBankTalk = 75, kBankEvents = 80;
  if (events.size() < kBankEvents) events.resize(kBankEvents);
  if (effects.size() < kBankEvents) effects.resize(kBankEvents);
  for (size_t i = kBankTalk; i < kBankEvents; ++i) events[i].EffectIds = {static_cast<int32_t>(i)};
  effects[kBankTalk].EffType = 9;
  effects[kBankTalk].CodeArg = 710;
  effects[kBankTalk].PairList = {{711, 76}, {712, 77}, {713, 78}, {714, 79}};
  const int32_t bankServices[] = {7, 9, 10, 40};
  for (size_t i = 0; i < 4; ++i) {
    effects[kBankTalk + 1 + i].EffType = 19;
    effects[kBankTalk + 1 + i].CodeArg = bankServices[i];
  }
  // The escort agency keeper's talk (event 100, text 760) offers the
  // consigning (event 101, NPC service 4), the consignments waiting for the
  // player (102, service 5) and the job menu (103, service 6); the post
  // office master's talk (event 110, text 780) asks for the delivery jobs
  // (111, service 3) and hands the carried job item in (112, service 12).
  const auto addServiceTalk = [&events, &effects](size_t talk, int32_t text,
                                                  const std::vector<std::pair<int32_t, int32_t>>& choices) {
    const size_t end = talk + 1 + choices.size();
    if (events.size() < end) events.resize(end);
    if (effects.size() < end) effects.resize(end);
    for (size_t i = talk; i < end; ++i) events[i].EffectIds = {static_cast<int32_t>(i)};
    effects[talk].EffType = 9;
    effects[talk].CodeArg = text;
    effects[talk].PairList.clear();
    for (size_t i = 0; i < choices.size(); ++i) {
      effects[talk].PairList.push_back({choices[i].first, static_cast<int32_t>(talk + 1 + i)});
      effects[talk + 1 + i].EffType = 19;
      effects[talk + 1 + i].CodeArg = choices[i].second;
    }
  };
  addServiceTalk(kEscortAgentTalk, 760, {{761, 4}, {762, 5}, {763, 6}});
  addServiceTalk(kPostMasterTalk, 780, {{781, 3}, {782, 12}});
  // The amusement host's talk (event 120, text 790) offers the slot
  // machine's prize groups (121, NPC service 160) and the three-reel
  // machine 1 (122, service 101: it needs the ticket 58216).
  addServiceTalk(kAmusementHostTalk, 790, {{791, 160}, {792, 101}});
  // The lottery seller's talk (event 130, text 800) sells a ticket (event
  // 131, NPC service 27: the number-lottery entry) and offers the zodiac
  // guess (event 132, service 51 of the second family with the argument 1:
  // the animal choice).
  addServiceTalk(kLotterySellerTalk, 800, {{801, 27}, {802, 51}});
  effects[kLotterySellerTalk + 2].EffType = 27;
  effects[kLotterySellerTalk + 2].EventArg = 1;
  // The skills master's talk (event 140, text 820) offers the skill
  // removal (event 141, NPC service 17) and the offline study (142,
  // service 206).
  addServiceTalk(kSkillMasterTalk, 820, {{821, 17}, {822, 206}});
  // The ticket clerk's click (event 150) and the timetable keeper's (151)
  // run the NPC services 5 and 6 of the second family (effect 27) with the
  // station number 1 as their argument.
  for (const auto& [event, service] : {std::pair{kTicketClerkEvent, 5}, std::pair{kTimetableKeeperEvent, 6}}) {
    if (events.size() <= event) events.resize(event + 1);
    if (effects.size() <= event) effects.resize(event + 1);
    events[event].EffectIds = {static_cast<int32_t>(event)};
    effects[event].EffType = 27;
    effects[event].CodeArg = service;
    effects[event].EventArg = 1;
  }
  // The tournament clerk's talk (event 170, text 850) opens the schedule
  // menu of the tournament pop-up (event 171, NPC service 51); the
  // role-play host's talk (event 175, text 860) opens the fighter choice
  // for side 1 (event 176, service 38 of the second family, argument 1).
  addServiceTalk(kTournamentClerkTalk, 850, {{851, 51}});
  addServiceTalk(kRolePlayHostTalk, 860, {{861, 38}});
  effects[kRolePlayHostTalk + 1].EffType = 27;
  effects[kRolePlayHostTalk + 1].EventArg = 1;
  // The materials merchant's click (event 180) runs the NPC service 37.
  if (events.size() <= kZoneStoreMerchantEvent) events.resize(kZoneStoreMerchantEvent + 1);
  if (effects.size() <= kZoneStoreMerchantEvent) effects.resize(kZoneStoreMerchantEvent + 1);
  events[kZoneStoreMerchantEvent].EffectIds = {static_cast<int32_t>(kZoneStoreMerchantEvent)};
  effects[kZoneStoreMerchantEvent].EffType = 19;
  effects[kZoneStoreMerchantEvent].CodeArg = 37;
  // The house doors of the village street 21000.
  const int32_t streetDoors = AddStreetDoorEvents(events, effects);
  const std::string pack = PackedEntry(EventPackFile(events, conditions, effects));

  MrgWriter objectArchive, eventArchive;
  auto add = [&](uint16_t map, int32_t cell, const std::string& source) {
    std::vector<TZil_Object> objects;
    for (const TSampleNpc& n : npcs) {
      if (n.number >= 7 && map != 1000) continue;
      TZil_Object o;
      o.ObjID = n.number;
      o.PicId = n.kind;
      o.ObjName = n.name;
      o.objType = 2;
      o.CellX = n.home.x / cell;
      o.CellY = n.home.y / cell;
      o.Facing = 4;
      o.WanderMode = n.wander;
      o.PatrolX = n.second.x / cell;
      o.PatrolY = n.second.y / cell;
      o.Bytes5A.fill(0);
      o.Bytes5B.fill(0);
      if (n.chatter) o.EventIds = {0};
      if (n.number == 3) o.EventIds = {5};
      if (n.number == 2) o.EventIds = {6};
      if (n.number == 4) o.EventIds = {11};
      if (n.number == 5) o.EventIds = {12};
      if (n.number == 6) o.EventIds = {14};
      if (n.number == 7) o.EventIds = {15};
      if (n.number == 8) o.EventIds = {19};
      if (n.number == 9) o.EventIds = {40};
      if (n.number == MercenaryScript::kMerchantNumber) o.EventIds = {mercenaryTalk};
      if (n.number == kAppearanceNpcNumber) o.EventIds = {kAppearanceNpcEvent};
      if (n.number == 26) o.EventIds = {60};
      if (n.number == kEscortAgentNumber) o.EventIds = {static_cast<int32_t>(kEscortAgentTalk)};
      if (n.number == kPostMasterNumber) o.EventIds = {static_cast<int32_t>(kPostMasterTalk)};
      if (n.number == kAmusementHostNumber) o.EventIds = {static_cast<int32_t>(kAmusementHostTalk)};
      if (n.number == kLotterySellerNumber) o.EventIds = {static_cast<int32_t>(kLotterySellerTalk)};
      if (n.number == kSkillMasterNumber) o.EventIds = {static_cast<int32_t>(kSkillMasterTalk)};
      if (n.number == kTicketClerkNumber) o.EventIds = {static_cast<int32_t>(kTicketClerkEvent)};
      if (n.number == kTimetableKeeperNumber) o.EventIds = {static_cast<int32_t>(kTimetableKeeperEvent)};
      if (n.number == kZoneStoreMerchantNumber) o.EventIds = {static_cast<int32_t>(kZoneStoreMerchantEvent)};
      if (n.number == kTournamentClerkNumber) o.EventIds = {static_cast<int32_t>(kTournamentClerkTalk)};
      if (n.number == kRolePlayHostNumber) o.EventIds = {static_cast<int32_t>(kRolePlayHostTalk)};
      objects.push_back(o);
    }
    TZil_Object door;
    door.ObjID = 10;
    door.PicId = 0;
    door.ObjName = "城门";
    door.CellX = 1400 / cell;
    door.CellY = 900 / cell;
    door.Width = 2 * cell;
    door.Height = 2 * cell;
    door.EventIds = {map == 1000 ? 1 : 4};
    objects.push_back(door);
    TZil_Object area = door;
    area.ObjID = 11;
    area.ObjName = "山林";
    area.objType = 1;
    area.CellX = 700 / cell;
    area.CellY = 1300 / cell;
    area.Width = area.Height = 6 * cell;
    area.EncounterRate = 20;
    area.EventIds = {2};
    objects.push_back(area);
    TZil_Object monster = area;
    monster.ObjID = 12;
    monster.PicId = 20002;
    monster.ObjName = "山贼";
    monster.objType = 3;
    // Deep in the forest, south-west of the arrival's view: its name
    // roams with it.
    monster.CellX = 720 / cell;
    monster.CellY = 1400 / cell;
    monster.Width = monster.Height = cell;
    monster.EventIds = {3};
    monster.Req1Code = 1;
    monster.Req1Value = 1;
    objects.push_back(monster);
    const std::string name = TZil_objArray::EntryName(map);
    return objectArchive.Add(name, PackedEntry(MapObjectFile(source, objects))) && eventArchive.Add(name, pack);
  };
  if (!add(1000, 48, "tileMap") || !add(1001, 20, "scene1001") || !add(1303, 20, "scene1303")) return false;
  const std::string street = TZil_objArray::EntryName(kSampleStreetMap);
  if (!objectArchive.Add(street, PackedEntry(StreetDoorObjects(streetDoors))) || !eventArchive.Add(street, pack))
    return false;
  MrgWriter textArchive;
  textArchive.Add("Text", TextArchiveEntry(texts));
  auto under = [&dataFolder](const char* name) { return platform::JoinPath(dataFolder, platform::NormalizePath(name)); };
  return objectArchive.Write(under("pic\\NpcMrg3.Mrg")) && eventArchive.Write(under("pic\\EvtMrg3.Mrg")) &&
         textArchive.Write(under("pic\\TextMrg.mrg"));
}

bool WriteExpansionArchives(const std::string& dataFolder) {
  std::string folder = platform::JoinPath(dataFolder, "role");
  if (!platform::CreateDirectories(folder)) return false;
  std::error_code error;
  for (auto [name, size] : {std::pair{"npc31.mrg", kNpc31MinimumBytes}, std::pair{"npc32.mrg", kNpc32MinimumBytes}}) {
    std::string path = platform::JoinPath(folder, name);
    if (!platform::WriteFileAtomic(path, "")) return false;
    std::filesystem::resize_file(path, static_cast<uintmax_t>(size), error);
    if (error) return false;
  }
  return true;
}

bool WriteStartupData(const std::string& dataFolder) {
  std::string skillTablesError;
  return WriteStartupTables(dataFolder) && WriteExpansionArchives(dataFolder) && WriteSampleStringTables(dataFolder) &&
         WriteSampleMapTables(dataFolder) && WriteSampleSkillTables(dataFolder, skillTablesError);
}

}  // namespace testkit
