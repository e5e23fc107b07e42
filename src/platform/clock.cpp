#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>

namespace velmora {
namespace {

// The news worker reads the clock too: guard the test clock's state.
std::mutex gMutex;
bool gTestSet = false;
int64_t gTestMs = 0;

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

ClockReading FromMilliseconds(int64_t ms) {
  int64_t days = ms / 86400000;
  int64_t rest = ms % 86400000;
  if (rest < 0) {
    rest += 86400000;
    --days;
  }
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  ClockReading r;
  r.year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
  r.month = static_cast<int>(m);
  r.day = static_cast<int>(d);
  r.hour = static_cast<int>(rest / 3600000);
  r.minute = static_cast<int>(rest / 60000 % 60);
  r.second = static_cast<int>(rest / 1000 % 60);
  r.millisecond = static_cast<int>(rest % 1000);
  return r;
}

int64_t ToMilliseconds(const ClockReading& c) {
  return DaysFromCivil(c.year, static_cast<unsigned>(c.month),
                       static_cast<unsigned>(c.day)) * 86400000 +
         ((c.hour * 60 + c.minute) * 60 + c.second) * int64_t{1000} +
         c.millisecond;
}

int64_t RealLocalMilliseconds() {
  const auto now = std::chrono::system_clock::now();
  const int64_t utcMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            now.time_since_epoch()).count();
  const std::time_t t = static_cast<std::time_t>(utcMs / 1000);
  std::tm local{};
  localtime_r(&t, &local);
  return utcMs + static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace

int64_t ClockMilliseconds() {
  {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gTestSet) return gTestMs;
  }
  return RealLocalMilliseconds();
}

ClockReading ClockReadingAt(int64_t ms) { return FromMilliseconds(ms); }

ClockReading ClockNow() { return FromMilliseconds(ClockMilliseconds()); }

void ClockPause(int ms) {
  if (ms <= 0) return;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gTestSet) {
      gTestMs += ms;
      return;
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetTestClock(const ClockReading& at) {
  std::lock_guard<std::mutex> lock(gMutex);
  gTestSet = true;
  gTestMs = ToMilliseconds(at);
}

void AdvanceTestClock(int64_t ms) {
  std::lock_guard<std::mutex> lock(gMutex);
  gTestMs += ms;
}

void UseRealClock() {
  std::lock_guard<std::mutex> lock(gMutex);
  gTestSet = false;
}

bool TestClockSet() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gTestSet;
}

}  // namespace velmora
