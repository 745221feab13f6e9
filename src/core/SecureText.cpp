#include "core/SecureText.h"

#include <cstring>

void WipeText(std::string& text) {
  text.resize(text.capacity());
  // A volatile pointer keeps the compiler from dropping stores to a buffer
  // that is emptied right after.
  volatile char* p = text.data();
  for (size_t i = 0; i < text.size(); ++i) p[i] = 0;
  text.clear();
}

void ReplaceSecret(std::string& text, const std::string& replacement) {
  WipeText(text);
  text = replacement;
}
