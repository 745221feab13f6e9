#include "session/GameMasterCommands.h"

#include <optional>

#include "requests/Tqo_MsgSender.h"
#include "session/LBW_GMForm.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/role/Tqo_Role.h"

namespace {

// The fields of a [73] request that the window manager keeps for Alt+Z;
// those a command does not carry keep their last values.
struct TGmFields {
  int32_t player = 0;
  int32_t command = 0;
  std::optional<int32_t> number;
  std::optional<int32_t> count;
  std::optional<std::string> text;
};

void RecordGmCommand(const TGmFields& f) {
  if (!MenuHandler) return;
  TGmCommandRecord& r = MenuHandler->LastGmCommand;
  r.PlayerId = static_cast<uint32_t>(f.player);
  r.Command = static_cast<uint8_t>(f.command);
  if (f.number) r.Number = *f.number;
  if (f.count) r.Count = static_cast<uint8_t>(*f.count);
  if (f.text) r.Text = *f.text;
}

}  // namespace

void RequestGmJail(int32_t player, int32_t command, int32_t days) {
  if (!MsgSender) return;
  const bool jailLogged = Role && LBW_GMForm::IsJailLogId(Role->RoleId);
  if (MsgSender->SendGmJail(player, command, days, jailLogged))
    RecordGmCommand({player, command, std::nullopt, days, std::nullopt});
}

void RequestGmGiveItem(int32_t player, int32_t command, int32_t item, int32_t count) {
  if (MsgSender && MsgSender->SendGmGiveItem(player, command, item, count))
    RecordGmCommand({player, command, item, count, std::nullopt});
}

void RequestGmCommand(int32_t player, int32_t command, const std::string& rememberedText) {
  if (MsgSender && MsgSender->SendGmCommand(player, command, rememberedText))
    RecordGmCommand({player, command, std::nullopt, std::nullopt, rememberedText});
}

void RequestGmTextCommand(int32_t player, int32_t command, const std::string& text) {
  if (MsgSender && MsgSender->SendGmTextCommand(player, command, text))
    RecordGmCommand({player, command, std::nullopt, std::nullopt, text});
}

void RequestGmItemCommand(int32_t player, int32_t command, int32_t number) {
  if (MsgSender && MsgSender->SendGmItemCommand(player, command, number))
    RecordGmCommand({player, command, number, std::nullopt, std::nullopt});
}
