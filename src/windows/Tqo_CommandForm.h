#pragma once
// The command panel's object: the values other units read (the item whose
// use opened a prompt, the headquarters entry block, the fast-point mode
// and the reminder timer of the chat log, the countdown dialog's tag), the
// quit after a deleted character and the answer to a single sparring
// invitation's wait; the icon strip of a command (CommandPicture), the
// jail maps (IsJailScene) and the commands the control bar runs, which are
// only recorded (ExecuteCommand). No panel is drawn and it takes no input.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Timers.h"
#include "ui/Tqo_Form.h"

// Least version: no panel; ExecuteCommand only records the code; the values other units read, the sparring wait; the NPC services' answers and target clicks are only recorded
class Tqo_CommandForm : public Tqo_Form {
 public:
  // The picture id of a command's icon strip by tab (1..6, group 8 is tab
  // 6) and position; -1 for a tab, a position or a picture that is not
  // there.
  int32_t CommandPicture(int32_t tab, int32_t position) const;
  // Runs a command code; today only LastCommand records it.
  void ExecuteCommand(int32_t code) { LastCommand = code; }
  // The seventeen jail maps.
  static bool IsJailScene(int32_t map);

  // The countdown dialog's answer to a sparring invitation: Cancel (no)
  // withdraws a single invitation (tag 0, [9B 16]) or a team invitation
  // (tag 1, [9B 19]).
  void SparWaitAnswer(bool ok, int32_t tag);
  // The named sparring invitation of a team leader: only recorded.
  void InviteToSparByName(const std::string& name) { SparInvitedName = name; }

  // The name of the character last assessed (the fight assessment's
  // notice names it); nothing sets it until the panel exists.
  std::string AssessedName;

  // The close action of "删除角色成功，游戏即将结束": closes the connection
  // and quits.
  void QuitAfterRoleDeleted();

  // The item whose use opened a prompt or list: number, second value and
  // quality byte.
  uint16_t UsedItemNumber = 0;
  uint16_t UsedItemValue = 0;
  uint8_t UsedItemQuality = 0;
  // Set by the server while the own organisation may not enter its
  // headquarters: the siege entry request is refused locally.
  bool HqEntryBlock = false;
  bool ItemStartedGame = false;  // an item use started the running mini-game (game 50)
  // The fast-point mode (the chat log reminds of it every minute) and the
  // one-shot timer of those reminders.
  uint8_t FastPointMode = 0;
  LbwTime ReminderTimer;
  // The weapon class (item id div 1000) chosen for a self-created art; 18
  // allows taking the weapon off.
  uint8_t SelfArtWeaponClass = 0;
  // The six server-set switches 462..467 that show the NPC kinds 60913,
  // 60916, 60935, 60967, 60983 and 38414 (NpcSwitches[0] is switch 462).
  std::array<uint8_t, 6> NpcSwitches{};
  // Handed to the countdown dialog as its tag.
  uint8_t TagByte = 0;
  std::string SparInvitedName;  // the last named sparring invitation
  int32_t LastCommand = -1;     // the code ExecuteCommand was given last
  // A request of the panel waits for the other player's answer.
  int32_t PendingRequest = 0;

  // --- What the NPC services read and set --------------------------------------
  // The kind of the NPC whose service opened a menu, the sea-siege flag
  // (set while the headquarters siege runs) and the panel's waiting flag.
  int32_t NpcKind = 0;
  uint8_t SiegeFlag = 0;
  uint8_t WaitingFlag = 0;
  // The answers and map clicks the NPC services hand the panel; today each
  // is recorded as "Name answer" (or "Name x y" for a click) in
  // ServiceAnswers.
  void OnMarriageTarget(int32_t x, int32_t y);
  void OnSecondTarget(int32_t x, int32_t y);
  void OnDivorceConfirm(bool ok, int32_t tag);
  void OnPaidDivorceConfirm(bool ok, int32_t tag);
  void OnRecordSkillConfirm(bool ok, int32_t tag);
  void OnExplodingShipConfirm(bool ok, int32_t tag);
  std::vector<std::string> ServiceAnswers;
};

extern Tqo_CommandForm* CommandForm;
