#include "windows/TSea_Build.h"

TSea_Build* Sea_Build = nullptr;
