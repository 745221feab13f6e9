#include "sea/model/SeaHqBattleSide.h"

TSeaHqBattleSide::~TSeaHqBattleSide() = default;
TSeaHqBattleSide* SeaHqBattle = nullptr;
