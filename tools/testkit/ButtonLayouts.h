#pragma once
// The sample layouts of the battle's command buttons (docs/testkit.md
// "Sample data: the command-button layouts"): "FightDat\Button.dat" and
// "FightDat\BtDefine.dat", both placing the 34 buttons along the bottom of
// the battle screen with the group row, the special commands and the
// peace button where the client's own defaults put them. Neither belongs
// to a character (record 0's x is 0), so a new character takes the
// defined layout and saves it as its own.
#include <string>
#include <vector>

#include "battle/model/BattleButtonFiles.h"

namespace testkit {

// Records 0..34 of the sample layout.
std::vector<TButtonPlace> SampleButtonLayout();
// Writes both files under the data folder; false with the reason in `error`.
bool WriteSampleButtonLayouts(const std::string& dataFolder, std::string& error);

}  // namespace testkit
