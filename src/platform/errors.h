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

// A data or picture file that is missing or malformed. file names the file, problem says
// what is wrong ("File not found", "Input past end of file", ...).
class DataFileError : public std::runtime_error {
 public:
  DataFileError(std::string file, std::string problem)
      : std::runtime_error(problem + ": " + file),
        file_(std::move(file)),
        problem_(std::move(problem)) {}
  const std::string& file() const { return file_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_;
  std::string problem_;
};

}  // namespace rl
