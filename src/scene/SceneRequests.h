#pragma once
// The requests that go with a step of the scene or a notice: the model
// routines around their builders, which are pure builders of bytes
// (requests/Tqo_MsgSender.h). Each runs its step in the order the request
// always had, and sends nothing without the message sender.
#include <cstdint>
#include <string>

// A [9C] request (subs 1..70); once queued, the front scene effect ends: a
// boat request sent from a scene effect ends that effect.
void RequestFamily9C(int32_t sub, const std::string& payload);

// The game master's headquarters scene [95] (nothing without the window
// manager): the window manager's scene (9601..9613, else 9602) and seconds
// (above 0, else 300) are corrected first; once queued, the scene skips the
// headquarters membership test.
void RequestGmHqScene();

// A mini-game's result [6E]; nothing during a battle (the battle model
// exists or the scene is in the battle mode).
void ReportMiniGameResult(int32_t game, int32_t result);

// The siege requests [9E 46] (entry) and [9E 47] (a side); the entry is
// refused with the notice "不是总坛组织人员或开战时间无法进入" while the
// command panel holds the headquarters entry block.
void RequestSiegeJoin(int32_t sub, const std::string& side);

// The porter's dismissal [9E 26]; once queued, the notice "脚夫功能已取消".
void RequestCancelPorter();
