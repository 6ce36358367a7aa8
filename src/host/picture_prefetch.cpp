#include "host/picture_prefetch.h"

#include <system_error>
#include <utility>

namespace kelmar {

PicturePrefetch::~PicturePrefetch() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  if (worker_.joinable()) worker_.join();
}

void PicturePrefetch::Decode(std::vector<PicturePtr> pictures) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (PicturePtr& picture : pictures) {
    if (picture && !picture->Pixels.Decoded()) waiting_.push_back(std::move(picture));
  }
  if (running_ || waiting_.empty() || stopping_) return;
  // A worker that is not running has left its loop and only returns.
  if (worker_.joinable()) worker_.join();
  try {
    worker_ = std::thread([this] { Run(); });
    running_ = true;
  } catch (const std::system_error&) {
    // No thread to be had: the pictures decode when they are painted.
    waiting_.clear();
  }
}

void PicturePrefetch::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  ended_.wait(lock, [this] { return !running_; });
}

void PicturePrefetch::Run() {
  for (;;) {
    PicturePtr next;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_ || waiting_.empty()) {
        running_ = false;
        ended_.notify_all();
        return;
      }
      next = std::move(waiting_.front());
      waiting_.pop_front();
    }
    try {
      next->Pixels.Get();
    } catch (...) {
      // Left undecoded; the painter tries again and sees the failure itself.
    }
  }
}

}  // namespace kelmar
