#pragma once
// The sample data of the ships on the sea map: the player ships' figures
// (looks 20601-20606 healthy by kind, 20607-20609 damaged, 41094 and 41095
// the wrecks), a hull with a sail in four rocking frames, in the walk (1)
// and stand (2) actions, joining "rol\figure.mrg"; and the eleven fire
// pictures of "pic\BWFire.mrg" (the lantern pairs AFire, BFire, CFire: a
// few warm lights on black, which the lanterns' brighter-pixel blend leaves
// out; the deck fires DFire1-5).
#include <string>

namespace testkit {

class MrgWriter;

void AddShipFigures(MrgWriter& figures);
// The archive "pic\BWFire.mrg".
MrgWriter ShipFirePictures();

}  // namespace testkit
