// The cursor file reader on arbitrary bytes: every frame it gives has the
// pixels its size says and every step names one of its frames.
#include <cstddef>
#include <cstdint>
#include <string>

#include "media/CursorFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::CursorAnimation cursor;
  std::string error;
  if (!ParseCursorFile(data, size, cursor, error)) return 0;
  for (const platform::CursorFrame& f : cursor.frames)
    if (f.argb.size() != static_cast<size_t>(f.width) * static_cast<size_t>(f.height) || f.hotX < 0 ||
        f.hotX >= f.width || f.hotY < 0 || f.hotY >= f.height)
      __builtin_trap();
  for (const platform::CursorStep& s : cursor.steps)
    if (s.frame >= cursor.frames.size()) __builtin_trap();
  cursor.StepAt(static_cast<int64_t>(size) * 37);
  return 0;
}
