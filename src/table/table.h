#pragma once
// What the table offers the rest of the client: the layout of the table and
// its seats, the sound layer, the result board as the hand's end feeds it
// with the props plug-in's round-end show before it, the closed-table
// notice, the exit dialog and the window's frame.
#include <cstdint>
#include <string>

#include "shared/net_message.h"
#include "shared/picture_ids.h"
#include "state/table_state.h"
#include "view/exit_form.h"
#include "view/information_form.h"
#include "view/other_exit_form.h"

namespace kelmar {

class Client;
class Form;
class Hero;
class ListBox;
class MainForm;
class Score;
class VosSet;
class WebBrowser;

// Lays out the controls of the table window that all seats share: the clock,
// the play bar, the card rows with their wild-card frames, the pass and place
// marks, the hand pictures, the ticker, the chat line, the advert panel and
// the wealth badge. Runs once at start-up, after LayoutSeats, right after the
// window is shown; creates the elements that the design does not hold.
// False when an element to be created already exists (the layout ran
// before): the steps stop there, and start-up treats it as its failure.
[[nodiscard]] bool LayoutTable(MainForm& form, const PictureIds& ids, double scaleX, double scaleY,
                               TableState& state);

// Lays out the per-seat controls of the table window: the six avatars, the
// name, coins and level lines, the toolbar with its first pictures, the
// location panel with the phrase buttons, the ready marks, the warehouse
// button and the partner marks. Runs once at start-up, after the picture ids
// are filled and the side seats' frames placed, before the window is shown.
// False when an element to be created already exists (the layout ran
// before): the steps stop there, and start-up treats it as its failure.
[[nodiscard]] bool LayoutSeats(MainForm& form, const PictureIds& ids, double scaleX, double scaleY,
                               TableState& state);

// The sound layer the rest of the client calls: the table of sound paths,
// the device, the one sound-file buffer (the looping background sound among
// its sounds) and the seats' effect channels.
inline constexpr int kBackgroundSound = 1;
inline constexpr int kCountdownWarningSound = 6;
inline constexpr int kPhraseVoiceFolder = 7;
inline constexpr std::int32_t kFullVolume = 3000;

// Fills the paths under the program's folder.
void InitSoundPaths(Client& client);
// Opens the device once; a failure clears SoundReady.
void OpenSoundDevice(Client& client, Form& form);
// Replaces whatever the sound-file buffer played, the background loop
// included, by the file, played once or looped. The third argument is not
// read.
void PlaySoundFile(Client& client, const std::string& path, bool looped, std::int16_t unused = 0);
// The volume of the sound file just started: 0..3000, 3000 full, 0 -30 dB;
// other values are ignored.
void SetSoundVolume(Client& client, std::int32_t volume);
// Stops and rewinds the sound-file buffer, whatever it plays.
void StopSoundFile(Client& client);
// Plays the file once on the channel of relative seat 0..5, cutting off only
// that channel's previous voice; other channels do nothing.
void PlayEffect(Client& client, const std::string& path, int channel);
void StopMusicSegment(Client& client);

// The result board of a finished hand, fed one row per seat.
inline constexpr std::int16_t kReadyCountdownSeconds = 12;

// Takes one seat's row, over any earlier row of that seat; the sixth row
// taken draws the boards, saves the hand and starts the ready countdown.
void ShowHandResult(Client& client, NetMessage& row);
// The next row taken draws the board: five rows are in.
bool CompletesResultBoard(const Client& client);
// Forgets the rows taken so far, at a hand's first row and when the client
// leaves a table.
void ResetResultRows(TableState& table);
// The titles of the levels: entry k (0..39) names level k + 1, "第一级" ..
// "第四十级"; "" outside.
inline constexpr int kLevelCount = 40;
std::string LevelTitles(int entry);

// The hand-history file ("info.qv"): every finished hand's board, by hand
// number. Where the file lives: the program's folder while the program may write
// there, else the user's data folder ($XDG_DATA_HOME/kelmar, or
// ~/.local/share/kelmar); "" when there is neither.
std::string HandHistoryPath(Client& client);
// Stores the board as it stands under hand n, all of it or nothing; false
// when it could not be stored.
bool SaveHandHistory(Client& client, std::int16_t n);
// Shows hand n of the file on the board (without showing the board); 0
// does nothing.
void LoadHandHistory(Client& client, std::int16_t n);

// The boards' windows, loaded on first use and wired to this client.
Score& ScoreBoard(Client& client);
Hero& HeroBoard(Client& client);
// The toolbar's score-board and hand-history buttons: hide the board when
// it shows, else show it over the table (the score board with the last
// finished hand).
void ToggleScoreBoard(Client& client);
void ToggleHeroBoard(Client& client);
// A double click on a line of the hand list shows that line's hand.
void Hero_LineDblClick(Client& client, ListBox& list);

// The props plug-in's end-of-round show, which holds the board back.
// The hand's last result row: while the plug-in runs it is held for the
// show, which the plug-in is told to start; otherwise the board takes it now.
void ShowLastResultRow(Client& client, NetMessage& row);
// The plug-in's score message has come.
void NotePropScore(Client& client);
// The pump's step while the show holds the row: the board takes it. After
// the plug-in's score message its score data is fetched first (the step
// waits while the plug-in has none ready), and in treasure-chest mode the
// chest round starts instead. False when the plug-in no longer runs: the
// board is shown and the pump's tick ends.
bool PropShowScoreStep(Client& client);
// The show is over: the board takes the held row, once however often the
// show's ends ask for it.
void ShowHeldResultRow(Client& client);
// The show is over: the board takes the held row and the plug-in hears the
// board has been shown.
void EndPropShow(Client& client);
// The props stopped in the middle of the show: the board takes the row that
// is still held, and the score step no longer waits for it.
void ShowHeldResultRowOnce(Client& client);
// The table closes: the plug-in stops now, or once the board is drawn when
// the show holds the last row.
void EndPropsAtTable(Client& client);
// No show under way, as at a new hand and at the layout.
void ResetPropShow(TableState& table);

// The line lists of the result board: 0..5 the hand's lines of each seat,
// 6..11 the round's tallies.
inline constexpr int kScoreHandLists = 6;
inline constexpr int kScoreLists = 12;

// Empties lists first..last of the board.
void ClearScoreLists(Client& client, int first, int last);

// The closed-table notice's buttons.
// The notice, loaded on first use with its buttons wired to this client.
frmOtherExit& OtherExitForm(Client& client);

void frmOtherExit_imgOK_Click(Client& client);
void frmOtherExit_imgCancel_Click(Client& client);

// The quit confirmation, loaded on first use with its load and buttons
// wired to this client. Whoever opens it sets or hides Label2 and shows it.
frmExit& ExitForm(Client& client);

void frmExit_Load(Client& client, frmExit& form);
// Leave: the server is told (while connected), the table reset and the
// lobby brought back; the client ends when the lobby window is gone. Runs
// once even when a click or a timer comes in during its waits.
void frmExit_pbCloseMe_Click(Client& client);
// Stay: the dialog goes and nothing else changes.
void frmExit_pbCancel_Click(Client& client);

// The exit dialog, as the ready countdown closes it.
void HideExitDialog(Client& client);
// A new hand closes the dialog when it is shown.
void UnloadShownExitDialog(Client& client);

// The table's keys. Key codes: Esc, Alt, C and F1..F6 (F1 the boss key).
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeyAlt = 18;
inline constexpr int kKeyC = 67;
inline constexpr int kKeyF1 = 112;
inline constexpr int kKeyF6 = 117;
// The table window's own handler, which sees every key first once the key
// preview is on; the toolbar's hide button calls it with F1. A key it acts
// on (F1, Esc) goes no further.
void MainForm_KeyDown(Client& client, int& keyCode, int shift);
// The chat box's, the table picture's (also as the pump hands on the
// plug-in's keys) and the small table picture's.
void Chat_KeyDown(Client& client, int& keyCode, int shift);
void Pic1_KeyDown(Client& client, int& keyCode, int shift);
void Pic1_KeyPress(Client& client, int& keyAscii);
void Pic2_KeyDown(Client& client, int& keyCode, int shift);

// The player-information popup, loaded on first use.
Information& InformationForm(Client& client);
void Information_Load(Information& popup);
// The pointer over seat index's avatar (or one of its labels, or the props
// plug-in asking): the popup opens beside the seat with the player's record,
// unless it is already open or the seat is empty.
void Tou_MouseMove(Client& client, int index, int button, int shift, double x, double y);
// The pointer over the table or a panel closes the popup.
void HideInformationPopup(Client& client);
// The wealth badge's tooltip: the room's multiple, while it has one.
void Imgwealth_MouseMove(Client& client, int button, int shift, double x, double y);
void lbwealth_MouseMove(Client& client, int button, int shift, double x, double y);

// The two web panels: the advert over its picture and the shuffle page.
// A loaded document loses its right-click menu.
void WebBrowser_HookDocument(WebBrowser& browser);
// A page shown: the advert panel over its picture, the shuffle page in
// front; a panel whose page once failed stays hidden.
void WebBrowser1_PageShown(Client& client);
void WebBrowser2_PageShown(Client& client);
// A page that failed hides its panel for the rest of the run.
void WebBrowser1_PageFailed(Client& client);
void WebBrowser2_PageFailed(Client& client);
// The shuffle caption's dots, one step a tick.
void TimerShuffle_Timer(Client& client);
// Takes the seat-shuffle screen down: the caption's timer stopped, caption,
// bar and page hidden, nothing pending.
void HideShuffleScreen(Client& client);

// The settings dialog: four switches for the run, applied at a click; OK
// keeps them, Cancel switches back what was toggled an odd number of times.
// Loaded on first use with its events wired to this client.
VosSet& SettingsDialog(Client& client);
void VosSet_Load(Client& client, VosSet& dialog);
void VosSet_Command2_Click(Client& client, VosSet& dialog, int index);
void VosSet_Command1_Click(Client& client, VosSet& dialog, int index);
// The toolbar's settings button: shows the dialog above the table's lower
// right corner, or hides it.
void ToggleSettingsDialog(Client& client);

// A click on the toolbar.
void AnNiu_Click(Client& client, int index);
// The props plug-in hears that a dialog of the table opens or closes.
void TellBankDialog(Client& client);
// The exit dialog's warning for the state of the hand; the text for a round
// not over differs between the toolbar and Esc.
void SetExitWarning(Client& client, frmExit& dialog, const char* roundNotOverText);
// The index in ToolbarPictureIds of button index's normal picture; its
// hover picture follows it. The ready button shows Start until it is first
// pressed in a run with no hand played yet, Continue after.
int ToolbarNormalPicture(const Client& client, int index);

// Hover pictures: a button's own mouse move shows its hover picture once;
// the surfaces around put the normal pictures back.
void AnNiu_MouseMove(Client& client, int index);
void Operation_MouseMove(Client& client, int index);
void Bank_MouseMove(Client& client);
void word1_MouseMove(Client& client);
void word2_MouseMove(Client& client);
// The table: toolbar, play bar, popup, invalid-play notice, title bar,
// warehouse. The bottom panel: toolbar, play bar, popup, warehouse. The top
// panel: popup. The phrase panel: warehouse, phrase buttons. The window:
// the title bar.
void Pic1_MouseMove(Client& client);
void imgDilan_MouseMove(Client& client);
void imgDinglan_MouseMove(Client& client);
void imgLocation_MouseMove(Client& client);
void MainForm_MouseMove(Client& client);

// The painted window frame of screens larger than the table, for the
// window's size as it stands; the title bar's controls are placed with it.
void PaintSkinFrame(Client& client);
// The title bar: close toggles the exit dialog as the toolbar does,
// minimise hides the table as the hide button does; element 0 is the button,
// which shows its pressed picture while held and its hover picture once
// until the pointer leaves. A left press on the drag area moves the window.
void ImgClose_Click(Client& client, int index);
void ImgMin_Click(Client& client, int index);
void TitleButton_MouseDown(Client& client, bool close, int index);
void TitleButton_MouseMove(Client& client, bool close, int index);
void TitleButton_MouseUp(Client& client, bool close, int index);
void LbMove_MouseDown(Client& client, int button);
void LbMove_MouseMove(Client& client);

}  // namespace kelmar
