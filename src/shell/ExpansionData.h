#pragma once
// The expansion-data step of start-up (the test itself is
// media/ExpansionArchives.h).
#include "media/ExpansionArchives.h"
#include "shell/TForm1.h"

// CheckExpansionData; when it fails, a message naming the expansion to
// install, StartupStopped, and a stop with exit code 0.
StartupStep RequireExpansionData();
