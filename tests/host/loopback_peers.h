#pragma once
// The real peers of the client on 127.0.0.1: the table server and Debian's
// microsocks as the SOCKS5 proxy. The launch line carries ports as 16-bit
// signed numbers, so both listen below 32768, on a port tried at random.
#include <memory>
#include <string>

#include "peer_process.h"
#include "platform/event_loop.h"

namespace kelmar {

inline const QString kMicrosocksPath = QStringLiteral("/usr/bin/microsocks");

// A port of 127.0.0.1 in 20000..32767 that nothing listened on a moment ago.
int FreeLowPort();

// Started and listening, or nullptr; port is where it listens.
std::unique_ptr<PeerProcess> StartTableServer(EventLoop& loop, const QStringList& options, int& port);
// With a user name, the proxy asks every client for it and the password.
std::unique_ptr<PeerProcess> StartMicrosocks(EventLoop& loop, const std::string& user,
                                             const std::string& password, int& port);

}  // namespace kelmar
