#pragma once
// The routes the children walk.
// Today it holds no routes.
#include <cstdint>

// Least version: holds no routes
class TChild_Route {
 public:
  TChild_Route() = default;
};

extern TChild_Route* Child_Route;
