#include "session/LookUpHistory.h"

std::vector<std::string> ReadLookUpHistory() { return {}; }

void SaveLookUpHistory(const std::string&) {}
