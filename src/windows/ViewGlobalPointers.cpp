#include "windows/ViewGlobalPointers.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "battle/screen/TVH_Handle.h"
#include "battle/screen/TVH_Menu.h"
#include "games/windows/TableGameWindows.h"
#include "sea/windows/ShipWindows.h"
#include "sea/windows/TDru_MainSelForm.h"
#include "session/ModelGlobalPointers.h"
#include "windows/commands/CompanionWindows.h"
#include "windows/travel/TDru_CartGoal.h"
#include "windows/travel/TDru_CartSchedule.h"
#include "windows/family/TDru_ViewChild.h"
#include "windows/family/TDru_RcvInvit.h"
#include "windows/family/TDru_ReadInvit.h"
#include "windows/family/TDru_SendInvitation.h"
#include "windows/family/TDru_WedGift.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "windows/events/TDru_StitchQA.h"
#include "windows/events/TDru_Treasure.h"
#include "windows/housing/TROV_HomeStoreForm.h"
#include "windows/housing/TROV_HomeWorkForm.h"
#include "windows/housing/Tmek_ChandleryForm.h"
#include "windows/housing/Tmek_Chandlery_BuyerForm.h"
#include "windows/housing/Tmek_Game_BoardForm.h"
#include "windows/housing/Tmek_InPutForm.h"
#include "windows/housing/Tmek_InPutQForm.h"
#include "windows/housing/Tmek_OkCancelForm.h"
#include "windows/housing/Tmek_PermitFriListForm.h"
#include "windows/housing/Tmek_PickUpForm.h"
#include "windows/housing/Tmek_RegraterForm.h"
#include "windows/housing/Tmek_TradeAnsForm.h"
#include "windows/contests/Tqo_FactionHistoryForm.h"
#include "windows/contests/Tqo_FactionRaceForm.h"
#include "windows/contests/Tqo_WugonHistoryForm.h"
#include "windows/contests/Tqo_WugonRaceForm.h"
#include "windows/contests/Trov_NpcRaceForm.h"
#include "windows/sects/TDru_MessageForm.h"
#include "windows/sects/TDru_MyFactionForm.h"
#include "windows/sects/TDru_Simulate.h"
#include "windows/sects/TDru_FactionRule.h"
#include "windows/sects/TDru_MyFactionMember.h"
#include "windows/sects/TDru_MyFactionFeature.h"
#include "windows/sects/TDru_MyFactionRecord.h"
#include "windows/gm/GameMasterKeys.h"
#include "windows/gm/GmListWindows.h"
#include "windows/headquarters/HeadquartersWindows.h"
#include "windows/headquarters/HolyBeastWindows.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/pets/TN_DevilForm.h"
#include "windows/services/Tmek_VIBank.h"
#include "windows/services/Tmek_VIBodyGuard.h"
#include "windows/services/Tmek_VIExpress.h"
#include "windows/lifeskills/Tmek_ExplainForm.h"
#include "windows/lifeskills/Tmek_GoldStoveForm.h"
#include "windows/lifeskills/Tmek_StoneMaker.h"
// The treasure box and the home storage.
#include "windows/storage/Tmek_JewelBox.h"
#include "windows/storage/ROV_PlayerBoxHandle.h"
#include "windows/storage/ROV_PlayerBoxItemForm.h"
#include "windows/storage/ROV_PlayerBookHandle.h"
#include "windows/storage/ROV_PlayerBookItemForm.h"
#include "windows/arts/TRov_God_Angel.h"
#include "windows/items/Tmek_GunBulletLoaded.h"
#include "windows/lifeskills/Trov_RepairBox.h"
#include "windows/arts/TRov_God_Angel_Point.h"
#include "windows/character/Tmek_CutBBInfoForm.h"
#include "windows/lifeskills/Tmek_PermitWorkerForm.h"
#include "windows/arts/TN_PracticeSKillForm.h"
#include "windows/lifeskills/Tmek_Radar.h"
#include "windows/lifeskills/Tmek_HighLevelSkillRepair.h"
#include "windows/events/TRov_ReadBeatifyCard.h"
#include "windows/character/LBWTransmigration.h"
#include "windows/storage/LBW_BackHandle.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/services/LBW_EscortSessions.h"
#include "windows/services/LBW_PostOfficeHandle.h"
#include "windows/services/LBW_PostOfficeWorkForm.h"
#include "windows/trade/LBW_PlayerTradeHandle.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/trade/LBW_SellsMainForm.h"
#include "windows/trade/LBW_SellsSelectObjForm.h"
#include "windows/trade/TDru_MySellPop.h"
#include "windows/controlbar/OptionsWindow.h"
#include "windows/organisations/OrgWindows.h"
#include "windows/organisations/TRov_ExpelGang.h"
#include "windows/social/Tux_AirLightForm.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "windows/social/Tux_GiveFlowerForm.h"
#include "windows/organisations/Tux_OrgMemberForm.h"
#include "windows/social/Tux_TextInputForm.h"
#include "windows/events/TN_SetBackMusicForm.h"
#include "windows/events/Trov_Inquire_QA.h"
#include "windows/rewards/TDay_Login.h"
#include "windows/shops/TItem_Exchange.h"
#include "windows/shops/Trov_MonthCard_info_type.h"
#include "windows/assistant/PlugInHotKeys.h"
#include "windows/storage/Tmek_ApplyStrongBox.h"
// The teaching pages and the learning conditions.
#include "windows/arts/Tmek_LearnRestriction.h"
#include "windows/arts/Tmek_WuGonTrain.h"
#include "windows/arts/Tmek_WuGonTrainInfo.h"
#include "windows/services/ServiceWindows.h"
#include "windows/rewards/TDru_Laba.h"
#include "windows/travel/TDru_CartTicket.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"
#include "windows/arts/TFal_LogoutStudy.h"
#include "windows/lifeskills/Tmek_PickSkillPtForm.h"
// The small service windows.
#include "windows/rewards/LBW_LotteryHandle.h"
#include "windows/crafting/TFal_Inlay.h"
#include "windows/travel/TDru_Barbecue.h"
#include "windows/headquarters/TZil_ZoneStoreResForm.h"
#include "windows/social/Tux_PureListForm.h"
#include "windows/pets/Tux_PetForm.h"
#include "windows/pets/Tux_PetListForm.h"
#include "windows/pets/Tux_PetPointForm.h"
#include "windows/pets/Tux_PetStoreForm.h"
#include "windows/pets/Tux_PetTradeForm.h"
#include "windows/pets/Tmek_PetSkillForm.h"
#include "windows/pets/Tmek_SelSkillForm.h"
#include "windows/pets/Tux_ItemSelectForm.h"
#include "windows/pets/Tmek_SearchFriPop.h"
#include "windows/pets/Trov_PetLifeSkillForm.h"
#include "windows/pets/Trov_InputEditForm.h"
#include "windows/pets/Trov_PetBankForm.h"
#include "windows/rewards/TRD_Online_Laba.h"
#include "windows/rewards/TRov_Laba.h"
#include "windows/rewards/TRov_Laba_Select2.h"
#include "windows/rewards/TRov_Lotto2.h"
#include "windows/character/Trov_ExchangePoint.h"
#include "windows/headquarters/Trov_HolyGrowItem.h"
#include "windows/headquarters/Trov_NewHoly.h"
#include "windows/headquarters/Trov_OkCancelForm.h"
#include "windows/headquarters/Trov_WeapPowerAdd.h"
#include "windows/headquarters/Trov_ZoneCompound.h"
#include "windows/headquarters/Trov_ZoneCompound_Pop.h"
#include "windows/arts/Trov_DrillWugon.h"
#include "windows/chat/TDru_ChannelHotKey.h"
#include "windows/social/TDru_StopListen.h"
#include "windows/headquarters/TSea_Build.h"
#include "windows/arts/TROV_EditLight.h"
#include "windows/arts/TROV_KFDemo.h"
#include "windows/arts/TDru_BuildLight.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/travel/TFal_MapForm.h"
// The zodiac windows.
#include "windows/events/TFal_BallForm.h"
#include "windows/events/TFal_SelBallForm.h"
#include "windows/storage/Tmek_SaveStuffForm.h"
#include "windows/storage/Trov_SaveStuffForm.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/family/TDru_AskMarry.h"
#include "windows/family/TDru_BookWedding.h"
#include "windows/rewards/TCard_System.h"
#include "windows/rewards/TN_ChangeGiftForm.h"
#include "windows/rewards/TN_ChangeWordForm.h"
#include "windows/rewards/TN_ChooseWordForm.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/arts/TDru_MainWugon.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/family/TDru_KidsMenu.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/chat/TDru_SelectColor.h"
#include "windows/chat/TDru_SetNoteColor.h"
#include "windows/headquarters/TInputEditForm.h"
#include "windows/arts/TDru_RecordWugon.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/social/TDru_TenBoard.h"
#include "windows/social/TDru_billboard.h"
#include "windows/social/LBW_PrizeHunterHandle.h"
#include "windows/character/TDru_UseForce.h"
#include "windows/headquarters/TDru_IntegrationRankOrg.h"
#include "windows/headquarters/TDru_OrgCompetePrice.h"
#include "windows/organisations/TDru_OrgsNews.h"
#include "windows/headquarters/TDru_SetOrgFightDay.h"
#include "windows/headquarters/TDru_ViewOrgFightDay.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/trade/TF_StallInOutItemForm.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/shops/TFal_store.h"
#include "windows/assistant/TForm3.h"
#include "windows/character/TRov_FaceOffForm.h"
#include "windows/rewards/TRov_HappyPoke.h"
#include "windows/rewards/TZUB_KeyKing.h"
#include "windows/arts/TRov_ThreeTurnRoleWugon.h"
#include "windows/crafting/TZil_ComChooseForm1.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/services/Tmek_FriListForm.h"
#include "windows/services/Tmek_MailListForm.h"
#include "windows/social/TZil_GroupPicForm.h"
#include "windows/services/TZil_ListMailForm.h"
#include "windows/services/TZil_Mail.h"
#include "windows/services/TZil_ReadMailForm.h"
#include "windows/travel/TZil_MapForm.h"
#include "windows/shops/TZil_Store_Form.h"
// The stall's price list, unit-price input, buyer's view, hawking phrases
// and cash-box withdrawal.
#include "windows/trade/TInputPriceForm.h"
#include "windows/trade/TSetHawkString.h"
#include "windows/trade/TSetItemPriceForm.h"
#include "windows/trade/TStallTradeForm.h"
#include "windows/trade/Trov_InputEditForm_Money.h"
#include "windows/character/Tmek_CastrateInfo.h"
#include "windows/chat/Tmek_ImportantMes.h"
#include "windows/social/Tmek_WishWindows.h"
#include "windows/organisations/Tqo_AskJoinOrgForm.h"
#include "windows/chat/Tqo_ChannelForm.h"
#include "windows/chat/Tqo_ChannelPop.h"
#include "windows/controlbar/Tqo_ChgPasswdForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_DatePop.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "windows/pets/Tqo_HorseForm.h"
#include "windows/pets/Tqo_HorseNameForm.h"
#include "windows/character/Tqo_InfoForm.h"
#include "windows/character/Tqo_InfoForm2.h"
#include "windows/character/Tqo_InpowerForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/contests/Tqo_JoinRaceForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/controlbar/Tqo_MonthCardForm3.h"
#include "windows/dialogs/Tqo_MonthPop.h"
#include "windows/controlbar/Tqo_NewInfoForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/organisations/Tqo_OrgManOnLine.h"
#include "windows/organisations/Tqo_OrgRankForm.h"
#include "windows/organisations/Tqo_OrgRuleForm.h"
#include "windows/chat/Tqo_SelectTalkerForm.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "windows/controlbar/Tqo_SysForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/chat/Tqo_TalkerPop.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/organisations/Tqo_ViewOrgRankForm.h"
#include "windows/arts/Tqo_WugonForm.h"
#include "windows/events/Trov_EventWindows.h"
#include "windows/events/Trov_QA_Exchange.h"
#include "windows/travel/Trov_ShowMap.h"
#include "windows/contests/Trov_SelFamousFight_Num.h"
#include "windows/gm/Trov_Warkind_19_Form.h"
#include "windows/social/Tux_MercenaryForm.h"
// The storage bag window.
#include "windows/storage/TDru_SuperPiLi.h"
// Tournament prizes and hero roles.
#include "windows/contests/Tqo_PrizeForm.h"
#include "windows/contests/Trov_SelectNpcRole.h"
// The reward bag's window.
#include "windows/storage/LBW_BackFormReciveObj.h"
// The escort agency's windows.
#include "windows/services/LBW_BodyGaurdItemForm.h"
#include "windows/services/LBW_BodyGaurdListCanSendForm.h"
#include "windows/services/LBW_BodyGaurdReciveObjForm.h"

namespace {

const TGlobalPointer kViewGlobalPointers[] = {
    QO_GLOBAL(BackHandle),
    QO_GLOBAL(BodyGaurdHandle),
    QO_GLOBAL(ChannelForm),
    QO_GLOBAL(ChannelPop),
    QO_GLOBAL(CommandForm),
    QO_GLOBAL(ControlForm),
    QO_GLOBAL(DatePop),
    QO_GLOBAL(Dru_ChildMenu),
    QO_GLOBAL(Dru_Form),
    QO_GLOBAL(Dru_KidsMenu),
    QO_GLOBAL(Dru_OKCancelForm),
    QO_GLOBAL(Dru_SetNoteColor),
    QO_GLOBAL(Dru_SelectColor),
    QO_GLOBAL(Dru_DrillWugon),
    QO_GLOBAL(Dru_StudyWugon),
    QO_GLOBAL(Dru_RecordWugon),
    QO_GLOBAL(Dru_MyFactionFeature),
    QO_GLOBAL(Dru_FactionRule),
    QO_GLOBAL(Dru_MyFactionForm),
    QO_GLOBAL(Dru_Simulate),
    QO_GLOBAL(Dru_MessageForm),
    QO_GLOBAL(Dru_MyFactionMember),
    QO_GLOBAL(Dru_MyFactionRecord),
    QO_GLOBAL(Dru_ViewChild),
    QO_GLOBAL(Dru_BookWedding),
    QO_GLOBAL(Dru_WedGift),
    QO_GLOBAL(Dru_RcvInvit),
    QO_GLOBAL(Dru_ReadInvit),
    QO_GLOBAL(Dru_AskMarry),
    QO_GLOBAL(Dru_TextInputForm),
    QO_GLOBAL(F_StallInOutItemForm),
    QO_GLOBAL(Fal_NormalForm),
    QO_GLOBAL(Fal_store),
    QO_GLOBAL(Form3),
    QO_GLOBAL(GameMasterKeys),
    QO_GLOBAL(GmTextInputForm1),
    QO_GLOBAL(GmTextInputForm2),
    QO_GLOBAL(GmTextInputForm3),
    QO_GLOBAL(HorseNameForm),
    QO_GLOBAL(HorseForm),
    QO_GLOBAL(InfoForm),
    QO_GLOBAL(InfoForm2),
    {"SheetMinusButtons",
     [] { return std::any_of(std::begin(SheetMinusButtons), std::end(SheetMinusButtons), [](const auto* p) { return p != nullptr; }); },
     [] { std::fill(std::begin(SheetMinusButtons), std::end(SheetMinusButtons), nullptr); }},
    QO_GLOBAL(SheetPlusButton),
    QO_GLOBAL(ItemForm),
    QO_GLOBAL(ItemInfoForm),
    QO_GLOBAL(JoinRaceForm),
    QO_GLOBAL(mek_ImportantMes),
    QO_GLOBAL(mek_PermitWorkerForm),
    QO_GLOBAL(N_PracticeSKillForm),
    QO_GLOBAL(mek_Radar),
    QO_GLOBAL(mek_HighLevelSkillRepair),
    QO_GLOBAL(MessageForm),
    QO_GLOBAL(MonthCardForm3),
    QO_GLOBAL(MonthPop),
    QO_GLOBAL(NewInfoForm),
    QO_GLOBAL(NoteForm),
    QO_GLOBAL(NoteForm2),
    QO_GLOBAL(OKCancelForm),
    QO_GLOBAL(OrgRankForm),
    QO_GLOBAL(AskJoinOrgForm),
    QO_GLOBAL(ViewOrgRankForm),
    QO_GLOBAL(OrgRuleForm),
    QO_GLOBAL(OrgManOnLine),
    QO_GLOBAL(Dru_OrgsNews),
    QO_GLOBAL(Rov_ExpelGang),
    QO_GLOBAL(InputEditForm),
    QO_GLOBAL(Ux_TextInputForm),
    QO_GLOBAL(Ux_OrgMemberForm),
    QO_GLOBAL(Dru_OrgCompetePrice),
    QO_GLOBAL(Dru_ItemForm),
    QO_GLOBAL(ReadBeatifyCard),
    QO_GLOBAL(Rov_God_Angel),
    QO_GLOBAL(Rov_God_Angel_Point),
    QO_GLOBAL(mek_VIBank),
    QO_GLOBAL(mek_VIBodyGuard),
    QO_GLOBAL(mek_VIExpress),
    QO_GLOBAL(GiveFlowerForm),
    QO_GLOBAL(AirLightForm),
    QO_GLOBAL(DevilForm),
    QO_GLOBAL(ClrLearnPt),
    QO_GLOBAL(Dru_Bonus),
    QO_GLOBAL(Dru_Treasure),
    QO_GLOBAL(ZUB_Laba),
    QO_GLOBAL(Rov_ShowBmp),
    QO_GLOBAL(ZUB_KeyKing),
    QO_GLOBAL(CutBBInfoForm),
    QO_GLOBAL(ExplainForm),
    QO_GLOBAL(mek_StoneMaker),
    QO_GLOBAL(mek_GoldStoveForm),
    QO_GLOBAL(rov_OkCancelForm),
    QO_GLOBAL(rov_NewHoly),
    QO_GLOBAL(rov_ZoneCompound_Pop),
    QO_GLOBAL(rov_ZoneCompound),
    QO_GLOBAL(rov_WeapPowerAdd),
    QO_GLOBAL(rov_HolyGrowItem),
    QO_GLOBAL(Card_System),
    QO_GLOBAL(ChangeGiftForm),
    QO_GLOBAL(ChooseWordForm),
    QO_GLOBAL(ChangeWordForm),
    QO_GLOBAL(rov_DrillWugon),
    QO_GLOBAL(rov_RepairBox),
    QO_GLOBAL(mek_GunBulletLoaded),
    QO_GLOBAL(StallInOutItemForm),
    QO_GLOBAL(Zil_ZoneWorkForm),
    QO_GLOBAL(Zil_ZoneStoreForm),
    QO_GLOBAL(Zil_BoxSelectMenu),
    QO_GLOBAL(GYT_InquireDepotForm),
    QO_GLOBAL(PlugInHotKeys),
    QO_GLOBAL(PostOfficeHandle),
    QO_GLOBAL(PostOfficeJobWindow),
    QO_GLOBAL(Rov_FaceOffForm),
    QO_GLOBAL(Rov_FaceOffForm2),
    QO_GLOBAL(Rov_HappyPoke),
    QO_GLOBAL(rov_ShowMap),
    QO_GLOBAL(rov_Warkind_19_Form),
    QO_GLOBAL(SelectTalkerForm),
    QO_GLOBAL(SysButtonColumn),
    QO_GLOBAL(SysForm),
    QO_GLOBAL(TalkerPop),
    QO_GLOBAL(TalkForm),
    QO_GLOBAL(TextInputForm),
    QO_GLOBAL(Transmigration),
    QO_GLOBAL(Tux_MercenaryFormWindow),
    QO_GLOBAL(VH_Handle),
    QO_GLOBAL(VH_Menu),
    QO_GLOBAL(mek_ReadWishMsg),
    QO_GLOBAL(mek_EditWishMsg),
    QO_GLOBAL(WugonForm),
    QO_GLOBAL(Zil_ComChooseForm1),
    QO_GLOBAL(Zil_ComChooseForm2),
    QO_GLOBAL(Zil_EditMailForm),
    QO_GLOBAL(Zil_GroupPicForm),
    QO_GLOBAL(Zil_MapForm),
    QO_GLOBAL(Zil_Store_Form),
    QO_GLOBAL(PlayerTradeHandle),
    QO_GLOBAL(PlayerTradeItemForm),
    QO_GLOBAL(BankReciveObjForm),
    QO_GLOBAL(BankItemForm),
    QO_GLOBAL(SellsHandle),
    QO_GLOBAL(SellsMainForm),
    // The auction hall's selection window and own-items pop-up.
    QO_GLOBAL(SellsSelectObjForm),
    QO_GLOBAL(MySellPop),
    QO_GLOBAL(MailList),
    QO_GLOBAL(MailLetter),
    QO_GLOBAL(Zil_ListMailForm),
    QO_GLOBAL(Zil_ReadMailForm),
    QO_GLOBAL(BodyGaurdReciveObjForm),
    QO_GLOBAL(Dru_SendInvitation),
    QO_GLOBAL(SetBackMusicForm),
    QO_GLOBAL(Inquire_QA),
    QO_GLOBAL(QA_Exchange),
    QO_GLOBAL(Item_Exchange),
    QO_GLOBAL(Day_Login),
    // The card market.
    QO_GLOBAL(MonthCard_info_type),
    QO_GLOBAL(Dru_billboard),
    QO_GLOBAL(DelSKillForm),
    QO_GLOBAL(LotteryEntryWindow),
    QO_GLOBAL(PureListForm),
    QO_GLOBAL(FaceOffForm),
    QO_GLOBAL(Zil_ZoneStoreResForm),
    QO_GLOBAL(PetStoreForm),
    QO_GLOBAL(PetForm),
    QO_GLOBAL(PetPointForm),
    QO_GLOBAL(PetListForm),
    QO_GLOBAL(PetSkillForm),
    QO_GLOBAL(PetLifeSkillForm),
    QO_GLOBAL(SearchFriPop),
    QO_GLOBAL(PetBankForm),
    QO_GLOBAL(PetTradeForm),
    QO_GLOBAL(PetInputEditForm),
    QO_GLOBAL(HomeAttForm),
    QO_GLOBAL(ROV_HomeWorkForm),
    QO_GLOBAL(ROV_HomeStoreForm),
    QO_GLOBAL(Dru_UseForce),
    QO_GLOBAL(Rov_ThreeTurnRoleWugon),
    QO_GLOBAL(Dru_CasinoMenu),
    QO_GLOBAL(Dru_CartGoal),
    QO_GLOBAL(Dru_BoatMenuTemp),
    QO_GLOBAL(CastrateInfo),
    QO_GLOBAL(InpowerForm),
    QO_GLOBAL(Dru_NpcTalk),
    QO_GLOBAL(Rov_Pop_5),
    QO_GLOBAL(SelSkillForm),
    QO_GLOBAL(ItemSelectForm),
    QO_GLOBAL(NpcRaceForm),
    QO_GLOBAL(DeleteRoleForm),
    QO_GLOBAL(FactionRaceForm),
    QO_GLOBAL(WugonRaceForm),
    QO_GLOBAL(WugonHistoryForm),
    QO_GLOBAL(FactionHistoryForm),
    QO_GLOBAL(EminentFight_SelectNpc),
    QO_GLOBAL(ExchangePoint),
    QO_GLOBAL(Fal_Inlay),
    QO_GLOBAL(Dru_Barbecue),
    QO_GLOBAL(ApplyStrongBox),
    QO_GLOBAL(SaveStuffForm),
    // The storage boxes' deposit window.
    QO_GLOBAL(Rov_SaveStuffForm),
    QO_GLOBAL(GYT_FeedStBeast),
    QO_GLOBAL(GYT_RewardFeedForm),
    QO_GLOBAL(GYT_FeedStBeastForm),
    QO_GLOBAL(Fal_MapForm),
    QO_GLOBAL(Rov_DotaStore),
    QO_GLOBAL(Laba_Select2),
    QO_GLOBAL(LogoutStudy),
    QO_GLOBAL(Game_BoardForm),
    QO_GLOBAL(Dru_CartTicket),
    QO_GLOBAL(Dru_CartSchedule),
    QO_GLOBAL(Famous_BuyItem),
    QO_GLOBAL(mek_OkCancelForm),
    QO_GLOBAL(mek_TradeAnsForm),
    QO_GLOBAL(mek_InPutForm),
    QO_GLOBAL(FamousSelNpc),
    QO_GLOBAL(mek_PickUpForm),
    QO_GLOBAL(mek_PermitFriListForm),
    QO_GLOBAL(mek_RegraterForm),
    QO_GLOBAL(mek_InPutQForm),
    QO_GLOBAL(mek_Chandlery_BuyerForm),
    QO_GLOBAL(mek_ChandleryForm),
    QO_GLOBAL(Dru_Laba),
    QO_GLOBAL(RD_Online_Laba),
    QO_GLOBAL(Rov_Laba),
    QO_GLOBAL(Rov_Lotto2),
    QO_GLOBAL(BankHandle),
    QO_GLOBAL(PrizeHunterHandle),
    QO_GLOBAL(Dru_Casino),
    QO_GLOBAL(SelectNumForm),
    QO_GLOBAL(Num_Gift_Form),
    QO_GLOBAL(LotteryAnim),
    QO_GLOBAL(DataForm),
    QO_GLOBAL(SharkMenu),
    QO_GLOBAL(SharkRaceMenu),
    QO_GLOBAL(SmallMenu),
    QO_GLOBAL(SelBallForm),
    QO_GLOBAL(Fal_BallForm),
    QO_GLOBAL(ShowAtrForm),
    QO_GLOBAL(LockForm),
    QO_GLOBAL(Dru_TenBoard),
    QO_GLOBAL(Dru_ViewOrgFightDay),
    QO_GLOBAL(Dru_SetOrgFightDay),
    QO_GLOBAL(Dru_StitchQA),
    QO_GLOBAL(Dru_IntegrationRankOrg),
    QO_GLOBAL(Dru_BuildShip),
    QO_GLOBAL(Dru_SelReBuildShip),
    QO_GLOBAL(Dru_SeaSupply),
    QO_GLOBAL(Dru_MainWugon),
    QO_GLOBAL(Dru_LightForm),
    QO_GLOBAL(Dru_BuildLight),
    QO_GLOBAL(ROV_EditLight),
    QO_GLOBAL(ROV_KFDemo),
    QO_GLOBAL(Sea_Build),
    QO_GLOBAL(Dru_MainSelForm),
    QO_GLOBAL(Dru_StopListen),
    QO_GLOBAL(Dru_ChannelHotKey),
    QO_GLOBAL(Rov_StitchQA),
    QO_GLOBAL(Rov_FamousFight),
    QO_GLOBAL(Rov_WCGSelParty),
    QO_GLOBAL(Rov_WCGForm),
    QO_GLOBAL(Rov_WCGHistoryForm),
    QO_GLOBAL(QV_KingForm),
    QO_GLOBAL(QV_KingBox),
    QO_GLOBAL(Rov_SelFamousFight_Num),
    QO_GLOBAL(SpecialForm),
    QO_GLOBAL(ChgPasswdForm),
    // The storage bag window.
    QO_GLOBAL(Dru_SuperPiLi),
    // Tournament prizes and hero roles.
    QO_GLOBAL(PrizeForm),
    QO_GLOBAL(Rov_SelectNpcRole),
    // The treasure box and the home storage.
    QO_GLOBAL(mek_JewelBox),
    QO_GLOBAL(PlayerBoxHandle),
    QO_GLOBAL(PlayerBoxItemForm),
    QO_GLOBAL(PlayerBookHandle),
    QO_GLOBAL(PlayerBookItemForm),
    // The reward bag's window.
    QO_GLOBAL(BackFormReciveObj),
    // The stall's price lists, unit-price inputs, buyers' views, hawking
    // windows of both editions, and the cash-box withdrawal.
    QO_GLOBAL(SetItemPriceForm),
    QO_GLOBAL(F_SetItemPriceForm),
    QO_GLOBAL(InputPriceForm),
    QO_GLOBAL(F_InputPriceForm),
    QO_GLOBAL(StallTradeForm),
    QO_GLOBAL(F_StallTradeForm),
    QO_GLOBAL(SetHawkString),
    QO_GLOBAL(F_SetHawkString),
    QO_GLOBAL(InputEditForm_Money),
    // The compose windows of the other purposes and their pickers.
    QO_GLOBAL(OrgMailComposeForm),
    QO_GLOBAL(SectMailComposeForm),
    QO_GLOBAL(ConfessionComposeForm),
    QO_GLOBAL(FriendPickerWindow),
    QO_GLOBAL(ArchivePickerWindow),
    // The escort agency's windows.
    QO_GLOBAL(BodyGaurdItemForm),
    QO_GLOBAL(BodyGaurdListCanSendForm),
    // The teaching pages of master and apprentice and the learning
    // conditions.
    QO_GLOBAL(mek_WuGonTrain),
    QO_GLOBAL(mek_WuGonTrainInfo),
    QO_GLOBAL(mek_LearnRestriction),
    // The skill-removal window's level chooser.
    QO_GLOBAL(PickSkillPtForm),
};

}  // namespace

std::span<const TGlobalPointer> ViewGlobalPointers() {
  static const std::vector<TGlobalPointer> table = [] {
    std::vector<TGlobalPointer> all(ModelGlobalPointers().begin(), ModelGlobalPointers().end());
    all.insert(all.end(), std::begin(kViewGlobalPointers), std::end(kViewGlobalPointers));
    return all;
  }();
  return table;
}
