// The routine handlers of features that read their messages themselves; a
// message of a feature not built yet changes nothing.
#include "handlers/MessageRoutines.h"

void HandleRewardBagMessage(const std::string& /*payload*/) {}
void HandleBallCardMessage(const std::string& /*payload*/) {}
void HandleNumberLottoMessage(const std::string& /*payload*/) {}
void HandleWarModeMessage(const std::string& /*payload*/) {}
