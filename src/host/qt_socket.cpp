#include "host/qt_socket.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <string>
#include <utility>

namespace kelmar {

namespace {

int ErrorNumber(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
      return kSockErrRefused;
    case QAbstractSocket::HostNotFoundError:
      return kSockErrHostNotFound;
    case QAbstractSocket::SocketTimeoutError:
      return kSockErrTimedOut;
    case QAbstractSocket::SocketAddressNotAvailableError:
      return kSockErrBadAddress;
    default:
      return kSockErrNetwork;
  }
}

}  // namespace

QtSocket::QtSocket(EventLoop& loop, int connectTimeoutMs)
    : loop_(loop), connectTimeoutMs_(connectTimeoutMs), owner_(std::make_unique<QObject>()) {
  connectTimer_ = new QTimer(owner_.get());
  connectTimer_->setSingleShot(true);
  QObject::connect(connectTimer_, &QTimer::timeout, owner_.get(), [this] {
    Release(false);
    Fail(kSockErrTimedOut, "Connection timed out");
  });
}

QtSocket::~QtSocket() {
  Release(false);
  // owner_ takes the lingering sockets and the timer with it.
}

template <typename F>
void QtSocket::Raise(F event) {
  loop_.Post([this, alive = std::weak_ptr<char>(alive_), connection = connection_, event = std::move(event)] {
    if (!alive.expired() && connection == connection_) event();
  });
}

void QtSocket::Fail(int number, const char* description) {
  connectTimer_->stop();
  Raise([this, number, text = std::string(description)] {
    state_ = kSockError;
    if (OnError) OnError(number, text);
  });
}

void QtSocket::Release(bool linger) {
  if (!socket_) return;
  QTcpSocket* old = socket_;
  socket_ = nullptr;
  QObject::disconnect(old, nullptr, owner_.get(), nullptr);
  if (linger && old->state() == QAbstractSocket::ConnectedState && old->bytesToWrite() > 0) {
    QObject::connect(old, &QAbstractSocket::disconnected, old, &QObject::deleteLater);
    QTimer::singleShot(kLingerMs, old, [old] {
      old->abort();
      old->deleteLater();
    });
    old->disconnectFromHost();
    return;
  }
  // Never called from inside one of old's own signals: those only post.
  old->abort();
  delete old;
}

void QtSocket::Connect() {
  Release(true);
  ++connection_;
  inbound_.clear();
  connectTimer_->stop();
  state_ = kSockConnecting;
  if (RemoteHost.empty() || RemotePort < 1 || RemotePort > 65535) {
    Fail(kSockErrBadAddress, "No usable address to connect to");
    return;
  }
  socket_ = new QTcpSocket(owner_.get());
  QObject* ctx = owner_.get();
  QObject::connect(socket_, &QAbstractSocket::connected, ctx, [this] { OnQtConnected(); });
  QObject::connect(socket_, &QIODevice::readyRead, ctx, [this] { OnQtReadyRead(); });
  QObject::connect(socket_, &QAbstractSocket::errorOccurred, ctx,
                   [this](QAbstractSocket::SocketError e) { OnQtError(static_cast<int>(e)); });
  QObject::connect(socket_, &QAbstractSocket::disconnected, ctx, [this] { OnQtDisconnected(); });
  connectTimer_->start(connectTimeoutMs_);
  socket_->connectToHost(QString::fromStdString(RemoteHost), static_cast<quint16>(RemotePort));
}

void QtSocket::Close() {
  Release(true);
  ++connection_;
  inbound_.clear();
  connectTimer_->stop();
  state_ = kSockClosed;
}

bool QtSocket::SendData(const std::uint8_t* data, std::size_t size) {
  if (state_ != kSockConnected || !socket_ || socket_->state() != QAbstractSocket::ConnectedState)
    return false;
  if (size == 0) return true;
  const qint64 written = socket_->write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  if (written != static_cast<qint64>(size)) return false;
  // Hand the bytes to the system now, so that they go out even when the
  // program ends right after.
  socket_->flush();
  return true;
}

std::size_t QtSocket::GetData(std::vector<std::uint8_t>& out) {
  OnQtReadyRead();
  out = std::move(inbound_);
  inbound_.clear();
  return out.size();
}

// The Qt side only notes what happened; the state changes when the program
// gets the event, so that State() and the events always agree.
void QtSocket::OnQtConnected() {
  connectTimer_->stop();
  Raise([this] {
    if (state_ != kSockConnecting) return;
    state_ = kSockConnected;
    if (OnConnect) OnConnect();
  });
}

void QtSocket::OnQtReadyRead() {
  if (!socket_ || socket_->bytesAvailable() <= 0) return;
  const QByteArray bytes = socket_->readAll();
  if (bytes.isEmpty()) return;
  inbound_.insert(inbound_.end(), bytes.begin(), bytes.end());
  Raise([this] {
    if (DataArrival && !inbound_.empty()) DataArrival(inbound_.size());
  });
}

void QtSocket::OnQtError(int qtError) {
  const auto error = static_cast<QAbstractSocket::SocketError>(qtError);
  // A peer that closes (or resets) is the close event, which follows.
  if (error == QAbstractSocket::RemoteHostClosedError) return;
  const std::string text = socket_ ? socket_->errorString().toStdString() : std::string("Network error");
  Fail(ErrorNumber(error), text.c_str());
}

void QtSocket::OnQtDisconnected() {
  // Bytes that came with the close are still the program's to read.
  OnQtReadyRead();
  Raise([this] {
    if (state_ != kSockConnected) return;
    state_ = kSockClosed;
    if (OnClose) OnClose();
  });
}

}  // namespace kelmar
