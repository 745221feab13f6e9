#pragma once
// The handlers of the world's messages (characters, movement, chat, items,
// shops, trade, bank, organisations and the other features of the map),
// one per opcode, and their registration in the receive dispatcher's table.
// They run only in the game stage.
#include <cstdint>
#include <string>

class TMessageTable;

void RegisterWorldMessages(TMessageTable& table);

void OnShopPrices(const std::string& payload);            // 9
void OnShopBuyResult(const std::string& payload);         // 10
void OnItemUsed(const std::string& payload);              // 11
void OnItemsDropped(const std::string& payload);          // 13
void OnPickupConfirmed(const std::string& payload);       // 16
void OnGroundItemTaken(const std::string& payload);       // 17
void OnEmote(const std::string& payload);                 // 19
void OnNicknameChanged(const std::string& payload);       // 21
void OnEquipPieces(const std::string& payload);           // 23
void OnEquipPiecesCleared(const std::string& payload);    // 24
void OnShopOpen(const std::string& payload);              // 27
void OnCharacterDied(const std::string& payload);         // 29
void OnTradeRequest(const std::string& payload);          // 31
void OnTradeItem(const std::string& payload);             // 32
void OnTradeMoney(const std::string& payload);            // 33
void OnTradeDone(const std::string& payload);             // 34
void OnTradeConfirm(const std::string& payload);          // 35
void OnItemsGranted(const std::string& payload);          // 36
void OnBankMoney(const std::string& payload);             // 38
void OnBankItem(const std::string& payload);              // 39
void OnBankList(const std::string& payload);              // 40
void OnLootPermission(const std::string& payload);        // 41
void OnOnlineTime(const std::string& payload);            // 51
void OnShopSellResult(const std::string& payload);        // 52
void OnGroundItemsGone(const std::string& payload);       // 53
void OnAuctionOffer(const std::string& payload);          // 55
void OnSellList(const std::string& payload);              // 56
void OnTopTenBoard(const std::string& payload);           // 57
void OnAuctionBid(const std::string& payload);            // 58
void OnAuctionState(const std::string& payload);          // 60
void OnGroundItemList(const std::string& payload);        // 61
void OnMailList(const std::string& payload);              // 62
void OnCorpseList(const std::string& payload);            // 66
void OnMailRead(const std::string& payload);              // 70
void OnWorkItem(const std::string& payload);              // 71
void OnJobReward(const std::string& payload);             // 72
void OnConsignmentsReceived(const std::string& payload);  // 73
void OnConsigned(const std::string& payload);             // 74
void OnItemsGiven(const std::string& payload);            // 75
void OnJobItem(const std::string& payload);               // 76
void OnJobList(const std::string& payload);               // 77
void OnOrgRecommend(const std::string& payload);          // 78
void OnOrgFounded(const std::string& payload);            // 79
void OnOrgLeaderHandover(const std::string& payload);     // 80
void OnOrgRankChange(const std::string& payload);         // 81
void OnOrgFunds(const std::string& payload);              // 82
void OnOrgTitle(const std::string& payload);              // 83
void OnOrgInvite(const std::string& payload);             // 84
void OnOrgJoinAnswer(const std::string& payload);         // 85
void OnOrgExpel(const std::string& payload);              // 86
void OnOrgLeave(const std::string& payload);              // 87
void OnOrgRankList(const std::string& payload);           // 88
void OnOrgRules(const std::string& payload);              // 89
void OnOrgRecallResult(const std::string& payload);       // 91
void OnOrgMembersOnline(const std::string& payload);      // 92
void OnTalkText(const std::string& payload);              // 94
void OnRest(const std::string& payload);                  // 95
void OnEnergyMaxima(const std::string& payload);          // 99
void OnWorkResult(const std::string& payload);            // 100
void OnWorkSpots(const std::string& payload);             // 101
void OnSowResult(const std::string& payload);             // 102
void OnFarmPlotUse(const std::string& payload);           // 103
void OnStudyResult(const std::string& payload);           // 104
void OnAdvancedSkillWork(const std::string& payload);     // 105
void OnToolUse(const std::string& payload);               // 106
void OnJobFailed(const std::string& payload);             // 107
void OnFarmPlots(const std::string& payload);             // 108
void OnWorkSpotGroups(const std::string& payload);        // 109
void OnSkillSwitched(const std::string& payload);         // 110
void OnInnerPower(const std::string& payload);            // 111
void OnTrainingResult(const std::string& payload);        // 112
void OnCharacterPlaced(const std::string& payload);       // 113
void OnIndexedValues(const std::string& payload);         // 114
void OnBountyList(const std::string& payload);            // 115
void OnBountyLicence(const std::string& payload);         // 116
void OnFightAssessment(const std::string& payload);       // 117
void OnTableValues(const std::string& payload);           // 118
void OnItemsReceived(const std::string& payload);         // 119
void OnGmOnlineList(const std::string& payload);          // 121
void OnSkillsDeleted(const std::string& payload);         // 122
void OnAttributes(const std::string& payload);            // 123
void OnLeaveSect(const std::string& payload);             // 124
void OnEventDecision(const std::string& payload);         // 125
void OnFightMark(const std::string& payload);             // 126
void OnIntimidate(const std::string& payload);            // 127
void OnSkillRecord(const std::string& payload);           // 128
void OnEventResult(const std::string& payload);           // 129
void OnWorkState(const std::string& payload);             // 130
void OnCorpsesAdded(const std::string& payload);          // 131
void OnCorpsePickupRefused(const std::string& payload);   // 132
void OnCartChange(const std::string& payload);            // 134
void OnEffectMark(const std::string& payload);            // 135
void OnStorageFee(const std::string& payload);            // 136
void OnPlayerValues(const std::string& payload);          // 138
void OnInnRestPrice(const std::string& payload);          // 139
void OnPlayerAddress(const std::string& payload);         // 141
void OnSkillUseResult(const std::string& payload);        // 143
void OnMentorList(const std::string& payload);            // 144
void OnMentorRecommended(const std::string& payload);     // 145
void OnEquipWear(const std::string& payload);             // 147
void OnMapMarks(const std::string& payload);              // 149
void OnFactionChanged(const std::string& payload);        // 150
void OnOrgMassMail(const std::string& payload);           // 152
void OnSpeedState(const std::string& payload);            // 153
void OnDiceGame(const std::string& payload);              // 154
void OnDiceResult(const std::string& payload);            // 155
void OnLockedAccounts(const std::string& payload);        // 156
void OnMainValues(const std::string& payload);            // 159
void OnHunterTargets(const std::string& payload);         // 161
void OnHuntersTargetSelf(const std::string& payload);     // 162
void OnLotteryBought(const std::string& payload);         // 164
void OnLotteryDrawn(const std::string& payload);          // 165
void OnLotteryBroadcast(const std::string& payload);      // 166
void OnLookSwitch(const std::string& payload);            // 167
void OnPickupRefused(const std::string& payload);         // 168
void OnSkillTable(const std::string& payload);            // 170
void OnGambleRound(const std::string& payload);           // 171
void OnGmPlayerInfo(const std::string& payload);          // 172
void OnOrgNews(const std::string& payload);               // 173
void OnWeddingMessage(const std::string& payload);        // 174
void OnTransmigration(const std::string& payload);        // 176
void OnFireEffect(const std::string& payload);            // 177
void OnBegging(const std::string& payload);               // 178
void OnPartnerBond(const std::string& payload);           // 179
void OnHeadquartersMessage(const std::string& payload);   // 180
void OnServiceMessage(const std::string& payload);        // 181
void OnSkillCreation(const std::string& payload);         // 182
void OnCartAndMentor(const std::string& payload);         // 185
void OnBoat(const std::string& payload);                  // 186
void OnCoupleMessage(const std::string& payload);         // 190
void OnBattleStart(const std::string& payload);           // 209
// Opcode 151 with first byte 1..10 (first byte included).
void OnShortMessageResult(const std::string& payload);

// One 8-byte work-skill entry of a game-master record as a line; empty
// when it names neither a kind nor a life skill.
std::string FormatWorkSkillLine(const std::string& entry);
// Opcode 140 sub-code 5 (the whole payload): the combat counts into the
// query result window.
void ShowCombatCounts(const std::string& payload);
// The scene controller's action timer started now (the busy cursors).
void StartActionTimer();
// The boarding point of a harbour or sea map and the map boarding leads
// to; (0, 0, 0) for any other map.
struct TBoatRoutePoint {
  int32_t X = 0, Y = 0, TargetMap = 0;
};
TBoatRoutePoint BoatRoutePoint(int32_t map);
