#pragma once
// The props plug-in: an outside component, created by its ProgID and called
// by method name. Arguments the plug-in may write are references (ByRef
// where the method is also called with a plain value); whatever it hands
// back is data from outside and is checked by the caller before it indexes,
// sizes or ends anything.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/picture.h"
#include "shared/net_message.h"
#include "shared/seats.h"

namespace kelmar {

inline constexpr const char* kPropPluginProgId = "PropClient.PropDll";

// An argument the plug-in gets by reference: the caller goes on with the
// value as the call leaves it. A plain value goes by value.
template <class T>
struct ByRef {
  T& Value;
};

using ScoreInfoLineArray = std::array<std::string, kSeatCount>;
using ScoreInfoAmountArray = std::array<double, kSeatCount>;
using ScoreInfoItemArray = std::array<std::array<std::string, kSeatCount>, 2>;

class PropPlugin {
 public:
  virtual ~PropPlugin() = default;

  // Starts the plug-in for this player and table window; size is 1 at the
  // full scale, else 2.
  virtual bool Initdll(std::string& loginName, std::string& loginTicket, const std::string& kind,
                       std::int32_t window, const std::string& game, std::int16_t& size,
                       std::int16_t& initCode) = 0;
  // The chest geometry and pictures, in pixels of the table; true for the
  // treasure-chest mode.
  virtual bool GetBaoInfo(std::vector<std::array<std::int32_t, 2>>& chestSlotXY,
                          std::array<std::int32_t, 2>& chestCentre,
                          std::vector<std::array<std::int32_t, 2>>& seatChestPoint,
                          std::array<std::int32_t, 2>& noticePoint,
                          std::array<std::int16_t, 2>& chestAnimTiming, PicturePtr& closedChestPicture,
                          std::array<std::int32_t, 2>& chestSize, PicturePtr& openChestPicture,
                          std::array<std::int32_t, 2>& openChestSize) = 0;
  // A received message the client leaves to the plug-in.
  virtual void Rec_MSG(NetMessage::Buffer& msg) = 0;
  // The hand's last result row is held for the plug-in's round-end show.
  virtual void InitShowEnd() = 0;
  virtual void ClearUser(std::int16_t relativeSeat) = 0;
  virtual bool SetUserinfo(std::string& nickname, std::string& account, std::uint8_t& seatBit,
                           std::int16_t& relativeSeat, bool hasCredit, std::uint8_t& sex, std::string& title,
                           std::string& face) = 0;
  // Kind 3 reports the link: true once the login or reconnect has gone out
  // or was accepted, false when the link check finds the socket closed.
  virtual void rec_state(std::int16_t kind, bool value) = 0;
  // Kind 1 hands over SoundReady, which the plug-in may set.
  virtual void rec_state(std::int16_t kind, ByRef<bool> value) = 0;
  virtual void setbankstate(std::int16_t state) = 0;
  // A key of the keyboard goes by reference, and the handler goes on with
  // the key the plug-in leaves (0: the key ends there); a constant key goes
  // by value.
  virtual void SetKeyDown(ByRef<std::int16_t> keyCode) = 0;
  virtual void SetKeyDown(std::int16_t keyCode) = 0;
  // The table window was restored or resized.
  virtual void FixBuffPos() = 0;
  // How many items GetSendBuff has for this tick.
  virtual std::int16_t CheckSendBuff() = 0;
  // One item: kind 0..5 says which of the outputs carry it.
  virtual void GetSendBuff(PicturePtr& picture, std::string& text, std::vector<std::uint8_t>& message,
                           std::int16_t& kind, std::vector<std::int32_t>& geometry,
                           std::vector<std::int32_t>& style) = 0;
  // 1 once the props lines of the held hand result stand in the arrays.
  virtual std::int16_t GetScoreInfo(ScoreInfoLineArray& lines, ScoreInfoAmountArray& amounts,
                                    ScoreInfoItemArray& items) = 0;
  virtual void initshownext(bool flag) = 0;
  virtual void ShowGif(std::int16_t what, bool show) = 0;
  virtual void InitExit(std::int16_t& code) = 0;
  virtual void UpdataMyProp(bool flag) = 0;
};

// The file names of the plug-in libraries, under the program folder.
inline constexpr const char* kPropPluginLibrary = "plugin/tools/PropDll.so";
inline constexpr const char* kPropShowLibrary = "plugin/tools/QVSHOW.so";
inline constexpr const char* kPropUpdateLibrary = "plugin/tools/updateFun.so";

// Creates plug-in objects by ProgID; nullptr when there is none.
class PropPluginLoader {
 public:
  virtual ~PropPluginLoader() = default;
  // Makes the objects of the plug-in library at this path known to Create.
  // Only libraries inside the program folder are taken; false when the
  // library was refused or could not be loaded.
  virtual bool Register(const std::string& /*libraryPath*/) { return true; }
  virtual std::unique_ptr<PropPlugin> Create(const std::string& progId) = 0;
};

// A plug-in that never starts: Initdll refuses, so the props stay off.
// Other plug-ins may start from it and answer only what they need.
class NullPropPlugin : public PropPlugin {
 public:
  bool Initdll(std::string&, std::string&, const std::string&, std::int32_t, const std::string&,
               std::int16_t&, std::int16_t&) override {
    return false;
  }
  bool GetBaoInfo(std::vector<std::array<std::int32_t, 2>>&, std::array<std::int32_t, 2>&,
                  std::vector<std::array<std::int32_t, 2>>&, std::array<std::int32_t, 2>&,
                  std::array<std::int16_t, 2>&, PicturePtr&, std::array<std::int32_t, 2>&, PicturePtr&,
                  std::array<std::int32_t, 2>&) override {
    return false;
  }
  void Rec_MSG(NetMessage::Buffer&) override {}
  void InitShowEnd() override {}
  void ClearUser(std::int16_t) override {}
  bool SetUserinfo(std::string&, std::string&, std::uint8_t&, std::int16_t&, bool, std::uint8_t&,
                   std::string&, std::string&) override {
    return false;
  }
  void rec_state(std::int16_t, bool) override {}
  void rec_state(std::int16_t, ByRef<bool>) override {}
  void setbankstate(std::int16_t) override {}
  void SetKeyDown(ByRef<std::int16_t>) override {}
  void SetKeyDown(std::int16_t) override {}
  void FixBuffPos() override {}
  std::int16_t CheckSendBuff() override { return 0; }
  void GetSendBuff(PicturePtr&, std::string&, std::vector<std::uint8_t>&, std::int16_t&,
                   std::vector<std::int32_t>&, std::vector<std::int32_t>&) override {}
  std::int16_t GetScoreInfo(ScoreInfoLineArray&, ScoreInfoAmountArray&, ScoreInfoItemArray&) override {
    return 0;
  }
  void initshownext(bool) override {}
  void ShowGif(std::int16_t, bool) override {}
  void InitExit(std::int16_t&) override {}
  void UpdataMyProp(bool) override {}
};

class NullPropPluginLoader : public PropPluginLoader {
 public:
  std::unique_ptr<PropPlugin> Create(const std::string&) override {
    return std::make_unique<NullPropPlugin>();
  }
};

}  // namespace kelmar
