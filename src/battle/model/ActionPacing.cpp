#include "battle/model/ActionPacing.h"

TActionPacing ActionPacing;
