#pragma once
// The copy of the own four bags that a bag-layout grid (TDru_Grid::Setup
// with all zeros) shows: tab n takes bag n, one cell per slot below the
// bag's length, filled where the slot holds an item (its id, extra,
// condition byte and state), empty elsewhere.

class TDru_Grid;

void CopyOwnBags(TDru_Grid& grid);
