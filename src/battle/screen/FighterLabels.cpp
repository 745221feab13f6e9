// The labels over the fighters of the battle screen. The label walk
// (DrawFighterLabels) goes over the combined list once a drawn frame and
// writes over every fighter near the screen its name part (the game
// master's id line, owner prefixes, hero titles, war-kind name rules, the
// attached NPC and the floating "+" text), its war marks, the detail
// labels, its bars and numbers, the gauge arrows, beasts, signs and result
// marks; after the walk the flag cells. The short texts themselves (sect,
// organisation, conditions or war-mode effects, hit points and the "Life:"
// counter) are the label routines below; each decides from the fighter
// record and the local fighter whether the local player may see its text,
// and everything is looked up afresh each frame.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/model/BattleFighters.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/FighterLabelWalk.h"
#include "core/GameTickMs.h"
#include "text/StringConstants.h"
#include "text/StringTables.h"
#include "world/GameRules.h"
#include "world/npcs/NpcTable.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace fighter_labels {

constexpr int32_t kSmallFont = 1;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kRowHeight = 17;
constexpr uint16_t kGreen = 0x07E0;
constexpr uint16_t kMagenta = 0xF81F;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kYellow = 0xFFE0;
constexpr int32_t kStatusRows = 5;
constexpr int32_t kEffectRows = 9;
constexpr int32_t kItemPoisonStatus = 13;
constexpr int32_t kPoisonDegreeStatus = 14;
constexpr int32_t kGraveWoundStatus = 23;
constexpr int32_t kSeesStealth = 35;
constexpr int32_t kStealthed = 36;
constexpr int32_t kSharedHpKind = 38520;
constexpr uint8_t kWatchingView = 6;  // the local player is out of the fight

struct TEffectLabel {
  int32_t effect;
  const char* text;
};
constexpr TEffectLabel kEffectLabels[] = {
    {7, "无敌"},     {8, "中毒"},     {12, "内力盾"},   {15, "封穴"},
    {16, "爆击"},    {35, "看隐形"},  {36, "本身隐形"}, {37, "抗魔法"},
    {47, "中毒后持续扣内力"},
};

const char* EffectLabel(int32_t effect) {
  for (const TEffectLabel& l : kEffectLabels)
    if (l.effect == effect) return l.text;
  return nullptr;
}

int32_t Centred(int32_t x, const std::string& text) { return x - 4 * static_cast<int32_t>(text.size()); }

void Draw(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  if (VH && !text.empty()) VH->DrawStyledText(kSmallFont, x, y, text, kLineHeight, colour);
}

bool InRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// War kinds 5, 11 and 13, and war kind 12 on its three large maps.
bool IsHeadquartersLayout(const TVH_Fight& f) {
  return f.warKind == 5 || f.warKind == 11 || f.warKind == 13 ||
         (f.warKind == 12 && InRange(f.battleMapId, 9601, 9603));
}

uint8_t Effect(const Human& h, int32_t effect) { return h.warModeEffects[static_cast<size_t>(effect)]; }

bool IsLocalCharacter(const Human& h) {
  const Tqo_Man* own = OwnMan();
  return own && h.characterId == own->Id;
}

// A fighter that hides its labels shows them only to itself and to a local
// fighter that sees hidden labels.
bool LabelsVisible(const TVH_Fight& f, const Human& h) {
  if (h.warByte1 == 0 && h.labelsHidden == 0) return true;
  return IsLocalCharacter(h) || f.sideA[0].seesHiddenLabels == 1;
}

// The own role's poison values, which the labels of statuses 13 and 14 show
// whichever fighter carries the status: the role keeps the poison degree
// in condition 13 and the item-poison grade in condition 14.
int32_t OwnItemPoisonGrade() { return Role ? Role->Condition(kPoisonDegreeStatus) : 0; }
int32_t OwnPoisonDegree() { return Role ? Role->Condition(kItemPoisonStatus) : 0; }

std::string GraveWoundText(int32_t v) {
  if (InRange(v, 1, 50)) return "重创「轻伤」";
  if (InRange(v, 51, 150)) return "重创「重伤」";
  if (InRange(v, 151, 250)) return "重创「骨折」";
  return {};
}

// The organisation index of a fighter: the own role's faction for the
// local fighter, else the faction of the map character's player record;
// -1 when the character, its record or the organisation is missing.
int32_t OrganisationIndex(const TVH_Fight& f, const Human& h) {
  if (!OrgManager) return -1;
  if (h.fighterId == f.sideA[0].fighterId) return Role ? OrgManager->IndexOfId(static_cast<uint16_t>(Role->OrgId())) : -1;
  // Side-B ids (NPCs) are never map characters' ids: no search for them.
  const Tqo_Man* man = h.fighterId < kFirstNpcFighterId ? ManOfId(h.fighterId) : nullptr;
  if (!man || !man->Player) return -1;
  return OrgManager->IndexOfId(man->Player->OrgId);
}

// The labelled entries: the used part of the combined list.
int32_t CombinedCount(const TVH_Fight& f) {
  return std::min<int32_t>(f.countA, TVH_Fight::kSideSlots) + std::min<int32_t>(f.countB, TVH_Fight::kSideSlots);
}

// --- The label walk ------------------------------------------------------------------------

using fighter_label_walk::TLabelSubject;

constexpr int32_t kLargeFont = 4;  // always white
constexpr uint16_t kBlue = 0x001F;
constexpr int32_t kCompanionKind = 38179;
constexpr uint32_t kPlusRiseDelayMs = 200;
constexpr int32_t kPlusLastRise = 24;

// Screen arithmetic wraps as 32-bit values do.
int32_t Plus(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t Minus(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
// A label line far off the screen stays far off it, and the label offsets
// taken from it stay in range.
constexpr int32_t kFarOff = 1000000000;
int32_t HeldLine(int32_t y) { return std::clamp(y, -kFarOff, kFarOff); }

bool IsNpc(const Human& h) { return h.fighterId > kFirstNpcFighterId; }
bool IsPlayer(const Human& h) { return h.fighterId > 0 && h.fighterId < kFirstNpcFighterId; }

bool IsCompanionKind(int32_t kind) { return kind == kCompanionKind || kind == kSharedHpKind; }

// NPCs that wear their partner's name before their own.
bool IsOwnedNameKind(int32_t kind) {
  switch (kind) {
    case 44001: case 44002: case 44008: case 40027: case 40035: case 38286: case 45030: return true;
    default: return false;
  }
}

bool CarriesSecretItem(const TVH& vh, int32_t index) {
  return vh.HeroCarriesItem(index, 4167) || vh.HeroCarriesItem(index, 4222);
}

// The partner of a fighter: the side-A record its partner index names.
int32_t PartnerIndex(const TVH_Fight& f, const Human& h) {
  const int32_t sideA = std::min<int32_t>(f.countA, TVH_Fight::kSideSlots);
  return InRange(h.ownerSlot, 0, sideA - 1) ? h.ownerSlot : -1;
}

// The war kinds of the headquarters, whose labels show the organisation.
bool IsHeadquartersWar(const TVH_Fight& f) {
  return f.warKind == 5 || f.warKind == 11 || f.warKind == 13 || f.warKind == 15 ||
         (f.warKind == 12 && InRange(f.battleMapId, 9601, 9603));
}

void DrawCentred(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  Draw(Centred(x, text), y, text, colour);
}

// The hero name of a title index; empty outside the table.
std::string HeroName(const TVH_Fight& f, uint8_t title) {
  if (f.warKind == 11 && InRange(title, 1, kRovNpcMartialCount)) return RovNpcMartial(title - 1).Name;
  if (f.warKind == 13 && InRange(title, 1, kEminentFightCount)) return EminentFight(title - 1).Name;
  return {};
}

// War kind 13's event maps: the kills a fighter of camp 1 or 2 still owes,
// with its camp's beast.
void DrawKillsRemaining(const TVH_Fight& f, const TLabelSubject& s) {
  const Human& h = *s.h;
  if (!InRange(f.battleMapId, 9601, 9613) || (h.camp != 1 && h.camp != 2)) return;
  const std::string count = std::to_string(h.killsRemaining);
  const std::string text = "剩余人斩量:" + count;
  const int32_t x = s.mx - 4 * static_cast<int32_t>(count.size()) - 40;
  DrawSink().Text(x, s.ly - 164, text, kLineHeight, 468, kGreen, h.camp == 1 ? kBlue : kRed, true);
  fighter_label_walk::DrawBeast(h.camp == 1 ? 0 : 1, s.mx - 18, s.ly - 75);
}

// Exactly one name line by the war kind and the fighter.
void DrawNameLine(const TVH& vh, const TVH_Fight& f, const TLabelSubject& s) {
  const Human& h = *s.h;
  const uint16_t colour = vh.CampColour(h.camp);
  if (f.warKind == 19 && s.npc) {
    if (InRange(h.characterId, 60328, 60332)) Draw(Centred(s.mx, h.name) - 48, s.ly - 151, h.name, colour);
    else if (!s.privateHidden) DrawCentred(s.mx, s.ly - 131, h.name, colour);
  } else if (f.warKind == 19 && IsPlayer(h)) {
    if (!s.heroHidden) DrawCentred(s.mx, s.ly - 131, h.name, colour);
  } else if (f.warKind == 26 && IsPlayer(h)) {
    // The masked players: the directory's name over the mask.
    const Tqo_Player* p = PlayerManager ? PlayerManager->PlayerOfId(h.characterId) : nullptr;
    if (p) DrawCentred(s.mx, s.ly - 151, "[" + PlayerName(*p) + "]", colour);
    Draw(s.mx - 24, s.ly - 131, "蒙面人", colour);
  } else {
    DrawCentred(s.mx, s.ly - 131, h.name, colour);
  }
}

// The name of the NPC kind attached to the fighter, in yellow.
void DrawAttachedNpc(const TLabelSubject& s) {
  const Human& h = *s.h;
  if (h.tallyLabelCode == 0 || h.tallyLabelValue <= 0 || !NpcTable) return;
  const uint16_t row = NpcIndexOf(static_cast<uint16_t>(h.tallyLabelCode));
  if (row == 0 || row > kMaxNpcRows) return;
  const std::string name = NpcTable[row].Name();
  Draw(Centred(s.mx, name) + 10, s.ly - 41, name, kYellow);
}

// The kill arena's camp beasts.
void DrawArenaBeast(const TVH_Fight& f, const TLabelSubject& s) {
  if (!f.IsKillArenaScene() || s.h->camp == 0) return;
  fighter_label_walk::DrawBeast(s.h->camp == 1 ? 0 : s.h->camp == 2 ? 1 : 2, s.mx - 18, s.ly - 75);
}

// The floating "+" text over the player it names: it waits 200 ms of the
// game clock, then rises one step a drawn frame and stops past step 24.
void DrawPlusText(TVH& vh, const TLabelSubject& s) {
  TVH::TPlusText& plus = vh.PlusText;
  if (plus.Running == 0 || !IsPlayer(*s.h) || s.h->characterId != plus.CharacterId) return;
  if (plus.Rise > kPlusLastRise) {
    plus.Running = 0;
    return;
  }
  const std::string text = "+" + plus.Text;
  const int64_t y = static_cast<int64_t>(s.ly) - 50 - 5 * static_cast<int64_t>(plus.Rise);
  vh.DrawStyledText(kLargeFont, Centred(s.mx, text) - 10,
                    static_cast<int32_t>(std::clamp<int64_t>(y, -kFarOff, kFarOff)), text, kLineHeight, 0xFFFF);
  if (GameClockMs() - plus.StartMs < kPlusRiseDelayMs) return;
  if (++plus.Rise > kPlusLastRise) plus.Running = 0;
}

// Step 1: the game master's id line, then the name part.
void DrawNamePart(TVH& vh, const TVH_Fight& f, const TLabelSubject& s) {
  const Human& h = *s.h;
  if (h.fallen || h.fighterId == 0 || s.excluded) return;
  if (IsStaffBandId(f.sideA[0].fighterId) && s.filterPasses) {
    const Human* shown = IsPlayer(h) ? &h : s.companion ? s.partner : nullptr;
    if (shown) DrawCentred(s.mx, s.ly - 73, "ID:" + std::to_string(shown->fighterId), kGreen);
  }
  if (!s.filterPasses) return;
  if (IsLocalCharacter(h) && (h.warByte1 == 1 || h.labelsHidden == 1)) Draw(s.mx - 20, s.ly - 35, "隐身中", kBlue);
  if (s.companion) {
    if (s.partner) DrawCentred(s.mx, s.ly - 131, s.partner->name, vh.CampColour(s.partner->camp));
    return;
  }
  const int32_t kind = h.characterId;
  if (s.npc && IsOwnedNameKind(kind)) {
    const int32_t partner = PartnerIndex(f, h);
    if (partner >= 0) {
      const std::string own = kind == 45030 ? std::string("小鬼") : h.name;
      DrawCentred(s.mx, s.ly - 131, f.combined[static_cast<size_t>(partner)].name + "的" + own, vh.CampColour(h.camp));
      return;
    }
  }
  if (!s.visible) return;
  const uint16_t colour = vh.CampColour(h.camp);
  if (f.warKind == 11) {
    const bool guardian = (f.guardianA != 0 && kind == f.guardianA) || (f.guardianB != 0 && kind == f.guardianB);
    DrawCentred(s.mx, guardian ? s.ly - 71 : s.ly - 146, HeroName(f, h.classIndex), colour);
  } else if (f.warKind == 13 && IsPlayer(h)) {
    DrawCentred(s.mx, s.ly - 146, HeroName(f, h.classIndex), colour);
    DrawKillsRemaining(f, s);
  }
  if (s.npc && (kind == 60236 || kind == 60237) && h.ownerId > 0) {
    const int32_t partner = PartnerIndex(f, h);
    if (partner >= 0) DrawCentred(s.mx, s.ly - 148, f.combined[static_cast<size_t>(partner)].name, colour);
  }
  DrawNameLine(vh, f, s);
  DrawAttachedNpc(s);
  DrawArenaBeast(f, s);
  DrawPlusText(vh, s);
}

// Step 3: the detail labels of the detail view (a companion shows its
// partner's), or without it the labels a war kind always shows.
void DrawDetailLabels(TVH& vh, const TVH_Fight& f, const TLabelSubject& s) {
  const Human& h = *s.h;
  if (h.fallen || s.excluded) return;
  if (s.companion && !s.partner) return;
  const int32_t subject = s.companion ? s.partnerIndex : s.index;
  if (f.gmViewFlag == 0) {
    if (f.warKind == 6 || f.warKind == 18 || f.warKind == 32) vh.DrawSectLabel(subject, s.mx, s.ly);
    if (IsHeadquartersWar(f)) vh.DrawOrganisationLabel(subject, s.mx, s.ly);
    return;
  }
  vh.DrawSectLabel(subject, s.mx, s.ly);
  vh.DrawOrganisationLabel(subject, s.mx, s.ly);
  if (f.warKind == 19) vh.DrawEffectLabels(subject, s.mx, s.ly);
  else vh.DrawStatusLabels(subject, s.mx, s.ly);
  // Out of the fight only the game masters still read the hit points.
  if (f.viewMode == kWatchingView && !IsStaffBandId(f.sideA[0].fighterId)) return;
  if (s.companion && h.characterId == kSharedHpKind) vh.DrawSharedHitPoints(s.index, s.partnerIndex, s.mx, s.ly);
  else vh.DrawHitPointLabel(subject, s.mx, s.ly);
}

}  // namespace fighter_labels

fighter_label_walk::TLabelSubject fighter_label_walk::MakeSubject(const TVH& vh, const TVH_Fight& f, int32_t i, int32_t x,
                                                                  int32_t y) {
  using namespace fighter_labels;
  const Human& h = f.combined[static_cast<size_t>(i)];
  const Human& local = f.sideA[0];
  TLabelSubject s;
  s.index = i;
  s.h = &h;
  s.x = x;
  s.y = y;
  s.npc = IsNpc(h);
  s.excluded = h.placement != 0;
  const int32_t kind = h.characterId;
  // The large figures stand lower; their labels follow them unless the
  // ground in front of them is impassable.
  const bool large = s.npc && InRange(kind, 40000, 40999) && kind != 40022;
  s.mx = Plus(x, 130);
  s.baseY = HeldLine(Plus(Minus(y, h.runHeight), large ? 120 : 100));
  s.ly = s.baseY;
  if (large) {
    const TTerrainCell* ahead = f.TerrainAt(h.cellY + 1, h.cellX + 1);
    s.ly = ahead && ahead->obstacle >= 99 ? s.baseY - 10 : s.baseY + 30;
  }
  s.visible = LabelsVisible(f, h);
  s.filterPasses = f.TargetIdFilter < 2 || f.TargetIdFilter == h.fighterId;
  s.privateHidden = s.npc && Effect(h, kStealthed) == 1 && Effect(local, kSeesStealth) != 1;
  s.heroHidden = IsPlayer(h) && f.warKind == 19 && !IsLocalCharacter(h) && CarriesSecretItem(vh, i);
  s.companion = s.npc && IsCompanionKind(kind) && !s.excluded;
  if (s.companion) {
    s.partnerIndex = PartnerIndex(f, h);
    if (s.partnerIndex >= 0) s.partner = &f.combined[static_cast<size_t>(s.partnerIndex)];
  }
  return s;
}

void TVH::DrawFighterLabels() {
  using namespace fighter_labels;
  if (!VH_Fight || VH_Fight->labelsHidden) return;
  const TVH_Fight& f = *VH_Fight;
  const int32_t count = CombinedCount(f);
  for (int32_t i = 0; i < count; ++i) {
    const Human& h = f.combined[static_cast<size_t>(i)];
    if (!h.inUse) continue;
    const int32_t x = Plus(h.drawX, f.viewX);
    const int32_t y = Plus(h.drawY, f.viewY);
    if (!TVH_Fight::IsNearScreen(x, y)) continue;
    const TLabelSubject s = fighter_label_walk::MakeSubject(*this, f, i, x, y);
    DrawNamePart(*this, f, s);
    fighter_label_walk::DrawWarMarks(*this, f, s);
    DrawDetailLabels(*this, f, s);
    DrawFighterBars(i, s.mx, s.ly, s.baseY, x, y);
    fighter_label_walk::DrawGaugeMarks(*this, f, s);
    fighter_label_walk::DrawGuardianBeast(f, s);
    fighter_label_walk::DrawSign(s);
    fighter_label_walk::DrawResultMark(*this, f, s);
  }
  fighter_label_walk::DrawFlagCells(f);
}

void TVH::DrawSectLabel(int32_t index, int32_t x, int32_t y) {
  using namespace fighter_labels;
  if (!VH_Fight) return;
  const TVH_Fight& f = *VH_Fight;
  const Human* h = f.Combined(index);
  if (!h || f.warKind == 13 || f.warKind == 19 || f.warKind == 26 || !LabelsVisible(f, *h)) return;
  const std::string text = FighterSectName(h->fighterId, h->npcIndex);
  Draw(Centred(x, text), y - 147, text, kGreen);
}

void TVH::DrawOrganisationLabel(int32_t index, int32_t x, int32_t y) {
  using namespace fighter_labels;
  if (!VH_Fight) return;
  const TVH_Fight& f = *VH_Fight;
  const Human* h = f.Combined(index);
  if (!h || f.warKind == 19 || f.warKind == 26) return;
  const int32_t org = OrganisationIndex(f, *h);
  if (org < 0 || !LabelsVisible(f, *h)) return;
  const Tqo_Organization* o = OrgManager->OrgAt(org);
  if (!o) return;
  Draw(Centred(x, o->Name), y - 108, o->Name, kMagenta);
}

void TVH::DrawStatusLabels(int32_t index, int32_t x, int32_t y) {
  using namespace fighter_labels;
  if (!VH_Fight) return;
  const TVH_Fight& f = *VH_Fight;
  const Human* h = f.Combined(index);
  if (!h || !LabelsVisible(f, *h)) return;
  const int32_t e = IsHeadquartersLayout(f) || f.warKind == 15 ? 30 : 38;
  int32_t n = 0;
  for (int32_t j = 1; j <= 27; ++j) {
    const int32_t v = h->status[static_cast<size_t>(j)];
    if (v == 0) continue;
    const int32_t rowY = y + kRowHeight * n - e;
    if (j == kItemPoisonStatus) {
      Draw(x - 40, rowY, "中物品毒" + std::to_string(OwnItemPoisonGrade()) + "等", kGreen);
    } else if (j == kPoisonDegreeStatus) {
      Draw(x - 40, rowY, "中毒程度" + std::to_string(OwnPoisonDegree()), kGreen);
    } else if (j == kGraveWoundStatus) {
      const std::string text = GraveWoundText(v);  // other values keep their row empty
      Draw(Centred(x, text), rowY, text, kGreen);
    } else {
      const std::string text = StatusEffectNames[static_cast<size_t>(j)];
      Draw(Centred(x, text), rowY, text, kGreen);
    }
    if (++n == kStatusRows) return;
  }
}

void TVH::DrawEffectLabels(int32_t index, int32_t x, int32_t y) {
  using namespace fighter_labels;
  if (!VH_Fight) return;
  const TVH_Fight& f = *VH_Fight;
  const Human* h = f.Combined(index);
  if (!h || h->warByte1 != 0) return;
  if (Effect(*h, kStealthed) != 0 && Effect(f.sideA[0], kSeesStealth) != 1) return;
  int32_t n = 0;
  for (int32_t i = 1; i <= 74; ++i) {
    const char* label = Effect(*h, i) != 0 ? EffectLabel(i) : nullptr;
    if (!label) continue;
    const std::string text = label;
    Draw(Centred(x, text), y + kRowHeight * n - 38, text, kGreen);
    if (++n == kEffectRows) return;
  }
}

void TVH::DrawHitPointLabel(int32_t index, int32_t x, int32_t y) {
  using namespace fighter_labels;
  if (!VH_Fight) return;
  const TVH_Fight& f = *VH_Fight;
  const Human* h = f.Combined(index);
  if (!h) return;
  if (IsHeadquartersLayout(f) && h->camp == 1) y += 10;
  const int32_t kind = h->characterId;
  std::string text = std::to_string(h->curHp) + "/" + std::to_string(h->maxHp);
  if ((kind == 60236 || kind == 60237) && h->ownerId > 0)
    text = std::to_string(static_cast<int64_t>(h->maxHp) - h->curHp) + "/" + std::to_string(h->maxHp);
  if (InRange(kind, 38699, 38701)) return;
  if (InRange(kind, 44009, 44013) || InRange(kind, 44019, 44021)) text = "生命值/最大生命值";
  if (!LabelsVisible(f, *h)) return;
  if (h->fighterId > kFirstNpcFighterId && InRange(kind, 60328, 60332)) {
    Draw(Centred(x, text) - 48, y - 75, text, kRed);
  } else if (h->fighterId > kFirstNpcFighterId) {
    if (!(Effect(*h, kStealthed) == 1 && Effect(f.sideA[0], kSeesStealth) == 0)) Draw(Centred(x, text), y - 55, text, kRed);
  } else if (h->fighterId >= kFirstNpcFighterId || f.warKind != 19 ||
             (!HeroCarriesItem(index, 4167) && !HeroCarriesItem(index, 4222)) || IsLocalCharacter(*h)) {
    Draw(Centred(x, text), y - 55, text, kRed);
  }
  if (h->tallyLabelCode != 0 && h->tallyLabelValue > 0) {
    const std::string life = "Life:" + std::to_string(h->tallyLabelValue);
    Draw(Centred(x, life) + 10, y - 20, life, kYellow);
  }
}

void TVH::DrawSharedHitPoints(int32_t hpIndex, int32_t maxIndex, int32_t x, int32_t y) {
  using namespace fighter_labels;
  if (!VH_Fight) return;
  const Human* hp = VH_Fight->Combined(hpIndex);
  const Human* max = VH_Fight->Combined(maxIndex);
  if (!hp || !max) return;
  const std::string text = std::to_string(hp->curHp) + "/" + std::to_string(max->maxHp);
  Draw(Centred(x, text), y - 55, text, kRed);
}
