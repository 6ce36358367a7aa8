#include "host/peer_credentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace kelmar {

std::optional<PeerCredentials> ReadPeerCredentials(int fd) {
  ucred cred{};
  socklen_t size = sizeof(cred);
  if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof(cred)) {
    return std::nullopt;
  }
  return PeerCredentials{cred.pid, cred.uid};
}

std::optional<PeerCredentials> SameUserPeer(int fd) {
  std::optional<PeerCredentials> peer = ReadPeerCredentials(fd);
  if (!peer || peer->Uid != ::getuid() || peer->Pid <= 0) return std::nullopt;
  return peer;
}

}  // namespace kelmar
