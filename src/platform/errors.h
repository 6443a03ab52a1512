#pragma once

#include <stdexcept>
#include <string>

namespace rl {

// Standard input closed while the game waited for an answer.
struct InputClosed {};

// The game ends the program with this exit status; main() unwinds to it so that the
// terminal is given back on the way.
struct ProgramExit {
  int status = 0;
};

// The game's output cannot be written (a full disk, a closed pipe, a terminal gone): the
// game stops, as nothing it shows would reach the player.
class OutputFailed : public std::runtime_error {
 public:
  explicit OutputFailed(const std::string& what) : std::runtime_error(what) {}
};

// A state that the game's own rules cannot produce: an inner fault, reported with what broke
// and ending the program rather than playing on with a quiet wrong result.
class InnerFault : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

inline void assert_state(bool holds, const std::string& what_broke) {
  if (!holds) {
    throw InnerFault("inner fault: " + what_broke);
  }
}

// A data or picture file that is missing or malformed. file names the file, problem says
// what is wrong ("File not found", "Input past end of file", ...), line is where in the file
// (0 when it is the file as a whole). what() is the whole report: "problem: file, line n".
class DataFileError : public std::runtime_error {
 public:
  DataFileError(std::string file, std::string problem, int line = 0)
      : std::runtime_error(problem + ": " + file +
                           (line > 0 ? ", line " + std::to_string(line) : "")),
        file_(std::move(file)),
        problem_(std::move(problem)),
        line_(line) {}
  const std::string& file() const { return file_; }
  const std::string& problem() const { return problem_; }
  int line() const { return line_; }

 private:
  std::string file_;
  std::string problem_;
  int line_ = 0;
};

}  // namespace rl
