#include "session/ConfessionRecords.h"

TConfessionRecords ConfessionRecords;
