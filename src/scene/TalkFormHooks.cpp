#include "scene/TalkFormHooks.h"

TTalkFormHooks TalkFormHooks;

void TTalkFormHooks::Clear() {
  ShowTextPages.Clear();
  ShowPages.Clear();
  FirstPage.Clear();
  AskChoice.Clear();
}
