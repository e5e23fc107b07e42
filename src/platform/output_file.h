// Outputs handed to the user (studies, exports, archives). Each is written to
// a new file beside its final name, put on disk, then renamed over the final
// name in one step: a failure at any point leaves the earlier file whole and
// no half-written one, and a link planted at the final name is replaced, never
// followed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class OutputFile {
 public:
  // Client documents are private to their owner unless told otherwise.
  explicit OutputFile(std::string nativePath, int permissions = 0600);
  ~OutputFile();  // an output not committed is abandoned
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates the temporary file (exclusively, never through a link), after
  // removing the temporaries of this output that a killed run left behind.
  bool Open();
  bool Write(std::string_view bytes);
  // For a library that writes or reads by name: where the bytes are (what
  // was written so far is flushed). Whatever is left there is checked and
  // synced by Commit().
  const std::string& HandOverByName();
  // Syncs the bytes, renames them over the final name, syncs the folder.
  bool Commit();
  // Removes the temporary file; the final name is left as it was.
  void Abandon();

  bool Failed() const { return error_ != 0; }
  const std::string& Path() const { return path_; }
  // Why it failed, in French and naming the file (Windows-1252); empty when
  // nothing failed.
  std::string ErrorMessage() const;

 private:
  bool Fail(int error);
  bool Flush();

  static constexpr size_t kBufferSize = 1 << 16;

  std::string path_;
  std::string temporary_;
  int permissions_;
  int fd_ = -1;
  // Holds the temporary's lock until it is renamed or removed: the next write
  // of the same output removes only temporaries no live writer holds.
  int lock_ = -1;
  int error_ = 0;
  std::string buffer_;
  long long written_ = 0;
  bool committed_ = false;
  bool byName_ = false;
  long long flushed_ = 0;
};

// The whole output at once. False, the reason in `message` when given, when
// it could not be written.
bool WriteOutputFile(const std::string& nativePath, std::string_view bytes,
                     std::string* message = nullptr, int permissions = 0600);

// Appends the bytes of a regular file to the output; false when the file
// cannot be read whole or the output refused them.
bool CopyIntoOutput(const std::string& nativeSource, OutputFile& out);

// Names refused before anything is written, reported in place of a system
// error number.
constexpr int kNameIsSystemObject = -1001;    // a device, pipe, socket, /dev, /proc, /sys
constexpr int kNameHasControlCharacter = -1002;

// The one rule every output name a user or a scenario gives passes: 0 when
// the name may receive a file, else one of the refusals above (or EISDIR,
// EILSEQ). A link at the name is allowed: the new file replaces the link.
int OutputNameRefusal(const std::string& nativePath);

// Why the system refused a write, in French (Windows-1252).
std::string WriteFailureCause(int error);

// The message of a failed output that never got as far as an OutputFile (an
// empty or refused name, ...).
std::string OutputFailureMessage(const std::string& nativePath, int error);

// Every output of this run that could not be written, so that the run's
// status says so: each a French sentence in UTF-8, for the error output.
const std::vector<std::string>& FailedOutputs();
// A file that could not be written, by its native path.
void RecordFailedOutput(const std::string& nativePath);
// An output lost before it reached the file system (a study left out, rows
// missing) counts the same: what was lost, in the system's text
// (Windows-1252), as a sentence ("l'étude X n'est pas imprimée : ...").
void RecordLostOutput(const std::string& what);
void ForgetFailedOutputs();

// Faults the tests give outputs instead of filling a real disk: every output
// opened afterwards is refused (read-only folder), or stops with "no space
// left" after `bytesLeft` bytes in all. The environment variable
// VELMORA_OUTPUT_FAULT ("nospace:<bytes>", "readonly") sets the same for a
// whole run of the program.
enum class OutputFault { None, NoSpace, ReadOnly };
void SetOutputFault(OutputFault fault, long long bytesLeft = 0);
// For the writers of the work folder that do not go through OutputFile: the
// error a file about to be created meets (0: none), and how many of `size`
// bytes about to be written reach the disk (`error` set when cut).
int FaultOnCreation();
size_t BytesTheFaultLets(size_t size, int* error);

// Called at each step of an output's life ("created", "written", "handed
// over", "synced", "renamed", "folder synced"), so that a test can stop the
// process at any of them. None by default.
using OutputStepHook = void (*)(const char* step);
void SetOutputStepHook(OutputStepHook hook);

}  // namespace velmora
