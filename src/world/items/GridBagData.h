#pragma once
// What the tabbed item grids (ui/TDru_Grid.h) read of the own character's
// items: the slots of bags 1..4 (Tqo_Role), the bag of an item's kind, the
// special item classes and the socketing flag (world/items/ItemTable.h). The
// grids that show the bags (the socketing window's bag view among them)
// find them empty until this is installed; the stage's end takes it back.
void InstallGridBagData();
