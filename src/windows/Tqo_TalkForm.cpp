#include "windows/Tqo_TalkForm.h"

Tqo_TalkForm* TalkForm = nullptr;
