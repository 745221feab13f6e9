#pragma once
// The windows and handler objects the NPC services open (scene/NpcServices.cpp),
// as the services reach them: one hook table per family of windows. The
// views set each table when the game stage's windows are made and clear it
// when the stage ends. Each hook keeps what the service did with its window
// before: a window made when absent, a new one in place of the old, or
// nothing while one is open; a query answers as if the window were absent
// while its hooks are unset.
#include <cstdint>
#include <string>

#include "core/Hook.h"

// The service windows (windows/services/ServiceWindows.h), the delete-role form,
// the bank and prize-hunter handler objects and the shared list window.
struct TServiceWindowHooks {
  // The top-ten chooser of the kind (1-3); nothing while the chooser or a
  // result window is open.
  THook<void(int32_t kind)> OpenBoard{"ServiceWindowHooks.OpenBoard"};
  // The jail list in the mode; a warden names his town's jail scene
  // (scene/JailScenes.h), whose prisoners are then asked for; without one
  // (`named` false) only the mode is set.
  THook<void(int32_t mode, bool named, int32_t jailScene)> ShowJailList{"ServiceWindowHooks.ShowJailList"};
  // The slot machine of the kind; nothing while one is open.
  THook<void(int32_t kind)> OpenSlotMachine{"ServiceWindowHooks.OpenSlotMachine"};
  // Whether the NPC menu is open; a new menu of the talk kind.
  THook<bool()> NpcTalkOpen{"ServiceWindowHooks.NpcTalkOpen"};
  THook<void(int32_t kind)> OpenNpcTalk{"ServiceWindowHooks.OpenNpcTalk"};
  // A new skill-removal window, modal.
  THook<void()> ShowSkillRemoval{"ServiceWindowHooks.ShowSkillRemoval"};
  // A new lottery window with the focus.
  THook<void()> ShowLottery{"ServiceWindowHooks.ShowLottery"};
  // The appearance choice with the own character's two face-change values.
  THook<void(int32_t first, int32_t second)> ShowFaceChoice{"ServiceWindowHooks.ShowFaceChoice"};
  THook<void()> ShowZoneStore{"ServiceWindowHooks.ShowZoneStore"};
  THook<void()> ShowPetStore{"ServiceWindowHooks.ShowPetStore"};
  // The multi-kind pop-up with its row count and kind; nothing while one is
  // open.
  THook<void(int32_t rows, int32_t kind)> OpenPop5{"ServiceWindowHooks.OpenPop5"};
  // The multi-kind pop-up, made when absent and shown with the kind and rows.
  THook<void(int32_t kind, int32_t rows)> ShowPop5{"ServiceWindowHooks.ShowPop5"};
  // The pet-skill choice.
  THook<void()> ShowSkillChoice{"ServiceWindowHooks.ShowSkillChoice"};
  // The team tournament window.
  THook<void()> ShowNpcRace{"ServiceWindowHooks.ShowNpcRace"};
  // The delete-role form in the mode.
  THook<void(int32_t mode)> ShowDeleteRole{"ServiceWindowHooks.ShowDeleteRole"};
  // The sect contest window of the sect.
  THook<void(int32_t sect)> ShowFactionRace{"ServiceWindowHooks.ShowFactionRace"};
  // A new role-play fighter choice with its selected row, side and event
  // kind; nothing while one is open.
  THook<void(int32_t selectedRow, int32_t side, int32_t eventKind)> OpenEminentFight{
      "ServiceWindowHooks.OpenEminentFight"};
  // The point exchange window, made when absent.
  THook<void()> OpenExchangePoint{"ServiceWindowHooks.OpenExchangePoint"};
  // A new socketing window of the kind, modal.
  THook<void(int32_t kind)> ShowInlay{"ServiceWindowHooks.ShowInlay"};
  // The strong box on the page.
  THook<void(int32_t page)> ShowStrongBox{"ServiceWindowHooks.ShowStrongBox"};
  // The war-mode store of the kind.
  THook<void(int32_t kind)> ShowDotaStore{"ServiceWindowHooks.ShowDotaStore"};
  THook<void()> ShowLabaSelect{"ServiceWindowHooks.ShowLabaSelect"};
  THook<void()> ShowLogoutStudy{"ServiceWindowHooks.ShowLogoutStudy"};
  THook<void()> ShowGameBoard{"ServiceWindowHooks.ShowGameBoard"};
  // The coach ticket window of a station's office; nothing while one is
  // open.
  THook<void(int32_t station)> OpenCartTicket{"ServiceWindowHooks.OpenCartTicket"};

  // The coach timetable window of a station; nothing while one is open.
  THook<void(int32_t station)> OpenCartSchedule{"ServiceWindowHooks.OpenCartSchedule"};
  // The famous-sect war's goods and NPC hiring; nothing while open.
  THook<void()> OpenFamousBuyItem{"ServiceWindowHooks.OpenFamousBuyItem"};
  THook<void()> OpenFamousSelNpc{"ServiceWindowHooks.OpenFamousSelNpc"};
  // The shared list window filled by kind and selector.
  THook<void(int32_t kind, int32_t selector, const std::string& data)> FillListWindow{
      "ServiceWindowHooks.FillListWindow"};
  // The bank visit (its handler made when absent): the deposit question,
  // the mode the NPC's choice sets, the storage window's item choice and
  // the remittance question.
  THook<void()> AskBankDeposit{"ServiceWindowHooks.AskBankDeposit"};
  THook<void(int32_t mode)> SetBankMode{"ServiceWindowHooks.SetBankMode"};
  THook<void()> OpenBankItems{"ServiceWindowHooks.OpenBankItems"};
  THook<void()> AskRemittanceReceiver{"ServiceWindowHooks.AskRemittanceReceiver"};
  // The prize hunter (its handler made when absent).
  THook<void()> AskBountyTarget{"ServiceWindowHooks.AskBountyTarget"};
  THook<void()> RequestHunterLicence{"ServiceWindowHooks.RequestHunterLicence"};
  // What a battle may not keep open (each only when it exists): the
  // tournament and sect contest query and history windows are hidden at
  // the end of the frame; the bank's handler object and its windows close;
  // the NPC shop's window loses the modal state and is freed at the end of
  // the frame; the war-mode store closes.
  THook<void()> HideContestWindows{"ServiceWindowHooks.HideContestWindows"};
  THook<void()> CloseBank{"ServiceWindowHooks.CloseBank"};
  THook<void()> CloseShopWindow{"ServiceWindowHooks.CloseShopWindow"};
  THook<void()> CloseDotaStore{"ServiceWindowHooks.CloseDotaStore"};

  void Clear();
};
extern TServiceWindowHooks ServiceWindowHooks;

// The escort agency's and the post office's sessions
// (windows/services/LBW_EscortSessions.h); each step makes its session when absent,
// the escort's with the step's mode.
struct TEscortSessionHooks {
  THook<void()> StartPostOffice{"EscortSessionHooks.StartPostOffice"};
  THook<void()> HandInPostJob{"EscortSessionHooks.HandInPostJob"};
  THook<void()> OpenConsignWindow{"EscortSessionHooks.OpenConsignWindow"};
  THook<void()> RequestReceivable{"EscortSessionHooks.RequestReceivable"};
  THook<void()> AskJobKind{"EscortSessionHooks.AskJobKind"};
  THook<void()> HandInEscortJob{"EscortSessionHooks.HandInEscortJob"};
  // A new job session: the valuables' job kind, when valuables may be
  // carried.
  THook<void()> AskValuableJobKind{"EscortSessionHooks.AskValuableJobKind"};

  void Clear();
};
extern TEscortSessionHooks EscortSessionHooks;

// The table-game windows (games/windows/TableGameWindows.h).
struct TTableGameWindowHooks {
  // Whether the game-table lobby (the recreation hall) is open.
  THook<bool()> CasinoOpen{"TableGameWindowHooks.CasinoOpen"};
  // The number lottery's choice and gift windows, modal.
  THook<void()> ShowSelectNumber{"TableGameWindowHooks.ShowSelectNumber"};
  THook<void()> ShowNumberGift{"TableGameWindowHooks.ShowNumberGift"};
  THook<void()> ShowSharkMenu{"TableGameWindowHooks.ShowSharkMenu"};
  THook<void()> ShowSharkRace{"TableGameWindowHooks.ShowSharkRace"};
  THook<void()> ShowBallChoice{"TableGameWindowHooks.ShowBallChoice"};

  void Clear();
};
extern TTableGameWindowHooks TableGameWindowHooks;

// The harbour's ship-service window (sea/windows/TDru_MainSelForm.h): one
// with its two kind values, filled; nothing while one is open.
struct TShipWindowHooks {
  THook<void(int32_t first, int32_t second)> OpenMainSel{"ShipWindowHooks.OpenMainSel"};

  void Clear() { OpenMainSel.Clear(); }
};
extern TShipWindowHooks ShipWindowHooks;

// The item mall (windows/shops/TFal_store.h), made when absent and opened.
struct TStoreWindowHooks {
  THook<void()> OpenItemMall{"StoreWindowHooks.OpenItemMall"};

  void Clear() { OpenItemMall.Clear(); }
};
extern TStoreWindowHooks StoreWindowHooks;
