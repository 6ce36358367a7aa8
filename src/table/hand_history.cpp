/*
 * Stores the score board of a finished hand in an INI file, puts it back on the board later, and
 * shows a seat's face picture from its text index. A hand has a section named after its number.
 * The small key builders serve both saving and loading, so a changed key format makes hands
 * already on disk unreadable. Saving writes seat names, avatars, list lines and colours in one
 * batch; loading reads the same keys from a snapshot and checks stored numbers before it uses
 * them.
 */
#include <cmath>
#include <optional>
#include <string>

#include "connection/connection.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/forms/load_res_picture.h"
#include "shared/numeric.h"
#include "state/client.h"
#include "table/faces.h"
#include "table/table.h"
#include "transport/ini_file.h"
#include "view/score_forms.h"

namespace kelmar {

namespace {

constexpr const char* kSectionPrefix = "juNum:";
constexpr const char* kDataFolderName = "kelmar";
// A list holds far fewer lines than this; a larger stored count is not ours.
constexpr int kMostStoredLines = 1000;
constexpr int kFaceCount = 20;

std::string Section(std::int16_t n) { return kSectionPrefix + std::to_string(n); }
std::string Bracket(int number) { return "( " + std::to_string(number) + " )"; }
std::string NameKey(int seat) { return "name" + Bracket(seat); }
std::string AvatarKey(int seat) { return "PicIndex" + Bracket(seat); }
std::string CountKey(int list) { return "count" + Bracket(list); }
std::string LineKey(int list, int line) { return CountKey(list) + Bracket(line); }
std::string ColourKey(int list) { return CountKey(list) + " ForeColor"; }

// A relative path would depend on the working directory, so it counts as not set.
bool Absolute(const std::optional<std::string>& path) { return path && !path->empty() && (*path)[0] == '/'; }

// The user's data folder for the program, "" when the environment names none.
std::string DataFolder(const Environment& env) {
  const std::optional<std::string> dataHome = env.Get("XDG_DATA_HOME");
  if (Absolute(dataHome)) return classIniFile::JoinPath(*dataHome, kDataFolderName);
  const std::optional<std::string> home = env.Get("HOME");
  if (Absolute(home)) return classIniFile::JoinPath(*home, std::string(".local/share/") + kDataFolderName);
  return "";
}

std::string HandHistoryFolder(Client& client) {
  // The program folder wins while it can be written to; otherwise the user's data folder is used,
  // and "" tells the callers that there is no place at all.
  const std::string& programFolder = client.Connection.ProgramFolder;
  if (client.Disk.FolderWritable(programFolder)) return programFolder;
  return DataFolder(client.Env);
}

// Whole decimal digits only, as the file holds them: an optional minus and
// up to nine digits.
std::optional<long> WholeNumber(const std::string& text) {
  std::size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
  // Rejects "" and a lone "-". Nine digits, at most 999999999, fit a 32-bit long, so the sum below
  // cannot overflow.
  if (at == text.size() || text.size() - at > 9) return std::nullopt;
  long value = 0;
  for (std::size_t i = at; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return at ? -value : value;
}

// Pads with blanks or trims from the end. The count must not be negative, or the second loop would
// go on past an empty list; LoadHandHistory checks it first.
void FitLineCount(ListBox& list, int count) {
  while (list.ListCount() < count) list.AddItem(" ");
  while (list.ListCount() > count) list.RemoveItem(list.ListCount() - 1);
}

}  // namespace

void ShowFaceByIndex(Client& client, Image& avatar, const std::string& index) {
  const std::optional<long> face = WholeNumber(index);
  if (!face || *face < 0 || *face >= kFaceCount) {
    avatar.Picture = LoadPicture();
    return;
  }
  const int id = TextToInt16(client.Play.Ids.FacePictureIds[static_cast<std::size_t>(*face)]);
  // A picture that cannot be loaded leaves the avatar empty instead of showing the previous face.
  if (!LoadResPicture(id, "GIF", avatar)) avatar.Picture = LoadPicture();
}

std::string HandHistoryPath(Client& client) {
  const std::string folder = HandHistoryFolder(client);
  return folder.empty() ? "" : classIniFile::JoinPath(folder, kHandHistoryFileName);
}

bool SaveHandHistory(Client& client, std::int16_t n) {
  const std::string folder = HandHistoryFolder(client);
  if (folder.empty()) return false;
  // The data folder may not exist yet, so it is made on demand; the program folder was found
  // writable just before.
  if (folder != client.Connection.ProgramFolder && !client.Disk.MakeFolders(folder)) return false;

  Score& board = client.Get<Score>();
  ProfileKeys keys;
  for (int i = 0; i < kSeatCount; ++i) {
    const ScoreSeat& seat = client.Connection.ScoreSeats[static_cast<std::size_t>(i)];
    keys.emplace_back(NameKey(i), seat.Name);
    keys.emplace_back(AvatarKey(i), seat.PicIndex);
  }
  for (int j = 0; j < kScoreLists; ++j) {
    const ListBox& list = board.State[j];
    // Loading sizes the list from this count and takes a missing one as the end of the hand, so it
    // is written even for an empty list.
    keys.emplace_back(CountKey(j), std::to_string(list.ListCount()));
    for (int k = 0; k < list.ListCount(); ++k) keys.emplace_back(LineKey(j, k), list.List(k));
  }
  for (int k = 0; k < kScoreHandLists; ++k)
    keys.emplace_back(ColourKey(k), std::to_string(board.State[k].ForeColor));

  classIniFile file;
  file.INIFileName(classIniFile::JoinPath(folder, kHandHistoryFileName));
  return file.WriteIniKeys(Section(n), keys);
}

void LoadHandHistory(Client& client, std::int16_t n) {
  if (n == 0) return;
  classIniFile path;
  path.INIFileName(HandHistoryPath(client));
  // One reading of the file serves every key of the hand.
  const IniFileSnapshot file(path);
  const std::string section = Section(n);
  Score& board = client.Get<Score>();

  for (int i = 0; i < kSeatCount; ++i) {
    board.ID[i].Caption = file.GetIniKey(section, NameKey(i));
    const std::string avatar = file.GetIniKey(section, AvatarKey(i));
    // Without a stored index the seat keeps the picture it shows now, while its name is replaced
    // in either case.
    if (!avatar.empty()) ShowFaceByIndex(client, board.Tou[i], avatar);
  }
  for (int j = 0; j < kScoreLists; ++j) {
    const std::string stored = file.GetIniKey(section, CountKey(j));
    // A missing count ends the load, as for a hand never stored.
    if (stored.empty()) return;
    const std::optional<long> count = WholeNumber(stored);
    // One that the board never wrote shows no part of the hand: an empty
    // board, not one half from another hand.
    if (!count || *count < 0 || *count > kMostStoredLines) {
      for (int all = 0; all < kScoreLists; ++all) board.State[all].Clear();
      return;
    }
    ListBox& list = board.State[j];
    FitLineCount(list, static_cast<int>(*count));
    for (int k = 0; k < *count; ++k) {
      const std::string line = file.GetIniKey(section, LineKey(j, k));
      // An empty or missing line becomes a blank, so a line saved as "" comes back as " ".
      list.SetList(k, line.empty() ? " " : line);
    }
  }
  for (int k = 0; k < kScoreHandLists; ++k) {
    const std::optional<long> colour = WholeNumber(file.GetIniKey(section, ColourKey(k)));
    // The limit is 16777215, well within nine digits; a missing or larger value leaves the list
    // its present colour.
    if (colour && *colour >= 0 && *colour <= 0xFFFFFF)
      board.State[k].ForeColor = static_cast<Colour>(*colour);
  }
}

}  // namespace kelmar
