#pragma once
// A whole client in this process on the Qt loop and a real socket, with the
// lobby's window and the message boxes recorded. Nothing in the tests that
// use it may end the client: on the real loop that ends the test program.
#include <functional>
#include <memory>
#include <string>

#include "app/start.h"
#include "state/client.h"
#include "view/main_form.h"
#include "host/qt_event_loop.h"
#include "host/tcp_socket.h"
#include "support/fake_services.h"
#include "wait_until.h"

namespace kelmar {

class HostClient : public FakeSystemServices {
 public:
  static constexpr int kLobbyPid = 4242;

  HostClient() { windows.AddWindow("Wendrowe", kLobbyPid); }

  void Start(const std::string& launchLine) {
    client = std::make_unique<Client>(ServicesOn(loop, socket), launchLine);
    StartClient(*client);
  }

  bool WaitFor(const std::function<bool()>& done, double limitSeconds = 20.0) {
    return WaitUntil(loop, done, limitSeconds);
  }
  bool ShowedBox(const std::string& text) const {
    for (const auto& shown : box.Boxes) {
      if (shown.Text == text) return true;
    }
    return false;
  }

  QtEventLoop loop;
  TcpSocket socket{loop};
  std::unique_ptr<Client> client;
};

// name$ticket$server$port$location$5$proxy$proxyPort$user$password$
inline std::string ProxyLaunchLine(int serverPort, int proxyPort, const std::string& user = "",
                                   const std::string& password = "") {
  return "player$secret$127.0.0.1$" + std::to_string(serverPort) + "$北京$5$127.0.0.1$" +
         std::to_string(proxyPort) + "$" + user + "$" + password + "$";
}

}  // namespace kelmar
