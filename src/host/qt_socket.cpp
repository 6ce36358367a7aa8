/*
 * Turns the signals of a QTcpSocket into the program's socket events. Connect makes a fresh Qt
 * socket and starts a timer; the Qt handlers then post through Raise, and the posted step changes
 * the state and calls the program's handler. Connect and Close advance a connection number, which
 * makes events still queued for the earlier connection lapse. Received bytes are read straight
 * from the Qt socket, or from a store of our own once the peer has closed.
 */
#include "host/qt_socket.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstddef>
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
  // Released first, so a late connect or error from the abandoned attempt cannot follow the
  // timeout report.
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
  // The weak pointer is tested first: once this object is destroyed, its connection_ may not be
  // read.
  loop_.Post([this, alive = std::weak_ptr<char>(alive_), connection = connection_, event = std::move(event)] {
    if (!alive.expired() && connection == connection_) event();
  });
}

void QtSocket::Fail(int number, const char* description) {
  connectTimer_->stop();
  // The text is copied, since OnQtError passes a pointer into a local string that is gone by the
  // time the loop runs this.
  Raise([this, number, text = std::string(description)] {
    state_ = kSockError;
    if (OnError) OnError(number, text);
  });
}

void QtSocket::Release(bool linger) {
  if (!socket_) return;
  QTcpSocket* old = socket_;
  socket_ = nullptr;
  // Cut before abort or disconnectFromHost, whose disconnected signal would otherwise post a close
  // event for a connection already let go.
  QObject::disconnect(old, nullptr, owner_.get(), nullptr);
  if (linger && old->state() == QAbstractSocket::ConnectedState && old->bytesToWrite() > 0) {
    QObject::connect(old, &QAbstractSocket::disconnected, old, &QObject::deleteLater);
    // old is the context of the timer, so the abort is dropped when the socket has finished and
    // been deleted earlier.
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
  // Events already posted carry the earlier number and are dropped from here on; a Fail below is
  // posted with the new one.
  ++connection_;
  inbound_.clear();
  connectTimer_->stop();
  state_ = kSockConnecting;
  // Even this early failure arrives through the loop, after Connect has returned with the state
  // still connecting.
  if (RemoteHost.empty() || RemotePort < 1 || RemotePort > 65535) {
    Fail(kSockErrBadAddress, "No usable address to connect to");
    return;
  }
  socket_ = new QTcpSocket(owner_.get());
  socket_->setReadBufferSize(kReadAheadBytes);
  QObject* ctx = owner_.get();
  QObject::connect(socket_, &QAbstractSocket::connected, ctx, [this] { OnQtConnected(); });
  QObject::connect(socket_, &QIODevice::readyRead, ctx, [this] { OnQtReadyRead(); });
  QObject::connect(socket_, &QAbstractSocket::errorOccurred, ctx,
                   [this](QAbstractSocket::SocketError e) { OnQtError(static_cast<int>(e)); });
  QObject::connect(socket_, &QAbstractSocket::disconnected, ctx, [this] { OnQtDisconnected(); });
  connectTimer_->start(connectTimeoutMs_);
  socket_->connectToHost(QString::fromStdString(RemoteHost), static_cast<quint16>(RemotePort));
}

// No OnClose follows: the signals are cut, queued events lapse and the state is set directly.
void QtSocket::Close() {
  Release(true);
  ++connection_;
  inbound_.clear();
  connectTimer_->stop();
  state_ = kSockClosed;
}

bool QtSocket::SendData(const std::uint8_t* data, std::size_t size) {
  // state_ changes only when the posted event runs, so it can lag behind Qt in either direction;
  // both must say connected.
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

// Takes stored bytes first, then fills up from Qt's buffer. With 100 bytes stored and maxBytes 30,
// kept is 30, 70 stay stored and the Qt socket is not touched.
std::size_t QtSocket::GetData(std::vector<std::uint8_t>& out, std::size_t maxBytes) {
  const std::size_t kept = std::min(maxBytes, inbound_.size());
  out.assign(inbound_.begin(), inbound_.begin() + static_cast<std::ptrdiff_t>(kept));
  inbound_.erase(inbound_.begin(), inbound_.begin() + static_cast<std::ptrdiff_t>(kept));
  if (socket_ && kept < maxBytes && socket_->bytesAvailable() > 0) {
    const qint64 wanted = static_cast<qint64>(std::min<std::size_t>(maxBytes - kept, socket_->bytesAvailable()));
    out.resize(kept + static_cast<std::size_t>(wanted));
    const qint64 read = socket_->read(reinterpret_cast<char*>(out.data() + kept), wanted);
    out.resize(kept + static_cast<std::size_t>(std::max<qint64>(read, 0)));
  }
  return out.size();
}

std::size_t QtSocket::BytesReceived() const {
  const qint64 held = socket_ ? socket_->bytesAvailable() : 0;
  return inbound_.size() + static_cast<std::size_t>(std::max<qint64>(held, 0));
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

// The bytes stay in Qt's buffer until the program reads them.
void QtSocket::OnQtReadyRead() {
  if (!socket_ || socket_->bytesAvailable() <= 0) return;
  Raise([this] {
    // Several of these may be queued for bytes that one read already took, so the count is made
    // again here and an empty one is skipped.
    if (DataArrival && BytesReceived() > 0) DataArrival(BytesReceived());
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
  // Bytes that came before the close are still the program's to read, also
  // once the Qt socket is let go.
  if (socket_ && socket_->bytesAvailable() > 0) {
    const QByteArray bytes = socket_->readAll();
    inbound_.insert(inbound_.end(), bytes.begin(), bytes.end());
    Raise([this] {
      if (DataArrival && BytesReceived() > 0) DataArrival(BytesReceived());
    });
  }
  // Posted after the data event, so DataArrival comes while the state is still connected; if that
  // handler calls Close or Connect, this event lapses.
  Raise([this] {
    if (state_ != kSockConnected) return;
    state_ = kSockClosed;
    if (OnClose) OnClose();
  });
}

}  // namespace kelmar
