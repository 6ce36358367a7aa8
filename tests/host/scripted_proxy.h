#pragma once
// A SOCKS5 proxy of our own on 127.0.0.1, for what a real one will not do
// on demand: refuse at a chosen step, send its replies in chunks, fall
// silent. Once it has granted a CONNECT it relays to the address asked for,
// as a real proxy does. It runs on the test's Qt loop.
#include <QObject>
#include <QTcpServer>
#include <cstdint>
#include <memory>
#include <vector>

namespace kelmar {

struct ProxyScript {
  using Bytes = std::vector<std::uint8_t>;
  // Each reply as sent; an empty one is silence. The method chosen (byte 1
  // of the method reply) says whether the login request comes next.
  Bytes MethodReply = {5, 0};
  Bytes LoginReply = {1, 0};
  Bytes ConnectReply = {5, 0, 0, 1, 127, 0, 0, 1, 0x1F, 0x40};
  // Every reply in chunks of this many bytes, ChunkGapMs apart; 0 whole.
  std::size_t ChunkSize = 0;
  int ChunkGapMs = 30;
};

class ScriptedProxy {
 public:
  explicit ScriptedProxy(ProxyScript script);
  ~ScriptedProxy();
  ScriptedProxy(const ScriptedProxy&) = delete;
  ScriptedProxy& operator=(const ScriptedProxy&) = delete;

  // 0 when it could not listen.
  int Port() const { return port_; }
  // Every request received, in order, over all connections.
  const std::vector<ProxyScript::Bytes>& Requests() const { return requests_; }
  int Relayed() const { return relayed_; }

 private:
  class Session;
  void Accept();

  ProxyScript script_;
  QTcpServer server_;
  int port_ = 0;
  std::vector<std::unique_ptr<Session>> sessions_;
  std::vector<ProxyScript::Bytes> requests_;
  int relayed_ = 0;
};

}  // namespace kelmar
