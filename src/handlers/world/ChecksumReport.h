#pragma once
// The data-file checksum report [74] of a mode, sent after a login and when
// the server asks. A file that cannot be read is logged and counts as 0.
#include <cstdint>
#include <string>

void ReportDataChecksums(uint8_t mode);

// Message 142: the server asks for the report of the mode in byte 0 (a
// session message, registered by the session's unit).
void OnChecksumRequest(const std::string& payload);
