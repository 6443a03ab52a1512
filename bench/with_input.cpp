// with_input FILE PROGRAM [ARGUMENTS...]: runs PROGRAM with FILE as its standard input, in
// place of this process. hyperfine can then time a game that reads its answers from a file
// without a shell started for each run (the shell's start would count against the game).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: with_input FILE PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0) {
    std::fprintf(stderr, "with_input: %s: %s\n", argv[1], std::strerror(errno));
    return 2;
  }
  ::execv(argv[2], argv + 2);
  std::fprintf(stderr, "with_input: %s: %s\n", argv[2], std::strerror(errno));
  return 2;
}
