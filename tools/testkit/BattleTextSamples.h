#pragma once
// The sample data of the battle screen's texts and talk panel: the leave
// strip "Table5a" (226 x 22) and the result panel "Table6a" (188 x 108) of
// the battle archive, the talk panel's background "TalkWin1" (800 x 140)
// and the portraits "f" + n (180 x 190, the talk panel's) and "s" + n
// (124 x 124, the talk windows') of the duel's speakers for "pic\\menu.mrg",
// the NPC-table rows of those speakers and the event texts they speak.
//
// The duel's speakers are the NPC kinds that speak for the sects of the
// scripted players (SectTalkKind); each is named after its sect and has
// the portrait number 900 + the sect code.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testkit/BattlePictureSamples.h"
#include "testkit/StagePictures.h"

namespace testkit {

// "Table5a" and "Table6a" for "FightPic\\FightP2.mrg".
std::vector<BattleSamplePicture> BattleTextPictures();
// "TalkWin1" and the speakers' portraits.
std::vector<UiPicture> BattleTextUiPictures();

struct DuelSpeaker {
  int32_t sect = 0;
  uint16_t kind = 0;      // the NPC kind that speaks for the sect
  uint16_t portrait = 0;  // "f" + portrait, "s" + portrait
  std::string name;
};
// In ascending kind order, each kind once.
std::vector<DuelSpeaker> DuelSpeakers();
// The speakers' NPC-table records (NpcFileRecord) in kind order; they keep
// the table's ascending order between the rows of kinds 12 and 20002.
std::string DuelSpeakerNpcRecords();
// `texts` with the speakers' two talk texts (sects differ / the same)
// added where `texts` lacks them.
std::vector<std::pair<int32_t, std::string>> WithDuelTalkTexts(std::vector<std::pair<int32_t, std::string>> texts);

}  // namespace testkit
