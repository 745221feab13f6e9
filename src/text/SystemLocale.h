#pragma once
// The locale of the texts the operating system shows (message boxes,
// captions, typed text). The "system locale" is simplified Chinese unless the
// environment names a traditional Chinese locale (texts reach the screen
// through UTF-8, so any other locale shows GB text as well).
#include <string>

void DetectChineseLocale();
bool SimplifiedLocale();
void SetSimplifiedLocale(bool on);  // tests
// The text unchanged on a simplified locale, else converted to BIG5.
std::string LocalizeText(const std::string& text);
// Shows an OK message box with the localized text and waits for it.
void ShowLocalizedMessage(const std::string& text);
