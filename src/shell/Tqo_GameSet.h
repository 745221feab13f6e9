#pragma once
// The per-character options.
#include <string>
#include <vector>

class Tqo_GameSet {
 public:
  // The friend list: two parallel lists of names and tags (at most 2
  // characters; "“" marks a chat partner).
  std::vector<std::string> FriendNames;
  std::vector<std::string> FriendTags;
};

extern Tqo_GameSet* GameSet;
