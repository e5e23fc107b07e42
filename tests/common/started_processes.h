// Waiting for programs the code under test starts and does not wait for.
#pragma once

#include <string_view>

#include "platform/process.h"

namespace velmora::testing {

// Waits for every process started under `name` that still runs. One that has
// ended already is no longer listed (it was reaped): its work is done too, so
// a test reads what the program left only after this, and never counts on it
// still running.
inline void AwaitStartedProcesses(std::string_view name, int timeoutMs = 10000) {
  for (const int pid : StartedProcessesNamed(name)) WaitForProcess(pid, timeoutMs);
}

}  // namespace velmora::testing
