#include "world/FeatureListHooks.h"

TFeatureListHooks FeatureListHooks;
