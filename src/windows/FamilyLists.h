#pragma once
// The list dialog filled for the family and children menus: the midwife
// (255/110), the child's shopping (255/111), its work (255/112), its battle
// assistance (255/113), the nursery (255/116), the children to take back
// (255/117), where the child's resources go (255/120) and the guardian
// (191/64). Each places, titles and fills the dialog and installs the
// family choice handlers of the list dialog.
#include <cstdint>
#include <string>

// Fills and shows the menu of that kind; false for a kind that is not a
// family menu. Nothing is shown while the dialog is shown for another list.
bool FillFamilyList(int32_t kind, int32_t selector, const std::string& data);
