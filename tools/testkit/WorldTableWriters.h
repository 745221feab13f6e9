#pragma once
// Writers of the start-up data tables in the layout the client reads
// (docs/formats.md): item and NPC records scrambled as the files store them,
// the effect table and the daily-login table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scene/TZil_EventPack.h"

namespace testkit {

// The first record of an item or NPC file, which is no item or NPC: zeros,
// not scrambled (so record 0 reads as an empty record).
inline std::string ItemFileHeader() { return std::string(566, '\0'); }
inline std::string NpcFileHeader() { return std::string(237, '\0'); }

// One scrambled 566-byte item record with the given fields (all others 0).
std::string ItemFileRecord(uint16_t id, const std::string& name, uint8_t kind = 0, int32_t price = 0,
                           uint8_t equipPlace = 0, uint16_t icon = 0, uint8_t weight = 0, uint8_t maxDurability = 0,
                           uint8_t transferClass = 0);

// One scrambled 237-byte NPC record. A supplement record's name carries one
// extra leading character that the loader drops: pass it in `name`.
// `hitPoints` are the kind's hit points and their maximum; `terrainCost`
// the step cost a battle object of the kind lays on its footprint; `reach`
// the 32-bit value at offset 73 that sets how near a fighter of the kind
// must stand before it strikes (below 10000: the next cell, else two cells);
// `sizeByte` the size byte at offset 54 (its units digit is the kind of
// remains a fallen fighter leaves: 0 bones, 1 a body).
std::string NpcFileRecord(uint16_t id, const std::string& name, uint16_t sprite = 0, uint8_t sect = 0,
                          int16_t nameColour = 0, int32_t hitPoints = 0, uint8_t terrainCost = 0,
                          uint32_t reach = 0, uint8_t sizeByte = 0);

// The siege battle's NPC kinds: the ram 50001 (a structure fighter) and
// the siege map's structures 50021-50024; the headquarters' gate 45019,
// tower 45025 and trap 46001 (footprint costs 30, 30 and 1). The NPC file
// keeps its records in ascending kind order (the index searches them).
std::string SiegeNpcRecords();
std::string HeadquartersNpcRecords();
// The demo battle's monsters 野狼 (50031, 120 hit points, sect 33, striking
// from the next cell) and 山猪 (50032, 150, sect 32, striking from two
// cells), and the stand-in 分身 (38179) that fights for the own character
// in automatic mode ("#battle auto", testkit/BattleCompanion.h).
std::string DemoMonsterNpcRecords();
// The martial-arts teacher 武馆教头 (kind kTeacherKind): he teaches 华山剑法
// up to level 200, 太极剑法 and 草上飞 up to 100.
constexpr uint16_t kTeacherKind = 20006;
std::string TeacherNpcRecord();
std::string CompanionNpcRecord();

// The sample NPCs of the test server's arrival maps 1000, 1001 and 1303: a smith
// at his workshop who says idle lines, a guard (sect 13) and a flower girl
// who walk to and fro, the shopkeeper, the pet keeper (NPC 5, whose
// click offers the pet shop) and the martial-arts teacher (NPC 6, whose
// click opens the study window), with a door, an encounter area and a roaming
// monster: "Dat\Npc3.Dat" written again with their kinds after the start-up
// table's one, the object and event archives "pic\NpcMrg3.mrg" and
// "pic\EvtMrg3.mrg" and the text archive "pic\TextMrg.mrg". False when a
// file could not be written. Map 1000 also holds the appearance NPC 易容师
// (NPC 23, whose click opens the appearance window; testkit/AppearanceScript.h).
// Map 1000 also holds, north of the arrival point, the escort agency's
// keeper 镖局老板 (NPC 35, whose talk offers the NPC services 4, 5 and 6:
// consigning, the consignments waiting and the job menu) and the post
// office's master 驿站老板 (NPC 36, whose talk offers the services 3 and 12:
// the delivery jobs and the hand-in).
bool WriteSampleMapNpcs(const std::string& dataFolder);
constexpr uint16_t kEscortAgentNumber = 35, kPostMasterNumber = 36;
constexpr int32_t kEscortAgentX = 1150, kEscortAgentY = 880;
constexpr int32_t kPostMasterX = 1050, kPostMasterY = 880;
// Their talk events.
constexpr size_t kEscortAgentTalk = 100, kPostMasterTalk = 110;
// Map 1000 also holds, east of them, the amusement host 游乐场老板 (NPC
// 37), whose talk (event 120) offers the NPC service 160: the slot
// machine's prize groups (the service asks for 25 online hours), and the
// service 101: the three-reel machine 1 (testkit/BonusScript.h).
constexpr uint16_t kAmusementHostNumber = 37;
constexpr int32_t kAmusementHostX = 1200, kAmusementHostY = 880;
constexpr size_t kAmusementHostTalk = 120;
// Map 1000 also holds, north of the arrival point, the lottery seller
// 彩票商人 (NPC 41, whose talk offers the NPC service 27: the number-lottery
// entry, and the zodiac guess, service 51 of the second family;
// testkit/SmallServiceScript.h),
// with its talk event.
constexpr uint16_t kLotterySellerNumber = 41;
constexpr int32_t kLotterySellerX = 950, kLotterySellerY = 880;
constexpr size_t kLotterySellerTalk = 130;
// Map 1000 also holds the skills master 技艺师傅 (NPC 44), whose talk
// offers the NPC services 17 and 206: the skill removal and the offline
// study.
constexpr uint16_t kSkillMasterNumber = 44;
constexpr int32_t kSkillMasterX = 1296, kSkillMasterY = 880;
constexpr size_t kSkillMasterTalk = 140;
// Map 1000 also holds, east of the coach's dock at station 1 (京城站), the
// ticket clerk 售票员 (NPC 50), whose click runs the NPC service 5 of the
// second family for station 1 (the coach ticket window), and the timetable
// keeper 报时员 (NPC 51), whose click runs its service 6 for station 1 (the
// timetable window); their events.
constexpr uint16_t kTicketClerkNumber = 50, kTimetableKeeperNumber = 51;
constexpr int32_t kTicketClerkX = 1000, kTicketClerkY = 1300;
constexpr int32_t kTimetableKeeperX = 1100, kTimetableKeeperY = 1300;
constexpr size_t kTicketClerkEvent = 150, kTimetableKeeperEvent = 151;
// Map 1000 also holds, east of the skills master, the tournament clerk
// 赛程书记 (NPC 57, whose talk opens the tournament pop-up's schedule menu,
// NPC service 51) and the role-play host 名人战主持 (NPC 58, whose talk opens
// the role-play fighter choice for side 1, service 38 of the second family).
constexpr uint16_t kTournamentClerkNumber = 57, kRolePlayHostNumber = 58;
constexpr int32_t kTournamentClerkX = 1392, kTournamentClerkY = 880;
constexpr int32_t kRolePlayHostX = 1550, kRolePlayHostY = 880;
constexpr size_t kTournamentClerkTalk = 170, kRolePlayHostTalk = 175;
// Map 1000 also holds the event NPC 节庆使者 (NPC 59, kind 59000) on event
// spot 1 (world/npcs/EventSpotTables.h), hidden until the server places it.
constexpr uint16_t kEventNpcNumber = 59;
constexpr int32_t kEventNpcX = 864, kEventNpcY = 768;
// Map 1000 also holds, east of the timetable keeper, the headquarters'
// materials merchant 总坛材料商 (NPC 60), whose click runs the NPC service
// 37: the zone store's materials window (its order [93 0F] is recorded by
// testkit/SmallServiceScript.h).
constexpr uint16_t kZoneStoreMerchantNumber = 60;
constexpr int32_t kZoneStoreMerchantX = 1200, kZoneStoreMerchantY = 1300;
constexpr size_t kZoneStoreMerchantEvent = 180;

struct EffectEntry {
  int32_t id = 0;
  int32_t type = 0;
  std::string name;
  std::string condText;  // "name:value;name:value"
  std::string text2, text3, text4;
  std::string startText;  // written only when not empty
};
// "dat\Effect.dat": the count, then the records. `declaredCount` < 0 writes
// the real count.
std::string EffectFile(const std::vector<EffectEntry>& records, int32_t declaredCount = -1);

struct DayLoginEntry {
  int32_t day;
  uint16_t item1, count1, item2, count2, item3, count3;
};
// "dat\DayLoginItem.dat": the count, then the 16-byte records.
std::string DayLoginItemFile(const std::vector<DayLoginEntry>& records);

struct MoveMapEntry {
  uint8_t kind = 0;
  int32_t value = 0;
  std::string text;
  int32_t a = 0, b = 0, c = 0;
};
// "dat\PlugIn_MoveMap.dat": the count, then the 414-byte records.
std::string MoveMapFile(const std::vector<MoveMapEntry>& records);

// Writes a small valid set of the start-up tables into a data folder:
// "Dat\Item3.dat" (a header and two items), "Dat\Npc3.Dat" (a header and
// one NPC), "Dat\Npc4.Dat" (a header only), "dat\Effect.dat" (one effect,
// with a start text), "dat\DayLoginItem.dat" (one day) and
// "Dat\PlugIn_MoveMap.dat" (no places). False when a file could not be written.
bool WriteStartupTables(const std::string& dataFolder);

// The expansion archives "role\npc31.mrg" and "role\npc32.mrg" at their
// minimum sizes, as sparse files (only the length is written).
bool WriteExpansionArchives(const std::string& dataFolder);

// A data folder the client starts from: the start-up tables, the
// expansion archives, the string tables (testkit/StringTableWriter.h), the
// map tables and the skill tables (testkit/SkillTables.h).
bool WriteStartupData(const std::string& dataFolder);

}  // namespace testkit
