// Outside programs: started with an argument vector, never through a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Starts the executable at `nativePath` with `arguments` (argv[1...]); the
// child inherits the environment and the current folder. Returns its process
// id, or -1 with the reason in `error` (missing file, not executable...).
// `knownAs` is the name the system gives the program ("RURERE.EXE"), by which
// StartedProcessesNamed finds it too.
int StartProcess(const std::string& nativePath, const std::vector<std::string>& arguments,
                 std::string* error = nullptr, std::string_view knownAs = {});

// Runs the executable at `nativePath` in place of this process, with
// `arguments` as its whole argument vector (argv[0] included) and the same
// environment. Returns only when it cannot be run, with the reason.
std::string ReplaceProcess(const std::string& nativePath,
                           const std::vector<std::string>& arguments);

enum class ProcessWait { Ended, Running, Failed };

// Waits at most `timeoutMs` for a process this program started; on Ended the
// exit status (or 128 + signal) goes to `exitStatus` and the process is reaped.
ProcessWait WaitForProcess(int pid, int timeoutMs, int* exitStatus = nullptr);

// Ends a process this program started (SIGTERM, then SIGKILL if it does not
// end within a short grace period) and reaps it. False for any other pid.
bool TerminateProcess(int pid);

// Running processes this program started whose executable's file name, or
// the name it was started as, is `name` regardless of case (".EXE" aside).
std::vector<int> StartedProcessesNamed(std::string_view name);

// Splits a Windows command-line text into arguments: blanks separate,
// double quotes group, \" is a quote, as the Windows runtime splits.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Names this process for other processes sharing a file with it: its id
// followed by what makes the id meaningful (the machine's boot and the
// process-id namespace), so that "<pid> <boot> <namespace>".
std::string ProcessOwnerMark();
// Whether the process a mark names has ended for sure: only a mark of this
// boot and namespace can tell; any other one counts as running.
bool OwnerMarkProcessEnded(std::string_view mark);

// The name and release of the operating system ("Linux 6.1.0").
std::string OperatingSystemText();

}  // namespace velmora
