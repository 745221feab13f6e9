#include "session/ModelGlobalPointers.h"

#include <algorithm>
#include <iterator>

#include "battle/model/TFal_GushItemMrg.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "games/model/DiceGames.h"
#include "games/model/TMiniGame.h"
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
#include "scene/TDru_AmmuManager.h"
#include "scene/TElmHandle.h"
#include "scene/TFlashPicManager.h"
#include "scene/TKROV_CachePic.h"
#include "scene/TKZil_CachePic.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TParticleSystem.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_EventPack.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/TZil_Work.h"
#include "scene/TZil_objArray.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/SeaHqBattleSide.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/LBW_GMForm.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "text/DGL_DirtyWord.h"
#include "text/StringTables.h"
#include "ui/TN_ChooseForm.h"
#include "ui/TN_JPGAnim.h"
#include "ui/TN_SGame.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/npcs/NpcTable.h"
#include "world/children/TChild_Route.h"
#include "world/arts/TROV_CooperateLight.h"
#include "world/arts/TROV_PureShow.h"
#include "world/rewards/TDayLoginItemTBManager.h"
#include "world/travel/TDru_CartManager.h"
#include "world/children/TDru_ChildManager.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/children/TDru_KidManager.h"
#include "world/events/TDru_LetCashGift.h"
#include "world/role/TEffectManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/map/TMapClick.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/trade/TZil_Store.h"
#include "world/pets/Tux_PetStore.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/arts/Tqo_CachePictures.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/map/Tqo_FindPath.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PartyManager.h"
#include "world/events/TDru_GuessLight.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/social/Tqo_RankUnion.h"
#include "world/role/Tqo_Role.h"
#include "world/social/Tux_AirLight.h"

namespace {

const TGlobalPointer kModelGlobalPointers[] = {
    {"LightMaskPictures",
     [] { return std::any_of(std::begin(LightMaskPictures), std::end(LightMaskPictures), [](const auto* p) { return p != nullptr; }); },
     [] { std::fill(std::begin(LightMaskPictures), std::end(LightMaskPictures), nullptr); }},
    QO_GLOBAL(BonePicture),
    QO_GLOBAL(BoneSheet),
    QO_GLOBAL(CachePicDB),
    QO_GLOBAL(CachePictures),
    QO_GLOBAL(ChineseText),
    QO_GLOBAL(Commute),
    QO_GLOBAL(Cursor),
    QO_GLOBAL(DirtyWords),
    QO_GLOBAL(DragIconPicture),
    QO_GLOBAL(ErrorLog),
    QO_GLOBAL(ItemPictureDB),
    QO_GLOBAL(LightMap),
    QO_GLOBAL(MainLog),
    QO_GLOBAL(Mainrole),
    QO_GLOBAL(MenuHandler),
    QO_GLOBAL(MsgSender),
    QO_GLOBAL(N_ChooseForm),
    QO_GLOBAL(N_JPGAnim),
    QO_GLOBAL(N_SGameMsgForm),
    QO_GLOBAL(Ping),
    QO_GLOBAL(SoundForm),
    QO_GLOBAL(StringTables),
    QO_GLOBAL(WarningLog),
    QO_GLOBAL(WorkPicture),
    QO_GLOBAL(Child_Route),
    QO_GLOBAL(CommandPanelState),
    QO_GLOBAL(ConfettiManager),
    QO_GLOBAL(ControlBarState),
    QO_GLOBAL(BodyManager),
    QO_GLOBAL(CraftRecipeTable),
    QO_GLOBAL(DayLoginItemTBManager),
    QO_GLOBAL(Dru_AmmuManager),
    QO_GLOBAL(Dru_BoatManager),
    QO_GLOBAL(Dru_CartManager),
    QO_GLOBAL(Dru_ChildManager),
    QO_GLOBAL(Dru_CtrlBoat),
    QO_GLOBAL(Dru_ItemNpcManager),
    QO_GLOBAL(Dru_KidManager),
    QO_GLOBAL(Dru_LetCashGift),
    QO_GLOBAL(Dru_SkyLanternManager),
    QO_GLOBAL(EffectManager),
    QO_GLOBAL(EffectTBManager),
    QO_GLOBAL(FactionManager),
    QO_GLOBAL(Fal_GushItemMrg),
    QO_GLOBAL(FlashPicManager),
    QO_GLOBAL(GameSet),
    QO_GLOBAL(GdItemManager),
    QO_GLOBAL(GMForm),
    QO_GLOBAL(GroupManager),
    QO_GLOBAL(HunterManager),
    QO_GLOBAL(ItemIdIndex),
    QO_GLOBAL(ItemTable),
    QO_GLOBAL(KFManager),
    QO_GLOBAL(KROV_CachePic),
    QO_GLOBAL(KZil_CachePic),
    QO_GLOBAL(MapClick),
    QO_GLOBAL(MapCtrl),
    QO_GLOBAL(MapTables),
    QO_GLOBAL(mek_homeHandle),
    QO_GLOBAL(mek_HighLevelSkill),
    QO_GLOBAL(NoteLog),
    QO_GLOBAL(NpcIdIndex),
    QO_GLOBAL(NPCManager),
    QO_GLOBAL(NPCRole),
    QO_GLOBAL(NpcSupplementTable),
    QO_GLOBAL(NpcTable),
    QO_GLOBAL(OrgManager),
    QO_GLOBAL(ParticleSystem),
    QO_GLOBAL(PartyManager),
    QO_GLOBAL(PathFinders),
    QO_GLOBAL(PlayerManager),
    QO_GLOBAL(ProgramSettings),
    QO_GLOBAL(qo_Mans),
    QO_GLOBAL(RankUnion),
    QO_GLOBAL(Role),
    QO_GLOBAL(ROV_CooperateLight),
    QO_GLOBAL(ROV_KBuildingNPC),
    QO_GLOBAL(ROV_KDraw),
    QO_GLOBAL(ROV_PureShow),
    QO_GLOBAL(SceneCtrl),
    QO_GLOBAL(SceneHandle),
    QO_GLOBAL(ScenePicArchive),
    QO_GLOBAL(SeaHqBattle),
    QO_GLOBAL(Session),
    QO_GLOBAL(VH),
    QO_GLOBAL(VH_Fight),
    QO_GLOBAL(WeatherManager),
    QO_GLOBAL(MiniGames),
    QO_GLOBAL(mek_MovingPic),
    QO_GLOBAL(mek_WhishLightHandler),
    QO_GLOBAL(Dru_GuessLightHandler),
    QO_GLOBAL(mek_MovingArrow),
    QO_GLOBAL(mek_MovinGjiguan),
    QO_GLOBAL(Zil_Event),
    QO_GLOBAL(Zil_Draw),
    QO_GLOBAL(GYT_SeaZoneEdit),
    QO_GLOBAL(Zil_KBuildingNPC),
    QO_GLOBAL(Zil_KDraw),
    QO_GLOBAL(Zil_objArray),
    QO_GLOBAL(Zil_Store),
    QO_GLOBAL(PetStore),
    QO_GLOBAL(Zil_Work),
    QO_GLOBAL(DiceHandle),
    QO_GLOBAL(MultiDiceHandle),
};

}  // namespace

std::span<const TGlobalPointer> ModelGlobalPointers() { return kModelGlobalPointers; }
