#pragma once
// The items of the three-reel machine's demo (testkit/BonusScript.h), in a
// header of their own so that the picture writers take them without the
// server script.
#include <cstdint>

namespace testkit {

constexpr uint16_t kSlotDemoTicket = 58216, kSlotDemoPrize = 48015, kSlotDemoMachine4Prize = 37294,
                   kSlotDemoBonusPrize = 28312, kPrizeChoiceDemoItem = 58006;
// Machine 1's nine symbols and its two consolation prizes.
constexpr uint16_t kSlotDemoSymbols[] = {48015, 28172, 48016, 58117, 58118, 28055, 28056, 40270, 48008, 40332, 40759};
// Their icons in "pic\items.mrg" (and large pictures in "pic\itempic.mrg"),
// in the order above.
constexpr uint16_t kSlotDemoIcons[] = {901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911};

}  // namespace testkit
