#pragma once
// Four small actions other code starts on behalf of the command panel (the
// owner of their dialogs): the answer to a player who asks to become the
// own character's apprentice, the greeting of the own master, the first
// step of self-castration and the search for a player with a search item.
#include <cstdint>
#include <string>

// The answer to "<name>要拜你为师": [99 10] + the asker's id (kept by the
// stage controller) + 1 (OK) or 2 (Cancel). Both answers are sent.
void ApprenticeAnswer(bool ok);

// The own character greets its master: expression 27 toward the master,
// shown at once and sent with the ids around ([11] + master + 27 + ids,
// also with none around). Once while the command panel exists.
void GreetMaster();
// Called for every drawn character: greets when it is the own master
// standing within the view around the own character and the panel has not
// greeted yet.
void GreetMasterWhenNear(int32_t id, int32_t x, int32_t y);

// Self-castration: a female character is refused ("女生无法使用此功能"), a
// castrated one too ("你已自宫过了"); otherwise the warning window (made
// once and registered) is shown modal.
void OpenCastrationWarning();

// The answer to "请输入要寻找的人" after using the search item 48021: a player
// who is not online gives "此人目前不在线上"; otherwise [A3 0E] + the id + the
// item's quality byte is sent and the item is taken from the bags.
void FindPersonAnswer(bool ok, const std::string& text);

// Sets the master greeting hooks (world/MasterGreetingHooks.h) to greet
// through GreetMasterWhenNear, until the stage ends.
void InstallMasterGreetingHooks();
