// The reward and prize kinds: the treasures (1, 15), the training puppets (2), the prizes (3, 4, 26), the poke jackpot (16), the virtual-goods exchange (13) and the lucky draw (44).
#include <cstdint>
#include <string>

#include "windows/FeatureListKinds.h"

namespace feature_list_kinds {

void FillTreasure(int32_t, const std::string&) {}
void FillPuppets(int32_t, const std::string&) {}
void FillPrizes(int32_t, const std::string&) {}
void FillBonusPrizes(int32_t, const std::string&) {}
void FillVirtualGoods(int32_t, const std::string&) {}
void FillRebirthTreasure(int32_t, const std::string&) {}
void FillPokeJackpot(int32_t, const std::string&) {}
void FillExtraPrizes(int32_t, const std::string&) {}
void RunLuckyDraw(int32_t, const std::string&) {}

}  // namespace feature_list_kinds
