/*
 * Takes the table window through minimize, restore and unload, and checks the effect on other
 * forms, the lobby window, the sound and the program's end, which shows up as a ProgramEnded
 * exception.
 */
#include <gtest/gtest.h>

#include "client_fixture.h"
#include "platform/forms/constants.h"

namespace kelmar {
namespace {

using WindowEventsTest = ClientFixture;

TEST_F(WindowEventsTest, MinimizingHidesTheSpeechBubblesAndRestoringBringsThemBack) {
  ASSERT_TRUE(Start());
  kelmar::Form& bubble = client->AppForms.New<kelmar::Form>();
  bubble.Caption = "speakbox";
  bubble.Alpha = 200;
  bubble.Visible = true;
  kelmar::Form& other = client->AppForms.New<kelmar::Form>();
  other.Caption = "other";
  other.Visible = true;
  // Drops what was delivered during startup, so only the two state changes count below.
  windows.Delivered.clear();

  Form().WindowState = kWindowMinimized;
  EXPECT_FALSE(bubble.Visible);
  EXPECT_TRUE(other.Visible);
  EXPECT_TRUE(SysCommandsToLobby().empty());

  Form().WindowState = kWindowNormal;
  EXPECT_TRUE(bubble.Visible);
  // Restoring starts Alpha at 0 and does not bring back the 200 set above.
  EXPECT_EQ(bubble.Alpha, 0);
  EXPECT_TRUE(bubble.TopMost);
  EXPECT_FALSE(Form().TopMost);
  EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_MINIMIZE});
}

TEST_F(WindowEventsTest, RestoringWithTheLobbyGoneEndsTheClient) {
  ASSERT_TRUE(Start());
  Form().WindowState = kWindowMinimized;
  windows.RemoveWindow("Wendrowe");
  EXPECT_THROW(Form().WindowState = kWindowNormal, ProgramEnded);
}

TEST_F(WindowEventsTest, UnloadingTheTableWindowStopsTheSoundClosesTheEndpointAndEnds) {
  ASSERT_TRUE(Start());
  // The endpoint and the sound must be active first, or their absence after the unload would prove
  // nothing.
  ASSERT_TRUE(windows.IsListening("Vostrel"));
  ASSERT_TRUE(sound.Latest(kSoundFileChannel).Playing);
  EXPECT_THROW(client->AppForms.Unload(Form()), ProgramEnded);
  EXPECT_FALSE(windows.IsListening("Vostrel"));
  EXPECT_TRUE(sound.PlayingByChannel().empty());
}

}  // namespace
}  // namespace kelmar
