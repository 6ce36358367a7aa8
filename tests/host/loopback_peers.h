#pragma once
// The real peers of the client on 127.0.0.1: the table server and Debian's
// microsocks as the SOCKS5 proxy, each on a port tried at random in
// 20000..32767, away from the kernel's own choices, or on a port given.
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
// The same on exactly this port: nullptr when they do not listen there.
std::unique_ptr<PeerProcess> StartTableServerOn(EventLoop& loop, const QStringList& options, int port);
std::unique_ptr<PeerProcess> StartMicrosocksOn(EventLoop& loop, const std::string& user,
                                               const std::string& password, int port);
// Whether nothing listens on this port of 127.0.0.1 and it may be taken.
bool PortIsFree(int port);

}  // namespace kelmar
