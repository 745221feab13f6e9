#include "shell/GlobalPointers.h"

#include <algorithm>
#include <iterator>

#include "battle/model/TFal_GushItemMrg.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/TVH_Handle.h"
#include "battle/screen/TVH_Menu.h"
#include "core/FileLog.h"
#include "games/model/DiceGames.h"
#include "games/model/TMiniGame.h"
#include "games/windows/TableGameWindows.h"
#include "media/DragIcon.h"
#include "media/SharedPictures.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/TsoundForm.h"
#include "net/TPing.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/MapDecorations.h"
#include "scene/MapTables.h"
#include "scene/TElmHandle.h"
#include "scene/TFlashPicManager.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TParticleSystem.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_KDraw.h"
#include "scene/TZil_Work.h"
#include "scene/TZil_objArray.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "sea/windows/ShipWindows.h"
#include "sea/windows/TDru_MainSelForm.h"
#include "session/LBW_GMForm.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "shell/Contract.h"
#include "shell/TApplication.h"
#include "shell/TFal_ForTeststr.h"
#include "shell/TForm1.h"
#include "shell/Tqo_DarkCodeForm.h"
#include "shell/Tqo_LoginForm.h"
#include "shell/Tqo_NewRoleForm.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/DGL_DirtyWord.h"
#include "text/StringTables.h"
#include "ui/TN_ChooseForm.h"
#include "ui/TN_JPGAnim.h"
#include "ui/TN_SGame.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/CompanionWindows.h"
#include "windows/FamilyWindows.h"
#include "windows/GameMasterKeys.h"
#include "windows/GmListWindows.h"
#include "windows/HeadquartersWindows.h"
#include "windows/HolyBeastWindows.h"
#include "windows/ItemUseWindows.h"
#include "windows/LBWTransmigration.h"
#include "windows/LBW_BackHandle.h"
#include "windows/LBW_BankForms.h"
#include "windows/LBW_EscortSessions.h"
#include "windows/LBW_PlayerTradeHandle.h"
#include "windows/LBW_SellsHandle.h"
#include "windows/OptionsWindow.h"
#include "windows/OrgWindows.h"
#include "windows/PanelServiceWindows.h"
#include "windows/PlugInHotKeys.h"
#include "windows/ServiceResultWindows.h"
#include "windows/ServiceWindows.h"
#include "windows/SharedListWindows.h"
#include "windows/SkillCreationWindows.h"
#include "windows/SmallMapWindow.h"
#include "windows/StorageWindows.h"
#include "windows/TDru_ChildMenu.h"
#include "windows/TDru_DrillWugon.h"
#include "windows/TDru_Form.h"
#include "windows/TDru_KidsMenu.h"
#include "windows/TDru_OKCancelForm.h"
#include "windows/TDru_SetNoteColor.h"
#include "windows/TDru_StudyWugon.h"
#include "windows/TDru_TenBoard.h"
#include "windows/TDru_TextInputForm.h"
#include "windows/TF_StallInOutItemForm.h"
#include "windows/TFal_NormalForm.h"
#include "windows/TFal_store.h"
#include "windows/TForm3.h"
#include "windows/TRov_FaceOffForm.h"
#include "windows/TRov_HappyPoke.h"
#include "windows/TZil_ComChooseForm1.h"
#include "windows/TZil_ComChooseForm2.h"
#include "windows/TZil_EditMailForm.h"
#include "windows/TZil_GroupPicForm.h"
#include "windows/TZil_Mail.h"
#include "windows/TZil_MapForm.h"
#include "windows/TZil_Store_Form.h"
#include "windows/Tmek_CastrateInfo.h"
#include "windows/Tmek_ImportantMes.h"
#include "windows/Tmek_WishWindows.h"
#include "windows/Tqo_CachePictures.h"
#include "windows/Tqo_ChannelForm.h"
#include "windows/Tqo_ChannelPop.h"
#include "windows/Tqo_ChgPasswdForm.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_ControlForm.h"
#include "windows/Tqo_DatePop.h"
#include "windows/Tqo_DeleteRoleForm.h"
#include "windows/Tqo_HorseNameForm.h"
#include "windows/Tqo_InfoForm.h"
#include "windows/Tqo_InfoForm2.h"
#include "windows/Tqo_InpowerForm.h"
#include "windows/Tqo_ItemForm.h"
#include "windows/Tqo_ItemInfoForm.h"
#include "windows/Tqo_JoinRaceForm.h"
#include "windows/Tqo_MessageForm.h"
#include "windows/Tqo_MonthCardForm3.h"
#include "windows/Tqo_MonthPop.h"
#include "windows/Tqo_NewInfoForm.h"
#include "windows/Tqo_NoteForm.h"
#include "windows/Tqo_NoteForm2.h"
#include "windows/Tqo_OKCancelForm.h"
#include "windows/Tqo_OrgRankForm.h"
#include "windows/Tqo_SelectTalkerForm.h"
#include "windows/Tqo_SysButton.h"
#include "windows/Tqo_SysForm.h"
#include "windows/Tqo_TalkForm.h"
#include "windows/Tqo_TalkerPop.h"
#include "windows/Tqo_TextInputForm.h"
#include "windows/Tqo_WugonForm.h"
#include "windows/Trov_EventWindows.h"
#include "windows/Trov_ShowMap.h"
#include "windows/Trov_Warkind_19_Form.h"
#include "windows/Tux_MercenaryForm.h"
#include "world/ItemTable.h"
#include "world/LBW_KFManager.h"
#include "world/NpcTable.h"
#include "world/TChild_Route.h"
#include "world/TDayLoginItemTBManager.h"
#include "world/TDru_CartManager.h"
#include "world/TDru_ChildManager.h"
#include "world/TDru_ItemNpcManager.h"
#include "world/TDru_KidManager.h"
#include "world/TEffectManager.h"
#include "world/TEffectTBManager.h"
#include "world/TMapClick.h"
#include "world/TZil_ComPos.h"
#include "world/TZil_Store.h"
#include "world/Tmek_HighLevelSkill.h"
#include "world/Tmek_homeHandle.h"
#include "world/Tqo_BodyManager.h"
#include "world/Tqo_FactionManager.h"
#include "world/Tqo_FindPath.h"
#include "world/Tqo_GdItemManager.h"
#include "world/Tqo_GroupManager.h"
#include "world/Tqo_HunterManager.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_MapCtrl.h"
#include "world/Tqo_NPCManager.h"
#include "world/Tqo_OrgManager.h"
#include "world/Tqo_PartyManager.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_RankUnion.h"
#include "world/Tqo_Role.h"
#include "world/Tux_AirLight.h"

namespace {

#define QO_GLOBAL(global) \
  TGlobalPointer { #global, [] { return global != nullptr; }, [] { global = nullptr; } }

const TGlobalPointer kGlobalPointers[] = {
    QO_GLOBAL(Application),
    QO_GLOBAL(BackHandle),
    QO_GLOBAL(BodyGaurdHandle),
    QO_GLOBAL(BonePicture),
    QO_GLOBAL(BoneSheet),
    QO_GLOBAL(CachePicDB),
    QO_GLOBAL(CachePictures),
    QO_GLOBAL(ChannelForm),
    QO_GLOBAL(ChannelPop),
    QO_GLOBAL(Child_Route),
    QO_GLOBAL(ChineseText),
    QO_GLOBAL(CommandForm),
    QO_GLOBAL(CommandPanelState),
    QO_GLOBAL(Commute),
    QO_GLOBAL(ConfettiManager),
    QO_GLOBAL(ControlForm),
    QO_GLOBAL(ControlBarState),
    QO_GLOBAL(BodyManager),
    QO_GLOBAL(CraftRecipeTable),
    QO_GLOBAL(Cursor),
    QO_GLOBAL(DarkCodeForm),
    QO_GLOBAL(DatePop),
    QO_GLOBAL(DayLoginItemTBManager),
    QO_GLOBAL(DirtyWords),
    QO_GLOBAL(DragIconPicture),
    QO_GLOBAL(Dru_BoatManager),
    QO_GLOBAL(Dru_CartManager),
    QO_GLOBAL(Dru_ChildManager),
    QO_GLOBAL(Dru_ChildMenu),
    QO_GLOBAL(Dru_CtrlBoat),
    QO_GLOBAL(Dru_Form),
    QO_GLOBAL(Dru_ItemNpcManager),
    QO_GLOBAL(Dru_KidManager),
    QO_GLOBAL(Dru_KidsMenu),
    QO_GLOBAL(Dru_OKCancelForm),
    QO_GLOBAL(Dru_SetNoteColor),
    QO_GLOBAL(Dru_DrillWugon),
    QO_GLOBAL(Dru_SkyLanternManager),
    QO_GLOBAL(Dru_StudyWugon),
    QO_GLOBAL(Dru_MyFactionFeature),
    QO_GLOBAL(Dru_FactionRule),
    QO_GLOBAL(Dru_MyFactionForm),
    QO_GLOBAL(Dru_MyFactionMember),
    QO_GLOBAL(Dru_MyFactionRecord),
    QO_GLOBAL(Dru_ViewChild),
    QO_GLOBAL(Dru_BookWedding),
    QO_GLOBAL(Dru_WedGift),
    QO_GLOBAL(Dru_RcvInvit),
    QO_GLOBAL(Dru_ReadInvit),
    QO_GLOBAL(Dru_AskMarry),
    QO_GLOBAL(Dru_TextInputForm),
    QO_GLOBAL(EffectManager),
    QO_GLOBAL(EffectTBManager),
    QO_GLOBAL(ErrorLog),
    QO_GLOBAL(F_StallInOutItemForm),
    QO_GLOBAL(FactionManager),
    QO_GLOBAL(Fal_ForTeststr),
    QO_GLOBAL(Fal_GushItemMrg),
    QO_GLOBAL(Fal_NormalForm),
    QO_GLOBAL(Fal_store),
    QO_GLOBAL(FlashPicManager),
    QO_GLOBAL(Form1),
    QO_GLOBAL(Form2),
    QO_GLOBAL(Form3),
    QO_GLOBAL(GameSet),
    QO_GLOBAL(GdItemManager),
    QO_GLOBAL(GameMasterKeys),
    QO_GLOBAL(GMForm),
    QO_GLOBAL(GmTextInputForm1),
    QO_GLOBAL(GmTextInputForm2),
    QO_GLOBAL(GmTextInputForm3),
    QO_GLOBAL(GroupManager),
    QO_GLOBAL(HorseNameForm),
    QO_GLOBAL(HunterManager),
    QO_GLOBAL(InfoForm),
    QO_GLOBAL(InfoForm2),
    QO_GLOBAL(ItemForm),
    QO_GLOBAL(ItemIdIndex),
    QO_GLOBAL(ItemInfoForm),
    QO_GLOBAL(ItemPictureDB),
    QO_GLOBAL(ItemTable),
    QO_GLOBAL(JoinRaceForm),
    QO_GLOBAL(KFManager),
    QO_GLOBAL(LightMap),
    {"LightMaskPictures",
     [] { return std::any_of(std::begin(LightMaskPictures), std::end(LightMaskPictures), [](const auto* p) { return p != nullptr; }); },
     [] { std::fill(std::begin(LightMaskPictures), std::end(LightMaskPictures), nullptr); }},
    QO_GLOBAL(LoginForm),
    QO_GLOBAL(MainLog),
    QO_GLOBAL(Mainrole),
    QO_GLOBAL(MapClick),
    QO_GLOBAL(MapCtrl),
    QO_GLOBAL(MapTables),
    QO_GLOBAL(mek_homeHandle),
    QO_GLOBAL(mek_ImportantMes),
    QO_GLOBAL(mek_HighLevelSkill),
    QO_GLOBAL(MenuHandler),
    QO_GLOBAL(MessageForm),
    QO_GLOBAL(MonthCardForm3),
    QO_GLOBAL(MonthPop),
    QO_GLOBAL(MsgSender),
    QO_GLOBAL(N_ChooseForm),
    QO_GLOBAL(N_JPGAnim),
    QO_GLOBAL(N_SGameMsgForm),
    QO_GLOBAL(NewInfoForm),
    QO_GLOBAL(NewRoleForm),
    QO_GLOBAL(NoteForm),
    QO_GLOBAL(NoteForm2),
    QO_GLOBAL(NoteLog),
    QO_GLOBAL(NpcIdIndex),
    QO_GLOBAL(NPCManager),
    QO_GLOBAL(NPCRole),
    QO_GLOBAL(NpcSupplementTable),
    QO_GLOBAL(NpcTable),
    QO_GLOBAL(OKCancelForm),
    QO_GLOBAL(OrgManager),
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
    // The windows the shortcut bar's items open.
    QO_GLOBAL(ReadBeatifyCard),
    QO_GLOBAL(GiveFlowerForm),
    QO_GLOBAL(AirLightForm),
    QO_GLOBAL(DevilForm),
    QO_GLOBAL(ClrLearnPt),
    QO_GLOBAL(Dru_Bonus),
    QO_GLOBAL(CutBBInfoForm),
    QO_GLOBAL(ExplainForm),
    QO_GLOBAL(StallInOutItemForm),
    QO_GLOBAL(Zil_ZoneWorkForm),
    QO_GLOBAL(Zil_ZoneStoreForm),
    QO_GLOBAL(Zil_BoxSelectMenu),
    QO_GLOBAL(GYT_InquireDepotForm),
    QO_GLOBAL(ParticleSystem),
    QO_GLOBAL(PartyManager),
    QO_GLOBAL(Ping),
    QO_GLOBAL(PathFinders),
    QO_GLOBAL(PlayerManager),
    QO_GLOBAL(PlugInHotKeys),
    QO_GLOBAL(PostOfficeHandle),
    QO_GLOBAL(ProgramSettings),
    QO_GLOBAL(qo_Mans),
    QO_GLOBAL(RankUnion),
    QO_GLOBAL(Role),
    QO_GLOBAL(ROV_KDraw),
    QO_GLOBAL(Rov_FaceOffForm),
    QO_GLOBAL(Rov_FaceOffForm2),
    QO_GLOBAL(Rov_HappyPoke),
    QO_GLOBAL(rov_ShowMap),
    QO_GLOBAL(rov_Warkind_19_Form),
    QO_GLOBAL(SceneCtrl),
    QO_GLOBAL(SceneHandle),
    QO_GLOBAL(ScenePicArchive),
    QO_GLOBAL(SelectTalkerForm),
    QO_GLOBAL(SoundForm),
    QO_GLOBAL(StageCtrl),
    QO_GLOBAL(Session),
    QO_GLOBAL(StringTables),
    QO_GLOBAL(SysButtonColumn),
    QO_GLOBAL(SysForm),
    QO_GLOBAL(TalkerPop),
    QO_GLOBAL(TalkForm),
    QO_GLOBAL(TextInputForm),
    QO_GLOBAL(Transmigration),
    QO_GLOBAL(Tux_MercenaryFormWindow),
    QO_GLOBAL(VH),
    QO_GLOBAL(VH_Fight),
    QO_GLOBAL(VH_Handle),
    QO_GLOBAL(VH_Menu),
    QO_GLOBAL(WarningLog),
    QO_GLOBAL(WeatherManager),
    QO_GLOBAL(MiniGames),
    QO_GLOBAL(mek_MovingPic),
    QO_GLOBAL(mek_WhishLightHandler),
    QO_GLOBAL(mek_MovingArrow),
    QO_GLOBAL(mek_MovinGjiguan),
    QO_GLOBAL(mek_ReadWishMsg),
    QO_GLOBAL(mek_EditWishMsg),
    QO_GLOBAL(WorkPicture),
    QO_GLOBAL(WugonForm),
    QO_GLOBAL(Zil_ComChooseForm1),
    QO_GLOBAL(Zil_ComChooseForm2),
    QO_GLOBAL(Zil_EditMailForm),
    QO_GLOBAL(Zil_Event),
    QO_GLOBAL(Zil_GroupPicForm),
    QO_GLOBAL(Zil_Draw),
    QO_GLOBAL(Zil_KDraw),
    QO_GLOBAL(Zil_MapForm),
    QO_GLOBAL(Zil_objArray),
    QO_GLOBAL(Zil_Store),
    // The player services' objects and windows.
    QO_GLOBAL(Zil_Store_Form),
    QO_GLOBAL(PlayerTradeHandle),
    QO_GLOBAL(PlayerTradeItemForm),
    QO_GLOBAL(BankReciveObjForm),
    QO_GLOBAL(BankItemForm),
    QO_GLOBAL(SellsHandle),
    QO_GLOBAL(SellsMainForm),
    QO_GLOBAL(MailList),
    QO_GLOBAL(MailLetter),
    QO_GLOBAL(Zil_ListMailForm),
    QO_GLOBAL(Zil_ReadMailForm),
    QO_GLOBAL(BodyGaurdReciveObjForm),
    QO_GLOBAL(Dru_SendInvitation),
    QO_GLOBAL(SetBackMusicForm),
    QO_GLOBAL(Inquire_QA),
    QO_GLOBAL(Item_Exchange),
    QO_GLOBAL(Day_Login),
    QO_GLOBAL(Zil_Work),
    // The windows and objects of the NPC services.
    QO_GLOBAL(Dru_billboard),
    QO_GLOBAL(DelSKillForm),
    QO_GLOBAL(LotteryHandle),
    QO_GLOBAL(PureListForm),
    QO_GLOBAL(FaceOffForm),
    QO_GLOBAL(Zil_ZoneStoreResForm),
    QO_GLOBAL(PetStoreForm),
    QO_GLOBAL(PetForm),
    QO_GLOBAL(HomeAttForm),
    QO_GLOBAL(Dru_UseForce),
    QO_GLOBAL(Rov_ThreeTurnRoleWugon),
    QO_GLOBAL(Dru_CasinoMenu),
    QO_GLOBAL(CastrateInfo),
    QO_GLOBAL(InpowerForm),
    QO_GLOBAL(Dru_NpcTalk),
    QO_GLOBAL(Rov_Pop_5),
    QO_GLOBAL(SelSkillForm),
    QO_GLOBAL(NpcRaceForm),
    QO_GLOBAL(DeleteRoleForm),
    QO_GLOBAL(FactionRaceForm),
    QO_GLOBAL(EminentFight_SelectNpc),
    QO_GLOBAL(ExchangePoint),
    QO_GLOBAL(Fal_Inlay),
    QO_GLOBAL(ApplyStrongBox),
    QO_GLOBAL(SaveStuffForm),
    QO_GLOBAL(GYT_FeedStBeast),
    QO_GLOBAL(GYT_RewardFeedForm),
    QO_GLOBAL(Fal_MapForm),
    QO_GLOBAL(Rov_DotaStore),
    QO_GLOBAL(Laba_Select2),
    QO_GLOBAL(LogoutStudy),
    QO_GLOBAL(Game_BoardForm),
    QO_GLOBAL(Dru_CartTicket),
    QO_GLOBAL(Dru_CartSchedule),
    QO_GLOBAL(Famous_BuyItem),
    QO_GLOBAL(FamousSelNpc),
    QO_GLOBAL(Dru_Laba),
    QO_GLOBAL(BankHandle),
    QO_GLOBAL(PrizeHunterHandle),
    QO_GLOBAL(Dru_Casino),
    QO_GLOBAL(SelectNumForm),
    QO_GLOBAL(Num_Gift_Form),
    QO_GLOBAL(SharkMenu),
    QO_GLOBAL(SharkRaceMenu),
    QO_GLOBAL(SmallMenu),
    QO_GLOBAL(SelBallForm),
    QO_GLOBAL(DiceHandle),
    QO_GLOBAL(MultiDiceHandle),
    QO_GLOBAL(ShowAtrForm),
    QO_GLOBAL(LockForm),
    QO_GLOBAL(Dru_TenBoard),
    QO_GLOBAL(Dru_ViewOrgFightDay),
    QO_GLOBAL(Dru_SetOrgFightDay),
    QO_GLOBAL(Dru_StitchQA),
    QO_GLOBAL(Dru_IntegrationRankOrg),
    QO_GLOBAL(Dru_GuessLightHandler),
    QO_GLOBAL(Dru_BuildShip),
    QO_GLOBAL(Dru_SelReBuildShip),
    QO_GLOBAL(Dru_SeaSupply),
    QO_GLOBAL(Dru_MainWugon),
    QO_GLOBAL(Dru_LightForm),
    QO_GLOBAL(Dru_BuildLight),
    QO_GLOBAL(ROV_EditLight),
    QO_GLOBAL(Sea_Build),
    QO_GLOBAL(Dru_MainSelForm),
    QO_GLOBAL(Dru_StopListen),
    QO_GLOBAL(Dru_ChannelHotKey),
    QO_GLOBAL(Rov_StitchQA),
    QO_GLOBAL(Rov_FamousFight),
    QO_GLOBAL(Rov_WCGSelParty),
    QO_GLOBAL(Rov_WCGForm),
    QO_GLOBAL(SpecialForm),
    QO_GLOBAL(ChgPasswdForm),
};

#undef QO_GLOBAL

}  // namespace

std::span<const TGlobalPointer> GlobalPointers() { return kGlobalPointers; }

std::vector<std::string> HeldGlobalPointers() {
  std::vector<std::string> names;
  for (const TGlobalPointer& g : kGlobalPointers)
    if (g.held()) names.emplace_back(g.name);
  return names;
}
