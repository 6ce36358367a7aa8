/*
 * Turns typed calls into calls by name on a plug-in object and sorts what comes back into the
 * caller's variables. A method packs its arguments as PluginValue items, marks the ones the
 * plug-in may write, and wraps the finished call in Answers. The Take functions then read single
 * places of it and report whether the output was kept, set or reset to a neutral value, while
 * ResultBool and ResultInt16 read the return value. Places count all arguments from zero, outputs
 * or not, so the indexes must follow the argument list of the call.
 */
#include "host/late_bound_prop_plugin.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "platform/gif_decoder.h"
#include "shared/text.h"

namespace kelmar {
namespace {

// The table's size: no plug-in picture is larger.
constexpr int kWidestPicture = 1024;
constexpr int kHighestPicture = 768;

// What became of one output.
enum class Took { Kept, Value, Neutral };

// The answers of a call that went through; a failed or missing method
// writes nothing, whatever it answered.
struct Answers {
  // Holds the call by value, because operator[] and Result hand out references into it; they stay
  // good only as long as this object lives.
  explicit Answers(PluginCall call) : call_(std::move(call)) {}
  bool Done() const { return call_.Status == KELMAR_CALL_DONE; }
  // A failed call, or a place past the end of what was written, reads as a default answer, so the
  // methods can ask for their places without checking the status first.
  const PluginAnswer& operator[](std::size_t i) const {
    static const PluginAnswer kNone;
    return Done() && i < call_.Written.size() ? call_.Written[i] : kNone;
  }
  const PluginAnswer& Result() const {
    static const PluginAnswer kNone;
    return Done() ? call_.Result : kNone;
  }

 private:
  PluginCall call_;
};

// The dims are 0 for a single value, 1 for a list and 2 for a grid. Kind and dims must both match:
// nothing is converted, so an INT16 does not pass where an INT32 is asked for.
bool Fits(const PluginAnswer& a, std::int32_t kind, std::uint32_t dims) {
  return a.Taken && a.Value.Is(kind, dims);
}

// Texts are UTF-8 inside the program; one that is not is no text.
bool AllText(const std::vector<std::string>& texts) {
  return std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return IsValidUtf8(t); });
}

// The pattern of the Take functions: an output that was not given leaves the variable alone, a
// fitting one replaces it, and any other resets it. The caller's old value therefore survives
// silence, but not a wrong answer.
Took TakeText(const PluginAnswer& a, std::string& out) {
  if (!a.Given) return Took::Kept;
  if (Fits(a, KELMAR_VARIANT_STRING, 0) && IsValidUtf8(a.Value.AsText())) {
    out = a.Value.AsText();
    return Took::Value;
  }
  out.clear();
  return Took::Neutral;
}

// The cast does no range check of its own; it relies on kind matching T, so the two must be chosen
// together, as KELMAR_VARIANT_BYTE with std::uint8_t.
template <typename T>
Took TakeScalar(const PluginAnswer& a, std::int32_t kind, T& out) {
  if (!a.Given) return Took::Kept;
  if (Fits(a, kind, 0)) {
    out = static_cast<T>(a.Value.Int);
    return Took::Value;
  }
  out = T{};
  return Took::Neutral;
}

// Any length is accepted here, even none, and goes to the caller as it came.
Took TakeInts(const PluginAnswer& a, std::vector<std::int32_t>& out) {
  if (!a.Given) return Took::Kept;
  if (Fits(a, KELMAR_VARIANT_INT32, 1)) {
    out = a.Value.Ints;
    return Took::Value;
  }
  out.clear();
  return Took::Neutral;
}

Took TakeBytes(const PluginAnswer& a, std::vector<std::uint8_t>& out) {
  if (!a.Given) return Took::Kept;
  if (Fits(a, KELMAR_VARIANT_BYTE, 1)) {
    out = a.Value.Bytes;
    return Took::Value;
  }
  out.clear();
  return Took::Neutral;
}

// Reads a grid of two columns row by row: the numbers 10, 20, 30, 40 become the points {10, 20}
// and {30, 40}. The list is emptied before the shape is checked, so a grid of three columns leaves
// no points behind.
Took TakePoints(const PluginAnswer& a, std::vector<std::array<std::int32_t, 2>>& out) {
  if (!a.Given) return Took::Kept;
  out.clear();
  if (!Fits(a, KELMAR_VARIANT_INT32, 2) || a.Value.Columns != 2) return Took::Neutral;
  for (std::size_t k = 0; k + 1 < a.Value.Ints.size(); k += 2)
    out.push_back({a.Value.Ints[k], a.Value.Ints[k + 1]});
  return Took::Value;
}

// N numbers of type T, each within T's range.
template <typename T, std::size_t N>
Took TakeFixed(const PluginAnswer& a, std::array<T, N>& out) {
  if (!a.Given) return Took::Kept;
  // The length is settled first, since the loop below indexes up to N and must not run on a
  // shorter list.
  const bool shaped = Fits(a, KELMAR_VARIANT_INT32, 1) && a.Value.Ints.size() == N;
  bool inRange = shaped;
  for (std::size_t k = 0; shaped && k < N; ++k) {
    const std::int32_t v = a.Value.Ints[k];
    // One number out of range rejects the whole array instead of being cut down: for std::int16_t,
    // {100, 40000} gives {0, 0}, as 40000 is above 32767.
    inRange = inRange && v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
  }
  out.fill(T{});
  if (!inRange) return Took::Neutral;
  for (std::size_t k = 0; k < N; ++k) out[k] = static_cast<T>(a.Value.Ints[k]);
  return Took::Value;
}

// All or nothing: a list of another length, or a single text that is not UTF-8, leaves all N texts
// empty.
template <std::size_t N>
Took TakeTexts(const PluginAnswer& a, std::array<std::string, N>& out) {
  if (!a.Given) return Took::Kept;
  for (std::string& text : out) text.clear();
  if (!Fits(a, KELMAR_VARIANT_STRING, 1) || a.Value.Texts.size() != N || !AllText(a.Value.Texts))
    return Took::Neutral;
  for (std::size_t k = 0; k < N; ++k) out[k] = a.Value.Texts[k];
  return Took::Value;
}

// The grid must have exactly the rows and columns of the array. Texts lie row after row, hence r *
// columns + c: with 3 columns, row 1 and column 2 is text 5. GetScoreInfo sends them in the same
// order.
Took TakeItems(const PluginAnswer& a, ScoreInfoItemArray& out) {
  if (!a.Given) return Took::Kept;
  for (auto& row : out)
    for (std::string& text : row) text.clear();
  const std::uint32_t rows = static_cast<std::uint32_t>(out.size());
  const std::uint32_t columns = static_cast<std::uint32_t>(out[0].size());
  if (!Fits(a, KELMAR_VARIANT_STRING, 2) || a.Value.Count != rows || a.Value.Columns != columns ||
      !AllText(a.Value.Texts))
    return Took::Neutral;
  for (std::uint32_t r = 0; r < rows; ++r)
    for (std::uint32_t c = 0; c < columns; ++c) out[r][c] = a.Value.Texts[r * columns + c];
  return Took::Value;
}

Took TakeAmounts(const PluginAnswer& a, ScoreInfoAmountArray& out) {
  if (!a.Given) return Took::Kept;
  out.fill(0.0);
  if (!Fits(a, KELMAR_VARIANT_DOUBLE, 1) || a.Value.Reals.size() != out.size()) return Took::Neutral;
  // An infinite or NaN amount becomes 0.0 by itself and its neighbours stand; only a wrong kind or
  // length costs the whole array.
  for (std::size_t k = 0; k < out.size(); ++k)
    out[k] = std::isfinite(a.Value.Reals[k]) ? a.Value.Reals[k] : 0.0;
  return Took::Value;
}

// The bytes must fill the buffer exactly. A shorter or longer message is not padded or cut but
// leaves the buffer all zero.
Took TakeMessage(const PluginAnswer& a, NetMessage::Buffer& out) {
  if (!a.Given) return Took::Kept;
  out.fill(0);
  if (!Fits(a, KELMAR_VARIANT_BYTE, 1) || a.Value.Bytes.size() != out.size()) return Took::Neutral;
  std::copy(a.Value.Bytes.begin(), a.Value.Bytes.end(), out.begin());
  return Took::Value;
}

// A picture that does not decode is no picture; only an answer of another
// kind breaks the contract.
Took TakePicture(const PluginAnswer& a, PicturePtr& out) {
  if (!a.Given) return Took::Kept;
  out = nullptr;
  if (!Fits(a, KELMAR_VARIANT_PICTURE, 0)) return Took::Neutral;
  // This may yield nullptr and still count as Value, so in GetBaoInfo a picture that does not
  // decode leaves the rest of the layout standing.
  out = PluginPicture(a.Value.Bytes);
  return Took::Value;
}

// Only a true BOOL counts as yes. A number such as an INT16 of 1 gives false, as does a call that
// did not go through.
bool ResultBool(const Answers& answers) {
  const PluginAnswer& r = answers.Result();
  return Fits(r, KELMAR_VARIANT_BOOL, 0) && r.Value.Int != 0;
}

std::int16_t ResultInt16(const Answers& answers) {
  const PluginAnswer& r = answers.Result();
  return Fits(r, KELMAR_VARIANT_INT16, 0) ? static_cast<std::int16_t>(r.Value.Int) : std::int16_t{0};
}

// The reverse of TakePoints: the points {1, 2} and {3, 4} go out as 1, 2, 3, 4, to be sent as a
// grid of two columns.
std::vector<std::int32_t> Flatten(const std::vector<std::array<std::int32_t, 2>>& points) {
  std::vector<std::int32_t> values;
  for (const auto& p : points) values.insert(values.end(), p.begin(), p.end());
  return values;
}

// Arrays of 16-bit numbers travel as 32-bit ones too; TakeFixed checks the range when it narrows
// them again.
template <typename T, std::size_t N>
std::vector<std::int32_t> Widen(const std::array<T, N>& values) {
  return std::vector<std::int32_t>(values.begin(), values.end());
}

}  // namespace

PicturePtr PluginPicture(const std::vector<std::uint8_t>& gif) {
  // The logical screen's size stands in the header: a picture too large
  // for the table is not decoded at all.
  constexpr std::size_t kHeaderSize = 10;
  // Byte 9 is the last one read below, so ten bytes are the least that can be looked at.
  if (gif.size() < kHeaderSize) return nullptr;
  // Both sizes are stored low byte first: the bytes 0x00 0x04 give 1024, which still passes, and
  // 0x01 0x04 give 1025, which does not.
  const int width = gif[6] | (gif[7] << 8);
  const int height = gif[8] | (gif[9] << 8);
  if (width > kWidestPicture || height > kHighestPicture) return nullptr;
  return DecodeGif(std::span<const std::uint8_t>(gif.data(), gif.size()));
}

bool LateBoundPropPlugin::Initdll(std::string& loginName, std::string& loginTicket, const std::string& kind,
                                  std::int32_t window, const std::string& game, std::int16_t& size,
                                  std::int16_t& initCode) {
  // The sixth place is the object itself and the seventh is left out: both
  // go as empty values.
  const Answers a(object_->Call(
      "Initdll",
      {PluginValue::Text(loginName, true), PluginValue::Text(loginTicket, true), PluginValue::Text(kind),
       PluginValue::Int32(window), PluginValue::Text(game), PluginValue::Empty(), PluginValue::Empty(),
       PluginValue::Int16(size, true), PluginValue::Int16(initCode, true)}));
  TakeText(a[0], loginName);
  TakeText(a[1], loginTicket);
  // Places 5 and 6 are the two empty values, so the numbers go on at 7 and 8.
  TakeScalar(a[7], KELMAR_VARIANT_INT16, size);
  TakeScalar(a[8], KELMAR_VARIANT_INT16, initCode);
  return ResultBool(a);
}

bool LateBoundPropPlugin::GetBaoInfo(std::vector<std::array<std::int32_t, 2>>& chestSlotXY,
                                     std::array<std::int32_t, 2>& chestCentre,
                                     std::vector<std::array<std::int32_t, 2>>& seatChestPoint,
                                     std::array<std::int32_t, 2>& noticePoint,
                                     std::array<std::int16_t, 2>& chestAnimTiming,
                                     PicturePtr& closedChestPicture, std::array<std::int32_t, 2>& chestSize,
                                     PicturePtr& openChestPicture,
                                     std::array<std::int32_t, 2>& openChestSize) {
  // The pictures go out empty, so the plug-in never sees the caller's current ones; the other
  // arguments carry their present values.
  const Answers a(object_->Call(
      "GetBaoInfo", {PluginValue::Int32Grid(Flatten(chestSlotXY), 2, true),
                     PluginValue::Int32Array(Widen(chestCentre), true),
                     PluginValue::Int32Grid(Flatten(seatChestPoint), 2, true),
                     PluginValue::Int32Array(Widen(noticePoint), true),
                     PluginValue::Int32Array(Widen(chestAnimTiming), true), PluginValue::Picture({}, true),
                     PluginValue::Int32Array(Widen(chestSize), true), PluginValue::Picture({}, true),
                     PluginValue::Int32Array(Widen(openChestSize), true)}));
  // All nine outputs are taken before any is judged. One the plug-in did not write counts as Kept,
  // so it does not spoil the layout and the caller's value stays.
  const Took took[] = {TakePoints(a[0], chestSlotXY),    TakeFixed(a[1], chestCentre),
                       TakePoints(a[2], seatChestPoint), TakeFixed(a[3], noticePoint),
                       TakeFixed(a[4], chestAnimTiming), TakePicture(a[5], closedChestPicture),
                       TakeFixed(a[6], chestSize),       TakePicture(a[7], openChestPicture),
                       TakeFixed(a[8], openChestSize)};
  for (Took t : took) {
    if (t != Took::Neutral) continue;
    // One broken output makes the whole layout unusable: the lists come
    // back empty, which no caller takes for a chest layout. Whether the
    // plug-in asked for chests is still its own answer.
    chestSlotXY.clear();
    seatChestPoint.clear();
    chestCentre.fill(0);
    noticePoint.fill(0);
    chestAnimTiming.fill(0);
    chestSize.fill(0);
    openChestSize.fill(0);
    closedChestPicture = nullptr;
    openChestPicture = nullptr;
    break;
  }
  return ResultBool(a);
}

// The buffer goes both ways: the plug-in gets the message and may put another in its place, which
// the caller finds in msg.
void LateBoundPropPlugin::Rec_MSG(NetMessage::Buffer& msg) {
  const Answers a(object_->Call(
      "Rec_MSG", {PluginValue::ByteArray(std::vector<std::uint8_t>(msg.begin(), msg.end()), true)}));
  TakeMessage(a[0], msg);
}

// The outcome is dropped here, as in the other calls without outputs: the caller cannot tell a
// missing method from one that ran.
void LateBoundPropPlugin::InitShowEnd() { object_->Call("InitShowEnd", {}); }

void LateBoundPropPlugin::ClearUser(std::int16_t relativeSeat) {
  object_->Call("ClearUser", {PluginValue::Int16(relativeSeat)});
}

bool LateBoundPropPlugin::SetUserinfo(std::string& nickname, std::string& account, std::uint8_t& seatBit,
                                      std::int16_t& relativeSeat, bool hasCredit, std::uint8_t& sex,
                                      std::string& title, std::string& face) {
  const Answers a(object_->Call(
      "SetUserinfo",
      {PluginValue::Text(nickname, true), PluginValue::Text(account, true), PluginValue::Byte(seatBit, true),
       PluginValue::Int16(relativeSeat, true), PluginValue::Bool(hasCredit), PluginValue::Byte(sex, true),
       PluginValue::Text(title, true), PluginValue::Text(face, true)}));
  TakeText(a[0], nickname);
  TakeText(a[1], account);
  TakeScalar(a[2], KELMAR_VARIANT_BYTE, seatBit);
  TakeScalar(a[3], KELMAR_VARIANT_INT16, relativeSeat);
  // Place 4 is hasCredit, which goes by value and has no answer to take.
  TakeScalar(a[5], KELMAR_VARIANT_BYTE, sex);
  TakeText(a[6], title);
  TakeText(a[7], face);
  return ResultBool(a);
}

void LateBoundPropPlugin::rec_state(std::int16_t kind, bool value) {
  object_->Call("rec_state", {PluginValue::Int16(kind), PluginValue::Bool(value)});
}

// Calls the same plug-in method as the overload above; the difference is that the flag goes out as
// writable and is read back, so the plug-in can change the caller's variable.
void LateBoundPropPlugin::rec_state(std::int16_t kind, ByRef<bool> value) {
  const Answers a(
      object_->Call("rec_state", {PluginValue::Int16(kind), PluginValue::Bool(value.Value, true)}));
  TakeScalar(a[1], KELMAR_VARIANT_BOOL, value.Value);
}

void LateBoundPropPlugin::setbankstate(std::int16_t state) {
  object_->Call("setbankstate", {PluginValue::Int16(state)});
}

// The plug-in may change the key code. An answer of the wrong kind sets it to 0, while no answer
// leaves the key as it was.
void LateBoundPropPlugin::SetKeyDown(ByRef<std::int16_t> keyCode) {
  const Answers a(object_->Call("SetKeyDown", {PluginValue::Int16(keyCode.Value, true)}));
  TakeScalar(a[0], KELMAR_VARIANT_INT16, keyCode.Value);
}

void LateBoundPropPlugin::SetKeyDown(std::int16_t keyCode) {
  object_->Call("SetKeyDown", {PluginValue::Int16(keyCode)});
}

void LateBoundPropPlugin::FixBuffPos() { object_->Call("FixBuffPos", {}); }

std::int16_t LateBoundPropPlugin::CheckSendBuff() {
  // The temporary Answers lives until the return expression is done, long enough for the reference
  // ResultInt16 takes into it. A failed call gives 0.
  return ResultInt16(Answers(object_->Call("CheckSendBuff", {})));
}

void LateBoundPropPlugin::GetSendBuff(PicturePtr& picture, std::string& text,
                                      std::vector<std::uint8_t>& message, std::int16_t& kind,
                                      std::vector<std::int32_t>& geometry, std::vector<std::int32_t>& style) {
  const Answers a(object_->Call(
      "GetSendBuff", {PluginValue::Picture({}, true), PluginValue::Text(text, true),
                      PluginValue::ByteArray(message, true), PluginValue::Int16(kind, true),
                      PluginValue::Int32Array(geometry, true), PluginValue::Int32Array(style, true)}));
  // Each output stands alone here, unlike in GetBaoInfo: a broken picture does not empty the text
  // or the message.
  TakePicture(a[0], picture);
  TakeText(a[1], text);
  TakeBytes(a[2], message);
  // A kind of the wrong type is no item at all, not kind 0.
  if (TakeScalar(a[3], KELMAR_VARIANT_INT16, kind) == Took::Neutral) kind = -1;
  // The lengths of geometry and style are not checked, so the caller must look at them before
  // indexing.
  TakeInts(a[4], geometry);
  TakeInts(a[5], style);
}

std::int16_t LateBoundPropPlugin::GetScoreInfo(ScoreInfoLineArray& lines, ScoreInfoAmountArray& amounts,
                                               ScoreInfoItemArray& items) {
  // The rows are laid end to end, and the column count sent along tells the plug-in where each row
  // ends.
  std::vector<std::string> itemTexts;
  for (const auto& row : items) itemTexts.insert(itemTexts.end(), row.begin(), row.end());
  const Answers a(object_->Call(
      "GetScoreInfo",
      {PluginValue::TextArray(std::vector<std::string>(lines.begin(), lines.end()), true),
       PluginValue::RealArray(std::vector<double>(amounts.begin(), amounts.end()), true),
       PluginValue::TextGrid(std::move(itemTexts), static_cast<std::uint32_t>(items[0].size()), true)}));
  TakeTexts(a[0], lines);
  TakeAmounts(a[1], amounts);
  TakeItems(a[2], items);
  // The result is read apart from the outputs, so it can be nonzero even when one of the arrays
  // was reset.
  return ResultInt16(a);
}

void LateBoundPropPlugin::initshownext(bool flag) {
  object_->Call("initshownext", {PluginValue::Bool(flag)});
}

void LateBoundPropPlugin::ShowGif(std::int16_t what, bool show) {
  object_->Call("ShowGif", {PluginValue::Int16(what), PluginValue::Bool(show)});
}

// The code keeps its value when the call fails or the plug-in leaves it alone, so the caller's
// starting value acts as the default.
void LateBoundPropPlugin::InitExit(std::int16_t& code) {
  const Answers a(object_->Call("InitExit", {PluginValue::Int16(code, true)}));
  TakeScalar(a[0], KELMAR_VARIANT_INT16, code);
}

void LateBoundPropPlugin::UpdataMyProp(bool flag) {
  object_->Call("UpdataMyProp", {PluginValue::Bool(flag)});
}

}  // namespace kelmar
