// Requests [96 04], [96 08], [96 09] and [96 0C]: the light step of a
// self-created martial art.
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

namespace {

TRequestWriter& ArtLightsAndSound(TRequestWriter& w, std::span<const int32_t, 4> lights, int32_t sound) {
  for (const int32_t light : lights) w.UInt8(light);
  return w.UInt8(sound);
}

}  // namespace

void Tqo_MsgSender::SendSoloArtCreation(int32_t reference, int32_t kind, std::span<const int32_t, 4> lights,
                                        int32_t sound, const std::string& name) {
  TRequestWriter w{0x96, 0x04};
  w.UInt16(reference).UInt8(kind);
  ArtLightsAndSound(w, lights, sound).Text(name).Send();
}

void Tqo_MsgSender::SendCombinedArtPreview(int32_t partner, std::span<const int32_t, 4> lights, int32_t sound) {
  TRequestWriter w{0x96, 0x08};
  w.Int32(partner);
  ArtLightsAndSound(w, lights, sound).Send();
}

void Tqo_MsgSender::SendCombinedArtCreation(int32_t reference, int32_t partnerReference, int32_t kind,
                                            std::span<const int32_t, 4> lights, int32_t sound, const std::string& name) {
  TRequestWriter w{0x96, 0x09};
  w.UInt16(reference).UInt16(partnerReference).UInt8(kind);
  ArtLightsAndSound(w, lights, sound).Text(name).Send();
}

void Tqo_MsgSender::SendArtLightChange(int32_t skill, std::span<const int32_t, 4> lights, int32_t sound) {
  TRequestWriter w{0x96, 0x0C};
  w.UInt16(skill);
  ArtLightsAndSound(w, lights, sound).Send();
}
