#pragma once
// The client's sound device: its implementation is the module kelmar-sound.so
// in the program's own folder (host/sound_module.h), loaded on a thread of
// its own once the first window has been painted and the loop waits, so the
// start does not wait for the audio libraries. Not before: while a thread
// loads libraries, the dynamic loader holds a lock that Qt's code on the loop
// waits for.
//
// Until the module is there, the calls are answered as a device that opened
// answers them, and kept; once it is there, the loop applies them to it in
// order (the file of a buffer made meanwhile is decoded on the loading
// thread already). A buffer number given meanwhile whose file the module
// could not read plays nothing. Should the output then not open, or the
// module be missing, OpenFailedLater is raised and the client goes on
// silent; every later call answers as a device without an output does.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/sound_module.h"
#include "platform/event_loop.h"
#include "platform/sound_device.h"

class QObject;

namespace kelmar {

class ModuleSoundDevice : public SoundDevice {
 public:
  // At the latest this long after the device was made, the module loads
  // without a paint.
  static constexpr int kLatestLoadMs = 1000;

  // Loads the module from folder (the program's own) once a window has been
  // painted and the loop waits. The loop outlives the device; a Qt
  // application runs it.
  ModuleSoundDevice(EventLoop& loop, std::string folder);
  ModuleSoundDevice(const ModuleSoundDevice&) = delete;
  ModuleSoundDevice& operator=(const ModuleSoundDevice&) = delete;
  ~ModuleSoundDevice() override;

  bool Create() override;
  bool SetPriority() override;
  SoundBufferId CreateBuffer(const std::string& path, int channel) override;
  bool Play(SoundBufferId buffer, bool looped) override;
  bool Stop(SoundBufferId buffer) override;
  bool Rewind(SoundBufferId buffer) override;
  bool SetVolume(SoundBufferId buffer, std::int32_t hundredthsOfDecibel) override;
  bool Release(SoundBufferId buffer) override;

  // Waits for the module and applies what was asked meanwhile, as the loop
  // does by itself once it is there (for tests).
  void WaitForModule();

 private:
  enum class Op { Create, SetPriority, CreateBuffer, Play, Stop, Rewind, SetVolume, Release };
  struct Call {
    Op What;
    SoundBufferId Buffer = kNoSoundBuffer;
    std::string Path = {};
    int Channel = 0;
    bool Looped = false;
    std::int32_t Volume = 0;
  };

  void StartLoading();
  void Load();
  void Loaded();
  // Keeps the call for the module; answers as an opened device would.
  bool Keep(Call call);
  // Applies a call to the module's buffer, or to one that plays nothing.
  bool Apply(const Call& call, SoundBufferId device);
  // A call on one of our buffers: applied once the module is there, kept
  // before; false for a buffer we never handed out.
  bool Forward(Call call);

  EventLoop& loop_;
  const std::string folder_;
  std::unique_ptr<QObject> receiver_;
  std::unique_ptr<QObject> paintWatch_;

  // Shared with the loading thread until the module is handed over.
  std::mutex mutex_;
  std::vector<Call> kept_;
  std::unique_ptr<SoundModuleDevice> loaded_;
  bool loadEnded_ = false;

  // The loop's alone.
  bool loadStarted_ = false;
  bool ready_ = false;
  bool createAsked_ = false;
  std::unique_ptr<SoundModuleDevice> device_;
  // The numbers given out, to the module's (kNoSoundBuffer: plays nothing).
  std::map<SoundBufferId, SoundBufferId> buffers_;
  SoundBufferId next_ = 1;

  std::thread loader_;
};

}  // namespace kelmar
