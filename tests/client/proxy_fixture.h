#pragma once
// A client started with a SOCKS5 proxy on its launch line, with the fake
// socket playing the proxy.
#include <cstdint>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "transport/proxy.h"

namespace kelmar {

// The proxy wants a user name and password, both with double-byte
// characters: 6 bytes each in GBK.
inline const std::string kProxyLine = "player$secret$10.0.0.7$4321$北京$5$127.0.0.1$1080$张三ab$pa密ss$";
inline const std::vector<std::uint8_t> kGreeting = {5, 2, 0, 2};
inline const std::vector<std::uint8_t> kUserPassword = {1, 6,   0xD5, 0xC5, 0xC8, 0xFD, 'a', 'b',
                                                        6, 'p', 'a',  0xC3, 0xDC, 's',  's'};
inline const std::vector<std::uint8_t> kConnect = {5, 1, 0, 1, 10, 0, 0, 7, 16, 225};

inline const std::vector<std::uint8_t> kChooseUserPassword = {5, 2};
inline const std::vector<std::uint8_t> kChooseNoAuthentication = {5, 0};
inline const std::vector<std::uint8_t> kLoginAccepted = {1, 0};
// Granted, bound to 127.0.0.1:8000.
inline const std::vector<std::uint8_t> kConnectGranted = {5, 0, 0, 1, 127, 0, 0, 1, 0x1F, 0x40};

class ProxyFixture : public ClientFixture {
 protected:
  // Started and connected to the proxy: the greeting is out.
  void StartThroughProxy(const std::string& line = kProxyLine) {
    socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
    ASSERT_TRUE(Start(line));
    ASSERT_EQ(socket.State(), kSockConnected);
  }
  // One arrival from the proxy, handled.
  void ProxySends(const std::vector<std::uint8_t>& bytes) {
    socket.ServerSends(bytes);
    loop.Advance(0);
  }
  // A new client through the proxy, with what the last one wrote forgotten;
  // the proxy has answered with `replies`.
  void RestartThroughProxy(const std::vector<std::vector<std::uint8_t>>& replies = {}) {
    client.reset();
    socket.ClearSent();
    ASSERT_NO_FATAL_FAILURE(StartThroughProxy());
    for (const auto& reply : replies) ProxySends(reply);
  }
  std::vector<std::uint8_t> LastWrite() const {
    return socket.Writes().empty() ? std::vector<std::uint8_t>{} : socket.Writes().back();
  }
  std::vector<std::uint8_t> LoginBytes() const {
    const auto& bytes = client->Connection.LoginMessage.Bytes();
    return {bytes.begin(), bytes.end()};
  }
  // The handshake's writes so far, each a request.
  const std::vector<std::vector<std::uint8_t>>& Requests() const { return socket.Writes(); }
  bool ShowedBox(const std::string& text) const {
    for (const auto& shown : box.Boxes) {
      if (shown.Text == text) return true;
    }
    return false;
  }
};

}  // namespace kelmar
