// The sleeping pump against the pump that ticks every 50 ms: the same
// events at the same virtual times give the same bytes at the same times,
// the same window and lobby traffic and the same state after every step;
// and between hands the sleeping one wakes only for the keep-alive.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cards_fixture.h"
#include "connection/connection.h"
#include "connection/pump.h"
#include "platform/forms/raise.h"
#include "platform/prop_plugin.h"
#include "play/play.h"
#include "support/result_rows.h"
#include "view/table_buttons.h"

namespace kelmar {
namespace {

// One client on its own clock and fakes, with either pump.
struct World : FakeServices {
  explicit World(bool sleeps) {
    windows.AddWindow("Wendrowe", kLobbyPid);
    socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
    client = std::make_unique<Client>(Services(), kDirectLine);
    client->Connection.Pump.Sleeps = sleeps;
    Guard([&] { StartClient(*client); });
    TimerControl& pump = client->Main().TimerBong;
    pump.Timer = [this, tick = pump.Timer] {
      ++timerTicks;
      tick();
    };
    loop.AddWatcher(sampler);
  }
  ~World() { loop.RemoveWatcher(sampler); }

  // Runs what the test does to this world; the program may end under it.
  template <class F>
  void Guard(F&& what) {
    if (ended) return;
    try {
      what();
    } catch (const ProgramEnded& end) {
      ended = true;
      endedAt = loop.Now();
    }
  }

  // The pump's own counters, which must stand as if every tick had run,
  // and what can be seen.
  std::string Observe() {
    std::ostringstream out;
    out << "ended " << ended << " at " << endedAt << '\n';
    if (ended) return out.str();
    const Client& c = *client;
    for (int slot = 0; slot < kSoftTimerCount; ++slot) {
      out << slot << ':' << c.Connection.Timers[slot].On << '/' << c.Connection.Timers[slot].Counter << ' ';
    }
    out << "\nwatchdog " << c.Connection.RecvWatchdog << " logged " << c.Connection.LoggedIn << " countdown "
        << c.Connection.CountdownSeconds << " timeouts " << c.Connection.TimeoutCount << " auto "
        << c.Connection.AutoPlay << " blink " << c.Social.ChatBlinkCount << '\n';
    return out.str() + Visible();
  }

  // Everything a user, the server or the lobby could tell apart.
  std::string Visible() {
    std::ostringstream out;
    if (ended || !client) return "ended";
    MainForm* form = client->AppForms.Find<MainForm>();
    if (!form) return "no window";
    MainForm& f = *form;
    out << "clock " << f.Number.Caption.Get() << '/' << f.Number.Visible.Get() << '/'
        << f.Number.ForeColor.Get() << '/' << f.Time_Img.Visible.Get() << " chat button "
        << ShownId(f.AnNiu[kChatLogButton]) << " ready button " << ShownId(f.AnNiu[kReadyButton])
        << " window " << f.WindowState.Get() << '\n';
    for (int line = 0; line < 2; ++line) {
      const ListBox& ticker = f.Sysmsg[line];
      out << "ticker " << line << ':' << ticker.ListCount();
      if (ticker.ListCount() > 0) out << ' ' << ticker.List(ticker.ListCount() - 1);
      out << '\n';
    }
    out << "socket " << socket.State() << " writes " << socket.Writes().size() << " connects "
        << socket.ConnectAttempts().size() << " closes " << socket.CloseCount() << " lobby "
        << windows.Delivered.size() << " sounds " << sound.Started.size() << '\n';
    return out.str();
  }

  // What can be seen, as each handler leaves it, with the time: an action
  // that came on another tick shows here even when the state has caught up
  // by the next look.
  struct Sampler final : EventLoop::Watcher {
    explicit Sampler(World& world) : w(world) {}
    void Awake() override {}
    void AboutToWait() override {
      std::string seen = w.Visible();
      if (changes.empty() || changes.back().second != seen)
        changes.emplace_back(w.loop.Now(), std::move(seen));
    }
    World& w;
    std::vector<std::pair<std::uint64_t, std::string>> changes;
  };

  std::unique_ptr<Client> client;
  Sampler sampler{*this};
  int timerTicks = 0;
  std::vector<std::uint64_t> pluginAsked;
  bool ended = false;
  std::uint64_t endedAt = 0;
};

NetMessage OtherSeatsChat(int relativeSeat) {
  msg::Chat chat;
  chat.SenderSeatBit = BitOf(relativeSeat);
  chat.Text = "hello";
  return FromServer(chat);
}

// A plug-in that only tells when it was asked for its items.
struct AskedPlugin final : NullPropPlugin {
  explicit AskedPlugin(World& world) : w(world) {}
  std::int16_t CheckSendBuff() override {
    w.pluginAsked.push_back(w.loop.Now());
    return 0;
  }
  World& w;
};

enum class Act {
  LogIn,
  PluginOn,
  PluginOff,
  Chat,
  ChatBurst,
  OwnTurn,
  OtherTurn,
  Deal,
  HandResult,
  Send,
  ReadyClick,
  ToolbarHover,
  LobbyConnect,
  ServerCloses,
};

struct Step {
  std::uint32_t AfterMs;
  Act What;
  // Through a timer of the loop rather than from the test's own code.
  bool FromLoop;
  int Value;
};

std::vector<Step> Script(std::uint32_t seed) {
  std::mt19937 random(seed);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::vector<Step> steps{{250, Act::LogIn, false, 0}};
  const std::uint32_t waits[] = {1, 3, 17, 49, 50, 51, 99, 130, 400, 1000, 2600, 7000};
  for (int i = 0; i < 60; ++i) {
    Step step{waits[pick(12)] + static_cast<std::uint32_t>(pick(50)), Act::LogIn, pick(3) == 0, pick(16)};
    const int roll = pick(100);
    if (roll < 14) {
      step.What = Act::Chat;
    } else if (roll < 20) {
      step.What = Act::ChatBurst;
    } else if (roll < 32) {
      step.What = Act::OwnTurn;
    } else if (roll < 40) {
      step.What = Act::OtherTurn;
    } else if (roll < 48) {
      step.What = Act::Deal;
    } else if (roll < 55) {
      step.What = Act::HandResult;
    } else if (roll < 68) {
      step.What = Act::Send;
    } else if (roll < 76) {
      step.What = Act::ReadyClick;
    } else if (roll < 86) {
      step.What = Act::ToolbarHover;
    } else if (roll < 88) {
      step.What = Act::LobbyConnect;
    } else if (roll < 90) {
      step.What = pick(2) == 0 ? Act::PluginOn : Act::PluginOff;
    } else if (roll < 95) {
      step.What = Act::LogIn;
    } else {
      step.What = Act::ServerCloses;
    }
    steps.push_back(step);
  }
  return steps;
}

void Do(World& w, const Step& step) {
  Client& c = *w.client;
  MainForm& f = c.Main();
  switch (step.What) {
    case Act::LogIn:
      w.socket.ServerSends(Wire({AcceptedLogin()}));
      c.Play.custom[0].seat = kOwnBit;
      break;
    case Act::PluginOn:
      // As the props plug-in runs while a table has them: polled at every tick.
      c.Social.PropPlugin = std::make_unique<AskedPlugin>(w);
      c.Social.PropPluginState = PropPluginMode::Running;
      c.Social.PropPolling = true;
      break;
    case Act::PluginOff:
      c.Social.PropPolling = false;
      break;
    case Act::Chat:
      w.socket.ServerSends(Wire({OtherSeatsChat(1 + step.Value % 5)}));
      break;
    case Act::ChatBurst:
      w.socket.ServerSends(Wire({OtherSeatsChat(1), OtherSeatsChat(2), OtherSeatsChat(3)}));
      break;
    case Act::OwnTurn:
      w.socket.ServerSends(
          Wire({TurnMessage(5, 0, step.Value % 2, {}, static_cast<std::uint8_t>(1 + step.Value))}));
      break;
    case Act::OtherTurn:
      w.socket.ServerSends(Wire({TurnMessage(0, 1 + step.Value % 5, 1, {}, 20)}));
      break;
    case Act::Deal:
      w.socket.ServerSends(Wire({DealMessage(MixedHand(), step.Value)}));
      break;
    case Act::HandResult: {
      const auto rows = test::SixResultRows(test::AllSeats(test::SeatOutcome{}));
      w.socket.ServerSends(Wire({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5]}));
      break;
    }
    case Act::Send: {
      NetMessage pass = BuildPassCommand(kOwnBit);
      SendCommand(c, pass);
      break;
    }
    case Act::ReadyClick:
      RaiseClick(f.AnNiu[kReadyButton]);
      break;
    case Act::ToolbarHover:
      RaiseMouseMove(f.AnNiu[1 + step.Value % 4], 0, 0, 1, 1);
      break;
    case Act::LobbyConnect:
      // Connect to the server now, or leave the table while it is idle.
      w.windows.Deliver(f.Caption, WindowMessageKind::Posted,
                        step.Value % 3 == 0 ? LobbyMsgIdle : LobbyMsgConnect, kLobbyPid);
      break;
    case Act::ServerCloses:
      w.socket.ServerCloses();
      break;
  }
}

// Once, from the loop, afterMs from now.
void AtFromLoop(World& w, std::uint32_t afterMs, const Step& step) {
  auto id = std::make_shared<TimerId>();
  *id = w.loop.CreateTimer([&w, step, id] {
    w.loop.DestroyTimer(*id);
    w.Guard([&] { Do(w, step); });
  });
  w.loop.SetTimer(*id, afterMs, true);
}

TEST(PumpSleepTest, TheSameEventsGiveTheSameOutputsAtTheSameTimesAsATickEvery50Ms) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    World everyTick(false);
    World sleeping(true);
    World* worlds[] = {&everyTick, &sleeping};
    for (const Step& step : Script(seed)) {
      for (World* w : worlds) {
        if (step.FromLoop) {
          AtFromLoop(*w, step.AfterMs, step);
          w->Guard([&] { w->loop.Advance(step.AfterMs); });
        } else {
          w->Guard([&] { w->loop.Advance(step.AfterMs); });
          w->Guard([&] { Do(*w, step); });
        }
      }
      ASSERT_EQ(sleeping.Observe(), everyTick.Observe()) << "at " << everyTick.loop.Now() << " ms";
      // A short step as well: a difference of one tick shows here.
      for (World* w : worlds) w->Guard([&] { w->loop.Advance(1 + step.Value * 3); });
      ASSERT_EQ(sleeping.Observe(), everyTick.Observe()) << "at " << everyTick.loop.Now() << " ms";
    }
    for (World* w : worlds) w->Guard([&] { w->loop.Advance(30000); });
    EXPECT_EQ(sleeping.Observe(), everyTick.Observe());
    EXPECT_EQ(sleeping.socket.Writes(), everyTick.socket.Writes());
    EXPECT_EQ(sleeping.socket.WriteTimes(), everyTick.socket.WriteTimes());
    ASSERT_EQ(sleeping.windows.Delivered.size(), everyTick.windows.Delivered.size());
    for (std::size_t i = 0; i < sleeping.windows.Delivered.size(); ++i) {
      EXPECT_EQ(sleeping.windows.Delivered[i].Message.Msg, everyTick.windows.Delivered[i].Message.Msg);
      EXPECT_EQ(sleeping.windows.Delivered[i].Message.WParam, everyTick.windows.Delivered[i].Message.WParam);
    }
    EXPECT_EQ(sleeping.sound.Started, everyTick.sound.Started);
    EXPECT_EQ(sleeping.pluginAsked, everyTick.pluginAsked);
    ASSERT_EQ(sleeping.sampler.changes.size(), everyTick.sampler.changes.size());
    for (std::size_t i = 0; i < sleeping.sampler.changes.size(); ++i) {
      ASSERT_EQ(sleeping.sampler.changes[i], everyTick.sampler.changes[i]) << "change " << i;
    }
    EXPECT_LT(sleeping.timerTicks, everyTick.timerTicks) << "the sleeping pump slept through no tick";
  }
}

// Logged in and seated between hands, the pump acts only for the keep-alive
// every 5 s: its queued message goes out at the next tick. Beyond that the
// timer comes only when the longest sleep has passed.
TEST(PumpSleepTest, BetweenHandsOnlyTheKeepAliveWakesThePump) {
  World w(true);
  w.Guard([&] { w.loop.Advance(250); });
  w.Guard([&] { Do(w, Step{0, Act::LogIn, false, 0}); });
  w.Guard([&] { w.loop.Advance(10000); });
  ASSERT_FALSE(w.ended);
  ASSERT_TRUE(w.client->Connection.LoggedIn);
  const std::size_t writes = w.socket.Writes().size();
  const int ticks = w.timerTicks;
  w.Guard([&] { w.loop.Advance(60000); });
  ASSERT_FALSE(w.ended);
  EXPECT_EQ(w.socket.Writes().size(), writes + 12) << "a keep-alive every 5 s";
  EXPECT_LE(w.timerTicks - ticks, 12 + 60 * 1000 / 50 / kMaxSleepTicks + 1);
}

}  // namespace
}  // namespace kelmar
