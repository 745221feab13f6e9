#pragma once
// The data-file checksum report [74] of a mode, sent after a login and when
// the server asks. A file that cannot be read is logged and counts as 0.
#include <cstdint>

void ReportDataChecksums(uint8_t mode);
