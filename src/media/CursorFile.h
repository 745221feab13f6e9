#pragma once
// Mouse cursor files of the "cursor" folder: animated cursors (".ani", a
// RIFF "ACON" file of icon frames with display rates and an optional
// sequence) and still ones (".cur", or icon files), as Windows writes them:
// bitmaps of 1, 4, 8, 24 or 32 bits with their AND mask. The platform shows
// the result (Host::SetCursorAnimation).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Cursor.h"

// Reads a cursor file from its bytes; the kind is told by the content, not
// the name. False with `error` set for a damaged or unsupported file.
bool ParseCursorFile(const uint8_t* data, size_t size, platform::CursorAnimation& cursor, std::string& error);

// Loads a cursor file of the program folder ("cursor\Cur25_02.ani"). A
// missing or damaged file is logged and gives false.
bool LoadCursorFile(const std::string& name, platform::CursorAnimation& cursor);

// The length of one display-rate unit of animated cursors (1/60 s), and
// the limits of a file.
constexpr int kCursorJiffyNumerator = 1000;
constexpr int kCursorJiffyDenominator = 60;
constexpr int kMaxCursorSide = 256;
constexpr uint32_t kMaxCursorFrames = 256;
constexpr uint32_t kMaxCursorSteps = 1024;
