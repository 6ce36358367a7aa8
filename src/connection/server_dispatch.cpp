/*
 * Routes each message from the server by its code, after storing the token it carries. Table,
 * login and coin messages go to their own handlers, while props traffic goes to the plug-in
 * through ToPlugin. Chat and prop scores take a helper first, because their route depends on the
 * message's kind or on whether the plug-in runs.
 */
#include "connection/server_dispatch.h"

#include "state/client.h"
#include "connection/coins.h"
#include "connection/hand_result_row.h"
#include "connection/login_reply.h"
#include "connection/player_info.h"
#include "connection/reconnect.h"
#include "connection/connection.h"
#include "connection/table_closing.h"
#include "connection/table_status.h"
#include "play/play.h"
#include "shared/messages/chat.h"
#include "social/social.h"
#include "table/table.h"

namespace kelmar {

namespace {

// Props messages are the plug-in's alone; without it they are dropped.
void ToPlugin(Client& client, NetMessage& msg) {
  // Both tests are needed: the running flag does not by itself prove that the pointer is set.
  SocialState& s = client.Social;
  if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->Rec_MSG(msg.Bytes());
}

void RouteChat(Client& client, NetMessage& msg) {
  // A kind with its highest bit set is no props notice and is shown as any
  // other chat line.
  if (msg::Chat::Parse(msg).IsPropNotice()) {
    ToPlugin(client, msg);
  } else {
    ShowChatMessage(client, msg);
  }
}

void PropScore(Client& client, NetMessage& msg) {
  if (!client.Social.PropPluginRuns()) return;
  // The score is noted before the plug-in sees the message; with no plug-in running, it is neither
  // noted nor forwarded.
  NotePropScore(client);
  ToPlugin(client, msg);
}

}  // namespace

void DispatchServerMessage(Client& client, NetMessage& msg) {
  // A reconnect reply leaves the stored token alone, so another reconnect request would still
  // carry the one from the last ordinary message.
  if (msg.Code() != kReconnectReply) client.Transport.ServerToken = msg.ServerToken();
  switch (msg.Code()) {
    case kDealMessage:
      HandleDeal(client, msg);
      break;
    case kTurnMessage:
      HandleTurn(client, msg);
      break;
    case kHandResultRow:
      HandleHandResultRow(client, msg);
      break;
    case kTableStatusMessage:
      HandleTableStatus(client, msg);
      break;
    case kLoginReply:
      HandleLoginReply(client, msg);
      break;
    case kChatMessage:
      RouteChat(client, msg);
      break;
    case kPlayerInfoMessage:
      HandlePlayerInfo(client, msg);
      break;
    case kPlayerLeftMessage:
      HandlePlayerLeft(client, msg);
      break;
    case kTableClosedMessage:
      HandleTableClosed(client, msg);
      break;
    case kPlayerReadyMessage:
      HandlePlayerReady(client, msg);
      break;
    case kReconnectReply:
      HandleReconnectReply(client, msg);
      break;
    case kPropScoreMessage:
      PropScore(client, msg);
      break;
    case kOwnCoinsMessage:
      HandleOwnCoins(client, msg);
      break;
    case kPlayerCoinsMessage:
      HandlePlayerCoins(client, msg);
      break;
    // An unknown code is no error here: it reaches the plug-in, or is dropped when none runs.
    default:  // 44, 45 and every code not above
      ToPlugin(client, msg);
      break;
  }
}

}  // namespace kelmar
