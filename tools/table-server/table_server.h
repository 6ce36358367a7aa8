#pragma once
// The table server on a loopback socket: one poll loop, one client link at a
// time, the command channel on stdin, the bots' thinking time as a deadline.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "table-server/output_queue.h"
#include "table-server/script_command.h"
#include "table-server/server_options.h"
#include "table-server/table_core.h"

namespace kelmar {

class TableServer {
 public:
  explicit TableServer(const ServerOptions& options);
  ~TableServer();
  TableServer(const TableServer&) = delete;
  TableServer& operator=(const TableServer&) = delete;

  // Until a quit, the end of the commands, the client's end (with
  // --exit-after-client) or one of the time limits. Returns the exit code.
  int Run();

 private:
  bool Listen(std::string& error);
  void AcceptClient();
  void ReadClient();
  void WriteClient();
  void ReadStdin();
  void RunCommand(const ScriptCommand& command);
  // Chat lines from the seat after the client's, numbered by text and token.
  void QueueChatStream(std::size_t count, std::int64_t intervalMs);
  void QueueBotPhrase(int seatsAfterClient, const std::string& digits);
  void CloseLink(const char* why);
  void SendCoreMessages();
  bool BotMayAct() const;
  std::optional<std::int64_t> Deadline() const;
  static std::int64_t NowMs();

  ServerOptions options_;
  TableCore core_;
  OutputQueue out_;
  int listenFd_ = -1;
  int clientFd_ = -1;
  // Set once the link has a login or an accepted reconnect: until then the
  // game waits.
  bool linkReady_ = false;
  bool acceptReconnect_ = true;
  bool droppedByUs_ = false;
  bool stdinOpen_ = false;
  bool quit_ = false;
  int exitCode_ = 0;
  std::int64_t startMs_ = 0;
  std::int64_t noClientSinceMs_ = 0;
  std::int64_t droppedAtMs_ = 0;
  std::optional<std::int64_t> botDueMs_;
  std::vector<std::uint8_t> received_;
  std::string stdinLine_;
};

}  // namespace kelmar
