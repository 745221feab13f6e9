#pragma once
// The boarding rules of a docked coach or boat: where the cart stands on
// its line, the destinations it offers, the party that boards with the own
// character, the cost that ranks the line tickets held and the ticket (or
// pass) a trip uses.
//
// A line ticket (item 38000 + line) fits a trip from the current stop c to
// the destination d when it was bought from a stop at or before c to a stop
// at or after d and its kind suits the party: alone (no team) only the
// individual ticket; a team member boarding alone (n = 1) any kind; a
// leader boarding with the team (n > 1) a kind of at least n. The cheapest
// fitting ticket is used, the earlier bag entry on a tie; without one the
// highest pass held (38101..38105) is used, and the request then names the
// destination.
#include <cstddef>
#include <cstdint>
#include <vector>

struct TBagSlot;

// The current stop of a cart of the line standing at the station: its stop
// on the line; on line 1 a station the line does not list counts as its own
// stop number; on the other lines such a station keeps `previous`.
int32_t CurrentStopOfCart(int32_t line, int32_t station, int32_t previous);
// The stops after the current one up to the line's last stop (10, 10, 12,
// 12, 3, 3); empty when the line has none or the current stop is 0.
std::vector<int32_t> LaterStops(int32_t line, int32_t currentStop);

// (to - from) x 2000 x kind for the kinds 1..7; 1,000,000 for any other.
int32_t CartTicketCost(int32_t fromStop, int32_t toStop, int32_t kind);

// The boarding party: the team's member count + 1 when the own character
// leads a team, else 1 (the member count held at 0..6).
int32_t BoardingPartySize();
// Whether the own character belongs to a team.
bool OwnCharacterInTeam();
// The player ids a team boarding names after the own one: the team's
// member entries in order (at most six).
std::vector<int32_t> TeamBoardingIds();

// The ticket a boarding request carries.
struct TBoardingTicket {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Key = 0;
  uint8_t PassDestination = 0;  // the destination stop when a pass is used
};
// Looks through the bag entries (in bag order) for the ticket of the trip
// as the header says; false, `out` untouched, when neither a line ticket
// nor a pass fits.
bool FindCartTicket(const TBagSlot* slots, size_t count, int32_t line, int32_t currentStop, int32_t destination,
                    int32_t partySize, bool inTeam, TBoardingTicket& out);
