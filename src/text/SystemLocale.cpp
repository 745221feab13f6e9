#include "text/SystemLocale.h"

#include "platform/Encoding.h"
#include "platform/Host.h"
#include "platform/SystemInfo.h"
#include "text/TGBBIG5Convert.h"

namespace {
bool gSimplifiedLocale = true;
}  // namespace

void DetectChineseLocale() {
  gSimplifiedLocale = platform::SystemLocale() != platform::LocaleKind::TraditionalChinese;
  platform::SetTextCodePage(gSimplifiedLocale ? 936 : 950);
}

bool SimplifiedLocale() { return gSimplifiedLocale; }
void SetSimplifiedLocale(bool on) {
  gSimplifiedLocale = on;
  platform::SetTextCodePage(on ? 936 : 950);
}

std::string LocalizeText(const std::string& text) {
  return gSimplifiedLocale ? text : TGBBIG5Convert::GbToBig5(text);
}

void ShowLocalizedMessage(const std::string& text) {
  platform::host().MessageBox(LocalizeText(text), "", platform::MsgButtons::Ok);
}
