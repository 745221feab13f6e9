#pragma once
// The remembered-login object. The login window remembers no account or
// password: each accepted login empties the file "prlfile\login.dat" of the
// data folder, so nothing an older client kept there survives.
#include <cstdint>
#include <string>

class TFal_ForTeststr {
 public:
  static constexpr const char* kFileName = "prlfile\\login.dat";
  static constexpr uint8_t kTouch = 1;  // open the file for reading, if it exists
  static constexpr uint8_t kEmpty = 2;  // make the file empty (created when missing)

  // Mode 1: the file is opened and closed again when it exists; mode 2: the
  // file is created anew, empty; other modes: nothing. The account and the
  // password are neither read nor written. False when the file could not be
  // emptied (the fault is logged; the login goes on).
  bool RememberLogin(uint8_t mode, std::string& account, std::string& password);
};

extern TFal_ForTeststr* Fal_ForTeststr;
