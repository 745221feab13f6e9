#include "shell/StageStorage.h"

TStageStorage StageStorage;
