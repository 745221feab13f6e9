#pragma once
// The per-character options.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Tqo_GameSet {
 public:
  // Option switch 21 (1-based): log in again by itself after a dropped
  // connection.
  static constexpr int kAutoReloginSwitch = 21;

  // Reads the options file of the own character (called at each entry into
  // the game stage); remembers the path.
  void Load(const std::string& path) { LoadedPath = path; }
  bool AutoReloginOn() const { return OptionSwitches[kAutoReloginSwitch - 1] != 0; }

  // Set at start-up from the machine; size the picture caches.
  uint8_t VideoClass = 0;
  uint8_t MemoryClass = 0;
  std::array<uint8_t, 32> OptionSwitches{};
  std::string LoadedPath;
  // The friend list: two parallel lists of names and tags (at most 2
  // characters; "“" marks a chat partner).
  std::vector<std::string> FriendNames;
  std::vector<std::string> FriendTags;
};

extern Tqo_GameSet* GameSet;
