#include "transport/login_message.h"

#include <algorithm>
#include <string>

#include "shared/text.h"

namespace kelmar {

namespace {

constexpr std::size_t kLoginFlagOffset = 14;

// The text as single GBK bytes, or nullopt when a character needs two.
std::optional<std::string> SingleByteText(std::string_view utf8, std::size_t maxChars) {
  if (CharCount(utf8) > maxChars) return std::nullopt;
  std::string gbk = Utf8ToGbk(utf8);
  if (gbk.size() != CharCount(utf8)) return std::nullopt;
  return gbk;
}

}  // namespace

std::optional<NetMessage> BuildLoginMessage(std::string_view loginName, std::string_view loginTicket) {
  const std::optional<std::string> name = SingleByteText(loginName, kMaxLoginNameChars);
  const std::optional<std::string> ticket = SingleByteText(loginTicket, kMaxLoginTicketChars);
  if (!name || !ticket) return std::nullopt;
  NetMessage msg;
  msg.SetCode(kLoginMessage);
  msg.SetU8(kLoginFlagOffset, 1);
  auto& bytes = msg.Bytes();
  // The limits keep both texts inside the message.
  std::copy(name->begin(), name->end(), bytes.begin() + kLoginNameOffset);
  std::copy(ticket->begin(), ticket->end(), bytes.begin() + kLoginTicketOffset);
  return msg;
}

}  // namespace kelmar
