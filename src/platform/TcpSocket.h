#pragma once
// Non-blocking TCP sockets whose events are delivered on the main thread:
// PollSockets, called once per main-loop turn, reports connects, arrived
// data, errors and disconnects to each socket's listener, the way the
// original's socket components posted window messages.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class TcpSocket;
class TcpServer;

class SocketListener {
 public:
  virtual ~SocketListener() = default;
  virtual void OnSocketConnect(TcpSocket&) {}
  // Data has arrived; read it with ReceiveAll.
  virtual void OnSocketRead(TcpSocket&) {}
  // A connect or write failed; `code` is the errno value. The socket is
  // closed afterwards unless the listener reopened it.
  virtual void OnSocketError(TcpSocket&, int /*code*/) {}
  // The peer closed the connection.
  virtual void OnSocketDisconnect(TcpSocket&) {}
};

class TcpSocket {
 public:
  explicit TcpSocket(SocketListener* listener = nullptr);
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  void SetListener(SocketListener* listener) { listener_ = listener; }
  // Starts connecting to an IPv4 dotted address. False when the address is
  // not valid or no socket could be made (no event follows then).
  bool Open(const std::string& address, int port);
  void Close();
  // Connecting or connected.
  bool Active() const { return fd_ >= 0; }
  bool Connected() const { return fd_ >= 0 && connected_; }
  const std::string& Address() const { return address_; }
  int Port() const { return port_; }

  // Hands bytes to the system; returns how many it took (0 when it would
  // block or the socket is not connected), -1 on an error (LastError then
  // holds the errno value).
  int Send(const void* data, int n);
  int Send(const std::string& data) { return Send(data.data(), static_cast<int>(data.size())); }
  int LastError() const { return lastError_; }
  // Waits up to `timeoutMs` for the connected socket to take more bytes;
  // false when it still would not (or is not connected).
  bool WaitWritable(int timeoutMs);
  std::string ReceiveAll();

 private:
  friend class TcpServer;
  friend void PollSockets(int);
  void Adopt(int fd, const std::string& address, int port);
  // Delivers one poll result to the listener.
  void Handle(short revents);

  SocketListener* listener_;
  int fd_ = -1;
  bool connected_ = false;
  int connectError_ = 0;  // a connect refused at once, reported on the next poll
  int lastError_ = 0;
  std::string address_;
  int port_ = 0;
  std::string inbox_;
};

class ServerListener {
 public:
  virtual ~ServerListener() = default;
  // A client connected; the listener takes the socket.
  virtual void OnAccept(TcpServer&, std::unique_ptr<TcpSocket> client) = 0;
};

// A listening socket on an IPv4 address (loopback in tests and tools).
class TcpServer {
 public:
  explicit TcpServer(ServerListener* listener);
  ~TcpServer();
  TcpServer(const TcpServer&) = delete;
  TcpServer& operator=(const TcpServer&) = delete;
  // Port 0 picks a free port; returns the port, or -1.
  int Listen(const std::string& address, int port);
  void Close();
  int Port() const { return port_; }

 private:
  friend void PollSockets(int);
  void Handle();
  ServerListener* listener_;
  int fd_ = -1;
  int port_ = -1;
};

// Fault injection for tests: called by every Send on a connected socket with
// the byte count offered; the result caps what the socket takes in that call
// (0: it would block, a negative value: the write fails). nullptr removes it.
using SocketSendHook = std::function<int(TcpSocket& socket, int offered)>;
void SetSocketSendHook(SocketSendHook hook);

// Delivers the pending events of every socket and server. `timeoutMs` > 0
// waits up to that long for the first event (tools and tests); the game loop
// passes 0.
void PollSockets(int timeoutMs = 0);

}  // namespace platform
