#pragma once
// The server's horse list (message 172, sub-message 8, handed on by
// OnHorseAndShark): the stable's horses, 22 bytes each. An empty list is the
// notice "没有马匹可领"; otherwise the stable window is made once
// (registered, kept), filled and shown at its first horse.
#include <string>

// `records` is the payload after the sub-code byte.
void OnHorseList(const std::string& records);
