#pragma once
// Who is at the other end of a connected Unix-domain socket.
#include <sys/types.h>

#include <optional>

namespace kelmar {

struct PeerCredentials {
  pid_t Pid = 0;
  uid_t Uid = 0;
};

std::optional<PeerCredentials> ReadPeerCredentials(int fd);

// The peer, when it runs as the same user as this process.
std::optional<PeerCredentials> SameUserPeer(int fd);

}  // namespace kelmar
