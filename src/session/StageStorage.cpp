#include "session/StageStorage.h"

TStageStorage StageStorage;
