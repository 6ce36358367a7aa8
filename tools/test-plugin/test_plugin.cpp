// The test props plug-in: a real plug-in library that implements every
// method of the props interface, writes each call to a log and answers as a
// small script file says (see script.h), with answers for a demo table
// when there is none.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "platform/plugin_abi.h"
#include "test-plugin/chest_pictures.h"
#include "test-plugin/props_wire.h"
#include "test-plugin/script.h"

namespace kelmar::test_plugin {
namespace {

constexpr const char* kProgId = "PropClient.PropDll";
constexpr const char* kLogVariable = "KELMAR_TEST_PLUGIN_LOG";
constexpr const char* kScriptVariable = "KELMAR_TEST_PLUGIN_SCRIPT";
// Has to equal props_wire::kSeats, as it bounds the loop over score_.
constexpr int kSeatCount = 6;

// Takes the length from size, so the data needs no 0 at its end; null data becomes an empty
// string.
std::string Bytes(const KelmarBytes& b) {
  return b.data == nullptr ? std::string() : std::string(static_cast<const char*>(b.data), b.size);
}

// The log's form of an argument or result. Pictures and byte lists are shown by size only, which
// keeps a log line short.
std::string Render(const KelmarVariant& v) {
  if (v.dims == 0) {
    switch (v.kind) {
      case KELMAR_VARIANT_INT16:
        return std::to_string(v.value.int16);
      case KELMAR_VARIANT_INT32:
        return std::to_string(v.value.int32);
      case KELMAR_VARIANT_BOOL:
        return v.value.boolean ? "true" : "false";
      case KELMAR_VARIANT_BYTE:
        return std::to_string(v.value.byte);
      case KELMAR_VARIANT_DOUBLE:
        return std::to_string(v.value.real);
      case KELMAR_VARIANT_STRING:
        return "\"" + Bytes(v.value.bytes) + "\"";
      case KELMAR_VARIANT_PICTURE:
        return "picture(" + std::to_string(v.value.bytes.size) + ")";
      default:
        return "-";
    }
  }
  // In a grid count is the number of rows, so the elements number rows times columns.
  const std::uint32_t n = v.dims == 2 ? v.count * v.columns : v.count;
  if (v.kind == KELMAR_VARIANT_BYTE) {
    const auto* b = static_cast<const std::uint8_t*>(v.value.bytes.data);
    // A list of 272 bytes is taken for a table message and shown by its code, byte 3: a props
    // score message reads "msg(46)".
    if (v.value.bytes.size == 272 && b) return "msg(" + std::to_string(b[3]) + ")";
    return "bytes(" + std::to_string(v.value.bytes.size) + ")";
  }
  std::string text = "[";
  for (std::uint32_t k = 0; k < n; ++k) {
    // A bar separates rows and a comma the values in a row: 1, 2, 3, 4 in two columns reads
    // "[1,2|3,4]".
    if (k > 0) text += v.dims == 2 && k % v.columns == 0 ? "|" : ",";
    if (v.kind == KELMAR_VARIANT_INT32) text += std::to_string(v.value.ints[k]);
    if (v.kind == KELMAR_VARIANT_DOUBLE) text += std::to_string(v.value.reals[k]);
    if (v.kind == KELMAR_VARIANT_STRING) text += "\"" + Bytes(v.value.texts[k]) + "\"";
  }
  return text + "]";
}

// The braces zero the whole variant, so a count, column number or flag that a caller does not set
// is 0.
KelmarVariant Blank(std::int32_t kind, std::uint32_t dims = 0) {
  KelmarVariant v{};
  v.kind = kind;
  v.dims = dims;
  return v;
}

struct SendItem {
  int Kind = 0;
  std::string Text;
};

// One plug-in instance. Call sets up the state of the call under way, runs the method by name, and
// the Give helpers pass each answer to the host at once. Between calls it keeps the send buffer,
// filled by Initdll and Rec_MSG and emptied by GetSendBuff; the last props score, stored by
// Rec_MSG for GetScoreInfo; and the own seat from SetUserinfo.
class PropObject {
 public:
  PropObject() : script_(ReadScript(std::getenv(kScriptVariable))) {
    // Opened for appending, so successive instances add to the same log. Without the variable, or
    // when the open fails, log_ stays null and Log does nothing.
    if (const char* path = std::getenv(kLogVariable)) log_ = std::fopen(path, "a");
  }
  ~PropObject() {
    if (log_) std::fclose(log_);
  }
  PropObject(const PropObject&) = delete;
  PropObject& operator=(const PropObject&) = delete;

  std::int32_t Call(const std::string& name, const KelmarVariant* args, std::uint32_t count,
                    const KelmarHost* host);

 private:
  // One answer; in a bad method only the result gets through, the
  // arguments get their bad answers at the end.
  void Give(std::int32_t index, const KelmarVariant& value) {
    if (index >= 0 && bad_) return;
    // WriteBack later skips the arguments marked here.
    if (index >= 0 && static_cast<std::uint32_t>(index) < answered_.size()) answered_[index] = true;
    if (index == KELMAR_ANSWER_RESULT) result_ = Render(value);
    // The value, and often the buffers it points to, are temporaries of the calling method and
    // last only until answer returns.
    host_->answer(host_->context, index, &value);
  }
  void GiveInt16(std::int32_t index, std::int16_t value) {
    KelmarVariant v = Blank(KELMAR_VARIANT_INT16);
    v.value.int16 = value;
    Give(index, v);
  }
  void GiveBool(std::int32_t index, bool value) {
    KelmarVariant v = Blank(KELMAR_VARIANT_BOOL);
    v.value.boolean = value ? 1 : 0;
    Give(index, v);
  }
  void GiveText(std::int32_t index, const std::string& text) {
    KelmarVariant v = Blank(KELMAR_VARIANT_STRING);
    v.value.bytes = {text.data(), static_cast<std::uint32_t>(text.size())};
    Give(index, v);
  }
  void GiveBytes(std::int32_t index, const std::vector<std::uint8_t>& bytes, std::int32_t kind,
                 std::uint32_t dims) {
    KelmarVariant v = Blank(kind, dims);
    // A picture goes out with dims 0 and keeps count 0; its length is in the bytes alone.
    v.count = dims == 1 ? static_cast<std::uint32_t>(bytes.size()) : 0;
    v.value.bytes = {bytes.data(), static_cast<std::uint32_t>(bytes.size())};
    Give(index, v);
  }
  // columns 0: a list.
  void GiveInts(std::int32_t index, const std::vector<std::int32_t>& ints, std::uint32_t columns = 0) {
    KelmarVariant v = Blank(KELMAR_VARIANT_INT32, columns ? 2 : 1);
    v.columns = columns;
    // With columns set, count is the number of rows: 50 numbers in two columns make 25.
    v.count = static_cast<std::uint32_t>(columns ? ints.size() / columns : ints.size());
    v.value.ints = ints.data();
    Give(index, v);
  }
  void GiveReals(std::int32_t index, const std::vector<double>& reals) {
    KelmarVariant v = Blank(KELMAR_VARIANT_DOUBLE, 1);
    v.count = static_cast<std::uint32_t>(reals.size());
    v.value.reals = reals.data();
    Give(index, v);
  }
  void GiveTexts(std::int32_t index, const std::vector<std::string>& texts, std::uint32_t columns = 0) {
    // The views point into texts, and both have to live until Give has returned.
    std::vector<KelmarBytes> views;
    for (const std::string& t : texts) views.push_back({t.data(), static_cast<std::uint32_t>(t.size())});
    KelmarVariant v = Blank(KELMAR_VARIANT_STRING, columns ? 2 : 1);
    v.columns = columns;
    v.count = static_cast<std::uint32_t>(columns ? texts.size() / columns : texts.size());
    v.value.texts = views.data();
    Give(index, v);
  }

  bool ByRef(std::uint32_t index) const {
    return index < count_ && (args_[index].flags & KELMAR_VARIANT_BY_REF);
  }
  std::int32_t Int(std::uint32_t index) const {
    // An argument the caller did not pass reads as 0.
    if (index >= count_) return 0;
    const KelmarVariant& v = args_[index];
    if (v.kind == KELMAR_VARIANT_INT16) return v.value.int16;
    if (v.kind == KELMAR_VARIANT_BYTE) return v.value.byte;
    return v.value.int32;
  }

  void AnswerBadly();
  void WriteBack();
  void Log(const std::string& line) {
    if (!log_) return;
    std::fputs((line + "\n").c_str(), log_);
    // Flushing each line puts it in the file even if the process ends without running the
    // destructor.
    std::fflush(log_);
  }

  void Initdll();
  void GetBaoInfo();
  void Rec_MSG();
  void SetUserinfo();
  void GetSendBuff();
  void GetScoreInfo();

  Script script_;
  std::FILE* log_ = nullptr;
  std::deque<SendItem> sendBuffer_;
  // The script's flood item is waiting from Initdll on.
  bool flooding_ = false;
  props_wire::Score score_{};
  // Set by Rec_MSG and cleared once GetScoreInfo has handed the score out.
  bool scoreWaiting_ = false;
  // The own seat as the server numbers it, 0..5; seat 0 until SetUserinfo tells another.
  int ownSeat_ = 0;

  // The call under way.
  const KelmarVariant* args_ = nullptr;
  // The arguments and the host are borrowed from the caller and are valid only while Call runs.
  std::uint32_t count_ = 0;
  const KelmarHost* host_ = nullptr;
  std::vector<bool> answered_;
  std::string result_;
  bool bad_ = false;
};

// Logs one line for every call that returns normally, whether the method is known, unknown or
// scripted as missing. The arguments are rendered before the method runs, the result after it.
std::int32_t PropObject::Call(const std::string& name, const KelmarVariant* args, std::uint32_t count,
                              const KelmarHost* host) {
  args_ = args;
  count_ = count;
  host_ = host;
  answered_.assign(count, false);
  result_.clear();
  bad_ = script_.Bad.contains(name);

  std::string line = name;
  // The second argument of Initdll is logged as "*", which keeps its value out of the log file.
  for (std::uint32_t k = 0; k < count; ++k)
    line += " " + (name == "Initdll" && k == 1 ? std::string("*") : Render(args[k]));
  // Checked before the dispatch, so a missing method changes no state and answers nothing.
  if (script_.Missing.contains(name)) {
    Log(line + " (missing)");
    return KELMAR_CALL_NO_METHOD;
  }

  bool known = true;
  if (name == "Initdll") {
    Initdll();
  } else if (name == "GetBaoInfo") {
    GetBaoInfo();
  } else if (name == "Rec_MSG") {
    Rec_MSG();
  } else if (name == "SetUserinfo") {
    SetUserinfo();
  } else if (name == "GetSendBuff") {
    GetSendBuff();
  } else if (name == "GetScoreInfo") {
    GetScoreInfo();
  } else if (name == "CheckSendBuff") {
    // A flooding plug-in claims all the items it can count.
    const std::size_t waiting = flooding_ ? 32767 : sendBuffer_.size();
    // The result is a 16-bit number; without the cap a longer queue would wrap round to a negative
    // count.
    GiveInt16(KELMAR_ANSWER_RESULT, static_cast<std::int16_t>(waiting > 32767 ? 32767 : waiting));
  } else if (name != "InitShowEnd" && name != "ClearUser" && name != "rec_state" && name != "setbankstate" &&
             name != "SetKeyDown" && name != "FixBuffPos" && name != "initshownext" && name != "ShowGif" &&
             name != "InitExit" && name != "UpdataMyProp") {
    // The names in the list above are accepted without any work of their own: they are logged, and
    // can still be answered by the bad or writeback directives.
    known = false;
  }
  if (!known) {
    Log(line + " (unknown)");
    return KELMAR_CALL_NO_METHOD;
  }
  // Runs after the method, when its result has gone out and answered_ is complete. For a method
  // that is scripted as bad, writeback has no effect.
  if (bad_) {
    AnswerBadly();
  } else if (script_.WriteBack) {
    WriteBack();
  }
  Log(result_.empty() ? line : line + " -> " + result_);
  return KELMAR_CALL_DONE;
}

// Every by-reference argument gets an answer the interface does not take:
// a text over the size limit, a grid of three columns or a number of
// another kind.
void PropObject::AnswerBadly() {
  // Give holds back argument answers while this is set, so it must be cleared first or none of the
  // answers below would get out.
  bad_ = false;
  // One byte more than 64 KiB.
  const std::string huge(64 * 1024 + 1, 'x');
  const std::vector<std::int32_t> grid = {1, 2, 3, 4, 5, 6};
  for (std::uint32_t k = 0; k < count_; ++k) {
    if (!ByRef(k)) continue;
    const auto index = static_cast<std::int32_t>(k);
    // The position picks the kind of answer: arguments 0 and 3 get the text, 1 and 4 the grid, 2
    // and 5 the number. By-value arguments are skipped but still count as positions.
    if (k % 3 == 0) {
      GiveText(index, huge);
    } else if (k % 3 == 1) {
      GiveInts(index, grid, 3);
    } else {
      KelmarVariant v = Blank(KELMAR_VARIANT_DOUBLE);
      v.value.real = 1e300;
      Give(index, v);
    }
  }
}

// Each by-reference argument the method left alone comes back changed: a
// text with "+" after it, a number one higher, a Boolean turned over, a
// byte list with its first byte one higher.
void PropObject::WriteBack() {
  for (std::uint32_t k = 0; k < count_; ++k) {
    // An answer the method gave itself must stand, so only untouched arguments are changed.
    if (!ByRef(k) || answered_[k]) continue;
    const KelmarVariant& v = args_[k];
    const auto index = static_cast<std::int32_t>(k);
    if (v.dims == 0 && v.kind == KELMAR_VARIANT_STRING) {
      GiveText(index, Bytes(v.value.bytes) + "+");
    } else if (v.dims == 0 && v.kind == KELMAR_VARIANT_INT16) {
      // The highest value wraps: 32767 comes back as -32768, and a byte of 255 below as 0.
      GiveInt16(index, static_cast<std::int16_t>(v.value.int16 + 1));
    } else if (v.dims == 0 && v.kind == KELMAR_VARIANT_BOOL) {
      GiveBool(index, v.value.boolean == 0);
    } else if (v.dims == 0 && v.kind == KELMAR_VARIANT_BYTE) {
      KelmarVariant b = Blank(KELMAR_VARIANT_BYTE);
      b.value.byte = static_cast<std::uint8_t>(v.value.byte + 1);
      Give(index, b);
    } else if (v.dims == 1 && v.kind == KELMAR_VARIANT_BYTE && v.value.bytes.size > 0) {
      const auto* first = static_cast<const std::uint8_t*>(v.value.bytes.data);
      // The host's bytes are read-only here, so the change is made in a copy.
      std::vector<std::uint8_t> bytes(first, first + v.value.bytes.size);
      ++bytes[0];
      GiveBytes(index, bytes, KELMAR_VARIANT_BYTE, 1);
    }
  }
}

void PropObject::Initdll() {
  GiveBool(KELMAR_ANSWER_RESULT, script_.Initdll);
  // After a refusal nothing is queued and no flood starts.
  if (!script_.Initdll) return;
  // Items are added at the back, behind any that Rec_MSG has queued already; a second accepted
  // Initdll queues the script's items again.
  for (const ScriptSend& send : script_.Sends) sendBuffer_.push_back({send.Kind, send.Text});
  flooding_ = script_.Flood.has_value();
}

void PropObject::GetBaoInfo() {
  // Five rows of five chests across the lower middle of the 1024 x 768
  // table, with the notice above them.
  std::vector<std::int32_t> slots;
  // Each slot adds an x and a y. Slot 7 is in row 1, place 2: 376 + 112 = 488 and 310 + 50 = 360.
  // From slot 25 on the places repeat, so slot 25 lies on slot 0.
  for (int k = 0; k < script_.Slots; ++k) {
    const int group = (k / 5) % 5;
    const int place = k % 5;
    slots.push_back(376 + 56 * place);
    slots.push_back(310 + 50 * group);
  }
  // Where an opened chest comes to rest: beside each seat's avatar and
  // marks, from the own seat round the table.
  const std::vector<std::int32_t> seats = {380, 540, 20, 236, 60, 150, 400, 110, 900, 180, 940, 236};
  // Grids of two columns carry points, one x, y pair a row; the plain lists carry a single pair.
  GiveInts(0, slots, 2);
  GiveInts(1, {512, 330});
  GiveInts(2, seats, 2);
  GiveInts(3, {512, 250});
  GiveInts(4, {script_.TimingMs, script_.TimingFrames});
  GiveBytes(5, ClosedChestGif(), KELMAR_VARIANT_PICTURE, 0);
  // The sizes come from the constants the canvases are made with, so they match the pictures.
  GiveInts(6, {kClosedChestWidth, kClosedChestHeight});
  GiveBytes(7, OpenChestGif(), KELMAR_VARIANT_PICTURE, 0);
  GiveInts(8, {kOpenChestWidth, kOpenChestHeight});
  // With chests off the arguments above are still answered; only the result turns false.
  GiveBool(KELMAR_ANSWER_RESULT, script_.Chests);
}

void PropObject::Rec_MSG() {
  // Anything but a list of exactly 272 bytes is ignored. The copy below relies on this, since it
  // reads that many bytes without a further check.
  if (count_ < 1 || args_[0].kind != KELMAR_VARIANT_BYTE || args_[0].dims != 1 ||
      args_[0].value.bytes.size != 272)
    return;
  props_wire::Bytes bytes{};
  const auto* first = static_cast<const std::uint8_t*>(args_[0].value.bytes.data);
  std::copy(first, first + bytes.size(), bytes.begin());
  if (bytes[props_wire::kCodeOffset] == props_wire::kPropMessageCode) {
    // The text comes back to the host through GetSendBuff: as kind 1 when byte 8 marks a notice,
    // else as kind 0. An empty text queues nothing.
    const std::string text = props_wire::ReadText(bytes, props_wire::kTextOffset, props_wire::kTextSize);
    if (!text.empty())
      sendBuffer_.push_back({bytes[props_wire::kWhatOffset] == props_wire::kNotice ? 1 : 0, text});
  } else if (bytes[props_wire::kCodeOffset] == props_wire::kPropScoreCode) {
    // A score that has not been fetched yet is replaced, not added to.
    score_ = props_wire::ReadPropScore(bytes);
    scoreWaiting_ = true;
  }
}

void PropObject::SetUserinfo() {
  // The seat bit of relative seat 0 is the own seat.
  if (Int(3) == 0) {
    // The seat comes as a single bit: 4 is 1 << 2, so seat 2. A value that matches none of the six
    // bits leaves ownSeat_ as it was.
    for (int s = 0; s < kSeatCount; ++s)
      if (Int(2) == (1 << s)) ownSeat_ = s;
  }
  GiveBool(KELMAR_ANSWER_RESULT, true);
}

// A message to send from its script text: the code, then OFFSET=VALUE
// for single bytes.
static std::vector<std::uint8_t> ScriptedMessage(const std::string& text) {
  // "30 8=1 9=255" gives code 30 in byte 3, then 1 in byte 8 and 255 in byte 9. Words without "="
  // and offsets outside 0..271 are skipped, and a value keeps its low eight bits. The words are
  // applied in order, so "3=..." would replace the code.
  std::vector<std::uint8_t> message(272, 0);
  std::istringstream words(text);
  int code = 0;
  words >> code;
  message[3] = static_cast<std::uint8_t>(code);
  for (std::string word; words >> word;) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) continue;
    const int offset = std::atoi(word.substr(0, equals).c_str());
    if (offset >= 0 && offset < 272)
      message[offset] = static_cast<std::uint8_t>(std::atoi(word.c_str() + equals + 1));
  }
  return message;
}

void PropObject::GetSendBuff() {
  // With nothing waiting no argument is answered at all.
  if (sendBuffer_.empty() && !flooding_) return;
  SendItem item;
  // The flood item is used only once the queue is empty, and it is never removed, so from then on
  // each call returns it again.
  if (sendBuffer_.empty()) {
    item = {script_.Flood->Kind, script_.Flood->Text};
  } else {
    item = sendBuffer_.front();
    sendBuffer_.pop_front();
  }
  // These stay empty for kinds that do not use them, and an empty list is still given as the
  // answer.
  std::vector<std::uint8_t> message;
  std::vector<std::int32_t> geometry;
  std::vector<std::int32_t> style;
  if (item.Kind == 2) message = ScriptedMessage(item.Text);
  if (item.Kind == 1) {
    // 300 x 40 above the middle of the table, for ten half-second ticks,
    // 12 points, red, centred.
    geometry = {300, 40, 362, 260};
    style = {500, 10, 12, 255, 2};
  }
  // A kind 2 item travels in the byte list, so its script text is not sent as text too.
  GiveText(1, item.Kind == 2 ? std::string() : item.Text);
  GiveBytes(2, message, KELMAR_VARIANT_BYTE, 1);
  GiveInt16(3, static_cast<std::int16_t>(item.Kind));
  GiveInts(4, geometry);
  GiveInts(5, style);
}

void PropObject::GetScoreInfo() {
  // A scripted score wins whether or not a props score came. If it is not 1, the block below is
  // skipped and a waiting score stays waiting.
  const int result = script_.Score ? *script_.Score : (scoreWaiting_ ? 1 : 0);
  if (scoreWaiting_ && result == 1) {
    // Seats that won nothing are skipped in the loop and keep these blanks: an empty line, 0 and
    // empty items.
    std::vector<std::string> lines(kSeatCount);
    std::vector<double> amounts(kSeatCount);
    std::vector<std::string> items(2 * kSeatCount);
    for (int s = 0; s < kSeatCount; ++s) {
      const props_wire::SeatScore& seat = score_[s];
      // Turns the server's seat number into one counted from the own seat. With own seat 4, seat 1
      // becomes (1 - 4 + 6) % 6 = 3; adding the seat count keeps the left side of % from going
      // negative.
      const int rel = (s - ownSeat_ + kSeatCount) % kSeatCount;
      if (seat.Gold == 0 && seat.Prizes.empty()) continue;
      amounts[rel] = seat.Gold;
      // The last eight characters of a board line are its colour.
      if (seat.Gold > 0) lines[rel] = "宝箱奖励" + std::to_string(seat.Gold) + "金币&H000080";
      items[rel] = seat.Label;
      // items is a grid of two rows, the labels in the first and the prizes in the second, so a
      // seat's prizes lie six places after its label.
      items[kSeatCount + rel] = seat.Prizes;
    }
    GiveTexts(0, lines);
    GiveReals(1, amounts);
    GiveTexts(2, items, kSeatCount);
    // A score is handed out once; the next call answers 0 unless the script fixes the result.
    scoreWaiting_ = false;
  }
  GiveInt16(KELMAR_ANSWER_RESULT, static_cast<std::int16_t>(result));
}

}  // namespace
}  // namespace kelmar::test_plugin

using kelmar::test_plugin::PropObject;

extern "C" {

__attribute__((visibility("default"))) std::uint32_t kelmar_plugin_abi_version(void) {
  return KELMAR_PLUGIN_ABI_VERSION;
}

// The library offers one class; any index but 0 gives null.
__attribute__((visibility("default"))) const char* kelmar_plugin_progid(std::uint32_t index) {
  return index == 0 ? kelmar::test_plugin::kProgId : nullptr;
}

__attribute__((visibility("default"))) void* kelmar_plugin_create(const char* progId) {
  if (progId == nullptr || std::string(progId) != kelmar::test_plugin::kProgId) return nullptr;
  // The constructor allocates and reads the script, which can throw, and an exception must not
  // cross the C interface. The caller gets null instead.
  try {
    return new PropObject;
  } catch (...) {
    return nullptr;
  }
}

// Ends an object that kelmar_plugin_create returned; its log file is closed with it. Null does
// nothing.
__attribute__((visibility("default"))) void kelmar_plugin_release(void* object) {
  delete static_cast<PropObject*>(object);
}

__attribute__((visibility("default"))) std::int32_t kelmar_plugin_call(void* object, const char* name,
                                                                       const KelmarVariant* args,
                                                                       std::uint32_t argCount,
                                                                       const KelmarHost* host) {
  // Checked before the call because name becomes a std::string and Give calls host->answer
  // unconditionally. args may be null only when there are no arguments.
  if (object == nullptr || name == nullptr || host == nullptr || host->answer == nullptr ||
      (argCount > 0 && args == nullptr))
    return KELMAR_CALL_FAILED;
  try {
    return static_cast<PropObject*>(object)->Call(name, args, argCount, host);
  } catch (...) {
    // Answers the method gave before it threw have already reached the host; the call itself is
    // reported as failed and gets no log line.
    return KELMAR_CALL_FAILED;
  }
}

}  // extern "C"
