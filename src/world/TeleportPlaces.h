#pragma once
// The place names a teleport item can take the character to: the 1-based
// position of a name is the place number the teleport request and the own
// character's drawing use.
#include <string>
#include <vector>

// Least version: an empty list that tests fill; the travel subsystem fills the 75 names
std::vector<std::string>& TeleportPlaceNames();

// The 1-based position (1..75) of the name among the place names, compared
// as whole strings; 0 when it is not there.
int PlaceNameIndex(const std::string& name);
