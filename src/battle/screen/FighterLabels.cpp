// The short texts over every fighter of the battle screen: sect,
// organisation, conditions or war-mode effects, hit points and the "Life:"
// counter. Each routine decides from the fighter record and the local
// fighter whether the local player may see its text, and looks every value
// up afresh each frame (nothing is kept between frames).
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/model/BattleFighters.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/FighterPoint.h"
#include "text/StringConstants.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_OrgManager.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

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

}  // namespace fighter_labels

// Least version: the scores of war kinds 6, 10, 18 and 32 (score + " 分") are not shown
void TVH::DrawFighterLabels() {
  using namespace fighter_labels;
  if (!VH_Fight) return;
  const TVH_Fight& f = *VH_Fight;
  const int32_t count = CombinedCount(f);
  const int32_t sideA = std::min<int32_t>(f.countA, TVH_Fight::kSideSlots);
  for (int32_t i = 0; i < count; ++i) {
    const Human& h = f.combined[static_cast<size_t>(i)];
    if (!h.inUse || !f.IsListedInCombined(i)) continue;
    // Only a fighter near the screen is labelled (the labels' offsets then
    // stay in range).
    const int32_t px = static_cast<int32_t>(static_cast<uint32_t>(h.drawX) + static_cast<uint32_t>(f.viewX));
    const int32_t py = static_cast<int32_t>(static_cast<uint32_t>(h.drawY) + static_cast<uint32_t>(f.viewY));
    if (!TVH_Fight::IsNearScreen(px, py)) continue;
    int32_t x = 0, y = 0;
    FighterFootPoint(f, h, x, y);
    DrawSectLabel(i, x, y);
    DrawOrganisationLabel(i, x, y);
    if (f.warKind == 19) DrawEffectLabels(i, x, y);
    else DrawStatusLabels(i, x, y);
    if (h.fighterId >= kFirstNpcFighterId && h.characterId == kSharedHpKind) {
      // The shared figure shows its hit points over its owner's maximum;
      // an owner outside side A has no entry to read.
      if (InRange(h.ownerSlot, 0, sideA - 1)) DrawSharedHitPoints(i, h.ownerSlot, x, y);
    } else {
      DrawHitPointLabel(i, x, y);
    }
  }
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
             (!WarModeHeroHasSkill(index, 4167) && !WarModeHeroHasSkill(index, 4222)) || IsLocalCharacter(*h)) {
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
