#include "scripted_proxy.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <random>

namespace kelmar {

namespace {

constexpr int kFirstPort = 20000;
constexpr int kLastPort = 32767;

}  // namespace

// One client connection: its requests, the scripted replies, then the relay.
class ScriptedProxy::Session {
 public:
  Session(ScriptedProxy& proxy, QTcpSocket* client) : proxy_(proxy), client_(client) {
    client_->setParent(&owner_);
    QObject::connect(client_, &QTcpSocket::readyRead, &owner_, [this] { Read(); });
    QObject::connect(client_, &QTcpSocket::disconnected, &owner_, [this] {
      if (upstream_) upstream_->disconnectFromHost();
    });
  }

 private:
  enum class Awaiting { Greeting, Login, Connect, Relay, Nothing };
  using Bytes = ProxyScript::Bytes;

  void Read() {
    const QByteArray data = client_->readAll();
    in_.insert(in_.end(), data.begin(), data.end());
    while (Step()) {
    }
  }

  // Takes one whole request off in_, if there is one; true when it did.
  bool Step() {
    switch (awaiting_) {
      case Awaiting::Greeting: {
        if (in_.size() < 2 || in_.size() < 2u + in_[1]) return false;
        Take(2u + in_[1]);
        const Bytes& reply = proxy_.script_.MethodReply;
        awaiting_ = reply.size() >= 2 && reply[1] == 2 ? Awaiting::Login : Awaiting::Connect;
        Reply(reply);
        return true;
      }
      case Awaiting::Login: {
        if (in_.size() < 2) return false;
        const std::size_t userEnd = 2u + in_[1];
        if (in_.size() < userEnd + 1 || in_.size() < userEnd + 1 + in_[userEnd]) return false;
        Take(userEnd + 1 + in_[userEnd]);
        awaiting_ = Awaiting::Connect;
        Reply(proxy_.script_.LoginReply);
        return true;
      }
      case Awaiting::Connect: {
        if (in_.size() < 10) return false;
        const Bytes request = Take(10);
        target_ = static_cast<quint16>(request[8] << 8 | request[9]);
        quint32 address = 0;
        for (int k = 4; k < 8; ++k) address = address << 8 | request[k];
        host_ = QHostAddress(address);
        const Bytes& reply = proxy_.script_.ConnectReply;
        const bool granted = reply.size() >= 2 && reply[0] == 5 && reply[1] == 0;
        awaiting_ = granted ? Awaiting::Relay : Awaiting::Nothing;
        if (granted) StartRelay();
        Reply(reply);
        return true;
      }
      case Awaiting::Relay:
        if (in_.empty()) return false;
        pending_.insert(pending_.end(), in_.begin(), in_.end());
        in_.clear();
        Forward();
        return false;
      case Awaiting::Nothing:
        in_.clear();
        return false;
    }
    return false;
  }

  Bytes Take(std::size_t n) {
    Bytes request(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(n));
    in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(n));
    proxy_.requests_.push_back(request);
    return request;
  }

  // The reply's chunks queue behind any still going out, so that the relay
  // starts only after the whole reply.
  void Reply(const Bytes& reply) {
    const std::size_t chunk = proxy_.script_.ChunkSize == 0 ? reply.size() : proxy_.script_.ChunkSize;
    for (std::size_t at = 0; at < reply.size(); at += chunk) {
      outbound_.emplace_back(reply.begin() + static_cast<std::ptrdiff_t>(at),
                             reply.begin() + static_cast<std::ptrdiff_t>(std::min(reply.size(), at + chunk)));
    }
    if (!sending_) SendNextChunk();
  }

  void SendNextChunk() {
    sending_ = !outbound_.empty();
    if (!sending_) {
      Forward();
      return;
    }
    const Bytes chunk = outbound_.front();
    outbound_.erase(outbound_.begin());
    client_->write(reinterpret_cast<const char*>(chunk.data()), static_cast<qint64>(chunk.size()));
    client_->flush();
    QTimer::singleShot(proxy_.script_.ChunkGapMs, &owner_, [this] { SendNextChunk(); });
  }

  void StartRelay() {
    upstream_ = new QTcpSocket(&owner_);
    QObject::connect(upstream_, &QTcpSocket::connected, &owner_, [this] {
      ++proxy_.relayed_;
      Forward();
    });
    QObject::connect(upstream_, &QTcpSocket::readyRead, &owner_, [this] {
      serverBytes_.append(upstream_->readAll());
      Forward();
    });
    QObject::connect(upstream_, &QTcpSocket::disconnected, &owner_, [this] {
      Forward();
      client_->disconnectFromHost();
    });
    upstream_->connectToHost(host_, target_);
  }

  // Passes bytes on both ways once the relay is up and the reply is out.
  void Forward() {
    if (!upstream_ || upstream_->state() != QAbstractSocket::ConnectedState) return;
    if (!pending_.empty()) {
      upstream_->write(reinterpret_cast<const char*>(pending_.data()), static_cast<qint64>(pending_.size()));
      pending_.clear();
    }
    if (!sending_ && !serverBytes_.isEmpty()) {
      client_->write(serverBytes_);
      serverBytes_.clear();
    }
  }

  ScriptedProxy& proxy_;
  QObject owner_;
  QTcpSocket* client_;
  QTcpSocket* upstream_ = nullptr;
  Awaiting awaiting_ = Awaiting::Greeting;
  Bytes in_;
  Bytes pending_;  // the client's bytes for the server
  QByteArray serverBytes_;
  std::vector<Bytes> outbound_;
  bool sending_ = false;
  QHostAddress host_;
  quint16 target_ = 0;
};

ScriptedProxy::ScriptedProxy(ProxyScript script) : script_(std::move(script)) {
  std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<int> pick(kFirstPort, kLastPort);
  for (int k = 0; k < 100 && port_ == 0; ++k) {
    const int port = pick(random);
    if (server_.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) port_ = port;
  }
  QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
}

ScriptedProxy::~ScriptedProxy() {
  server_.close();
  sessions_.clear();
}

void ScriptedProxy::Accept() {
  while (QTcpSocket* client = server_.nextPendingConnection()) {
    sessions_.push_back(std::make_unique<Session>(*this, client));
  }
}

}  // namespace kelmar
