#pragma once
// The two system questions of the main form: which Windows version this is
// (start-up treats Windows 8 and 8.1 specially when it takes the full
// screen) and the name of the active input method (TForm1::UpdateImeName).
#include <cstdint>

#include "platform/SystemInfo.h"

// The version code 0..17 of a version record: 1 95/NT 4.0, 2 98, 3 Me,
// 4 2000 Professional, 5 2000 Server, 6 XP, 7 XP Professional x64,
// 8 Server 2003, 9 Home Server, 10 Server 2003 R2, 11 Vista, 12 Server 2008,
// 13 Server 2008 R2, 14 7, 15 8, 16 Server 2012, 17 8.1; 0 for anything
// else and for a record that could not be read.
uint8_t OSVersionCodeOf(const platform::OsVersionRecord& record);

// The code of the system the program runs on (0 on this platform, which
// reports no Windows version).
uint8_t GetOSVersionCode();

constexpr uint8_t kOsCodeWindows8 = 15;
constexpr uint8_t kOsCodeWindows81 = 17;
