#pragma once
// Forgetting a secret: its bytes are overwritten with zeros where they lie
// before the text is emptied, so no copy of it stays behind in freed memory.
#include <string>

// Zeroes every byte of the text's buffer (its capacity, not only its size)
// and leaves it empty.
void WipeText(std::string& text);
// Zeroes the old buffer, then holds `replacement`.
void ReplaceSecret(std::string& text, const std::string& replacement);
