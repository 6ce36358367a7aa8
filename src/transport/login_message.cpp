#include "transport/login_message.h"

#include <string>

#include "shared/messages/login.h"
#include "shared/text.h"

namespace kelmar {

namespace {

// Within the limit, and one GBK byte for every character.
bool IsSingleByteText(std::string_view utf8, std::size_t maxChars) {
  const std::size_t chars = CharCount(utf8);
  return chars <= maxChars && Utf8ToGbk(utf8).size() == chars;
}

}  // namespace

std::optional<NetMessage> BuildLoginMessage(std::string_view loginName, std::string_view loginTicket) {
  if (!IsSingleByteText(loginName, msg::Login::kMaxNameChars) ||
      !IsSingleByteText(loginTicket, msg::Login::kMaxTicketChars))
    return std::nullopt;
  // The limits keep both texts inside the message.
  return msg::Login{std::string(loginName), std::string(loginTicket)}.Build();
}

}  // namespace kelmar
