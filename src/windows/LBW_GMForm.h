#pragma once
// The game master's panel.
#include <cstdint>
#include <string>

class LBW_GMForm {
 public:
  // The game masters whose jail commands are written to the jail log.
  static bool IsJailLogId(int32_t playerId);

  // The name typed for the commands that ask a name.
  std::string RememberedText;
};

extern LBW_GMForm* GMForm;
