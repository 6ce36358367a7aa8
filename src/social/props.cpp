#include <algorithm>
#include <limits>
#include <string>

#include "platform/event_loop.h"
#include "platform/prop_plugin.h"
#include "social/props_internal.h"
#include "social/social.h"
#include "state/client.h"
#include "table/table.h"
#include "view/main_form.h"

namespace kelmar {

namespace {

constexpr std::size_t kChestSlots = 25;
constexpr std::int32_t kMaxCoordinate = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t kNoticeStyleSize = 5;
constexpr double kMaxNoticeFontSize = 200;

bool InRange(std::int32_t value) { return value >= -kMaxCoordinate && value <= kMaxCoordinate; }
bool InRange(const std::array<std::int32_t, 2>& point) { return InRange(point[0]) && InRange(point[1]); }
bool IsSize(const std::array<std::int32_t, 2>& size) { return size[0] > 0 && size[1] > 0 && InRange(size); }

// The chest geometry is the plug-in's answer and is taken only whole: 25
// slots, six seat points, places on a 16-bit table, real sizes, and a pace
// of at least one millisecond and one frame.
bool ChestLayoutFits(const ChestLayout& c) {
  if (c.ChestSlotXY.size() != kChestSlots || c.SeatChestPoint.size() != kSeatCount) return false;
  if (!std::all_of(c.ChestSlotXY.begin(), c.ChestSlotXY.end(), [](const auto& p) { return InRange(p); })) {
    return false;
  }
  if (!std::all_of(c.SeatChestPoint.begin(), c.SeatChestPoint.end(),
                   [](const auto& p) { return InRange(p); })) {
    return false;
  }
  return InRange(c.ChestCentre) && InRange(c.NoticePoint) && IsSize(c.ChestSize) && IsSize(c.OpenChestSize) &&
         c.ChestAnimTiming[0] >= 1 && c.ChestAnimTiming[1] >= 1;
}

// The plug-in object, made from its library in the program folder; false
// when the library is missing or refused (the props stay off) and when
// the object cannot be made (the next player information tries again).
enum class Made { Yes, NoLibrary, NoObject };

Made MakePlugin(Client& client) {
  const std::string folder = client.Connection.ProgramFolder + "/";
  if (!client.Plugins.Register(folder + kPropPluginLibrary)) return Made::NoLibrary;
  std::unique_ptr<PropPlugin> plugin = client.Plugins.Create(kPropPluginProgId);
  if (!plugin) return Made::NoObject;
  client.Social.PropPlugin = std::move(plugin);
  client.Plugins.Register(folder + kPropShowLibrary);
  client.Plugins.Register(folder + kPropUpdateLibrary);
  return Made::Yes;
}

}  // namespace

bool InitProps(Client& client) {
  MainForm& form = client.Main();
  SocialState& s = client.Social;
  ConnectionState& c = client.Connection;
  form.Bank.Visible = true;
  form.Bank.ZOrder(kBringToFront);
  form.KeyPreview = true;
  c.Rnd.seed(client.Loop.TickCount());
  s.ChestLabels = {};

  if (!s.PropPlugin) {
    if (!c.LoggedIn) return false;
    switch (MakePlugin(client)) {
      case Made::NoLibrary:
        s.PropPluginState = PropPluginMode::SwitchedOff;
        return false;
      case Made::NoObject:
        return false;
      case Made::Yes:
        break;
    }
  }
  if (!s.PropPlugin || !c.LoggedIn) {
    s.PropPluginState = PropPluginMode::SwitchedOff;
    return false;
  }

  s.PropPluginState = PropPluginMode::SwitchedOff;
  std::int16_t size = c.ScaleY == 1.0f ? 1 : 2;
  std::string name = c.LoginName;
  std::string ticket = c.LoginTicket;
  std::int16_t initCode = c.PluginInitCode;
  if (!s.PropPlugin->Initdll(name, ticket, "DLL", 0, "kelmar", size, initCode)) {
    s.PropPolling = false;
    s.PropPluginState = PropPluginMode::NotRunning;
    s.PropPlugin.reset();
    return false;
  }

  ChestLayout& chests = s.Chests;
  chests = ChestLayout{};
  const bool chestMode =
      s.PropPlugin->GetBaoInfo(chests.ChestSlotXY, chests.ChestCentre, chests.SeatChestPoint,
                               chests.NoticePoint, chests.ChestAnimTiming, chests.ClosedChestPicture,
                               chests.ChestSize, chests.OpenChestPicture, chests.OpenChestSize);
  if (chestMode && !ChestLayoutFits(chests)) {
    // A plug-in that cannot say where its chests go is not run at all.
    // Without chests the layout is never used, so it is not looked at.
    s.PropPluginState = PropPluginMode::Running;
    SwitchPropsOff(client);
    return false;
  }
  s.PropPluginState = chestMode ? PropPluginMode::RunningWithChests : PropPluginMode::Running;

  form.ImgProp[0].Visible = false;
  form.ImgProp[0].Enabled = false;
  // The table has its 25 chest places whatever the plug-in's layout holds.
  for (int k = 1; k < static_cast<int>(kChestSlots); ++k) {
    form.ImgProp.Load(k);
    form.ImgProp[k].Visible = false;
    form.ImgProp[k].Enabled = false;
  }
  s.PropPolling = true;
  return true;
}

void ExitProps(Client& client, std::int16_t code) {
  SocialState& s = client.Social;
  if (!s.PropPluginRuns()) return;
  if (s.PropPlugin) s.PropPlugin->InitExit(code);
  s.PropPluginState = PropPluginMode::NotRunning;
  s.PropPolling = false;
  s.ChestCountdownOn = false;
  s.ChestAnimOn = false;
  s.NoticeTimeoutOn = false;
  StopChestSlides(client);
  MainForm& form = client.Main();
  form.TimerProp.Enabled = false;
  UnloadChests(form);
  form.LbProp.Caption = "";
  form.LbProp.Visible = false;
}

void SwitchPropsOff(Client& client) {
  ExitProps(client, 0);
  client.Social.PropPluginState = PropPluginMode::SwitchedOff;
  // The table plays on: a hand whose last result row waited for the props
  // show gets its board now.
  ShowHeldResultRowOnce(client);
}

void ShowPropNotice(Client& client, std::string& text, std::vector<std::int32_t>& geometry,
                    std::vector<std::int32_t>& style) {
  if (geometry.size() != 4) return;
  Label& notice = client.Main().LbProp;
  SocialState& s = client.Social;
  notice.Visible = false;
  // Places and sizes stay on a 16-bit table whatever the plug-in asks.
  const auto fit = [](std::int32_t value) { return std::clamp(value, -kMaxCoordinate, kMaxCoordinate); };
  notice.Width = std::max(fit(geometry[0]), 0);
  notice.Height = std::max(fit(geometry[1]), 0);
  notice.Left = fit(geometry[2]);
  notice.Top = fit(geometry[3]);
  // A style the plug-in left short or out of range keeps the label's own.
  if (style.size() >= kNoticeStyleSize) {
    if (style[2] > 0 && style[2] <= kMaxNoticeFontSize) notice.FontSize = style[2];
    notice.ForeColor = static_cast<Colour>(style[3]) & 0xFFFFFFu;
    if (style[4] >= kAlignLeft && style[4] <= kAlignCenter) notice.Alignment = style[4];
  }
  notice.Caption = text;
  notice.Visible = true;
  if (style.size() >= 2 && style[0] >= 1 && style[1] >= 1) {
    TimerControl& timer = client.Main().TimerProp;
    timer.Interval =
        static_cast<int>(std::min<std::int32_t>(style[0], std::numeric_limits<std::uint16_t>::max()));
    s.NoticeTickLimit = static_cast<std::int16_t>(std::min<std::int32_t>(style[1], kMaxCoordinate));
    s.NoticeTicks = 0;
    s.NoticeTimeoutOn = true;
    timer.Enabled = true;
  }
}

void TimerProp_Timer(Client& client) {
  SocialState& s = client.Social;
  MainForm& form = client.Main();
  form.TimerProp.Enabled = false;
  if (s.NoticeTimeoutOn && !s.ChestAnimOn) {
    if (++s.NoticeTicks >= s.NoticeTickLimit) {
      form.LbProp.Caption = "";
      form.LbProp.Visible = false;
      s.NoticeTicks = 0;
      s.NoticeTimeoutOn = false;
      return;
    }
  }
  if (!s.ChestAnimOn) {
    // Nothing else waits for the timer once no notice counts down.
    if (s.NoticeTimeoutOn) form.TimerProp.Enabled = true;
    return;
  }
  if (++s.ChestAnimTick < s.ChestAnimFrames) {
    ShowChestResult(client, s.ChestAnimTick);
    form.TimerProp.Enabled = true;
    return;
  }
  s.ChestAnimOn = false;
  s.ChestAnimTick = 0;
  FinishChestCount(client);
}

void Bank_Click(Client& client) {
  SocialState& s = client.Social;
  if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->setbankstate(0);
}

}  // namespace kelmar
