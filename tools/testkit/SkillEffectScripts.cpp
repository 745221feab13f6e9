#include "testkit/SkillEffectScripts.h"

#include <algorithm>

#include "testkit/LittleEndian.h"

namespace testkit {

namespace effect_script_writer {

// A length byte and the text, padded with zeros to `size` bytes.
void PutShort(std::string& out, const std::string& text, size_t size) {
  const size_t length = std::min(text.size(), size - 1);
  out.push_back(static_cast<char>(length));
  out.append(text, 0, length);
  out.append(size - 1 - length, '\0');
}

void PutEvent(std::string& out, const EffectEvent& e) {
  Put16(out, static_cast<uint16_t>(e.A));
  Put16(out, static_cast<uint16_t>(e.B));
  out.push_back(static_cast<char>(e.C));
  PutShort(out, e.Text, 61);
  Put16(out, static_cast<uint16_t>(e.D));
  out.push_back(static_cast<char>(e.E));
  Put32(out, static_cast<uint32_t>(e.F));
  Put32(out, static_cast<uint32_t>(e.G));
}

void PutLayer(std::string& out, const EffectLayer& l) {
  Put16(out, static_cast<uint16_t>(l.Dx));
  Put16(out, static_cast<uint16_t>(l.Dy));
  out.push_back(static_cast<char>(l.BoundFlag));
  PutShort(out, l.Name, 51);
  Put16(out, static_cast<uint16_t>(l.Slot));
  out.push_back(static_cast<char>(l.Unread));
  Put32(out, static_cast<uint32_t>(l.Left));
  Put32(out, static_cast<uint32_t>(l.Top));
  Put32(out, static_cast<uint32_t>(l.Right));
  Put32(out, static_cast<uint32_t>(l.Bottom));
}

}  // namespace effect_script_writer

std::string EncodeEffectScript(const EffectScriptData& script) {
  using namespace effect_script_writer;
  std::string out;
  for (uint8_t b : script.header) out.push_back(static_cast<char>(b));
  out.push_back(static_cast<char>(script.loopStart));
  out.push_back(static_cast<char>(script.scriptType));
  const size_t frames = std::clamp<size_t>(script.frames.size(), 1, 256);
  out.push_back(static_cast<char>(frames - 1));
  for (size_t f = 0; f < frames; ++f) {
    const EffectFrameData empty;
    const EffectFrameData& frame = f < script.frames.size() ? script.frames[f] : empty;
    const size_t layers = std::min<size_t>(frame.layers.size(), 255), events = std::min<size_t>(frame.events.size(), 255);
    out.push_back(static_cast<char>(layers));
    out.push_back(static_cast<char>(events));
    for (size_t i = 0; i < events; ++i) PutEvent(out, frame.events[i]);
    for (size_t i = 0; i < layers; ++i) PutLayer(out, frame.layers[i]);
  }
  Put16(out, static_cast<uint16_t>(script.frameTime));
  PutShort(out, script.sound1, 61);
  PutShort(out, script.sound2, 61);
  Put16(out, static_cast<uint16_t>(script.sound1Frame));
  Put16(out, static_cast<uint16_t>(script.sound2Frame));
  Put16(out, 0);
  return out;
}

EffectLayer EffectLayerOf(const std::string& name, int16_t dx, int16_t dy, int32_t width, int32_t height,
                          uint8_t boundFlag) {
  EffectLayer l;
  l.Dx = dx;
  l.Dy = dy;
  l.BoundFlag = boundFlag;
  l.Name = name;
  l.Right = width;
  l.Bottom = height;
  return l;
}

EffectScriptData OnePictureScript(uint8_t scriptType, int frames, const std::string& name, int32_t width,
                                  int32_t height) {
  EffectScriptData s;
  s.scriptType = scriptType;
  s.frames.resize(static_cast<size_t>(std::max(frames, 1)));
  for (EffectFrameData& f : s.frames) f.layers.push_back(EffectLayerOf(name, 0, 0, width, height));
  return s;
}

}  // namespace testkit
