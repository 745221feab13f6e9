#include "core/Hook.h"

#include <string>

#include "core/FileLog.h"

void ReportUnsetHook(const char* name) { WriteErrorLog(std::string("hook not set: ") + name); }
