// The web panels on the real browser engine, loaded from its module with the
// first page: a page from a loopback HTTP server is fetched and shown in the
// advert panel, and a page on a refused port hides the shuffle panel. The client runs on Qt's loop with the real
// windows; its socket is the test's.
#include "host/web_panel.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>
#include <memory>
#include <string>

#include "app/start.h"
#include "connection/server_dispatch.h"
#include "connection/table_status.h"
#include "host/qt_event_loop.h"
#include "host/qt_forms_host.h"
#include "shared/messages/login.h"
#include "state/client.h"
#include "support/fake_services.h"
#include "view/main_form.h"
#include "wait_until.h"

namespace kelmar {
namespace {

constexpr const char* kPage = "<html><head><title>advert</title></head><body>ad</body></html>";

// Answers every request with the one page and remembers the request lines.
class PageServer {
 public:
  PageServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* peer = server_.nextPendingConnection()) {
        QObject::connect(peer, &QTcpSocket::readyRead, peer, [this, peer] {
          const QByteArray request = peer->readAll();
          requests.push_back(request.left(request.indexOf('\r')).toStdString());
          const std::string body = kPage;
          const std::string reply = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                    std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
          peer->write(reply.data(), static_cast<qint64>(reply.size()));
          peer->disconnectFromHost();
        });
        QObject::connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
      }
    });
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }

  std::vector<std::string> requests;

 private:
  QTcpServer server_;
};

// A port that was free a moment ago: connecting to it is refused.
int RefusedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const int port = probe.serverPort();
  probe.close();
  return port;
}

class WebPanelTest : public ::testing::Test, protected FakeSystemServices {
 protected:
  void SetUp() override {
    windows.AddWindow("Wendrowe", 4242);
    socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
    ClientServices services = ServicesOn(loop, socket);
    services.Host = &host;
    client = std::make_unique<Client>(services, "player$secret$127.0.0.1$8000$北京$");
    StartClient(*client);
  }
  void TearDown() override { client.reset(); }

  MainForm& Form() { return client->Main(); }

  QtEventLoop loop;
  FakeSocket socket{loop};
  QtFormsHost host;
  std::unique_ptr<Client> client;
};

TEST_F(WebPanelTest, TheAdvertPageIsFetchedAndShownAndARefusedShufflePageHidesItsPanel) {
#if defined(__SANITIZE_ADDRESS__)
  // The browser engine's own code frees with a mismatched size, which
  // AddressSanitizer ends the process for; the normal build runs this test.
  GTEST_SKIP() << "the browser engine does not run under AddressSanitizer";
#endif
  const bool startedBefore = WebEngineStarted();
  loop.DoEvents();
  // No address yet: the engine has not been started for this client.
  if (!startedBefore) {
    EXPECT_FALSE(WebEngineStarted());
  }

  PageServer server;
  msg::LoginReply reply;
  reply.Result = msg::LoginReply::kAccepted;
  reply.TurnSeconds = 15;
  reply.AdPageUrl = server.Url("/ad");
  bool shown = false;
  const auto pageShown = Form().WebBrowser1.DocumentComplete;
  Form().WebBrowser1.DocumentComplete = [&](const std::string& url) {
    pageShown(url);
    shown = true;
  };
  // The pump goes on while the page loads.
  int ticks = 0;
  const auto pump = Form().TimerBong.Timer;
  Form().TimerBong.Timer = [&] {
    pump();
    if (!shown) ++ticks;
  };
  NetMessage login = reply.Build();
  const double asked = loop.Seconds();
  DispatchServerMessage(*client, login);
  EXPECT_FALSE(shown);  // nothing waited for the page
  ASSERT_TRUE(WaitUntil(loop, [&] { return shown; }, 60)) << "the advert page never completed";
  EXPECT_TRUE(WebEngineStarted());
  if (loop.Seconds() - asked > 0.2) {
    EXPECT_GT(ticks, 0);
  }
  ASSERT_EQ(server.requests.size(), 1u);
  EXPECT_EQ(server.requests[0], "GET /ad HTTP/1.1");
  EXPECT_TRUE(Form().WebBrowser1.Visible);
  EXPECT_FALSE(client->Table.WebPanel1Failed);
  host.Sync();
  QWidget* panel = host.WidgetOf(Form().WebBrowser1);
  ASSERT_NE(panel, nullptr);
  // The page view comes from the engine's module, which this program does
  // not link: it is known by its class name and properties alone.
  QWidget* view = nullptr;
  for (QWidget* child : panel->findChildren<QWidget*>()) {
    if (child->inherits("QWebEngineView")) view = child;
  }
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->property("title").toString().toStdString(), "advert");
  EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu);

  client->Table.ShufflePageUrl = "http://127.0.0.1:" + std::to_string(RefusedPort()) + "/ad.gamead";
  ShowShuffleScreen(*client, Form());
  EXPECT_TRUE(Form().WebBrowser2.Visible);
  ASSERT_TRUE(WaitUntil(loop, [&] { return client->Table.WebPanel2Failed; }, 60))
      << "the refused page never failed";
  ASSERT_TRUE(WaitUntil(loop, [&] { return !Form().WebBrowser2.Visible; }, 10));
  EXPECT_TRUE(Form().WebBrowser1.Visible);  // the other panel keeps its page
}

}  // namespace
}  // namespace kelmar
