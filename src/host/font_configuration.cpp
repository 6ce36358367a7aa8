#include "host/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <mutex>

namespace kelmar {

namespace {

std::mutex gMutex;
pthread_t gReader;
bool gStarted = false;            // under gMutex: a reader was started
std::atomic<bool> gDone = false;  // set under gMutex: nothing is left to wait for

void* Read(void*) {
  FcInit();
  return nullptr;
}

// The next processor after the calling thread's among those the process
// may use, so that the reader runs beside the start rather than in turns
// with it. False when the process has only the one.
bool OtherProcessor(cpu_set_t& other) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2) return false;
  const int own = sched_getcpu();
  if (own < 0) return false;
  for (int step = 1; step < CPU_SETSIZE; ++step) {
    const int cpu = (own + step) % CPU_SETSIZE;
    if (!CPU_ISSET(cpu, &allowed)) continue;
    CPU_ZERO(&other);
    CPU_SET(cpu, &other);
    return true;
  }
  return false;
}

}  // namespace

void StartReadingFontConfiguration() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (gStarted || gDone.load()) return;
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return;
  cpu_set_t other;
  const bool placed =
      OtherProcessor(other) && pthread_attr_setaffinity_np(&attributes, sizeof other, &other) == 0;
  gStarted = pthread_create(&gReader, &attributes, Read, nullptr) == 0;
  pthread_attr_destroy(&attributes);
  // A processor that may not be had after all: anywhere, then.
  if (!gStarted && placed) gStarted = pthread_create(&gReader, nullptr, Read, nullptr) == 0;
  if (!gStarted) gDone.store(true);  // Qt reads it when first needed
}

void WaitForFontConfiguration() {
  if (gDone.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> lock(gMutex);
  if (gDone.load()) return;
  if (gStarted) pthread_join(gReader, nullptr);
  gDone.store(true, std::memory_order_release);
}

}  // namespace kelmar
