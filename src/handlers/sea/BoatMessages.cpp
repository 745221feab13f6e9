// The ship messages (opcode 186): the shipyard, ship choice, control panel,
// supply and harbour windows get their data; boarding, the boarding
// invitation, repair, supply and sale results, shots and splashes, the ship
// list, sinking and the at-sea flags are handled here. A body shorter than
// a fixed field, or a negative id where none may be, ends the handler at
// that field; what came before stays.
#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/SecondLevelRoutines.h"
#include "handlers/WorldMessages.h"
#include "media/TsoundForm.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/SceneRequests.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "sea/windows/ShipWindows.h"
#include "sea/windows/TDru_MainSelForm.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "session/TCommandPanelState.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/children/TDru_ChildManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

TBoatRoutePoint BoatRoutePoint(int32_t map) {
  switch (map) {
    case 66: return {1318, 4869, 9804};
    case 9853:
    case 9854:
    case 9855:
    case 9856: return {422, 800, map};
    case 10100: return {10089, 865, 9813};
    case 10110: return {3984, 4848, 9804};
    case 10200: return {11084, 8944, 9812};
    case 10300: return {11708, 4875, 9823};
    case 10400: return {10300, 1945, 9801};
    default: return {0, 0, 0};
  }
}

namespace {

bool IsHarbourMap(int32_t map) { return map >= 9853 && map <= 9856; }

int32_t NotNegative(int32_t v, const char* what) {
  if (v < 0) throw TProtocolError(std::string("opcode 186: ") + what + " below 0");
  return v;
}

TDru_BoatManager& Boats() {
  if (!Dru_BoatManager) CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  return *Dru_BoatManager;
}

void OpenShipChoice(int32_t mode, const std::string& list) {
  CreateGlobalWindow(Dru_SelReBuildShip, "Dru_SelReBuildShip", false);
  Dru_SelReBuildShip->Open(mode, list);
}

void Board(const TPayloadReader& r) {
  const int32_t id = NotNegative(r.Int32(1), "a ship id");
  const int32_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
  const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
  const bool ownShip = id == OwnRoleId();
  TBoatRoutePoint point{};
  if (IsHarbourMap(map) || !ownShip || mode != 0)
    point = BoatRoutePoint(map);
  else if (Cursor)
    point = {Cursor->MapPointX, Cursor->MapPointY, 0};
  if (!ownShip && SceneCtrl) {
    SceneCtrl->SavedSceneMode = mode;
    if (mode == 1 || IsHarbourMap(map)) {
      SceneCtrl->CancelPendingActions();
      SceneCtrl->ChangeScene(static_cast<uint16_t>(point.TargetMap));
      if (MenuHandler) MenuHandler->HoverObject = nullptr;
      // The new sea map opens with the boarding point near the middle of
      // the screen: the viewport's top-left corner 403, 246 up and left of it.
      if (MapCtrl) {
        MapCtrl->ViewLeft = point.X - 403;
        MapCtrl->ViewTop = point.Y - 246;
      }
      if (Tqo_Man* own = OwnMan()) own->ShipId = id;
      SceneCtrl->SceneMode = 0;
      SceneCtrl->SceneChanging = 0;
    }
  }
  const uint8_t kind = r.Byte(5);
  const uint8_t n = r.Byte(6);
  const std::string name = r.Bytes(7, n);
  TDru_BoatManager& boats = Boats();
  boats.OwnShipId = id;
  if (point.X == 0 && point.Y == 0)
    if (const Tqo_Man* own = OwnMan()) point = {own->X(), own->Y(), point.TargetMap};
  boats.AddShip(id, kind, name, point.X, point.Y, 0, 0);
  if (Role) Role->BoatId = id;
  if (!Dru_CtrlBoat) CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  Dru_CtrlBoat->Fill(r.Rest(7u + n));
  Dru_CtrlBoat->Kind = kind;
  if (ownShip) {
    Dru_CtrlBoat->PanelVisible = false;
  } else {
    if (ControlForm) ControlForm->SetVisible(false);
    Dru_CtrlBoat->PanelVisible = true;
  }
}

void Shot(const TPayloadReader& r) {
  const uint16_t flash = r.Word(1);
  const int32_t x = int32_t{r.Word(3)} - 30000;
  const int32_t y = int32_t{r.Word(5)} - 30000;
  const int32_t target = NotNegative(r.Int32(7), "a target id");
  const uint8_t shipKind = r.Byte(11), hitKind = r.Byte(12);
  if (!Dru_BoatManager) return;
  TDru_BoatManager& boats = *Dru_BoatManager;
  if (boats.IsNearView(x, y)) {
    if (target != 0) {
      boats.ShowShotImpact(flash, shipKind, x, y, target, hitKind);
    } else if (Zil_Draw && Zil_Draw->IsShipBlockedAt(x, y)) {
      boats.AddFlash(flash, 2, x - 105, y - 185, 0);
      PlaySoundEffect("Ammu01");
    } else {
      boats.AddFlash(flash, 4, x - 25, y - 80, 0);
      PlaySoundEffect("Ammu02");
    }
  }
  // The deck shakes under a hit on the own ship, seen or not.
  if (target != 0 && target == boats.OwnShipId && boats.Inside) {
    boats.Shake.Start();
    PlaySoundEffect("Ammu01");
  }
}

void ShipList(const TPayloadReader& r, size_t size) {
  struct TListed {
    int32_t Id;
    uint8_t Kind;
    std::string Name;
    uint16_t Maximum, Durability;
    int32_t X, Y;
  };
  std::vector<TListed> list;
  for (size_t at = 1; at < size;) {
    TListed e;
    e.Id = NotNegative(r.Int32(at), "a ship id");
    e.Kind = r.Byte(at + 4);
    const uint8_t n = r.Byte(at + 5);
    e.Name = r.Bytes(at + 6, n);  // a name past the body is a protocol error
    at += 6u + n;
    e.Maximum = r.Word(at);
    e.Durability = r.Word(at + 2);
    e.X = r.Word(at + 4);
    e.Y = r.Word(at + 6);
    at += 8;
    list.push_back(e);
  }
  TDru_BoatManager& boats = Boats();
  const int32_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
  for (const TListed& e : list) {
    const bool berth = ((map == 9853 || map == 9854) && e.X == 980 && e.Y == 1127) ||
                       ((map == 9855 || map == 9856) && e.X == 1056 && e.Y == 1104);
    if (berth) continue;
    const auto durability = static_cast<int16_t>(e.Durability);
    if (TDru_Boat* known = boats.BoatOfId(e.Id)) boats.UpdateShipLook(*known, durability, e.Maximum);
    if (e.Id == boats.OwnShipId) {
      if (TDru_Boat* own = boats.BoatOfId(e.Id)) {
        own->Durability = durability;
        own->MaxDurability = e.Maximum;
      }
    } else {
      boats.AddShip(e.Id, e.Kind, e.Name, e.X, e.Y, durability, e.Maximum);
    }
  }
  const int32_t last = list.empty() ? 0 : list.back().Id;
  if (!Dru_CtrlBoat) {
    boats.Sailing = 0;
    CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
    Dru_CtrlBoat->PanelVisible = !(last == OwnRoleId() || (SceneCtrl && SceneCtrl->SceneMode == 0));
  }
  if (map == 9857 && CommandPanelState && !CommandPanelState->SeaHqLayout.empty() && last == OwnRoleId())
    HandleSeaZoneEquipmentList(CommandPanelState->SeaHqLayout);
}

// Ships sink: each record is the id, a byte, the name (not read), the
// position and a byte.
void Sinking(const TPayloadReader& r, size_t size) {
  struct TSunk {
    int32_t Id;
    int32_t X, Y;
  };
  std::vector<TSunk> list;
  for (size_t at = 1; at < size;) {
    const int32_t id = r.Int32(at);
    const uint8_t n = r.Byte(at + 5);
    at += 6u + n;
    list.push_back({id, r.Word(at), r.Word(at + 2)});
    r.Byte(at + 4);
    at += 5;
  }
  if (!Dru_BoatManager) return;
  for (const TSunk& l : list) {
    const bool own = l.Id == Dru_BoatManager->OwnShipId && l.Id != 0;
    if (own && Dru_BoatManager->Inside && StageCtrl) StageCtrl->LeaveVehicle();
    if (!Dru_BoatManager) return;
    Dru_BoatManager->SinkShip(l.Id, l.X, l.Y);
    if (own && Role) Role->BoatId = 0;
  }
}

void AtSeaFlags(const TPayloadReader& r, size_t size) {
  struct TAtSea {
    int32_t Id;
    uint8_t Flag;
  };
  std::vector<TAtSea> list;
  if ((size - 1) % 5 != 0) throw TProtocolError("opcode 186/82: a record is cut");
  r.ForEachRecord(1, 5, [&](const TPayloadReader& e) { list.push_back({e.Int32(0), e.Byte(4)}); });
  if (!qo_Mans) return;
  for (const TAtSea& a : list) {
    Tqo_Man* man = qo_Mans->ManAt(qo_Mans->IndexOfId(a.Id));
    if (!man) continue;
    const uint8_t flag = a.Flag == 1 ? 1 : 0;
    man->ShipFlag = flag;
    if (Dru_ChildManager) Dru_ChildManager->SetChildAtSea(a.Id + static_cast<int32_t>(TDru_ChildManager::kChildIdOffset), flag);
  }
}

}  // namespace

void OnBoat(const std::string& payload) {
  TPayloadReader r(payload);
  if (payload.empty()) return;
  const uint8_t sub = r.Byte(0);
  const std::string body = r.Rest(1);
  switch (sub) {
    case 1: {
      const uint8_t result = r.Byte(1);
      if (result == 1) {
        if (!Dru_BuildShip) CreateGlobalWindow(Dru_BuildShip, "Dru_BuildShip", false);
        Dru_BuildShip->HandleMessage(payload);
      } else if (result == 2) {
        Notice("造船厂已客满，请稍待！");
      } else if (result == 3) {
        Notice("每人最多只能拥有三艘船");
      }
      return;
    }
    case 2:
      if (!Dru_BuildShip) CreateGlobalWindow(Dru_BuildShip, "Dru_BuildShip", false);
      Dru_BuildShip->HandleMessage(payload);
      return;
    case 14:
      if (body.empty()) {
        Notice("你没有任何船只");
      } else if (!Dru_SelReBuildShip) {
        OpenShipChoice(1, body);
      }
      return;
    case 15: OpenShipChoice(2, body); return;
    case 44: OpenShipChoice(3, body); return;
    case 49: OpenShipChoice(5, body); return;
    case 83: OpenShipChoice(6, body); return;
    case 47:
      OpenShipChoice(Dru_Form && !Dru_Form->Tags1.empty() && Dru_Form->Tags1[0] == 156 ? 7 : 4, body);
      return;
    case 17: {
      const int32_t inviter = r.Int32(1);
      if (VH && VH->InBattle()) {
        if (StageCtrl) StageCtrl->AnswerBoatInvite(false, inviter);
        return;
      }
      const Tqo_Player* p = PlayerManager ? PlayerManager->PlayerOfId(inviter) : nullptr;
      const std::string name = p ? p->Name() : std::string();
      if (OKCancelForm)
        OKCancelForm->AskYesNo(inviter, name + "邀请你上「" + r.Rest(5) + "」号，你是否愿意跟他(她)一起冒险？",
                               [](bool ok, int32_t tag) {
                                 if (StageCtrl) StageCtrl->AnswerBoatInvite(ok, tag);
                               },
                               StageCtrl);
      return;
    }
    case 27: {
      const std::string record = r.Bytes(1, 19);
      if (Dru_BoatManager) Dru_BoatManager->UpdateShipMotion(record);
      return;
    }
    case 30:
      Board(r);
      return;
    case 42: {
      const int32_t money = r.Int32(1);
      const int64_t paid = (Role ? int64_t{Role->Money} : 0) - money;
      Notice("整艘船已修复好" + std::to_string(paid));
      if (Role) Role->Money = static_cast<uint32_t>(money);
      return;
    }
    case 45:
      CreateGlobalWindow(Dru_SeaSupply, "Dru_SeaSupply", false, 2);
      Dru_SeaSupply->Fill(body);
      return;
    case 46: {
      const int32_t money = NotNegative(r.Int32(1), "money");
      const uint8_t result = r.Byte(5);
      if (Role) Role->Money = static_cast<uint32_t>(money);
      Notice(result == 1 ? "补给成功" : "补给失败");
      return;
    }
    case 48: {
      const int32_t money = r.Int32(1);
      if (Role) Role->Money = static_cast<uint32_t>(money);
      Notice("卖船成功");
      return;
    }
    case 51: {
      const int32_t id = NotNegative(r.Int32(1), "a ship id");
      const uint8_t gun = r.Byte(5);
      const uint16_t projectile = r.Word(6);
      const int32_t x = r.Word(8), y = r.Word(10);
      const uint8_t angle = r.Byte(12), kind = r.Byte(13), launcher = r.Byte(14);
      if (!Dru_BoatManager) return;
      bool report = false;
      if (id == Dru_BoatManager->OwnShipId && Dru_CtrlBoat) {
        Dru_CtrlBoat->UseAmmo(kind);
        // The own gunner fired this shot (gun n is manned from post n + 9):
        // the panel reloads, and the own client reports where it lands.
        if (Dru_CtrlBoat->OwnPost != 0 && Dru_CtrlBoat->OwnPost == gun + 9) {
          Dru_CtrlBoat->GunReloading = true;
          report = true;
        }
      }
      Dru_BoatManager->FireShot(id, x, y, projectile, kind, angle, report, launcher);
      if (Dru_BoatManager->IsNearView(x, y)) PlaySoundEffect("Ammu09");
      return;
    }
    case 52:
      Shot(r);
      return;
    case 53: {
      const int32_t id = r.Int32(1);
      const auto durability = static_cast<int16_t>(r.Word(5));
      if (Dru_BoatManager) Dru_BoatManager->SetShipDurability(id, durability);
      return;
    }
    case 60:
      ShipList(r, payload.size());
      return;
    case 62: {
      const int32_t id = r.Int32(1);
      if (Dru_BoatManager && id != Dru_BoatManager->OwnShipId) Dru_BoatManager->RemoveShip(id);
      return;
    }
    case 75: {
      const int32_t id = NotNegative(r.Int32(1), "an id");
      const uint8_t mode = r.Byte(5);
      if (Dru_BoatManager && id != Dru_BoatManager->OwnShipId) Dru_BoatManager->SetShipMoving(id, mode == 1);
      return;
    }
    case 77:
      Sinking(r, payload.size());
      return;
    case 80: {
      const int32_t player = r.Int32(1);
      const int32_t value = r.Int32(5);
      if (Dru_CtrlBoat && player == OwnRoleId()) Dru_CtrlBoat->WeighAnchor(player, value);
      return;
    }
    case 82:
      AtSeaFlags(r, payload.size());
      return;
    case 100: {
      TDru_BoatManager& boats = Boats();
      r.ForEachRecord(1, 14, [&](const TPayloadReader& e) { boats.AddNpcShip(e.Rest(0)); });
      return;
    }
    case 101:
      if (Dru_BoatManager) r.ForEachRecord(1, 4, [&](const TPayloadReader& e) { Dru_BoatManager->AddFixedNpcShip(e.Int32(0)); });
      return;
    case 102: {
      const int32_t id = r.Int32(1);
      const int32_t target = r.Int32(5);
      if (Dru_BoatManager) Dru_BoatManager->SetNpcTarget(id, target);
      return;
    }
    case 103:
      Notice(r.Byte(1) == 1 ? "寄卖成功" : "寄卖失败");
      return;
    case 104:
      CreateGlobalWindow(Dru_MainSelForm, "Dru_MainSelForm", false, 3, 1);
      Dru_MainSelForm->Fill(body);
      return;
    case 105:
      if (Dru_MainSelForm) Dru_MainSelForm->UpdateEntries(body);
      return;
    case 106:
      if (Dru_MainSelForm) Dru_MainSelForm->UpdateEntry(body);
      return;
    case 107:
      FillListWindow(181, 107, body);
      return;
    case 108:
      if (MsgSender) MsgSender->SendRaw(std::string("\x66\xF6\x42\xD0\x01", 5));
      return;
    default:
      break;
  }
  const bool toShipyard = (sub >= 3 && sub <= 13) || sub == 40;
  if (toShipyard) {
    if (Dru_BuildShip) Dru_BuildShip->HandleMessage(payload);
    return;
  }
  const bool toPanel = sub == 16 || (sub >= 18 && sub <= 26) || (sub >= 31 && sub <= 33) || sub == 41 || sub == 43 ||
                       sub == 50 || sub == 54 || (sub >= 70 && sub <= 74) || sub == 76 || sub == 81 || sub == 61;
  if (toPanel && Dru_CtrlBoat) Dru_CtrlBoat->HandleMessage(payload);
}

void Tqo_StageCtrl::AnswerBoatInvite(bool ok, int32_t inviterId) {
  std::string answer(5, '\0');
  for (int i = 0; i < 4; ++i) answer[static_cast<size_t>(i)] = static_cast<char>((static_cast<uint32_t>(inviterId) >> (8 * i)) & 0xFF);
  answer[4] = ok ? 1 : 2;
  RequestFamily9C(14, answer);
}
