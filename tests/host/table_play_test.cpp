// The real client in its real window against the table server: the user's
// clicks on the own cards raise them, the play button sends exactly the
// play, the server takes it and the next turn arrives; a selection that
// breaks the rules shows the invalid-play notice and sends nothing.
//
// The client runs in this process on the host's real services (Qt's loop,
// a real TCP socket, the offscreen windows), so the test can see its state
// while it clicks through Qt's input, as a user's mouse would.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/start.h"
#include "connection/connection.h"
#include "host/disk_files.h"
#include "host/file_instance_lock.h"
#include "host/form_layout.h"
#include "host/local_window_system.h"
#include "host/process_environment.h"
#include "host/qt_event_loop.h"
#include "host/qt_forms_host.h"
#include "host/qt_message_box.h"
#include "host/qt_screen.h"
#include "host/tcp_socket.h"
#include "lobby_process.h"
#include "platform/prop_plugin.h"
#include "platform/sound_device.h"
#include "play/play.h"
#include "runtime_dir_fixture.h"
#include "state/client.h"
#include "view/main_form.h"
#include "wait_until.h"

namespace kelmar {
namespace {

const QString kTableServer = QStringLiteral(KELMAR_BINARY_DIR "/tools/table-server/table-server");

// The table server as a child whose log is read while the client runs.
class TableServer {
 public:
  // The server is given a free port below the kernel's own choices.
  bool Start(EventLoop& loop) {
    std::mt19937 pick(std::random_device{}());
    for (int attempt = 0; attempt < 20; ++attempt) {
      port_ = 20000 + static_cast<int>(pick() % 12000);
      process_ = std::make_unique<QProcess>();
      QObject::connect(process_.get(), &QProcess::readyReadStandardError,
                       [this] { log_ += process_->readAllStandardError().toStdString(); });
      // Long turns, so that no turn of the user times out while the test
      // clicks; bots that play at once.
      process_->start(kTableServer, {"--port", QString::number(port_), "--seed", "11", "--bot-delay-ms", "0",
                                     "--turn-seconds", "200", "--idle-exit", "60", "--max-seconds", "120"});
      std::string out;
      WaitUntil(loop, [&] {
        out += process_->readAllStandardOutput().toStdString();
        return out.find('\n') != std::string::npos || process_->state() == QProcess::NotRunning;
      });
      if (out.starts_with("listening on ")) return true;
      process_->waitForFinished(2000);
    }
    return false;
  }
  ~TableServer() {
    if (process_ && process_->state() != QProcess::NotRunning) {
      process_->kill();
      process_->waitForFinished();
    }
  }

  int Port() const { return port_; }
  const std::string& Log() const { return log_; }
  int CountOf(const std::string& text) const {
    int count = 0;
    for (std::size_t at = log_.find(text); at != std::string::npos; at = log_.find(text, at + 1)) ++count;
    return count;
  }

 private:
  std::unique_ptr<QProcess> process_;
  int port_ = 0;
  std::string log_;
};

class TablePlayTest : public RuntimeDirTest {
 protected:
  void SetUp() override {
    RuntimeDirTest::SetUp();
    lock_ = std::make_unique<FileInstanceLock>();
  }
  void TearDown() override {
    client_.reset();
    RuntimeDirTest::TearDown();
  }

  void StartClient(int port) {
    const std::string line = "e2e$tkt-4711$127.0.0.1$" + std::to_string(port) + "$上海$";
    client_ = std::make_unique<Client>(ClientServices{loop_, socket_, windows_, msgBox_, screen_, *lock_,
                                                      plugins_, files_, environment_, sound_, &host_},
                                       line);
    kelmar::StartClient(*client_);
  }

  MainForm& Table() { return client_->Main(); }

  // A window pixel where the control itself takes the mouse, not whatever
  // lies over it.
  std::optional<QPoint> ClickPoint(Control& control) {
    host_.Sync();
    const QRect rect = WindowRect(control);
    for (int x = rect.left() + 1; x < rect.right(); ++x) {
      for (int y : {rect.top() + rect.height() / 2, rect.top() + 3}) {
        if (ControlAt(Table(), QPoint(x, y)) == &control) return QPoint(x, y);
      }
    }
    return std::nullopt;
  }

  void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QWidget* window = host_.WindowOf(Table());
    ASSERT_NE(window, nullptr);
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), button, held, Qt::NoModifier);
    // Clicks well apart, never taken for a double click.
    clock_ += 5000;
    event.setTimestamp(clock_);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
  }
  void Click(Control& control, Qt::MouseButton button = Qt::LeftButton) {
    const std::optional<QPoint> at = ClickPoint(control);
    ASSERT_TRUE(at.has_value()) << control.Name << "(" << control.Index << ") cannot be clicked";
    SendMouse(QEvent::MouseButtonPress, *at, button);
    SendMouse(QEvent::MouseButtonRelease, *at, button);
  }

  Image& CardOfSlot(int slot) { return Table().cardImage0[client_->Play.custom[0].Slots[slot].PictureItem]; }
  bool SlotRaised(int slot) { return CardOfSlot(slot).Top < client_->Play.OwnHandTop; }

  QtEventLoop loop_;
  TcpSocket socket_{loop_};
  LocalWindowSystem windows_;
  QtMessageBox msgBox_;
  QtScreen screen_;
  std::unique_ptr<FileInstanceLock> lock_;
  NullPropPluginLoader plugins_;
  DiskFiles files_;
  ProcessEnvironment environment_;
  NullSoundDevice sound_;
  QtFormsHost host_;
  std::unique_ptr<Client> client_;
  quint64 clock_ = 0;
};

TEST_F(TablePlayTest, ClicksRaiseTheCardsAndThePlayButtonSendsThePlayTheServerTakes) {
  LobbyProcess lobby({});
  ASSERT_NE(lobby.WaitReady(loop_), 0) << "the lobby stand-in did not come up";
  TableServer server;
  ASSERT_TRUE(server.Start(loop_)) << "the table server did not come up";
  StartClient(server.Port());
  ASSERT_TRUE(WaitUntil(loop_, [&] { return client_->Connection.LoggedIn; })) << server.Log();

  // Ready, as the ready button sends it; the server deals and the user leads.
  NetMessage ready = BuildReadyMessage(client_->Play.custom[0].seat);
  SendCommand(*client_, ready);
  PlayState& play = client_->Play;
  ASSERT_TRUE(WaitUntil(loop_, [&] { return play.MyTurn && play.custom[0].CardsHeld == 9; })) << server.Log();
  ASSERT_TRUE(Table().Operation[0].Visible);

  // Two natural cards of different values: the lowest and the next one up.
  const SeatRecord& own = play.custom[0];
  const int lowest = own.CardsHeld - 1;
  int other = lowest - 1;
  while (other >= 0 && (ValueOf(own.Slots[other].Value) == ValueOf(own.Slots[lowest].Value) ||
                        ValueOf(own.Slots[other].Value) >= kTwo)) {
    --other;
  }
  ASSERT_GE(other, 0) << "the deal holds no two natural values";
  ASSERT_LT(ValueOf(own.Slots[lowest].Value), kTwo);

  Click(CardOfSlot(lowest));
  EXPECT_TRUE(SlotRaised(lowest));
  EXPECT_DOUBLE_EQ(CardOfSlot(lowest).Top, play.OwnHandTop - CardOfSlot(lowest).Height / 5);
  Click(CardOfSlot(other));
  EXPECT_TRUE(SlotRaised(other));

  // Not a play: the notice shows in its own window and nothing is sent.
  Click(Table().Operation[0]);
  ChuPai* notice = client_->AppForms.Find<ChuPai>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->Visible);
  host_.Sync();
  ASSERT_NE(host_.WindowOf(*notice), nullptr);
  EXPECT_TRUE(host_.WindowOf(*notice)->isVisible());
  EXPECT_EQ(host_.WindowOf(*notice)->windowTitle(), QString("出牌非法"));
  EXPECT_TRUE(play.MyTurn);
  EXPECT_TRUE(SlotRaised(lowest));
  EXPECT_TRUE(SlotRaised(other));

  // The second card lowered again, the lowest alone is a play.
  Click(CardOfSlot(other));
  EXPECT_FALSE(SlotRaised(other));
  const std::uint8_t playedValue = ValueOf(own.Slots[lowest].Value);
  Click(Table().Operation[0]);
  EXPECT_FALSE(notice->Visible);
  EXPECT_FALSE(play.MyTurn);
  EXPECT_TRUE(play.OwnPlaySent);
  EXPECT_EQ(own.CardsHeld, 8);
  EXPECT_EQ(play.Last.LastPlayCount, 1);
  EXPECT_EQ(ValueOf(play.Last.LastPlayCards[0]), playedValue);

  // The server takes exactly that play, and the first play it hears of is
  // this one: the refused selection never left the client. The turn
  // message that follows clears the sent mark.
  ASSERT_TRUE(WaitUntil(loop_, [&] { return !play.OwnPlaySent; })) << server.Log();
  EXPECT_EQ(server.CountOf("recv code=7"), 1) << server.Log();
  EXPECT_EQ(server.CountOf("recv code=7 play seat=0 count=1 type=1"), 1) << server.Log();
  EXPECT_EQ(server.CountOf("refused"), 0) << server.Log();
  EXPECT_TRUE(play.HandInProgress);
}

}  // namespace
}  // namespace kelmar
