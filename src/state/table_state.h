#pragma once
// The table's flags that the layout resets and the toolbar, the play bar,
// the result board and the seat messages read and write afterwards.
#include <array>
#include <cstdint>
#include <string>

#include "platform/sound_device.h"
#include "shared/net_message.h"
#include "view/table_buttons.h"

namespace kelmar {

// The props plug-in's end-of-round show as the result board follows it.
enum class PropShow : std::int16_t {
  Idle = 0,
  RowHeld = 1,     // the last result row is held for the show
  BoardShown = 2,  // the board has been shown after it
};

struct TableState {
  // A play-bar button shows its hover picture.
  std::array<bool, kPlayBarButtons> PlayBarHover{};
  // A toolbar button is in use; the ready button's element locks it.
  std::array<bool, kToolbarButtons> ToolbarState{};
  // A toolbar button shows its hover picture.
  std::array<bool, kToolbarButtons> ToolbarHover{};
  // Each relative seat's wealth multiple, 0 for none.
  std::array<std::int32_t, 6> SeatWealthMultiple{};
  PropShow PropShowPhase = PropShow::Idle;
  // The table was closed during that show; close the plug-in once the board
  // is drawn.
  bool CloseAfterPropShow = false;
  // The hand's last result row, which the board takes once the show is over.
  NetMessage HeldResultRow;
  // The row held last has reached the board.
  bool HeldRowShown = false;
  // The pump's score step ends the show that holds the row.
  bool ScoreStepPending = false;
  // The plug-in's score message has come; its score data can be fetched.
  bool PropScoreReceived = false;

  // --- Start-up, the shuffle screen and sound (kept by the client's start-up) --
  // The title bar's hover marker.
  bool ChromeHover = false;
  // The table is closed: the ready button returns to the lobby.
  bool ReturnToLobby = false;
  // The exit dialog's leave, or the closed-table notice's way back, is
  // under way; its waits let events run, and it must not start again.
  bool LeavingTable = false;
  // Until the ready button is first pressed it shows its Start pictures.
  bool StartPending = true;
  std::int16_t HandsPlayed = 0;
  bool WebPanel1Failed = false;
  bool WebPanel2Failed = false;
  bool BankHover = false;
  bool Word1Hover = false;
  bool Word2Hover = false;
  bool AltTableBackground = false;
  bool SeatShuffleRoom = false;
  bool ShufflePending = false;
  bool ShuffleShown = false;
  std::int16_t ShuffleStep = 0;
  std::array<std::string, 6> ShuffleCaptions{};
  std::string ShufflePageUrl;
  // Result rows of the current hand taken by the result board, a seat's
  // later row counted again; the sixth draws the board.
  std::int16_t ResultRowCount = 0;
  // The rows by relative seat, each the last that seat sent.
  std::array<NetMessage, 6> ResultRows{};
  // The boards are centred on the table once, when the result board first
  // uses them (the seating may have created them before).
  bool ScoreBoardPlaced = false;
  bool HeroBoardPlaced = false;
  std::array<double, 6> SeatHandScore{};
  std::array<double, 6> SeatTotalScore{};
  // The sound switches: MusicOn the background sound, SoundOn the card
  // sounds, SoundReady the other sounds and the device's health.
  bool MusicOn = true;
  bool SoundOn = true;
  bool SoundReady = true;
  std::array<std::string, 101> SoundFiles{};
  std::string SoundPath;
  // The device was opened; without it no buffer is ever made.
  bool SoundDeviceOpen = false;
  // The device's buffers: the one sound-file buffer (the background loop
  // included) and the seats' effect channels; kNoSoundBuffer while none.
  SoundBufferId SoundBuffer = kNoSoundBuffer;
  std::array<SoundBufferId, kSeatChannels> EffectBuffers{};
  // The settings dialog's items toggled an odd number of times since it was
  // loaded or last closed.
  std::array<bool, 4> ToggleChanged{};

  // --- What the deal leaves for the result board ------------------------------
  // The board has ended a round: the next deal empties its tally lists.
  bool ResetTallyPending = false;
  // The wealth badge's caption at the deal, in rooms with a wealth multiple.
  std::string HandWealthText;
};

}  // namespace kelmar
