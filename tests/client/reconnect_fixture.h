#pragma once
// A client logged in and in the middle of a hand, whose link the test can
// take away; directly or through the fake proxy.
#include <cstdint>
#include <functional>
#include <vector>

#include "connection/reconnect.h"
#include "connection/reconnect_form.h"
#include "proxy_fixture.h"

namespace kelmar {

inline constexpr std::int32_t kHandNumber = 0x01020304;
inline constexpr std::uint16_t kLoginToken = 0x0101;
// The reconnect form tries once every three seconds.
inline constexpr std::uint64_t kAttemptIntervalMs = 3000;

inline NetMessage ReconnectReply(std::uint8_t answer, std::uint16_t token = 0x7777) {
  NetMessage reply = ServerMsg(kReconnectReply, token);
  reply.SetSubCode(answer);
  return reply;
}

class ReconnectFixture : public ProxyFixture {
 protected:
  void StartInHand() {
    StartLoggedIn();
    client->Play.HandInProgress = true;
    client->Play.GameNumber = kHandNumber;
  }

  // Logged in through the fake proxy, which asks for no password.
  void StartInHandThroughProxy() {
    StartThroughProxy();
    ProxySends(kChooseNoAuthentication);
    ProxySends(kConnectGranted);
    ASSERT_NO_FATAL_FAILURE(LogIn(kLoginToken));
    client->Play.HandInProgress = true;
    client->Play.GameNumber = kHandNumber;
    socket.ClearSent();
    windows.Delivered.clear();
  }

  // The server (or the proxy) drops the link; the link check notices the
  // loss within its two ticks and loads the reconnect form, which makes no
  // attempt yet.
  void LoseLink() {
    attemptsBefore = socket.ConnectAttempts().size();
    socket.ServerCloses();
    loop.Advance(2 * kTickMs + 1);
  }
  // The loss, and then the clock moved on to the first attempt, which comes
  // one count interval after the loss was noticed.
  [[nodiscard]] bool LoseLinkUntilFirstAttempt() {
    LoseLink();
    return RunUntil([&] { return Attempts() == 1; }, kAttemptIntervalMs + kTickMs);
  }
  std::size_t Attempts() const { return socket.ConnectAttempts().size() - attemptsBefore; }

  // Moves the clock 1 ms at a time until done() holds or limitMs passed.
  bool RunUntil(const std::function<bool()>& done, std::uint64_t limitMs) {
    for (std::uint64_t t = 0; t < limitMs; ++t) {
      if (done()) return true;
      loop.Advance(1);
    }
    return done();
  }

  frmReconnect* ReconnectForm() { return client->AppForms.Find<frmReconnect>(); }

  std::vector<NetMessage> SentOfCode(std::uint8_t code) const {
    std::vector<NetMessage> out;
    for (const NetMessage& m : Sent()) {
      if (m.Code() == code) out.push_back(m);
    }
    return out;
  }

  std::size_t attemptsBefore = 0;
};

}  // namespace kelmar
