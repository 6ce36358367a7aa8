#pragma once
// Decodes pictures on a worker thread before they are first painted, so
// that a window shown while the program starts does not wait for its big
// pictures. A picture decodes once whoever asks first: should the painter
// want one the worker has not reached yet, it decodes it itself, and one
// the worker is decoding it waits for.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/forms/picture.h"

namespace kelmar {

class PicturePrefetch {
 public:
  PicturePrefetch() = default;
  // Drops what still waits and waits for the picture being decoded.
  ~PicturePrefetch();
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  // Decodes these pictures, in this order, after those already waiting.
  // The worker runs while there is something to decode and then ends.
  void Decode(std::vector<PicturePtr> pictures);

  // Waits until everything asked for is decoded (for tests).
  void Wait();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable ended_;
  std::deque<PicturePtr> waiting_;
  bool running_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace kelmar
