#include "windows/SkillCreationWindows.h"

TSea_Build* Sea_Build = nullptr;
