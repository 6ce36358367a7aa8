/*
 * Until ready_ is set, calls on the device are put into kept_; Loaded() then replays them on the
 * loop, and later calls go straight to device_. The first paint or the timer, whichever comes
 * first, reaches StartLoading(), which runs Load() on a thread. Load() leaves its result in
 * loaded_ and queues Loaded() through receiver_. mutex_ guards kept_, loaded_ and loadEnded_, the
 * members both threads change or read. Callers hold numbers from next_, which buffers_ maps to the
 * module's, so a number given before loading stays good afterwards.
 */
#include "host/module_sound_device.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <system_error>
#include <utility>

namespace kelmar {

namespace {

// Calls back once, when the loop first waits for events after the first
// paint of a window: what the paint brought along has run by then.
class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QObject* receiver, std::function<void()> painted)
      : receiver_(receiver), painted_(std::move(painted)) {}

  // The filter sees the paint before the window does, so it only arranges the callback for when
  // the loop next blocks, and returns false to let the paint go on.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow()) {
      seen_ = true;
      QCoreApplication::instance()->removeEventFilter(this);
      if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, receiver_, painted_,
                         Qt::SingleShotConnection);
      } else {
        QMetaObject::invokeMethod(receiver_, painted_, Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  QObject* receiver_;
  std::function<void()> painted_;
  bool seen_ = false;
};

}  // namespace

ModuleSoundDevice::ModuleSoundDevice(EventLoop& loop, std::string folder)
    : loop_(loop), folder_(std::move(folder)), receiver_(std::make_unique<QObject>()) {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    paintWatch_ = std::make_unique<FirstPaintWatch>(receiver_.get(), [this] { StartLoading(); });
    app->installEventFilter(paintWatch_.get());
  }
  QTimer::singleShot(kLatestLoadMs, receiver_.get(), [this] { StartLoading(); });
}

// The join comes first because Load() uses members and posts to receiver_; destroying a thread
// still joinable would end the program. Deleting receiver_ then drops a queued Loaded() and a
// pending timer.
ModuleSoundDevice::~ModuleSoundDevice() {
  if (loader_.joinable()) loader_.join();
  // What a late answer would raise has nobody left to reach.
  receiver_.reset();
}

void ModuleSoundDevice::StartLoading() {
  // Paint, timer and WaitForModule() can each arrive here; the first one wins.
  if (loadStarted_) return;
  loadStarted_ = true;
  // The connection holds its own copy of the callback, so the watch can go even while that
  // callback is running. If the timer came first, this also takes the filter off the application.
  paintWatch_.reset();
  try {
    loader_ = std::thread([this] { Load(); });
  } catch (const std::system_error&) {
    // No thread to be had: the module loads now.
    Load();
  }
}

void ModuleSoundDevice::Load() {
  std::unique_ptr<SoundModuleDevice> device;
  // Only the program's own folder is searched, by its full name.
  if (folder_.starts_with('/')) {
    // With "/opt/game" the path is "/opt/game/" and the file name; "/" already ends in its slash
    // and gets no second one.
    const std::string path = folder_ == "/" ? folder_ + kSoundModuleFile : folder_ + "/" + kSoundModuleFile;
    // The handle is not closed here, as the device's code lives in the module.
    if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      auto make = reinterpret_cast<MakeSoundModuleDevice>(::dlsym(handle, kSoundModuleEntry));
      if (make) device.reset(make(loop_));
    } else {
      std::fprintf(stderr, "kelmar: no sound: %s\n", ::dlerror());
      std::fflush(stderr);
    }
  }
  if (device) {
    // The output opens and the files asked for so far decode here, off the
    // loop: the start's background sound is the longest of them.
    std::vector<std::string> paths;
    bool opened = false;
    {
      // Paths are copied under the lock so that Prepare() runs without it and the loop can go on
      // keeping calls. A buffer asked for after this copy is not prepared here but is still
      // replayed.
      std::lock_guard lock(mutex_);
      for (const Call& call : kept_) {
        if (call.What == Op::Create) opened = true;
        if (call.What == Op::CreateBuffer) paths.push_back(call.Path);
      }
    }
    if (opened) device->Prepare(paths);
  }
  {
    // A null loaded_ can mean a missing module, so loadEnded_ is what tells Loaded() that the
    // loading is over.
    std::lock_guard lock(mutex_);
    loaded_ = std::move(device);
    loadEnded_ = true;
  }
  QMetaObject::invokeMethod(
      receiver_.get(), [this] { Loaded(); }, Qt::QueuedConnection);
}

void ModuleSoundDevice::Loaded() {
  // After WaitForModule() the queued call still arrives, and must not replay anything twice.
  if (ready_) return;
  std::vector<Call> kept;
  {
    std::lock_guard lock(mutex_);
    if (!loadEnded_) return;
    device_ = std::move(loaded_);
    kept = std::move(kept_);
  }
  ready_ = true;
  bool failed = false;
  // The numbers given meanwhile, to the module's.
  std::map<SoundBufferId, SoundBufferId> made;
  for (const Call& call : kept) {
    switch (call.What) {
      case Op::Create:
        if (!device_ || !device_->Create()) failed = true;
        break;
      case Op::SetPriority:
        if (!device_ || !device_->SetPriority()) failed = true;
        break;
      case Op::CreateBuffer: {
        const SoundBufferId buffer =
            device_ ? device_->CreateBuffer(call.Path, call.Channel) : kNoSoundBuffer;
        made[call.Buffer] = buffer;
        // A number released meanwhile has left buffers_ and must not come back. Say CreateBuffer
        // gave 1, then Play(1) and Release(1) were kept: if the module answers 7, made maps 1 to
        // 7, both calls reach 7, and buffers_ stays without 1.
        if (auto it = buffers_.find(call.Buffer); it != buffers_.end()) it->second = buffer;
        break;
      }
      default: {
        auto it = made.find(call.Buffer);
        Apply(call, it == made.end() ? kNoSoundBuffer : it->second);
        if (call.What == Op::Release && it != made.end()) made.erase(it);
        break;
      }
    }
  }
  if (failed && createAsked_ && OpenFailedLater) {
    // The copy keeps the function alive should the handler replace OpenFailedLater while it runs.
    const std::function<void()> raise = OpenFailedLater;
    raise();
  }
}

void ModuleSoundDevice::WaitForModule() {
  StartLoading();
  if (loader_.joinable()) loader_.join();
  Loaded();
}

// The lock is needed although only the loop adds calls, since Load() reads kept_ on its thread.
bool ModuleSoundDevice::Keep(Call call) {
  std::lock_guard lock(mutex_);
  kept_.push_back(std::move(call));
  return true;
}

bool ModuleSoundDevice::Apply(const Call& call, SoundBufferId device) {
  // A buffer whose file the module could not read plays nothing, without
  // fault.
  if (device == kNoSoundBuffer || !device_) return true;
  switch (call.What) {
    case Op::Play:
      return device_->Play(device, call.Looped);
    case Op::Stop:
      return device_->Stop(device);
    case Op::Rewind:
      return device_->Rewind(device);
    case Op::SetVolume:
      return device_->SetVolume(device, call.Volume);
    case Op::Release:
      return device_->Release(device);
    // Create, SetPriority and CreateBuffer never act here; Loaded() handles them itself.
    default:
      return true;
  }
}

bool ModuleSoundDevice::Create() {
  if (ready_) return device_ && device_->Create();
  // Before the module is there, SetPriority() and CreateBuffer() refuse until this is set.
  createAsked_ = true;
  return Keep({.What = Op::Create});
}

bool ModuleSoundDevice::SetPriority() {
  if (ready_) return device_ && device_->SetPriority();
  return createAsked_ && Keep({.What = Op::SetPriority});
}

SoundBufferId ModuleSoundDevice::CreateBuffer(const std::string& path, int channel) {
  if (channel < 0 || channel >= kSoundChannels) return kNoSoundBuffer;
  if (ready_) {
    const SoundBufferId device = device_ ? device_->CreateBuffer(path, channel) : kNoSoundBuffer;
    if (device == kNoSoundBuffer) return kNoSoundBuffer;
    buffers_[next_] = device;
    return next_++;
  }
  // A missing file gives no buffer, as the module would answer.
  if (!createAsked_ || ::access(path.c_str(), R_OK) != 0) return kNoSoundBuffer;
  const SoundBufferId id = next_++;
  // The entry makes the number known to Forward() at once; Loaded() fills in the module's number.
  buffers_[id] = kNoSoundBuffer;
  Keep({.What = Op::CreateBuffer, .Buffer = id, .Path = path, .Channel = channel});
  return id;
}

bool ModuleSoundDevice::Forward(Call call) {
  auto it = buffers_.find(call.Buffer);
  if (it == buffers_.end()) return false;
  return ready_ ? Apply(call, it->second) : Keep(std::move(call));
}

bool ModuleSoundDevice::Play(SoundBufferId buffer, bool looped) {
  return Forward({.What = Op::Play, .Buffer = buffer, .Looped = looped});
}

bool ModuleSoundDevice::Stop(SoundBufferId buffer) { return Forward({.What = Op::Stop, .Buffer = buffer}); }

bool ModuleSoundDevice::Rewind(SoundBufferId buffer) {
  return Forward({.What = Op::Rewind, .Buffer = buffer});
}

bool ModuleSoundDevice::SetVolume(SoundBufferId buffer, std::int32_t hundredthsOfDecibel) {
  return Forward({.What = Op::SetVolume, .Buffer = buffer, .Volume = hundredthsOfDecibel});
}

bool ModuleSoundDevice::Release(SoundBufferId buffer) {
  if (!Forward({.What = Op::Release, .Buffer = buffer})) return false;
  // The number is dropped even while the release is only kept; from then on calls on it return
  // false.
  buffers_.erase(buffer);
  return true;
}

}  // namespace kelmar
