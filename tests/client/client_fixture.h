#pragma once
// A client on the virtual clock and the fakes, with the lobby window of the
// default caption owned by another process.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/start.h"
#include "shared/messages/chat.h"
#include "shared/messages/login.h"
#include "shared/messages/props.h"
#include "state/client.h"
#include "view/main_form.h"
#include "support/fake_services.h"

namespace kelmar {

inline constexpr int kLobbyPid = 200;
inline constexpr int kStrangerPid = 300;
inline constexpr std::uint32_t kTickMs = 50;
inline const std::string kDirectLine = "player$secret$127.0.0.1$8000$北京$";

inline TokenBytes TokenOf(std::uint16_t token) {
  return {static_cast<std::uint8_t>(token & 0xFF), static_cast<std::uint8_t>(token >> 8)};
}

// A server message of the code, its token telling it apart.
inline NetMessage ServerMsg(std::uint8_t code, std::uint16_t token = 0) {
  NetMessage msg;
  msg.SetCode(code);
  msg.SetServerToken(TokenOf(token));
  return msg;
}

// A message built from its struct, with the token.
template <class Message>
NetMessage FromServer(const Message& message, std::uint16_t token = 0) {
  NetMessage msg = message.Build();
  msg.SetServerToken(TokenOf(token));
  return msg;
}

inline msg::Chat ChatOfKind(std::uint32_t kind, bool phrase = false) {
  msg::Chat chat;
  chat.Kind = kind;
  chat.Phrase = phrase;
  return chat;
}

inline std::vector<std::uint8_t> Wire(std::initializer_list<NetMessage> messages) {
  std::vector<std::uint8_t> bytes;
  // Sized up front, which also keeps GCC 12 from a false overflow warning
  // where this is inlined.
  bytes.reserve(messages.size() * kNetMessageSize);
  for (const NetMessage& m : messages) bytes.insert(bytes.end(), m.Bytes().begin(), m.Bytes().end());
  return bytes;
}

inline std::uint16_t TokenOf(const TokenBytes& token) {
  return static_cast<std::uint16_t>(token[0] | token[1] << 8);
}

// The server accepts the login with a turn time of 15 s and a timeout limit
// of 3.
inline NetMessage AcceptedLogin(std::uint16_t token = 0x0101) {
  msg::LoginReply reply;
  reply.Result = msg::LoginReply::kAccepted;
  reply.TurnSeconds = 15;
  reply.TimeoutLimit = 3;
  return FromServer(reply, token);
}

class ClientFixture : public ::testing::Test, protected FakeServices {
 protected:
  ClientFixture() { windows.AddWindow("Wendrowe", kLobbyPid); }

  Client& Make(const std::string& launchLine) {
    client = std::make_unique<Client>(Services(), launchLine);
    return *client;
  }
  // Starts the client; false when the start-up ended the process.
  bool Start(const std::string& launchLine = kDirectLine) {
    Make(launchLine);
    try {
      StartClient(*client);
    } catch (const ProgramEnded&) {
      return false;
    }
    return true;
  }
  // Started, connected, logged in with a turn time of 15 s and a timeout
  // limit of 3; the bytes the client wrote so far are forgotten.
  void StartLoggedIn() {
    socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
    ASSERT_TRUE(Start());
    loop.Advance(4 * kTickMs);
    ASSERT_EQ(socket.State(), kSockConnected);
    ASSERT_NO_FATAL_FAILURE(LogIn());
    socket.ClearSent();
    windows.Delivered.clear();
  }
  // The server's acceptance of the login arrives and is handled.
  void LogIn(std::uint16_t token = 0x0101) {
    socket.ServerSends(Wire({AcceptedLogin(token)}));
    loop.Advance(2 * kTickMs);
    ASSERT_TRUE(client->Connection.LoggedIn);
  }

  MainForm& Form() { return client->Main(); }

  // Whole 272-byte messages the client wrote to the socket, in order.
  std::vector<NetMessage> Sent() const {
    std::vector<NetMessage> out;
    const std::vector<std::uint8_t> bytes = socket.SentBytes();
    for (std::size_t at = 0; at + kNetMessageSize <= bytes.size(); at += kNetMessageSize) {
      NetMessage m;
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), kNetMessageSize, m.Bytes().begin());
      out.push_back(m);
    }
    return out;
  }

  // The messages posted or sent to the lobby window, by number.
  std::vector<std::uint32_t> ToLobby() const {
    std::vector<std::uint32_t> numbers;
    for (const auto& d : windows.Delivered) {
      if (d.Caption == "Wendrowe") numbers.push_back(d.Message.Msg);
    }
    return numbers;
  }
  std::vector<std::uint32_t> SysCommandsToLobby() const {
    std::vector<std::uint32_t> commands;
    for (const auto& d : windows.Delivered) {
      if (d.Caption == "Wendrowe" && d.Message.Msg == WM_SYSCOMMAND) commands.push_back(d.Message.WParam);
    }
    return commands;
  }

  // As the lobby (or another process) posting to the table window.
  void FromLobby(std::uint32_t msg, int senderPid = kLobbyPid) {
    windows.Deliver(Form().Caption, WindowMessageKind::Posted, msg, senderPid);
  }

  std::unique_ptr<Client> client;
};

}  // namespace kelmar
