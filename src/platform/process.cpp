#include "platform/process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/paths.h"

extern char** environ;

namespace velmora {
namespace {

std::mutex gProcessMutex;
struct Started {
  std::string exe;      // executable file name
  std::string knownAs;  // the system's name for it
};
std::map<int, Started> gStarted;

std::string BaseName(std::string_view path) {
  const size_t sep = path.find_last_of("\\/");
  return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

// Windows names carry ".EXE"; the configured Linux programs usually do not.
std::string ComparableName(std::string_view name) {
  std::string n = FoldNameCase(BaseName(name));
  if (n.size() > 4 && n.compare(n.size() - 4, 4, ".EXE") == 0) n.resize(n.size() - 4);
  return n;
}

bool IsOurs(int pid) {
  std::lock_guard<std::mutex> lock(gProcessMutex);
  return gStarted.count(pid) != 0;
}

void Forget(int pid) {
  std::lock_guard<std::mutex> lock(gProcessMutex);
  gStarted.erase(pid);
}

int StatusOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Reaps children started without waiting that have ended meanwhile.
void ReapEnded() {
  std::lock_guard<std::mutex> lock(gProcessMutex);
  for (auto it = gStarted.begin(); it != gStarted.end();) {
    int status = 0;
    if (waitpid(it->first, &status, WNOHANG) == it->first) it = gStarted.erase(it);
    else ++it;
  }
}

}  // namespace

int StartProcess(const std::string& nativePath, const std::vector<std::string>& arguments,
                 std::string* error, std::string_view knownAs) {
  ReapEnded();
  if (nativePath.empty() || access(nativePath.c_str(), X_OK) != 0) {
    if (error != nullptr) *error = nativePath + ": " + std::strerror(errno ? errno : ENOENT);
    return -1;
  }
  std::vector<std::string> args;
  args.push_back(nativePath);
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, nativePath.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    if (error != nullptr) *error = nativePath + ": " + std::strerror(rc);
    return -1;
  }
  std::lock_guard<std::mutex> lock(gProcessMutex);
  gStarted[pid] = {BaseName(nativePath), BaseName(knownAs)};
  return pid;
}

std::string ReplaceProcess(const std::string& nativePath,
                           const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(nativePath.c_str(), argv.data());
  return nativePath + ": " + std::strerror(errno);
}

ProcessWait WaitForProcess(int pid, int timeoutMs, int* exitStatus) {
  if (!IsOurs(pid)) return ProcessWait::Failed;
  int status = 0;
  pid_t r = waitpid(pid, &status, WNOHANG);
  if (r == 0 && timeoutMs > 0) {
    // Wake as soon as the process ends rather than polling.
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) {
      pollfd p{fd, POLLIN, 0};
      while (poll(&p, 1, timeoutMs) < 0 && errno == EINTR) {
      }
      close(fd);
    }
    r = waitpid(pid, &status, WNOHANG);
  }
  if (r == 0) return ProcessWait::Running;
  Forget(pid);
  if (r != pid) return ProcessWait::Failed;
  if (exitStatus != nullptr) *exitStatus = StatusOf(status);
  return ProcessWait::Ended;
}

bool TerminateProcess(int pid) {
  if (!IsOurs(pid)) return false;
  if (kill(pid, SIGTERM) != 0) {
    Forget(pid);
    return false;
  }
  if (WaitForProcess(pid, 2000) == ProcessWait::Running) {
    kill(pid, SIGKILL);
    WaitForProcess(pid, 2000);
  }
  return true;
}

std::vector<int> StartedProcessesNamed(std::string_view name) {
  ReapEnded();
  const std::string wanted = ComparableName(name);
  std::vector<int> pids;
  std::lock_guard<std::mutex> lock(gProcessMutex);
  for (const auto& [pid, p] : gStarted)
    if (ComparableName(p.exe) == wanted ||
        (!p.knownAs.empty() && ComparableName(p.knownAs) == wanted))
      pids.push_back(pid);
  return pids;
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> args;
  std::string cur;
  bool inArg = false, quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\') {
      size_t n = 0;
      while (i < line.size() && line[i] == '\\') {
        ++n;
        ++i;
      }
      if (i < line.size() && line[i] == '"') {
        cur.append(n / 2, '\\');
        if (n % 2 == 1) cur += '"';
        else quoted = !quoted;
      } else {
        cur.append(n, '\\');
        --i;
      }
      inArg = true;
    } else if (c == '"') {
      quoted = !quoted;
      inArg = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inArg) args.push_back(cur);
      cur.clear();
      inArg = false;
    } else {
      cur += c;
      inArg = true;
    }
  }
  if (inArg) args.push_back(cur);
  return args;
}

namespace {

// The boot and pid namespace: two processes naming the same pair see the
// same process ids.
const std::string& ProcessIdSpace() {
  static const std::string space = [] {
    std::string boot;
    if (FILE* f = std::fopen("/proc/sys/kernel/random/boot_id", "r")) {
      char line[64] = {};
      if (std::fgets(line, sizeof line, f) != nullptr) boot = line;
      std::fclose(f);
    }
    while (!boot.empty() && (boot.back() == '\n' || boot.back() == ' ')) boot.pop_back();
    char ns[64] = {};
    const ssize_t n = readlink("/proc/self/ns/pid", ns, sizeof ns - 1);
    if (boot.empty() || n <= 0) return std::string();
    return boot + " " + std::string(ns, static_cast<size_t>(n));
  }();
  return space;
}

}  // namespace

std::string ProcessOwnerMark() {
  const std::string& space = ProcessIdSpace();
  return std::to_string(getpid()) + (space.empty() ? "" : " " + space);
}

bool OwnerMarkProcessEnded(std::string_view mark) {
  const size_t blank = mark.find(' ');
  if (blank == std::string_view::npos || blank == 0) return false;
  const std::string_view space = mark.substr(blank + 1);
  if (ProcessIdSpace().empty() || space != ProcessIdSpace()) return false;
  long pid = 0;
  for (char c : mark.substr(0, blank)) {
    if (c < '0' || c > '9' || pid > 1L << 30) return false;
    pid = pid * 10 + (c - '0');
  }
  if (pid <= 1) return false;
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

std::string OperatingSystemText() {
  utsname u;
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

}  // namespace velmora
