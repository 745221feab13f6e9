#pragma once
// The sample data of the map: the character sprite archives (body kinds 1,
// 129, 130 and 131 in the walk and stand poses, two worn pieces, an empty
// look map), the UI pictures the map's overlays use (status icons, the
// leading-guild title, the stall boards, the face animation, the guild
// marks) and the paletted sheets of the crowns and the piece glows. Every
// picture is drawn here (docs/testkit.md, "Sample data").
#include <string>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

// The worn pieces the sample sprites have layers for: a robe (piece 1) and
// a sword (piece 3).
constexpr int16_t kSampleRobe = 1201;
constexpr int16_t kSampleSword = 1401;
// The figures of the sample NPC kinds (walk and stand actions, eight
// directions): a smith, a guard and a flower girl.
constexpr int32_t kSampleNpcLooks[] = {10501, 10502, 10503};
// The followers' and monsters' figures (walk 1 and stand 2): the horses of
// the six horse kinds (and their second looks, 20587..20592), the escort
// cart and convoy, the officials' carriage, the first bodyguard's look and
// the two sample monster kinds' beasts.
constexpr int32_t kFirstHorseLook = 20581, kSampleHorseLooks = 6;
constexpr int32_t kSampleCartLooks[] = {42101, 42102};
constexpr int32_t kSampleCarriageLook = 10398;
constexpr int32_t kSampleBodyguardLook = 10136;
constexpr int32_t kSampleMonsterLooks[] = {10601, 10602};
// The pets' figures: kinds 52001 (20504), 52003 (20500) and the glowing
// kind 52009 (20507) in colours of their own; the other looks of
// 20500-20518 (the pet shop's and the pet windows' previews) as beasts of
// colours by their number.
constexpr int32_t kSamplePetLooks[] = {20504, 20500, 20507};
// Two costumes of the costume item 58013 (its first two entries).
constexpr int32_t kSampleCostumeLooks[] = {10534, 10216};
constexpr int32_t kFirstPetLook = 20500, kLastPetLook = 20518;

// The UI pictures of the map, to join "pic\menu.mrg".
std::vector<UiPicture> MapOverlayPictures();

// Writes "rol\body.mrg", "rol\equip.mrg", "rol\figure.mrg" (with the holy
// beast's figures of testkit/HolyBeastDemo.h), "pic\king.mrg",
// "pic\KongFu.mrg" and "pic\KongFu3.mrg" under the data folder (the light
// masks are testkit/DecorationPictures.h's); false with `error` set at the
// first that fails.
bool WriteMapSprites(const std::string& dataFolder, std::string& error);

}  // namespace testkit
