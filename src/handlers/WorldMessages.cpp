// The handlers of the world's messages (characters, movement, chat, items,
// shops, trade, bank, organisations and the other features of the map).
// Each takes its message; a character's expression (19) is shown, the
// online time (51) sets the calendar base and the online seconds and puts
// the roaming monsters back to their start state; the talk text (94) and
// the fight assessment (117) are in ChatMessages.cpp; the ground items,
// corpses, bag items and wear (11, 13, 16, 17, 36, 41, 53, 61, 66, 71, 119,
// 131, 132, 138, 147, 168) are in GroundMessages.cpp, the gathering work's
// (100-103, 105, 106, 108, 109) in WorkMessages.cpp. Their own units hold
// the player services (shop, trade, bank, auction, mail and jobs,
// ServiceMessages.cpp), the ships (186, BoatMessages.cpp), couples and gear
// (190, CoupleMessages.cpp), self-made arts (182,
// SkillCreationMessages.cpp), study, training and the board (57, 99, 111,
// 112, 115, 121, 126, 127, StudyMessages.cpp), the rest and service results
// (139, 181, RestServiceMessages.cpp), the small messages (143-145, 166,
// 177, 178, 185, SmallMessages.cpp), the game master's results (141, 156,
// 172 and 140/5, GmMessages.cpp) and the gambles (154, 155, 164, 165, 171,
// GambleMessages.cpp). The battle start (209) is in BattleStart.cpp, the
// nickname and sect changes (21, 150) in SocialMessages.cpp, the switched
// skill and the skill table (110, 170) in RoleMessages.cpp, the
// attribute-point window and the partner bond (176, 179) in
// BondMessages.cpp. The
// fireworks, the wedding announcement (174 sub-code 6), the teleport effect
// and the couple flight are read in EffectMessages.cpp; the weddings (174)
// in WeddingMessages.cpp. The organisation messages (78-89, 91, 92) are in
// OrgMessages.cpp, their diplomacy and mass mail (152, 173) in
// OrgDiplomacyMessages.cpp, the headquarters (180) in
// HeadquartersMessages.cpp.
// Least version: the short-message results (151, sub-codes 1-10) are taken and change nothing until the short-message feature exists (the second-level feature routines carry their own marks)
#include "handlers/WorldMessages.h"

#include <string>
#include <vector>

#include "core/ProtocolError.h"
#include "handlers/chat/ChatMessages.h"
#include "handlers/world/EffectMessages.h"
#include "handlers/role/RoleMessages.h"
#include "handlers/family/WeddingMessages.h"
#include "net/TPayloadReader.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "shell/MessageTable.h"
#include "shell/Tqo_StageCtrl.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_RankUnion.h"

void RegisterWorldMessages(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(9, kWorld, OnShopPrices, "OnShopPrices");
  table.Add(10, kWorld, OnShopBuyResult, "OnShopBuyResult");
  table.Add(11, kWorld, OnItemUsed, "OnItemUsed");
  table.Add(13, kWorld, OnItemsDropped, "OnItemsDropped");
  table.Add(16, kWorld, OnPickupConfirmed, "OnPickupConfirmed");
  table.Add(17, kWorld, OnGroundItemTaken, "OnGroundItemTaken");
  table.Add(19, kWorld, OnEmote, "OnEmote");
  table.Add(21, kWorld, OnNicknameChanged, "OnNicknameChanged");
  table.Add(23, kWorld, OnEquipPieces, "OnEquipPieces");
  table.Add(24, kWorld, OnEquipPiecesCleared, "OnEquipPiecesCleared");
  table.Add(27, kWorld, OnShopOpen, "OnShopOpen");
  table.Add(29, kWorld, OnCharacterDied, "OnCharacterDied");
  table.Add(31, kWorld, OnTradeRequest, "OnTradeRequest");
  table.Add(32, kWorld, OnTradeItem, "OnTradeItem");
  table.Add(33, kWorld, OnTradeMoney, "OnTradeMoney");
  table.Add(34, kWorld, OnTradeDone, "OnTradeDone");
  table.Add(35, kWorld, OnTradeConfirm, "OnTradeConfirm");
  table.Add(36, kWorld, OnItemsGranted, "OnItemsGranted");
  table.Add(38, kWorld, OnBankMoney, "OnBankMoney");
  table.Add(39, kWorld, OnBankItem, "OnBankItem");
  table.Add(40, kWorld, OnBankList, "OnBankList");
  table.Add(41, kWorld, OnLootPermission, "OnLootPermission");
  table.Add(51, kWorld, OnOnlineTime, "OnOnlineTime");
  table.Add(52, kWorld, OnShopSellResult, "OnShopSellResult");
  table.Add(53, kWorld, OnGroundItemsGone, "OnGroundItemsGone");
  table.Add(55, kWorld, OnAuctionOffer, "OnAuctionOffer");
  table.Add(56, kWorld, OnSellList, "OnSellList");
  table.Add(57, kWorld, OnTopTenBoard, "OnTopTenBoard");
  table.Add(58, kWorld, OnAuctionBid, "OnAuctionBid");
  table.Add(60, kWorld, OnAuctionState, "OnAuctionState");
  table.Add(61, kWorld, OnGroundItemList, "OnGroundItemList");
  table.Add(62, kWorld, OnMailList, "OnMailList");
  table.Add(63, kWorld, OnMailNotice, "OnMailNotice");
  table.Add(66, kWorld, OnCorpseList, "OnCorpseList");
  table.Add(70, kWorld, OnMailRead, "OnMailRead");
  table.Add(71, kWorld, OnWorkItem, "OnWorkItem");
  table.Add(72, kWorld, OnJobReward, "OnJobReward");
  table.Add(73, kWorld, OnConsignmentsReceived, "OnConsignmentsReceived");
  table.Add(74, kWorld, OnConsigned, "OnConsigned");
  table.Add(75, kWorld, OnItemsGiven, "OnItemsGiven");
  table.Add(76, kWorld, OnJobItem, "OnJobItem");
  table.Add(77, kWorld, OnJobList, "OnJobList");
  table.Add(78, kWorld, OnOrgRecommend, "OnOrgRecommend");
  table.Add(79, kWorld, OnOrgFounded, "OnOrgFounded");
  table.Add(80, kWorld, OnOrgLeaderHandover, "OnOrgLeaderHandover");
  table.Add(81, kWorld, OnOrgRankChange, "OnOrgRankChange");
  table.Add(82, kWorld, OnOrgFunds, "OnOrgFunds");
  table.Add(83, kWorld, OnOrgTitle, "OnOrgTitle");
  table.Add(84, kWorld, OnOrgInvite, "OnOrgInvite");
  table.Add(85, kWorld, OnOrgJoinAnswer, "OnOrgJoinAnswer");
  table.Add(86, kWorld, OnOrgExpel, "OnOrgExpel");
  table.Add(87, kWorld, OnOrgLeave, "OnOrgLeave");
  table.Add(88, kWorld, OnOrgRankList, "OnOrgRankList");
  table.Add(89, kWorld, OnOrgRules, "OnOrgRules");
  table.Add(91, kWorld, OnOrgRecallResult, "OnOrgRecallResult");
  table.Add(92, kWorld, OnOrgMembersOnline, "OnOrgMembersOnline");
  table.Add(94, kWorld, OnTalkText, "OnTalkText");
  table.Add(95, kWorld, OnRest, "OnRest");
  table.Add(99, kWorld, OnEnergyMaxima, "OnEnergyMaxima");
  table.Add(100, kWorld, OnWorkResult, "OnWorkResult");
  table.Add(101, kWorld, OnWorkSpots, "OnWorkSpots");
  table.Add(102, kWorld, OnSowResult, "OnSowResult");
  table.Add(103, kWorld, OnFarmPlotUse, "OnFarmPlotUse");
  table.Add(104, kWorld, OnStudyResult, "OnStudyResult");
  table.Add(105, kWorld, OnAdvancedSkillWork, "OnAdvancedSkillWork");
  table.Add(106, kWorld, OnToolUse, "OnToolUse");
  table.Add(107, kWorld, OnJobFailed, "OnJobFailed");
  table.Add(108, kWorld, OnFarmPlots, "OnFarmPlots");
  table.Add(109, kWorld, OnWorkSpotGroups, "OnWorkSpotGroups");
  table.Add(110, kWorld, OnSkillSwitched, "OnSkillSwitched");
  table.Add(111, kWorld, OnInnerPower, "OnInnerPower");
  table.Add(112, kWorld, OnTrainingResult, "OnTrainingResult");
  table.Add(113, kWorld, OnCharacterPlaced, "OnCharacterPlaced");
  table.Add(114, kWorld, OnIndexedValues, "OnIndexedValues");
  table.Add(115, kWorld, OnBountyList, "OnBountyList");
  table.Add(116, kWorld, OnBountyLicence, "OnBountyLicence");
  table.Add(117, kWorld, OnFightAssessment, "OnFightAssessment");
  table.Add(118, kWorld, OnTableValues, "OnTableValues");
  table.Add(119, kWorld, OnItemsReceived, "OnItemsReceived");
  table.Add(121, kWorld, OnGmOnlineList, "OnGmOnlineList");
  table.Add(122, kWorld, OnSkillsDeleted, "OnSkillsDeleted");
  table.Add(123, kWorld, OnAttributes, "OnAttributes");
  table.Add(124, kWorld, OnLeaveSect, "OnLeaveSect");
  table.Add(125, kWorld, OnEventDecision, "OnEventDecision");
  table.Add(126, kWorld, OnFightMark, "OnFightMark");
  table.Add(127, kWorld, OnIntimidate, "OnIntimidate");
  table.Add(128, kWorld, OnSkillRecord, "OnSkillRecord");
  table.Add(129, kWorld, OnEventResult, "OnEventResult");
  table.Add(130, kWorld, OnWorkState, "OnWorkState");
  table.Add(131, kWorld, OnCorpsesAdded, "OnCorpsesAdded");
  table.Add(132, kWorld, OnCorpsePickupRefused, "OnCorpsePickupRefused");
  table.Add(134, kWorld, OnCartChange, "OnCartChange");
  table.Add(135, kWorld, OnEffectMark, "OnEffectMark");
  table.Add(136, kWorld, OnStorageFee, "OnStorageFee");
  table.Add(138, kWorld, OnPlayerValues, "OnPlayerValues");
  table.Add(139, kWorld, OnInnRestPrice, "OnInnRestPrice");
  table.Add(140, kWorld, OnModeration, "OnModeration");
  table.Add(141, kWorld, OnPlayerAddress, "OnPlayerAddress");
  table.Add(143, kWorld, OnSkillUseResult, "OnSkillUseResult");
  table.Add(144, kWorld, OnMentorList, "OnMentorList");
  table.Add(145, kWorld, OnMentorRecommended, "OnMentorRecommended");
  table.Add(147, kWorld, OnEquipWear, "OnEquipWear");
  table.Add(149, kWorld, OnMapMarks, "OnMapMarks");
  table.Add(150, kWorld, OnFactionChanged, "OnFactionChanged");
  table.Add(152, kWorld, OnOrgMassMail, "OnOrgMassMail");
  table.Add(153, kWorld, OnSpeedState, "OnSpeedState");
  table.Add(154, kWorld, OnDiceGame, "OnDiceGame");
  table.Add(155, kWorld, OnDiceResult, "OnDiceResult");
  table.Add(156, kWorld, OnLockedAccounts, "OnLockedAccounts");
  table.Add(159, kWorld, OnMainValues, "OnMainValues");
  table.Add(161, kWorld, OnHunterTargets, "OnHunterTargets");
  table.Add(162, kWorld, OnHuntersTargetSelf, "OnHuntersTargetSelf");
  table.Add(164, kWorld, OnLotteryBought, "OnLotteryBought");
  table.Add(165, kWorld, OnLotteryDrawn, "OnLotteryDrawn");
  table.Add(166, kWorld, OnLotteryBroadcast, "OnLotteryBroadcast");
  table.Add(167, kWorld, OnLookSwitch, "OnLookSwitch");
  table.Add(168, kWorld, OnPickupRefused, "OnPickupRefused");
  table.Add(170, kWorld, OnSkillTable, "OnSkillTable");
  table.Add(171, kWorld, OnGambleRound, "OnGambleRound");
  table.Add(172, kWorld, OnGmPlayerInfo, "OnGmPlayerInfo");
  table.Add(173, kWorld, OnOrgNews, "OnOrgNews");
  table.Add(174, kWorld, OnWeddingMessage, "OnWeddingMessage");
  table.Add(176, kWorld, OnTransmigration, "OnTransmigration");
  table.Add(177, kWorld, OnFireEffect, "OnFireEffect");
  table.Add(178, kWorld, OnBegging, "OnBegging");
  table.Add(179, kWorld, OnPartnerBond, "OnPartnerBond");
  table.Add(180, kWorld, OnHeadquartersMessage, "OnHeadquartersMessage");
  table.Add(181, kWorld, OnServiceMessage, "OnServiceMessage");
  table.Add(182, kWorld, OnSkillCreation, "OnSkillCreation");
  table.Add(185, kWorld, OnCartAndMentor, "OnCartAndMentor");
  table.Add(186, kWorld, OnBoat, "OnBoat");
  table.Add(190, kWorld, OnCoupleMessage, "OnCoupleMessage");
  table.Add(209, kWorld, OnBattleStart, "OnBattleStart");
  table.AddByFirstByte(151, 1, 10, kWorld, OnShortMessageResult, "OnShortMessageResult");
}

void OnEmote(const std::string& payload) {
  // id (4), target id (4), expression (1); shown only while the player has
  // the expressions switched on.
  TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  const int32_t target = r.Int32(4);
  const uint8_t expression = r.Byte(8);
  if (!GameSet || GameSet->Option(Tqo_GameSet::kExpressionSwitch) == 0 || !qo_Mans) return;
  if (Tqo_Man* man = qo_Mans->ManAt(qo_Mans->IndexOfId(id))) man->ShowEmote(expression, target);
}
void OnOnlineTime(const std::string& payload) {
  // The clock base (4) and the online time (4, steps of 75 seconds), both
  // read before either is applied. The online time is also the online
  // counter the item-use and reading rules ask, as the world entry's role
  // block sets it.
  TPayloadReader r(payload);
  const int32_t clock = r.Int32(0);
  const int32_t seconds = r.Int32(4);
  if (SceneCtrl) SceneCtrl->SetGameClockBase(clock);
  if (Session) {
    Session->OnlineSeconds = seconds;
    Session->OnlineCounter = seconds;
  }
  if (HunterManager) HunterManager->ResetAll();
}
void OnWeddingMessage(const std::string& payload) {
  HandleWeddingMessage(payload);
}
void OnShortMessageResult(const std::string& /*payload*/) {}
