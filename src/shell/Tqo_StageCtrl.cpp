#include "shell/Tqo_StageCtrl.h"

Tqo_StageCtrl* StageCtrl = nullptr;
