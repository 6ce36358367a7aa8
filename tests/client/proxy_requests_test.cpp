#include "transport/proxy_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proxy_fixture.h"

namespace kelmar {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ProxyRequests, TheGreetingOffersNoAuthenticationAndUserPassword) {
  EXPECT_EQ(Socks5Greeting(), (Bytes{5, 2, 0, 2}));
}

TEST(ProxyRequests, TheUserNameAndPasswordGoOutInGbkWithTheirByteCounts) {
  struct Case {
    const char* user;
    const char* password;
    Bytes expected;
  };
  const Case cases[] = {
      {"张三ab", "pa密ss", kUserPassword},
      {"abc", "xy", {1, 3, 'a', 'b', 'c', 2, 'x', 'y'}},
      {"", "", {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    EXPECT_EQ(Socks5UserPassword(c.user, c.password), c.expected);
  }
  // The longest name a length byte can count.
  const std::string longest(255, 'u');
  const Bytes request = Socks5UserPassword(longest, "p");
  ASSERT_EQ(request.size(), 1u + 1 + 255 + 1 + 1);
  EXPECT_EQ(request[1], 255);
  EXPECT_EQ(request[257], 1);
}

TEST(ProxyRequests, TheConnectCarriesTheDottedAddressAndThePortHighByteFirst) {
  struct Case {
    const char* host;
    std::uint16_t port;
    Bytes address;  // the four address bytes and the two port bytes
  };
  const Case cases[] = {
      {"10.0.0.7", 4321, {10, 0, 0, 7, 16, 225}},
      {"127.0.0.1", 8000, {127, 0, 0, 1, 0x1F, 0x40}},
      {"255.255.255.255", 32767, {255, 255, 255, 255, 127, 255}},
      {"127.0.0.1", 40000, {127, 0, 0, 1, 0x9C, 0x40}},
      {"127.0.0.1", 65535, {127, 0, 0, 1, 255, 255}},
      // What is no number from 0 to 255 gives no address byte.
      {"1.2.x.4", 80, {1, 2, 0, 4, 0, 80}},
      {"1.2.3", 80, {1, 2, 3, 0, 0, 80}},
      {"256.1.-1.1", 80, {0, 1, 0, 1, 0, 80}},
      {"game.example", 80, {0, 0, 0, 0, 0, 80}},
      {"", 0, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    Bytes expected{5, 1, 0, 1};
    expected.insert(expected.end(), c.address.begin(), c.address.end());
    EXPECT_EQ(Socks5Connect(c.host, c.port), expected);
  }
}

TEST(ProxyRequests, TheConnectReplysSizeFollowsItsAddressType) {
  EXPECT_EQ(ConnectReplySize(1, 0xEE), 10u);
  EXPECT_EQ(ConnectReplySize(3, 0), 7u);
  EXPECT_EQ(ConnectReplySize(3, 9), 16u);
  EXPECT_EQ(ConnectReplySize(3, 255), 262u);
  EXPECT_EQ(ConnectReplySize(4, 0), 22u);
  for (std::uint8_t type : {0, 2, 5, 255}) EXPECT_FALSE(ConnectReplySize(type, 0).has_value()) << int{type};
}

}  // namespace
}  // namespace kelmar
