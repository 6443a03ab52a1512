/* Starts commands in turns and gives each one's median wall time: for figures of a few
 * milliseconds on a machine whose speed drifts within a minute, where one command run many
 * times and then the next (hyperfine) compares different moments.
 *   in_turns N COMMAND ARGS... [-- COMMAND ARGS...]...
 * Each command N times, one of each in turn, with standard input, output and error on
 * /dev/null; for each the median, the first quartile and the fastest run in milliseconds,
 * and its median against the last command's. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define MAX_COMMANDS 16

static int by_value(const void* a, const void* b) {
  const double x = *(const double*)a;
  const double y = *(const double*)b;
  return (x > y) - (x < y);
}

int main(int argc, char** argv) {
  if (argc < 3 || atoi(argv[1]) < 1) {
    fprintf(stderr, "usage: in_turns N COMMAND ARGS... [-- COMMAND ARGS...]...\n");
    return 2;
  }
  const int runs = atoi(argv[1]);
  char** commands[MAX_COMMANDS];
  int count = 0;
  commands[count++] = argv + 2;
  for (int i = 2; i < argc; ++i) {
    if (strcmp(argv[i], "--") == 0) {
      if (count == MAX_COMMANDS || i + 1 == argc) {
        fprintf(stderr, "in_turns: at most %d commands, none empty\n", MAX_COMMANDS);
        return 2;
      }
      argv[i] = NULL;
      commands[count++] = argv + i + 1;
    }
  }
  double* ms = calloc((size_t)runs * (size_t)count, sizeof *ms);
  const int null = open("/dev/null", O_RDWR);
  if (ms == NULL || null < 0) {
    perror("in_turns");
    return 1;
  }
  for (int r = 0; r < runs; ++r) {
    for (int c = 0; c < count; ++c) {
      struct timespec start, end;
      clock_gettime(CLOCK_MONOTONIC, &start);
      const pid_t child = fork();
      if (child == 0) {
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execv(commands[c][0], commands[c]);
        _exit(127);
      }
      int status = 0;
      if (child < 0 || waitpid(child, &status, 0) < 0) {
        perror("in_turns");
        return 1;
      }
      clock_gettime(CLOCK_MONOTONIC, &end);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        fprintf(stderr, "in_turns: cannot run %s\n", commands[c][0]);
        return 1;
      }
      ms[c * runs + r] = (double)(end.tv_sec - start.tv_sec) * 1e3 +
                         (double)(end.tv_nsec - start.tv_nsec) / 1e6;
    }
  }
  for (int c = 0; c < count; ++c) {
    qsort(ms + c * runs, (size_t)runs, sizeof *ms, by_value);
  }
  const double anchor = ms[(count - 1) * runs + runs / 2];
  for (int c = 0; c < count; ++c) {
    const double* t = ms + c * runs;
    printf("%-40s median %.3f ms, first quartile %.3f, fastest %.3f: %.2f x the last\n",
           commands[c][0], t[runs / 2], t[runs / 4], t[0], t[runs / 2] / anchor);
  }
  free(ms);
  return 0;
}
