#include "world/CardSetFiles.h"

std::vector<CardSetRecord> ParseCardSetFile(std::string_view) { return {}; }
std::vector<CardBonusRecord> ParseCardBonusFile(std::string_view) { return {}; }
TCardSetTables LoadCardSetTables() { return {}; }
std::string CardBonusAttributeName(int32_t) { return {}; }
std::string CardBonusRowText(const CardBonusRecord&) { return {}; }
