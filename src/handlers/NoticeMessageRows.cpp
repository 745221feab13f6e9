// The rows of the notice message's codes 5-11: numbered, skill-gain and
// kinded notices, the kill-value board, the exchange list and the item
// mall, the sparring invitation and the battle countdown.
// Least version: only the item-mall catalogue is shown; the other rows take their fields and change nothing
#include <cstdint>

#include "handlers/NoticeMessages.h"
#include "net/TPayloadReader.h"
#include "windows/TFal_store.h"
#include "world/TRole_SyncInfo.h"
#include "world/Tqo_Role.h"

void ShowNumberedNotice(TPayloadReader& reader) { reader.ReadRest(); }
void ShowSkillGain(TPayloadReader& reader) { reader.ReadRest(); }
void ShowKindedNotice(TPayloadReader& reader) { reader.ReadRest(); }
void ReadOwnKillValue(TPayloadReader& reader) { reader.ReadRest(); }
void ReadKillTopPlayers(TPayloadReader& reader) { reader.ReadRest(); }
void ReadKillTopSects(TPayloadReader& reader) { reader.ReadRest(); }
void ShowTrainingExchange(TPayloadReader& reader) { reader.ReadRest(); }

// The item-mall catalogue (code 9, second byte 2): stored whole (a
// malformed catalogue raises TProtocolError and changes nothing), then the
// mall made when absent, its pages built and opened.
void OpenMallCatalogue(TPayloadReader& reader) {
  const std::string rest = reader.ReadRest();
  if (!Role || !Role->SyncInfo) return;
  Role->SyncInfo->ReadBrackets(rest);
  ShowMallCatalogue();
}

void ShowSparInvitation(TPayloadReader& reader) { reader.ReadRest(); }
void StartBattleCountdown(TPayloadReader& reader) { reader.ReadRest(); }
