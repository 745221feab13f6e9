// The handlers of the second-level features' messages (organisation
// dissolution, item effects, jail, mercenaries, houses and land, resource
// areas, the sea base, customer service, fight states and contests). Each
// takes its message and changes nothing.
// Least version: the second-level feature handlers take their message and change nothing until their features exist.
#include "handlers/FeatureMessages.h"

#include "shell/MessageTable.h"

void RegisterFeatureMessages(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(133, kWorld, OnOrgDissolved, "OnOrgDissolved");
  table.Add(158, kWorld, OnCharacterItemEffect, "OnCharacterItemEffect");
  table.Add(175, kWorld, OnJail, "OnJail");
  table.Add(183, kWorld, OnMercenary, "OnMercenary");
  table.Add(184, kWorld, OnMiscFeatures, "OnMiscFeatures");
  table.Add(187, kWorld, OnHouseFurniture, "OnHouseFurniture");
  table.Add(188, kWorld, OnLandAndHouse, "OnLandAndHouse");
  table.Add(189, kWorld, OnResourceArea, "OnResourceArea");
  table.Add(194, kWorld, OnSeaZoneBase, "OnSeaZoneBase");
  table.Add(199, kWorld, OnServiceChat, "OnServiceChat");
}

void OnOrgDissolved(const std::string& /*payload*/) {}
void OnCharacterItemEffect(const std::string& /*payload*/) {}
void OnJail(const std::string& /*payload*/) {}
void OnMercenary(const std::string& /*payload*/) {}
void OnMiscFeatures(const std::string& /*payload*/) {}
void OnHouseFurniture(const std::string& /*payload*/) {}
void OnLandAndHouse(const std::string& /*payload*/) {}
void OnResourceArea(const std::string& /*payload*/) {}
void OnSeaZoneBase(const std::string& /*payload*/) {}
void OnServiceChat(const std::string& /*payload*/) {}
void OnFightStateMessage(const std::string& /*payload*/) {}
void OnContestMessage(const std::string& /*payload*/) {}
