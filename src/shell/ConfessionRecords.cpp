#include "shell/ConfessionRecords.h"

TConfessionRecords ConfessionRecords;
