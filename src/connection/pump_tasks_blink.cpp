/*
 * Blinks the chat button by swapping its picture once per run until ChatBlinkCount is used up,
 * then switches its own timer off. A count of 2 shows the hover picture, then the plain one; the
 * third run shows the plain one again and stops.
 */
#include "connection/connection.h"
#include "state/client.h"
#include "view/main_form.h"
#include "connection/pump.h"
#include "platform/forms/load_res_picture.h"
#include "shared/numeric.h"

namespace kelmar {

void StartBlinkTask(Client& client) { client.Connection.Timers[kBlinkTask] = SoftTimer{true, 0}; }

void BlinkTask(Client& client) {
  SocialState& s = client.Social;
  const auto& toolbar = client.Play.Ids.ToolbarPictureIds;
  Image& chatButton = client.Main().AnNiu[kChatLogButton];
  const auto show = [&](int entry) { LoadResPicture(TextToInt16(toolbar[entry]), "GIF", chatButton); };
  if (s.ChatBlinkCount < 1) {
    show(kChatLogPicture);
    client.Connection.Timers[kBlinkTask].On = false;
    return;
  }
  show(s.ChatBlinkCount % 2 != 0 ? kChatLogPicture : kChatLogHoverPicture);
  --s.ChatBlinkCount;
}

}  // namespace kelmar
