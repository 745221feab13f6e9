// The scripted talk of the duels (war kind 6) and of war kind 9: who speaks
// which event text, ended by an entry of kind 0.
#include <algorithm>

#include "battle/model/SectTable.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_talk_list {
constexpr int16_t kAnySpeaker = -1;
constexpr int32_t kEndSameSect = 42234, kEndOtherSects = 42222;
constexpr int32_t kWar9Opening = 50475, kWar9Reply = 50476;
constexpr int32_t kWar9Speaker = 38520;  // stored as a 16-bit talk kind

// The local character's sect: its own player record.
int32_t OwnSectCode() {
  if (Role) return Role->Profession();
  const Tqo_Man* own = OwnMan();
  int32_t code = 0;
  if (own) FighterSectCode(own->Id, 0, code);
  return code;
}

void Put(TVH_Fight& f, size_t& n, int32_t kind, int32_t text) {
  if (n >= f.talkList.size()) return;
  f.talkList[n].kind = static_cast<int16_t>(kind);
  f.talkList[n].text = text;
  ++n;
}

void SetUpDuelTalk(TVH_Fight& f) {
  f.BuildCombinedList();
  const Human& local = f.sideA[0];
  const int32_t limit = std::min<int32_t>(f.fighterLimit, TVH_Fight::kCombinedSlots);
  int32_t first = -1, last = -1;
  for (int32_t i = 0; i < limit; ++i) {
    const Human& h = f.combined[static_cast<size_t>(i)];
    if (!h.inUse || h.characterId == 0 || h.characterId == local.characterId || h.camp == local.camp) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first >= 0) f.selectedTalk = static_cast<uint8_t>(first);
  int32_t opponentCode = 0;
  if (last >= 0) {
    const Human& opponent = f.combined[static_cast<size_t>(last)];
    FighterSectCode(opponent.fighterId, opponent.npcIndex, opponentCode);
  }
  const int32_t ownCode = OwnSectCode();
  const uint8_t same = opponentCode == ownCode ? 1 : 0;
  size_t n = 0;
  if (SectTalkKind(opponentCode) != 0) Put(f, n, SectTalkKind(opponentCode), SectTalkText(opponentCode, same));
  if (SectTalkKind(ownCode) != 0) Put(f, n, SectTalkKind(ownCode), SectTalkText(ownCode, same));
  Put(f, n, kAnySpeaker, same ? kEndSameSect : kEndOtherSects);
  Put(f, n, 0, 0);
}

}  // namespace battle_talk_list

void TVH::SetUpTalkList() {
  namespace talk = battle_talk_list;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (f.warKind == 6) {
    talk::SetUpDuelTalk(f);
  } else if (f.warKind == 9) {
    size_t n = 0;
    talk::Put(f, n, talk::kAnySpeaker, talk::kWar9Opening);
    talk::Put(f, n, talk::kWar9Speaker, talk::kWar9Reply);
    talk::Put(f, n, 0, 0);
  }
}
