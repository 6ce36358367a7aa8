/*
 * Checks the window system that tests use in place of a real one. Windows are known by caption; a
 * listening endpoint has its handler called on delivery, while windows added by hand just record
 * what is posted or sent to them and give a fixed answer.
 */
#include "support/recording_window_system.h"

#include <gtest/gtest.h>

namespace kelmar {
namespace {

TEST(RecordingWindowSystem, EndpointLifetimeOwnsTheWindow) {
  RecordingWindowSystem windows;
  std::vector<WindowMessage> got;
  // The handler's return value comes back as the result of Deliver. It captures got by reference,
  // so got is declared before the endpoint and outlives it.
  auto endpoint = windows.Listen("table", [&](const WindowMessage& m) {
    got.push_back(m);
    return 7;
  });
  ASSERT_TRUE(endpoint);
  EXPECT_TRUE(windows.FindWindow("table"));
  EXPECT_FALSE(windows.Listen("table", [](const WindowMessage&) { return 0; })) << "caption already taken";
  EXPECT_EQ(windows.OwnerPid("table"), windows.OwnPid);

  EXPECT_EQ(windows.Deliver("table", WindowMessageKind::Sent, LobbyMsgInHand, 555), 7);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].SenderPid, 555);

  endpoint.reset();
  EXPECT_FALSE(windows.FindWindow("table"));
  EXPECT_FALSE(windows.Deliver("table", WindowMessageKind::Posted, LobbyMsgIdle, 555));
}

TEST(RecordingWindowSystem, RecordsWhatReachesOtherWindows) {
  RecordingWindowSystem windows;
  // The window belongs to process 42 and answers sent messages with 5.
  windows.AddWindow("lobby", 42, 5);
  EXPECT_TRUE(windows.PostMessage("lobby", LobbyMsgIdle, 0, 0));
  EXPECT_EQ(windows.SendMessage("lobby", WM_SYSCOMMAND, SC_RESTORE, 0).Answer, 5);
  EXPECT_FALSE(windows.PostMessage("elsewhere", LobbyMsgIdle, 0, 0));
  EXPECT_EQ(windows.SendMessage("elsewhere", WM_SYSCOMMAND, SC_RESTORE, 0).Outcome, SendOutcome::Refused);
  EXPECT_TRUE(windows.IsOwnedBySender("lobby", 42));
  EXPECT_FALSE(windows.IsOwnedBySender("lobby", 43));

  // Of the four messages above, the two for "elsewhere" reached no window and are not recorded.
  ASSERT_EQ(windows.Delivered.size(), 2u);
  EXPECT_EQ(windows.Delivered[0].Message.Kind, WindowMessageKind::Posted);
  EXPECT_EQ(windows.Delivered[1].Message.WParam, SC_RESTORE);
  EXPECT_EQ(windows.Delivered[1].Message.SenderPid, windows.OwnPid);

  // A busy window takes the message, answers nothing in time, and is still there.
  windows.SetAnswering("lobby", false);
  SendResult late = windows.SendMessage("lobby", WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_EQ(late.Outcome, SendOutcome::Unanswered);
  EXPECT_EQ(late.Answer, 0);
  EXPECT_TRUE(late.Found());
  EXPECT_EQ(windows.Delivered.size(), 3u);

  windows.RemoveWindow("lobby");
  EXPECT_FALSE(windows.FindWindow("lobby"));
}

}  // namespace
}  // namespace kelmar
