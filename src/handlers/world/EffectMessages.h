#pragma once
// The handlers of the characters' effects and the map's celebrations: the
// teleport effect (185 sub-code 33), the kung-fu sequence (188 sub-code
// 65), the couple flight (190 sub-codes 12 and 15), the fireworks (177),
// the wedding announcement (174 sub-code 6) and the sky lanterns (184
// sub-code 1). `body` is the message after its sub-code. Each reads its
// fields first (TProtocolError for a missing one) and then applies them.
#include <string>

void HandleTeleportEffect(const std::string& body);
void HandleKongFuSequence(const std::string& body);
void HandleFlightAnswer(const std::string& body);     // 190 / 12
void HandleFlightEntries(const std::string& body);    // 190 / 15
void HandleWeddingAnnouncement(const std::string& body);
void HandleSkyLantern(const std::string& body);
