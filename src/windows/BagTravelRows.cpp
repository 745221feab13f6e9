// The rows of the aimed, scene and travel items used from a bag.
#include <string>

#include "battle/model/TVH_Fight.h"
#include "windows/BagItemUse.h"
#include "windows/MasterAndSearchAnswers.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_TextInputForm.h"

namespace bag_travel {

// The person search: outside a battle the panel notes the item and asks
// whom to find; the inventory hides in any case.
TBagNext FindPerson(TBagUse& use) {
  if (!bag_use::InBattle()) {
    bag_use::RememberInPanel(use);
    if (TextInputForm) TextInputForm->AskText("请输入要寻找的人", FindPersonAnswer, CommandForm);
  }
  bag_use::Hide();
  return TBagNext::Stop;
}

// Least version: only the person search 48021 has its row; the other aimed, scene and travel items go on by category
constexpr TBagRow kTravelRows[] = {
    {7, 48021, 48021, FindPerson},
};

}  // namespace bag_travel

std::span<const TBagRow> TravelBagRows() { return bag_travel::kTravelRows; }
