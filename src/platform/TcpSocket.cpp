#include "platform/TcpSocket.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Every live socket and server, so that PollSockets can find them and so a
// callback that destroys another socket never leaves a dangling entry.
std::vector<TcpSocket*> gSockets;
std::vector<TcpServer*> gServers;
SocketSendHook gSendHook;

bool Alive(TcpSocket* s) { return std::find(gSockets.begin(), gSockets.end(), s) != gSockets.end(); }
bool Alive(TcpServer* s) { return std::find(gServers.begin(), gServers.end(), s) != gServers.end(); }

void MakeNonBlocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL, 0);
  ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

bool ParseAddress(const std::string& address, int port, sockaddr_in& sa) {
  if (port <= 0 || port > 65535) return false;
  sa = {};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(static_cast<uint16_t>(port));
  return ::inet_pton(AF_INET, address.c_str(), &sa.sin_addr) == 1;
}

}  // namespace

TcpSocket::TcpSocket(SocketListener* listener) : listener_(listener) { gSockets.push_back(this); }

TcpSocket::~TcpSocket() {
  Close();
  gSockets.erase(std::remove(gSockets.begin(), gSockets.end(), this), gSockets.end());
}

bool TcpSocket::Open(const std::string& address, int port) {
  Close();
  sockaddr_in sa;
  if (!ParseAddress(address, port, sa)) return false;
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  MakeNonBlocking(fd);
  address_ = address;
  port_ = port;
  fd_ = fd;
  connected_ = false;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 && errno != EINPROGRESS) {
    // Reported as an error event on the next poll, as an asynchronous
    // connect would report it.
    connectError_ = errno;
  }
  return true;
}

void TcpSocket::Adopt(int fd, const std::string& address, int port) {
  Close();
  MakeNonBlocking(fd);
  fd_ = fd;
  connected_ = true;
  address_ = address;
  port_ = port;
}

void TcpSocket::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  connected_ = false;
  connectError_ = 0;
  inbox_.clear();
}

int TcpSocket::Send(const void* data, int n) {
  if (!Connected() || n <= 0) return 0;
  if (gSendHook) {
    int cap = gSendHook(*this, n);
    if (cap < 0) {
      lastError_ = EPIPE;
      return -1;
    }
    if (cap == 0) return 0;
    n = std::min(n, cap);
  }
  ssize_t r = ::send(fd_, data, static_cast<size_t>(n), MSG_NOSIGNAL);
  if (r >= 0) return static_cast<int>(r);
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
  lastError_ = errno;
  return -1;
}

bool TcpSocket::WaitWritable(int timeoutMs) {
  if (!Connected()) return false;
  pollfd p{fd_, POLLOUT, 0};
  return ::poll(&p, 1, timeoutMs) > 0 && (p.revents & POLLOUT) && !(p.revents & (POLLERR | POLLHUP));
}

void SetSocketSendHook(SocketSendHook hook) { gSendHook = std::move(hook); }

std::string TcpSocket::ReceiveAll() {
  std::string out = std::move(inbox_);
  inbox_.clear();
  return out;
}

void TcpSocket::Handle(short revents) {
  if (fd_ < 0) return;
  if (!connected_) {
    if (!connectError_ && !(revents & (POLLOUT | POLLERR | POLLHUP))) return;
    int err = connectError_;
    if (!err) {
      socklen_t len = sizeof err;
      ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
    }
    if (err) {
      SocketListener* l = listener_;
      Close();
      if (l) l->OnSocketError(*this, err);
      return;
    }
    connected_ = true;
    if (listener_) listener_->OnSocketConnect(*this);
    return;
  }
  if (!(revents & (POLLIN | POLLHUP | POLLERR))) return;
  char buf[65536];
  ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
  if (n > 0) {
    inbox_.append(buf, static_cast<size_t>(n));
    if (listener_) listener_->OnSocketRead(*this);
    return;
  }
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
  int err = n < 0 ? errno : 0;
  SocketListener* l = listener_;
  Close();
  if (!l) return;
  if (err && err != ECONNRESET) l->OnSocketError(*this, err);
  else l->OnSocketDisconnect(*this);
}

TcpServer::TcpServer(ServerListener* listener) : listener_(listener) { gServers.push_back(this); }

TcpServer::~TcpServer() {
  Close();
  gServers.erase(std::remove(gServers.begin(), gServers.end(), this), gServers.end());
}

int TcpServer::Listen(const std::string& address, int port) {
  Close();
  sockaddr_in sa;
  if (!ParseAddress(address, port == 0 ? 1 : port, sa)) return -1;
  sa.sin_port = htons(static_cast<uint16_t>(port));
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(fd, 16) != 0) {
    ::close(fd);
    return -1;
  }
  socklen_t len = sizeof sa;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
  MakeNonBlocking(fd);
  fd_ = fd;
  port_ = ntohs(sa.sin_port);
  return port_;
}

void TcpServer::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  port_ = -1;
}

void TcpServer::Handle() {
  for (;;) {
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    int fd = ::accept4(fd_, reinterpret_cast<sockaddr*>(&sa), &len, SOCK_CLOEXEC);
    if (fd < 0) return;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &sa.sin_addr, text, sizeof text);
    auto client = std::make_unique<TcpSocket>();
    client->Adopt(fd, text, ntohs(sa.sin_port));
    if (listener_) listener_->OnAccept(*this, std::move(client));
    if (!Alive(this) || fd_ < 0) return;
  }
}

void PollSockets(int timeoutMs) {
  std::vector<pollfd> fds;
  std::vector<void*> owners;
  std::vector<bool> isServer;
  std::vector<TcpSocket*> immediate;
  for (TcpSocket* s : gSockets) {
    if (s->fd_ < 0) continue;
    if (s->connectError_) immediate.push_back(s);
    fds.push_back({s->fd_, static_cast<short>(s->connected_ ? POLLIN : POLLOUT), 0});
    owners.push_back(s);
    isServer.push_back(false);
  }
  for (TcpServer* s : gServers) {
    if (s->fd_ < 0) continue;
    fds.push_back({s->fd_, POLLIN, 0});
    owners.push_back(s);
    isServer.push_back(true);
  }
  if (fds.empty()) return;
  int wait = immediate.empty() ? timeoutMs : 0;
  if (::poll(fds.data(), fds.size(), wait) < 0) return;
  for (size_t i = 0; i < fds.size(); ++i) {
    if (isServer[i]) {
      auto* srv = static_cast<TcpServer*>(owners[i]);
      if ((fds[i].revents & POLLIN) && Alive(srv) && srv->fd_ == fds[i].fd) srv->Handle();
    } else {
      auto* s = static_cast<TcpSocket*>(owners[i]);
      if (!Alive(s) || s->fd_ != fds[i].fd) continue;
      if (fds[i].revents || s->connectError_) s->Handle(fds[i].revents);
    }
  }
}

}  // namespace platform
