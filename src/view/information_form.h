#pragma once
// The player-information popup: nine rows, each a static caption and a
// value, over its background picture. It takes no input.
#include <functional>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace kelmar {

class Information : public Form {
 public:
  // wire connects the load before the form is loaded.
  explicit Information(const std::function<void(Information&)>& wire = {});

  Label Label1{*this};
  Label Label2{*this};
  Label Label3{*this};
  Label Label4{*this};
  Label Label5{*this};
  Label Label6{*this};
  Label Label7{*this};
  Label Label8{*this};
  Label Label9{*this};
  ControlArray<Label> Inf{*this, "Inf", 0, 8};  // the values, row by row
};

inline constexpr int kInformationRows = 9;

// The captions of the design, and those of the side seats 1 and 5.
inline constexpr const char* kInfoNicknameCaption = "玩家昵称";
inline constexpr const char* kInfoSexCaption = "性    别";
inline constexpr const char* kInfoLocalityCaption = "所 在 地";
inline constexpr const char* kInfoPointsCaption = "积    分";
inline constexpr const char* kInfoCreditCaption = "信 用 度";
inline constexpr const char* kInfoLoginsCaption = "登录次数";
inline constexpr const char* kInfoDisconnectsCaption = "掉线次数";
inline constexpr const char* kInfoWinsCaption = "胜场次数";
inline constexpr const char* kInfoLossesCaption = "败场次数";
inline constexpr const char* kInfoTitleCaption = "头    衔";
inline constexpr const char* kInfoCoinsCaption = "当前现金";
inline constexpr const char* kInfoLevelCaption = "当前级别";
inline constexpr const char* kInfoMale = "男";
inline constexpr const char* kInfoFemale = "女";

}  // namespace kelmar
