#pragma once
// The card market of the contest and event message (opcode 169). 105:
// whole 37-byte offer records (a remainder is ignored) replace the card
// market window's offers (ClearOffers, one AddOffer each, UpdateScroll);
// the window is made and registered when there is none. 106-108: the
// result byte of a card sale (1-5), withdrawal (1-2) or purchase (1-2)
// shows its notice; another result shows nothing.
#include <string>

// The fields after the sub-code.
void OnCardOffers(const std::string& fields);
void OnCardSaleResult(const std::string& fields);        // 106
void OnCardWithdrawalResult(const std::string& fields);  // 107
void OnCardPurchaseResult(const std::string& fields);    // 108
