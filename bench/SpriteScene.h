#pragma once
// The sprite scene of the benchmarks: 300 characters of three layers (body
// and two equipment pieces, 64 x 96 figure-like frames) at random places of
// the 800 x 600 work picture, from sheets written into a temporary data
// folder.
#include <random>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "media/Blit16.h"
#include "media/DataFolders.h"
#include "media/Tmainrole.h"
#include "media/Tqo_PlainPic.h"
#include "support/TestSupport.h"
#include "testkit/MrgWriter.h"
#include "testkit/SpriteWriter.h"

namespace bench_scene {

inline constexpr int kCharacters = 300;
inline constexpr int kWidth = 64, kHeight = 96, kFrames = 8;

// A figure-like frame: an ellipse of varied indexes, clear around it; `inset`
// narrows it so each layer covers part of the one below.
inline testkit::SpriteSheet FigureSheet(int inset, uint32_t seed) {
  std::mt19937 rng(seed);
  testkit::SpriteSheet sheet;
  sheet.framesPerDirection = kFrames;
  std::vector<uint16_t> palette(256);
  for (auto& c : palette) c = static_cast<uint16_t>(rng() | 1);
  sheet.palettes.push_back(palette);
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < kFrames; ++f) {
      testkit::SpriteFrame frame;
      frame.width = kWidth;
      frame.height = kHeight;
      frame.originX = kWidth / 2;
      frame.originY = kHeight - 4;
      const double rx = kWidth / 2.0 - inset - f % 3, ry = kHeight / 2.0 - inset;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          const double dx = (x - kWidth / 2.0) / rx, dy = (y - kHeight / 2.0) / ry;
          frame.indexes.push_back(dx * dx + dy * dy <= 1.0 ? static_cast<uint8_t>(1 + rng() % 255) : 0);
        }
      sheet.frames.push_back(frame);
    }
  return sheet;
}

struct Scene {
  testing_support::TempDir dir;
  Tqo_PlainPic work{kFrameWidth, kFrameHeight};
  std::vector<int> xs, ys, directions, frames, bodies;

  Scene() {
    testkit::MrgWriter body, equipment;
    for (int kind = 1; kind <= 3; ++kind)
      body.Add("b" + std::to_string(kind) + "_1", testkit::EncodeSpriteSheet(FigureSheet(0, kind)));
    equipment.Add("e500_0_1", testkit::EncodeSpriteSheet(FigureSheet(8, 500)));
    equipment.Add("e600_0_1", testkit::EncodeSpriteSheet(FigureSheet(16, 600)));
    body.Write(dir.File("rol/body.mrg"));
    equipment.Write(dir.File("rol/equip.mrg"));
    SetDataFolders(dir.Path());
    CreateGlobal(ProgramLifetime(), Mainrole, "Mainrole");
    Mainrole->SetBodyCacheLimit(size_t{10} << 20);
    Mainrole->SetEquipmentCacheLimit(size_t{10} << 20);
    std::mt19937 rng(7);
    for (int i = 0; i < kCharacters; ++i) {
      xs.push_back(static_cast<int>(rng() % (kFrameWidth + 40)) - 20);
      ys.push_back(static_cast<int>(rng() % (kFrameHeight + 60)));
      directions.push_back(static_cast<int>(rng() % 8));
      frames.push_back(static_cast<int>(rng() % kFrames));
      bodies.push_back(1 + static_cast<int>(rng() % 3));
    }
  }
  ~Scene() {
    FreeGlobal(&Mainrole);
    SetDataFolders("");
  }
};

// The scene's 300 characters composed onto its work picture.
inline void ComposeCharacters(Scene& scene) {
  for (int i = 0; i < kCharacters; ++i) {
    const TPlayerLook look{scene.bodies[i], {500, 600, 0}};
    Mainrole->DrawPlayer(scene.work, scene.xs[i], scene.ys[i], look, 1, scene.directions[i], scene.frames[i]);
  }
}

}  // namespace bench_scene
