#pragma once
// The props plug-in over a plug-in object: each method a late-bound call by
// name, the typed arguments as variants and the answers turned back into
// the typed outputs. Nothing the library answers is trusted: an output it
// answered with the wrong kind or shape, too large, or with a text that is
// not UTF-8, gets an empty or zero value (a list is never padded or cut to the length the caller
// wants, so the caller's own checks see what came); an output it did not
// write keeps its value; a missing method or a failed call gives the
// neutral result (false, 0).
#include <memory>

#include "host/plugin_loader.h"
#include "platform/prop_plugin.h"

namespace kelmar {

class LateBoundPropPlugin : public PropPlugin {
 public:
  explicit LateBoundPropPlugin(std::unique_ptr<PluginObject> object) : object_(std::move(object)) {}

  bool Initdll(std::string& loginName, std::string& loginTicket, const std::string& kind, std::int32_t window,
               const std::string& game, std::int16_t& size, std::int16_t& initCode) override;
  bool GetBaoInfo(std::vector<std::array<std::int32_t, 2>>& chestSlotXY,
                  std::array<std::int32_t, 2>& chestCentre,
                  std::vector<std::array<std::int32_t, 2>>& seatChestPoint,
                  std::array<std::int32_t, 2>& noticePoint, std::array<std::int16_t, 2>& chestAnimTiming,
                  PicturePtr& closedChestPicture, std::array<std::int32_t, 2>& chestSize,
                  PicturePtr& openChestPicture, std::array<std::int32_t, 2>& openChestSize) override;
  void Rec_MSG(NetMessage::Buffer& msg) override;
  void InitShowEnd() override;
  void ClearUser(std::int16_t relativeSeat) override;
  bool SetUserinfo(std::string& nickname, std::string& account, std::uint8_t& seatBit,
                   std::int16_t& relativeSeat, bool hasCredit, std::uint8_t& sex, std::string& title,
                   std::string& face) override;
  void rec_state(std::int16_t kind, bool value) override;
  void rec_state(std::int16_t kind, ByRef<bool> value) override;
  void setbankstate(std::int16_t state) override;
  void SetKeyDown(ByRef<std::int16_t> keyCode) override;
  void SetKeyDown(std::int16_t keyCode) override;
  void FixBuffPos() override;
  std::int16_t CheckSendBuff() override;
  void GetSendBuff(PicturePtr& picture, std::string& text, std::vector<std::uint8_t>& message,
                   std::int16_t& kind, std::vector<std::int32_t>& geometry,
                   std::vector<std::int32_t>& style) override;
  std::int16_t GetScoreInfo(ScoreInfoLineArray& lines, ScoreInfoAmountArray& amounts,
                            ScoreInfoItemArray& items) override;
  void initshownext(bool flag) override;
  void ShowGif(std::int16_t what, bool show) override;
  void InitExit(std::int16_t& code) override;
  void UpdataMyProp(bool flag) override;

 private:
  std::unique_ptr<PluginObject> object_;
};

// A picture from a plug-in: the GIF decoded, or nullptr when it does not
// decode or is larger than the table.
PicturePtr PluginPicture(const std::vector<std::uint8_t>& gif);

}  // namespace kelmar
