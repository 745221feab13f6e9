#include "games/TDru_Casino.h"

TDru_Casino* Dru_Casino = nullptr;
