#include "world/TChild_Route.h"

TChild_Route* Child_Route = nullptr;
