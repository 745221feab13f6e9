#include "testkit/ArtWizardPictures.h"

#include <string>

#include "testkit/StablePictures.h"

namespace testkit {

namespace {

constexpr uint16_t kArtWizardParchment = Rgb565(232, 216, 168), kArtWizardInk = Rgb565(40, 32, 24);
constexpr uint16_t kArtWizardEdge = Rgb565(200, 160, 96), kArtWizardBox = Rgb565(30, 24, 20);
constexpr uint16_t kArtWizardGrey = Rgb565(120, 120, 120), kArtWizardGreyEdge = Rgb565(80, 80, 80);

UiPicture GreyButton(const std::string& name, int32_t w, int32_t h) {
  UiPicture p(name, w, h, kArtWizardGrey);
  p.Frame(0, 0, w, h, kArtWizardGreyEdge);
  return p;
}

}  // namespace

std::vector<UiPicture> ArtWizardPictures(const TLabelPainter& label) {
  std::vector<UiPicture> out;
  // The combined step: the creator's column on the left, the partner's on
  // the right.
  UiPicture combined("cwugon3", 520, 361, kArtWizardParchment);
  combined.Frame(0, 0, 520, 361, kArtWizardInk);
  combined.Frame(3, 3, 514, 355, kArtWizardEdge);
  combined.Fill(259, 90, 2, 180, kArtWizardEdge);
  out.push_back(std::move(combined));
  UiPicture pop("cwugon6", 184, 120, kArtWizardParchment);
  pop.Frame(0, 0, 184, 120, kArtWizardInk);
  out.push_back(std::move(pop));
  for (const char* name : {"cwugon11", "cwugon12"}) out.push_back(StablePicturesStrip(label, name, 90, 25, "完成"));
  out.push_back(GreyButton("cwugon16", 90, 25));
  out.push_back(GreyButton("cwugon25", 48, 20));
  UiPicture box("cwugon26", 200, 30, kArtWizardBox);
  box.Frame(0, 0, 200, 30, kArtWizardEdge);
  out.push_back(std::move(box));
  return out;
}

}  // namespace testkit
