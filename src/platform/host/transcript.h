// The transcript of a run: every command that reaches the window host and
// every answer given, one a line, UTF-8:
//   > <command as sent>     < <answer code>     < yes / < no     ! <message>
//   = <what a control shows> (a scenario's "look" step)
// Control characters inside a command are written as \r, \n, \t or \xNN so
// that one command always stays one line.
#pragma once

#include <fstream>
#include <ostream>
#include <string>

namespace velmora {

class Transcript {
 public:
  Transcript() = default;
  explicit Transcript(std::ostream* out) : out_(out) {}

  // Writes to a file of its own; false when it cannot be created.
  bool Open(const std::string& path);

  // Texts are Windows-1252, as the program holds them.
  void Command(const std::string& command);
  void Answer(const std::string& code);
  void YesNo(bool yes);
  void Message(const std::string& text);
  // What a control shows, as the scenario asked to look at it: "= <line>".
  void Drawn(const std::string& text);

  // True once a line could not be written (full disk, closed stream): the
  // run must not end as a success with a transcript that lacks lines.
  bool Failed() const { return failed_; }

  // A line as the transcript writes a Windows-1252 text (for tests and
  // readers of transcripts).
  static std::string Render(const std::string& text);

 private:
  void Line(const std::string& utf8);

  std::ofstream file_;
  std::ostream* out_ = nullptr;
  bool failed_ = false;
};

}  // namespace velmora
