#include "windows/lists/ServerMoveList.h"

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "platform/Files.h"
#include "session/TGameSession.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "windows/lists/ListChoiceSupport.h"
#include "windows/commands/PanelLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"

namespace {

constexpr int32_t kChosenServerText = 201;
constexpr int32_t kServerTagBase = 16;

TServerListEntry ParseServerLine(std::string_view line) {
  TServerListEntry e;
  const size_t star = line.find('*');
  if (star == std::string_view::npos) {
    e.Host = std::string(line);
    return e;
  }
  e.Name = std::string(line.substr(0, star));
  std::string_view rest = line.substr(star + 1);
  e.Host = std::string(rest.substr(0, rest.find('*')));
  return e;
}

// Server i (0-based) of the dialog, nullptr past the list.
bool ServerOf(TDru_Form& d, int32_t i, std::string*& name, std::string*& host) {
  if (i < 0 || i >= kMaxServers) return false;
  name = &ServerText(d, 1 + 2 * i);
  host = &ServerText(d, 2 + 2 * i);
  return true;
}

}  // namespace

std::string CurrentServerHost() { return Session ? Session->ServerHost : std::string(); }

std::vector<TServerListEntry> ParseServerList(std::string_view text) {
  std::vector<TServerListEntry> servers;
  size_t pos = 0;
  while (pos < text.size() && servers.size() < static_cast<size_t>(kMaxServers)) {
    const size_t newline = text.find('\n', pos);
    const size_t end = newline == std::string_view::npos ? text.size() : newline;
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    servers.push_back(ParseServerLine(line));
    pos = end + 1;
  }
  return servers;
}

std::string& ServerText(TDru_Form& d, int32_t k) {
  const auto at = static_cast<size_t>(k < 0 ? 0 : k > kChosenServerText ? kChosenServerText : k);
  auto& pair = d.ServerEntries[at / 2];
  return at % 2 == 0 ? pair.first : pair.second;
}

std::vector<TServerListEntry> ReadServerListFile() {
  const std::string path = platform::ResolvePath(platform::JoinPath(platform::ExecutableFolder(), kServerListFile));
  std::string content;
  if (!platform::ReadWholeFile(path, content)) {
    WriteErrorLog(std::string("cannot read ") + kServerListFile + ": the server list is empty");
    return {};
  }
  return ParseServerList(content);
}

void LoadServerList(TDru_Form& d) {
  for (int32_t k = 1; k <= kChosenServerText; ++k) ServerText(d, k).clear();
  const bool convert = IsSimplifiedChinese(false);
  const std::vector<TServerListEntry> servers = ReadServerListFile();
  for (size_t i = 0; i < servers.size(); ++i) {
    std::string *name = nullptr, *host = nullptr;
    if (!ServerOf(d, static_cast<int32_t>(i), name, host)) break;
    *name = convert ? GbToBig5Text(servers[i].Name, true) : servers[i].Name;
    *host = servers[i].Host;
  }
}

void ServerMoveChoice(int32_t line) {
  if (!Dru_Form) return;
  // The list leaves out the servers without a name: the line names its
  // server by its value 1.
  const int32_t* server = TDru_Form::LineEntry(Dru_Form->Tags1, line);
  std::string *name = nullptr, *host = nullptr;
  if (!server || !ServerOf(*Dru_Form, *server - 1, name, host)) return;
  if (*host == CurrentServerHost()) {
    ChoiceNotice("不可「移民」至原伺服器,请重新设定");
    return;
  }
  AskChosen(*name, *server + kServerTagBase, ServerMoveConfirmed);
}

void ServerMoveConfirmed(bool yes, int32_t tag) {
  if (!yes || !Dru_Form) return;
  std::string *name = nullptr, *host = nullptr;
  if (!ServerOf(*Dru_Form, tag - kServerTagBase - 1, name, host)) return;
  ServerText(*Dru_Form, kChosenServerText) = *host;
  WindowOnce(DeleteRoleForm, "DeleteRoleForm").ShowMode(8);
  Dru_Form->LineData.clear();
}
