// The one clock of the program: every "today", real time and pause reads it,
// so that tests can fix the date and run pauses without sleeping.
#pragma once

#include <cstdint>

namespace velmora {

struct ClockReading {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Local wall-clock time (or the test clock when one is set).
ClockReading ClockNow();

// Milliseconds since 1970-01-01 00:00 local time, on the same clock.
int64_t ClockMilliseconds();

// The date and time of a value of ClockMilliseconds (to work out a time
// some milliseconds away without waiting for it).
ClockReading ClockReadingAt(int64_t ms);

// Waits ms milliseconds; with the test clock set, advances it instead.
void ClockPause(int ms);

// Test clock: fixed until advanced or paused through.
void SetTestClock(const ClockReading& at);
void AdvanceTestClock(int64_t ms);
void UseRealClock();
bool TestClockSet();

}  // namespace velmora
