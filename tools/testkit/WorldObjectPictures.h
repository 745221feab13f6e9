#pragma once
// The sample pictures of the world objects (paletted, colour key 0), in the
// sizes their drawing cuts them by:
//   "pic\ItemNpc1.mrg": the fires "bfire" (4 frames of 96 x 96 side by
//     side), "mfire", "sfire" (4 of 96 x 48), the grills "gempty", "gother",
//     "gfish", "gchick", "gpig" (6 frames of 144 x 144), the wish tree
//     "XMasTree" (220 x 320), its snowmen "snowpm1".."snowpm5", its lights
//     "TL01".."TL39", the ore "sun", "moon", "star" (5 frames of 96 x 48 one
//     under another), the trees "rTree1".."bTree2" and the fish "yfish",
//     "rfish", "bfish" (5 frames of 48 x 96 one under another);
//   "pic\ItemNpc2.mrg": the sandcastles "ksand11".."ksand36" and "ksand00",
//     the farm plots "rSeed", "ySeed", "bSeed", the stalls "Vendor01"..
//     "Vendor10" and "goods11".."goods20" and the sign "Vendor22";
//   the sandcastle's finishing effects, 13 frames of 150 x 150 side by
//     side: "012" and "014" of "pic\KongFu.mrg", "374" of "pic\KongFu6.mrg".
#include <string>

namespace testkit {

class MrgWriter;

// The frames the drawing cuts the strips into.
constexpr int kSampleFireFrames = 4, kSampleGrillFrames = 6, kSampleNodeFrames = 5, kSampleEffectFrames = 13;

// The entries of the first world-object archive, added to its writer.
void AddWorldObjectPictures(MrgWriter& itemNpc1);
// The two effect strips of the first skill archive, and the one of the
// sixth.
void AddSandcastleEffects(MrgWriter& kongFu);
void AddSandcastleEffectsSix(MrgWriter& kongFu6);
// Writes "pic\ItemNpc2.mrg" under the data folder; false with `error` set
// when it cannot be written.
bool WriteSecondWorldObjectArchive(const std::string& dataFolder, std::string& error);

}  // namespace testkit
