#include "scene/TFlashPicManager.h"

TFlashPicManager* FlashPicManager = nullptr;
