#pragma once
// The windows the command panel's service commands open that belong to
// other features: the wedding invitation, the background music, the quiz
// score, the item exchange and the daily login gift; and the fillers of the
// panel's tips, effect and medicine-timer lists. Each window is one global
// made when a command first needs it (stage lifetime) and records what it
// was asked (TServiceWindow).
#include <cstdint>
#include <string>
#include <vector>

#include "windows/ServiceWindows.h"

// Least version: Open records and shows; no card, guest list or sending
class TDru_SendInvitation : public TServiceWindow {
 public:
  void Open() { ShowWith("Open"); }
};

// Least version: Refresh and Show record and show; no music list or choice
class TN_SetBackMusicForm : public TServiceWindow {
 public:
  void Refresh() { Record("Refresh"); }
  void Show() { ShowWith("Show"); }
};

// Least version: Show records and shows; no scores or prizes
class Trov_Inquire_QA : public TServiceWindow {
 public:
  void Show() { ShowWith("Show"); }
};

// Least version: Show records and shows; no exchanges
class TItem_Exchange : public TServiceWindow {
 public:
  void Show() { ShowWith("Show"); }
};

// Least version: Show records and shows; no gifts or claiming
class TDay_Login : public TServiceWindow {
 public:
  void Show() { ShowWith("Show"); }
};

// Whether any bag of the own character holds the invitation card (40386).
bool CarriesWeddingInvitationCard();

// The rows of the panel's three lists. Each filler adds its rows to the
// list dialog and returns how many it added.
// The tips: one row "number.title" (the title padded to 35 bytes) for each
// tip of the tips file (Tqo_CommandForm::LoadTips).
int32_t FillTipRows();
// The light effects: one row "name  time left" for each of the own
// character's flashing pictures that plays a definition (at most three);
// choosing a row asks "是否要删除光影[name]" and yes sends [9F 3A 03] + the
// definition's id and closes the list.
int32_t FillEffectRows();
void LightShadowChosen(int32_t line);
// The timed effects: the three timed pills still working ("杀气不减丹",
// "练功丹", "内力不减丹"), then every running effect of the timed-effect
// table, each with the time it has left.
int32_t FillMedicineTimerRows();

extern TDru_SendInvitation* Dru_SendInvitation;
extern TN_SetBackMusicForm* SetBackMusicForm;
extern Trov_Inquire_QA* Inquire_QA;
extern TItem_Exchange* Item_Exchange;
extern TDay_Login* Day_Login;
