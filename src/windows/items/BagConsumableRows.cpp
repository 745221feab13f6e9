// The rows of the consumables, medicines and timed effects used from a bag:
// packs and rank items that need fame, online time or bag room, the items
// that only work in (or out of) a battle, the elixirs and pills whose
// effect the server runs (the advanced-skill object keeps their records and
// flags), and stage 8's medicine categories with the character's pill
// timers, the quick-point and doubled-proficiency modes.
#include <algorithm>
#include <iterator>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "core/Timers.h"
#include "scene/BattleItemRequirements.h"
#include "world/battle/BattleKindRules.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/BagItemUse.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemUseLimits.h"
#include "world/role/TEffectManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

// A named namespace: the sources of a unity batch share one anonymous one.
namespace bag_consumables {
namespace {

using bag_use::BattleTargeting;
using bag_use::Hide;
using bag_use::In;
using bag_use::InBattle;
using bag_use::InTeam;
using bag_use::InWorkGroup;
using bag_use::ListKind;
using bag_use::OwnMap;
using bag_use::PlainUse;
using bag_use::Refuse;
using bag_use::WarKind;

constexpr TBagNext Stop = TBagNext::Stop, Next = TBagNext::Next;

// The war kinds of the tournaments that allow no pills, and their notices.
const char* TournamentPillRefusal(uint8_t war) {
  if (war == 6 || war == 18) return "武林大会,无法食用此丹药";
  if (war == 10) return "门派比武,无法食用此丹药";
  if (war == 32) return "模拟比武,无法食用此丹药";
  return nullptr;
}

TBagNext PlainUseAndHide(TBagUse& use) {
  PlainUse(use);
  Hide();
  return Stop;
}

// Whether the own character's load leaves `room` to spare.
bool HasRoom(uint32_t room) { return Role && Role->MaxLoad() >= Role->CurrentLoad() + room; }

// --- Stages 4-6 --------------------------------------------------------------------------------

// 28283 and 28284: the rank items of fame and 江湖历练, refused at the cap.
TBagNext CappedRankItem(TBagUse& use) {
  constexpr uint32_t kCap = 100000000;
  if (!Role) return Stop;
  const bool fame = use.Item == 28283;
  if ((fame ? Role->Fame : Role->Worldliness) >= kCap)
    return Refuse(fame ? "名声已达100000000!" : "江湖历练已达100000000!");
  return PlainUseAndHide(use);
}

struct TOnlineItem {
  uint16_t First, Last;
  int32_t Hours;
};
constexpr TOnlineItem kOnlineItems[] = {{28319, 28319, 2500}, {28356, 28356, 2000}, {31195, 31218, 1500}};

TBagNext OnlineTimeItem(TBagUse& use) {
  for (const TOnlineItem& o : kOnlineItems)
    if (In(use.Item, o.First, o.Last))
      return HasOnlineHours(o.Hours) ? PlainUseAndHide(use) : Refuse("累计在线时间不足！");
  return Stop;
}

// The group manager holds the own group while the character works in one.

TBagNext GroupRefusedItem(TBagUse& use) {
  if (use.Item == 63067 && InWorkGroup()) return Refuse("组队状况下,不能使用此指令");
  return PlainUseAndHide(use);
}

// 37169 works for a character that holds 41004; otherwise the press goes on.
TBagNext ItemWith41004(TBagUse& use) {
  if (Role && Role->CheckItemCount(41004, 0, 1)) return PlainUseAndHide(use);
  return Next;
}

// The packs that need load to spare; the stage-5 ones go on after the
// refusal as numbers without a row.
struct TPack {
  uint16_t First, Last;
  uint32_t Room;
  bool GoesOn;
};
constexpr TPack kPacks[] = {{37170, 37172, 60, false}, {37174, 37176, 10, true}, {37182, 37182, 61, true},
                            {63062, 63062, 10, true},  {63593, 63594, 5, false}};

TBagNext PackWithLoad(TBagUse& use) {
  for (const TPack& p : kPacks) {
    if (!In(use.Item, p.First, p.Last)) continue;
    if (HasRoom(p.Room)) return PlainUseAndHide(use);
    Notice("空间或负重不足");
    return p.GoesOn ? Next : Stop;
  }
  return Stop;
}

// --- Stage 7: the elixirs and pills ---------------------------------------------------------

// The elixirs with a record of the advanced-skill object: refused while
// their record (or a record they exclude) works; else the record keeps the
// instance and the server is asked to start it. 28311 only keeps it and
// goes on to its category.
TBagNext Elixir(TBagUse& use) {
  constexpr int32_t kSelfStudy = 0, kLargeSelfStudy = 12;
  constexpr int32_t kFirstSun = 7, kLastSun = 9;
  Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
  const int32_t record = Tmek_HighLevelSkill::PillOfItem(use.Item);
  if (!skill || record < 0) return Stop;
  const uint16_t item = use.Item;
  const bool sunPill = In(item, 28249, 28251);
  if (const char* refusal = sunPill && InBattle() ? TournamentPillRefusal(WarKind()) : nullptr) return Refuse(refusal);
  if (item == 58515 && InBattle()) return Refuse("战斗中不能使用此物品");
  if (item == 58524 && InTeam()) return Refuse("组队状态下不可使用此物品");
  if (record == kLargeSelfStudy) {
    if (skill->PillActive(kSelfStudy)) return Refuse(Tmek_HighLevelSkill::PillWorkingText(kSelfStudy));
    skill->KeepPill(record, item, use.Second, use.Third);
    return Next;
  }
  if (skill->PillActive(record)) return Refuse(Tmek_HighLevelSkill::PillWorkingText(record));
  if (record == kSelfStudy && skill->PillActive(kLargeSelfStudy))
    return Refuse(Tmek_HighLevelSkill::PillWorkingText(kLargeSelfStudy));
  if (sunPill)
    for (int32_t n = kFirstSun; n <= kLastSun; ++n)
      if (skill->PillActive(n)) return Refuse("丹药药效中...");
  skill->SendPill(record, item, use.Second, use.Third);
  Hide();
  return Stop;
}

TBagNext SunMoonPill(TBagUse& use) {
  if (mek_HighLevelSkill && mek_HighLevelSkill->SendSunMoonPill(use.Item)) Hide();
  return Stop;
}

TBagNext CountedPill(TBagUse& use) {
  if (mek_HighLevelSkill) mek_HighLevelSkill->SendCountedPill(use.Item);
  return Stop;
}

// --- Stage 7: the other numbers --------------------------------------------------------------

TBagNext RefusedInKind1(TBagUse&) { return CanUseInBattleKind(1) ? Stop : Next; }

TBagNext HideThenCategory(TBagUse&) {
  Hide();
  return Next;
}

TBagNext SceneItem(TBagUse& use) {
  if (use.Item == 28268 && WarKind() == 32) return Refuse("模拟比武,无法使用");
  if (use.Item == 28268 && WarKind() == 10) return Refuse("门派竞技中无法使用此道具");
  return Next;
}

// Plain use without hiding; 63585 not in a battle.
TBagNext PlainUseOnly(TBagUse& use) {
  if (use.Item == 63585 && InBattle()) return Refuse("战斗中不能使用此物品");
  PlainUse(use);
  return Stop;
}

TBagNext NotInBattleThenCategory(TBagUse&) { return InBattle() ? Refuse("战斗中不能使用此物品") : Next; }

TBagNext NotInBattleUseAndHide(TBagUse& use) {
  return InBattle() ? Refuse("战斗中不能使用此物品") : PlainUseAndHide(use);
}

TBagNext Talisman28169(TBagUse&) {
  constexpr int kTalismanCondition = 12;
  return Role && Role->Condition(kTalismanCondition) != 0 ? Next : Refuse("没有中生死符");
}

TBagNext Refused28171(TBagUse&) { return CanUseInBattleKind(0) || CanUseInBattleKind(1) ? Stop : Next; }

// 28172 and 31907 cure every status outside a battle but the 17th.
TBagNext Antidote(TBagUse&) {
  constexpr int kKeptCondition = 17;
  if (!Role) return Stop;
  if (Role->Condition(Tqo_Role::kComaCondition) > 30) return Refuse("昏迷中......");
  if (!InBattle())
    for (int n = 0; n < Tqo_Role::kConditions; ++n)
      if (n != kKeptCondition) Role->Conditions[static_cast<size_t>(n)] = 0;
  return Next;
}

TBagNext UsedOnMap(TBagUse& use) {
  if (!InBattle()) PlainUse(use);
  Hide();
  return Stop;
}

TBagNext PracticePill(TBagUse&) {
  return In(OwnMap(), 13000, 13185) ? Next : Refuse("此场景不能使用「练功丹」");
}

TBagNext Nothing(TBagUse&) { return Stop; }

TBagNext OnlyInBattle(TBagUse&) { return InBattle() ? Next : Refuse("非战斗中,无法使用"); }

TBagNext OnlyInSomeBattles(TBagUse& use) {
  if (!InBattle()) return Refuse("非战斗中,无法使用");
  const uint8_t war = WarKind();
  if (use.Item == 28272 && (war == 6 || war == 10 || war == 32)) return Stop;
  return Next;
}

TBagNext LightSmoke(TBagUse& use) {
  if (InBattle()) return Refuse("战斗中无法使用轻盈之烟");
  const Tqo_Man* own = OwnMan();
  if (own && own->Riding) return Refuse("骑马无法使用轻盈之烟");
  return PlainUseAndHide(use);
}

TBagNext HorseItem(TBagUse& use) {
  const Tqo_Man* own = OwnMan();
  if (!own || !own->Horse) return Refuse("无马匹跟随");
  PlainUse(use);
  return Stop;
}

TBagNext Refused48017(TBagUse&) { return CanUseInBattleKind(InBattle() ? 2 : 0) ? Stop : Next; }

TBagNext Item48020(TBagUse& use) {
  if (!InBattle()) return PlainUseAndHide(use);
  return CanUseInBattleKind(1) ? Stop : Next;
}

TBagNext List58414(TBagUse& use) {
  if (InBattle()) return Next;
  ListKind(255, 110);
  return PlainUseAndHide(use);
}

// The clay dolls: one a battle, while the battle allows the art.
TBagNext ClayDoll(TBagUse& use) {
  if (!InBattle()) return Refuse("非战斗中,无法使用");
  if (VH_Fight->puppetEffect != 0) return Refuse("绝学泥偶效用仍在");
  const std::string refusal = SkillItemRequirementText(use.Item);
  if (!refusal.empty()) return Refuse(refusal);
  PlainUse(use);
  VH_Fight->puppetEffect = use.Item;
  return Stop;
}

// --- The row table ---------------------------------------------------------------------------

constexpr TBagRow One(uint8_t stage, uint16_t item, TBagRowRun run) { return {stage, item, item, run}; }

constexpr TBagRow kRows[] = {
    // Stage 4: packs and rank items.
    One(4, 28280, PlainUseAndHide), One(4, 28281, PlainUseAndHide), {4, 28289, 28298, PlainUseAndHide},
    {4, 28306, 28308, PlainUseAndHide}, One(4, 28310, PlainUseAndHide), {4, 37138, 37139, PlainUseAndHide},
    {4, 37142, 37145, PlainUseAndHide}, {4, 37149, 37151, PlainUseAndHide}, One(4, 37157, PlainUseAndHide),
    {4, 37167, 37168, PlainUseAndHide}, One(4, 37173, PlainUseAndHide), {4, 37183, 37184, PlainUseAndHide},
    {4, 37193, 37196, PlainUseAndHide}, {4, 37201, 37202, PlainUseAndHide}, One(4, 37214, PlainUseAndHide),
    One(4, 28283, CappedRankItem), One(4, 28284, CappedRankItem),
    One(4, 28319, OnlineTimeItem), One(4, 28356, OnlineTimeItem), {4, 31195, 31218, OnlineTimeItem},
    // Stage 5: work-group and weighed packs.
    One(5, 28274, GroupRefusedItem), {5, 63066, 63067, GroupRefusedItem},
    One(5, 37169, ItemWith41004),
    {5, 37174, 37176, PackWithLoad}, One(5, 37182, PackWithLoad), One(5, 63062, PackWithLoad),
    // Stage 6: the fourth table's packs.
    {6, 37170, 37172, PackWithLoad}, {6, 63593, 63594, PackWithLoad},
    One(6, 58523, PlainUseAndHide), One(6, 63025, PlainUseAndHide), One(6, 63056, PlainUseAndHide),
    One(6, 63532, PlainUseAndHide), One(6, 63535, PlainUseAndHide), One(6, 63537, PlainUseAndHide),
    {6, 63551, 63552, PlainUseAndHide}, One(6, 63578, PlainUseAndHide), One(6, 63586, PlainUseAndHide),
    One(6, 63592, PlainUseAndHide), One(6, 63598, PlainUseAndHide),
    // Stage 7: elixirs and pills.
    {7, 28249, 28251, Elixir}, One(7, 28254, Elixir), One(7, 28256, Elixir), {7, 58514, 58517, Elixir},
    {7, 58524, 58525, Elixir}, One(7, 28311, Elixir),
    {7, 28216, 28218, SunMoonPill}, One(7, 28282, SunMoonPill), {7, 28219, 28221, CountedPill},
    // Stage 7: the other numbers.
    One(7, 28011, RefusedInKind1), One(7, 28202, RefusedInKind1),
    One(7, 28054, HideThenCategory), One(7, 28164, HideThenCategory), One(7, 28390, HideThenCategory),
    {7, 28055, 28056, SceneItem}, {7, 28267, 28268, SceneItem}, One(7, 28331, SceneItem),
    One(7, 28062, PlainUseOnly), One(7, 28269, PlainUseOnly), One(7, 28273, PlainUseOnly),
    One(7, 28388, PlainUseOnly), One(7, 29018, PlainUseOnly), One(7, 31082, PlainUseOnly),
    One(7, 33035, PlainUseOnly), One(7, 35053, PlainUseOnly), One(7, 40295, PlainUseOnly),
    One(7, 40332, PlainUseOnly), One(7, 40781, PlainUseOnly), One(7, 48008, PlainUseOnly),
    {7, 58241, 58242, PlainUseOnly}, {7, 58596, 58602, PlainUseOnly}, One(7, 58637, PlainUseOnly),
    One(7, 63010, PlainUseOnly), {7, 63031, 63035, PlainUseOnly}, One(7, 63044, PlainUseOnly),
    One(7, 63531, PlainUseOnly), One(7, 63536, PlainUseOnly), One(7, 63538, PlainUseOnly),
    One(7, 63585, PlainUseOnly),
    {7, 28276, 28279, PlainUseOnly}, One(7, 37113, PlainUseOnly), {7, 37117, 37121, PlainUseOnly},
    {7, 37126, 37129, PlainUseOnly}, {7, 37132, 37135, PlainUseOnly},
    One(7, 28166, NotInBattleThenCategory), {7, 28178, 28184, NotInBattleThenCategory},
    One(7, 28169, Talisman28169), One(7, 28171, Refused28171),
    One(7, 28172, Antidote), One(7, 31907, Antidote),
    {7, 28199, 28200, UsedOnMap}, One(7, 48023, UsedOnMap), One(7, 48029, UsedOnMap),
    One(7, 28203, PracticePill),
    {7, 28206, 28215, Nothing}, One(7, 31132, Nothing), One(7, 40331, Nothing), One(7, 40333, Nothing),
    One(7, 40515, Nothing), One(7, 40840, Nothing), One(7, 58233, Nothing), One(7, 58494, Nothing),
    One(7, 28270, OnlyInBattle), One(7, 30004, OnlyInBattle),
    {7, 28271, 28272, OnlyInSomeBattles},
    One(7, 31134, LightSmoke),
    One(7, 37880, PlainUseAndHide), One(7, 48040, PlainUseAndHide), {7, 48042, 48043, PlainUseAndHide},
    One(7, 58589, PlainUseAndHide), {7, 63561, 63562, PlainUseAndHide},
    {7, 40825, 40826, HorseItem},
    One(7, 48017, Refused48017), One(7, 48020, Item48020),
    One(7, 58414, List58414),
    {7, 58603, 58635, ClayDoll},
    {7, 63040, 63043, NotInBattleUseAndHide},
};

// --- Stage 8: the medicines ------------------------------------------------------------------

// The pills with a timer of the character: refused while it runs, else it
// starts; in a battle they clear the character's in-battle value instead.
struct TTimedPill {
  uint16_t Item;
  Tqo_Role::TTimedEffect Tqo_Role::*Timer;
  int32_t Seconds;
  uint8_t Tqo_Role::*BattleValue;  // nil: none
  const char* Running;
  const char* Started;
};
constexpr TTimedPill kTimedPills[] = {
    {28202, &Tqo_Role::KillingSpiritPill, 1200, nullptr, "「杀气不减丹」药效时间未过，不能使用此物品",
     "「杀气不减丹」药效开始"},
    {28203, &Tqo_Role::TrainingPillTimer, 7200, &Tqo_Role::TrainingPillInBattle,
     "「练功丹」药效时间未过，不能使用此物品", "「练功丹」药效开始"},
    {28204, &Tqo_Role::InnerTrainingPillTimer, 7200, &Tqo_Role::InnerTrainingPillInBattle,
     "「内力练功丹」药效时间未过，不能使用此物品", "「内力练功丹」药效开始"},
};

const TTimedPill* TimedPillOf(uint16_t item) {
  for (const TTimedPill& p : kTimedPills)
    if (p.Item == item) return &p;
  return nullptr;
}

// The quick-point pills and their step values.
struct TFastPointPill {
  uint16_t Item;
  uint32_t Step;
};
constexpr TFastPointPill kFastPointPills[] = {{28165, 250}, {28201, 250}, {63555, 2500}};

// The proficiency-doubling pills and their kinds.
struct TProficiencyPill {
  uint16_t First, Last;
  uint8_t Kind;
};
constexpr TProficiencyPill kProficiencyPills[] = {
    {28176, 28176, 1}, {48025, 48025, 2}, {28185, 28195, 3}, {28196, 28196, 4}, {28275, 28275, 4}};

// The attribute pills 28324-28330 and the attribute each raises.
struct TAttributePill {
  uint8_t Code;
  const char* Name;
};
constexpr uint16_t kFirstAttributePill = 28324, kLastAttributePill = 28330;
constexpr TAttributePill kAttributePills[] = {{32, "悟性"}, {33, "福缘"}, {35, "机敏"}, {34, "定力"},
                                              {31, "胆识"}, {30, "臂力"}, {36, "根骨"}};
static_assert(std::size(kAttributePills) == kLastAttributePill - kFirstAttributePill + 1);
constexpr int32_t kAttributeCap = 100;

bool RefusedInBattle(uint16_t item) {
  constexpr uint16_t kItems[] = {28165, 28176, 28201, 28275, 48025, 63555};
  return std::find(std::begin(kItems), std::end(kItems), item) != std::end(kItems) || In(item, 28185, 28196) ||
         In(item, 28351, 28353);
}

// Categories 18-20 and 32 in a battle: the medicine is aimed at a fighter.
TBagNext MedicineInBattle(TBagUse& use, uint8_t category) {
  constexpr uint8_t kTeamSpar = 12;
  const uint16_t item = use.Item;
  const int32_t map = VH_Fight->battleMapId;
  if (category <= 20 && WarKind() == kTeamSpar && map >= 9601 && map <= 9603) return Refuse("团体切磋模式不可使用");
  if (RefusedInBattle(item)) {
    Notice("战斗中不能使用此物品");
    Hide();
    return Stop;
  }
  if (const TTimedPill* pill = TimedPillOf(item); pill && Role) {
    if ((Role->*pill->Timer).Armed) return Refuse(pill->Running);
    if (pill->BattleValue) Role->*pill->BattleValue = 0;
  }
  if (item == 28252 && Role && Role->Qi < 10000) return Refuse("你的血量太低了, 先治疗一下吧!");
  if (item == 28253 && Role && int64_t{Role->InnerForce} * 2 < Role->MaxInnerForce)
    return Refuse("你的内力太少了, 先补充一下吧!");
  if (item == 28252 || item == 28253) {
    constexpr uint8_t kNamedWars[] = {6, 10, 11, 13, 14, 15, 18, 19, 32};
    const uint8_t war = WarKind();
    if (std::find(std::begin(kNamedWars), std::end(kNamedWars), war) != std::end(kNamedWars)) {
      const char* refusal = TournamentPillRefusal(war);
      return Refuse(refusal ? refusal : "名门之战,无法食用此丹药");
    }
  }
  BattleTargeting(use);
  if (Role) Role->ClearBagSlot(use.Bag, use.Slot);
  Hide();
  return Next;
}

// The quick-point mode of the command panel; false: refused.
bool StartFastPoints(const TFastPointPill& pill) {
  constexpr uint16_t kLeastPoints = 1000;
  if (!CommandForm || !Role) return true;
  if (CommandForm->FastPointMode) return Refuse("药效尚未消除 无法使用此物品"), false;
  if (Role->LearningPoints < kLeastPoints) return Refuse("学点不够 至少要1000点"), false;
  CommandForm->FastPointStart = static_cast<uint32_t>(GameTickMs());
  CommandForm->FastPointMode = 1;
  CommandForm->FastPointItem = pill.Item;
  CommandForm->FastPointInterval = pill.Step;
  Notice("你现在是快速消点状态 快去消点吧!");
  return true;
}

bool StartDoubledProficiency(uint8_t kind) {
  Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
  if (!skill) return true;
  if (skill->ProficiencyMode != 0) return Refuse("药效尚未消除 无法使用此物品"), false;
  if (CommandForm) CommandForm->FastPointStart = static_cast<uint32_t>(GameTickMs());
  skill->ProficiencyMode = kind;
  Notice("你现在是熟练度加倍加成状态!");
  return true;
}

bool StartTimedPill(const TTimedPill& pill) {
  if (!Role) return true;
  Tqo_Role::TTimedEffect& timer = Role->*pill.Timer;
  if (timer.Armed) return Refuse(pill.Running), false;
  timer = {true, NowMs64(), pill.Seconds};
  Notice(pill.Started);
  return true;
}

// 28322 and 28323: their record starts with the game clock here.
bool StartOwnPill(TBagUse& use) {
  Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
  const int32_t record = Tmek_HighLevelSkill::PillOfItem(use.Item);
  if (!skill || record < 0) return true;
  if (skill->PillActive(record)) return Refuse(Tmek_HighLevelSkill::PillWorkingText(record)), false;
  skill->StartPill(record, use.Item, use.Second, use.Third, static_cast<int32_t>(GameTickMs()));
  // Only a non-empty started text is told.
  if (const char* started = Tmek_HighLevelSkill::PillEntries[static_cast<size_t>(record)].Started; *started)
    Notice(started);
  return true;
}

// Outside a battle (and categories 21-24, 27, 33 anywhere): each item's own
// rule, then the plain use. False: refused.
bool MedicineRulesPass(TBagUse& use) {
  const uint16_t item = use.Item;
  if (item == 31142 && Role) {
    constexpr uint8_t kFull = 100;
    Role->BreadEaten = 1;
    Role->Satiety = kFull;
    Role->Hydration = kFull;
  }
  if (item == 28252 || item == 28253 || item == 28331) return Refuse("此物品只能在战斗中使用..."), false;
  for (const TFastPointPill& p : kFastPointPills)
    if (p.Item == item) return StartFastPoints(p);
  for (const TProficiencyPill& p : kProficiencyPills)
    if (In(item, p.First, p.Last)) return StartDoubledProficiency(p.Kind);
  if (item == 31128 || item == 31129) {
    Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
    Notice(item == 31128 ? "吃了法国面包 饱食度将维持一天" : "喝了矿泉水 饮水度度将维持一天");
    if (skill) (item == 31128 ? skill->FoodKept : skill->DrinkKept) = 1;
    return true;
  }
  if (item == 58258) {
    if (MapCtrl) MapCtrl->StartFlash();
    return true;
  }
  if (const TTimedPill* pill = TimedPillOf(item)) return StartTimedPill(*pill);
  if (item == 28322 || item == 28323) return StartOwnPill(use);
  if (In(item, kFirstAttributePill, kLastAttributePill)) {
    const TAttributePill& a = kAttributePills[item - kFirstAttributePill];
    if (Role && Role->TestAttribute(a.Code, 0, kAttributeCap)) return Refuse(std::string(a.Name) + "已达上限"), false;
    return true;
  }
  if (item == 28343 && Role && Role->PkValue == 0) return Refuse("使用条件不符"), false;
  return true;
}

// Category 38, the bodyguards: summoned in a battle that allows them.
void SummonBodyguard(TBagUse& use) {
  const uint8_t war = WarKind();
  if (!InBattle() || war == 6 || war == 9 || war == 18 || war == 32) return;
  PlainUse(use);
  VH_Fight->CancelCommand();
  Hide();
  VH_Fight->MarkBodyguardSummoned(use.Item);
}

}  // namespace

TBagNext Medicine(TBagUse& use) {
  if (!use.Record) return Stop;
  const uint8_t category = use.Record->Kind();
  const bool battleCategory = (category >= 18 && category <= 20) || category == 32;
  if (battleCategory && InBattle()) return MedicineInBattle(use, category);
  if (category == 38) {
    SummonBodyguard(use);
    return Next;
  }
  if (!MedicineRulesPass(use)) return Stop;
  PlainUse(use);
  return Next;
}

TBagNext LimitedItem(TBagUse& use) {
  constexpr uint16_t kFrostTalisman = 58179, kMapEffect = 58424;
  constexpr uint8_t kHeadquartersWar = 5;
  const uint16_t item = use.Item;
  if (CheckItemUseLimits(item, use.Second, use.Third)) PlainUse(use);
  if (InBattle() && (In(item, 58027, 58031) || item == kFrostTalisman) && VH_Fight->CanAct() &&
      VH_Fight->ItemLock != 1) {
    if (item == kFrostTalisman && !IsFrostTalismanQualified()) return Refuse("资格不符,无法使用");
    if (WarKind() == kHeadquartersWar && LocalFighterInSafeZone())
      return Refuse(item == kFrostTalisman ? "安全区内无法使用寒冰生死符" : "安全区内无法使用蛊雷");
    BattleTargeting(use);
    Hide();
  }
  if (item == kMapEffect) {
    // The effect lands where the pointer is, as from the shortcut bar.
    if (MapCtrl && MenuHandler) MapCtrl->AddEffect(MenuHandler->MouseX, MenuHandler->MouseY, 2, 2);
    if (MapCtrl) MapCtrl->StartFlash();
    Hide();
  }
  return Next;
}

}  // namespace bag_consumables

std::span<const TBagRow> ConsumableBagRows() { return bag_consumables::kRows; }
TBagNext UseMedicine(TBagUse& use) { return bag_consumables::Medicine(use); }
TBagNext UseLimitedItem(TBagUse& use) { return bag_consumables::LimitedItem(use); }
