// Writes the answers of one soak game to standard output: a seeded mix of what a player
// types (RETURN most of all, menu choices, numbers, yes and no) and what a hostile input
// holds (garbage bytes, control characters, escape sequences, invalid UTF-8, overlong lines
// and numbers, CR LF line ends, a last line without its end). The same seed gives the same
// bytes, so that a finding is replayed from its seed alone. Most games begin with the
// answers of a plain start-up (see main).
//   soak_answers SEED [LINES]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::mt19937_64 rng;

std::uint64_t below(std::uint64_t n) {
  return rng() % n;
}

std::string random_bytes(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    char c = static_cast<char>(below(256));
    if (c == '\n') {
      c = '\r';
    }
    s += c;
  }
  return s;
}

// The last row: the ends of single precision and past them, and a negative zero (a stake of
// -3.4e38 twice made the money infinite once).
const char* const kNumbers[] = {
    "0",          "1",      "2",       "3",           "4",    "5",        "6",         "7",
    "8",          "9",      "10",      "11",          "12",   "13",       "23",        "33",
    "44",         "55",     "67",      "-1",          "-5",   "1e30",     "-1e30",     "3e9",
    "2147483648", "1E+38",  "3.4E+38", "1e39",        "1D3",  ".5",       "-.5",       "0.0001",
    "1e-45",      "+7",     " 7 ",     "7 ",          "\t3",  "+",        "-",         ".",
    "1e",         "1e+",    "0x10",    "1,5",         "１",   "99999999", "-99999999", "1000000",
    "5.5",        "4.5",    "1.",      "00000000012", "--1",  "1-",       "NaN",       "inf",
    "-3.4e38",    "3.4e38", "-1e39",   "-0",          "-0.0", "-1000001", "-1000000",  "-3.4E+38",
};
using namespace std::string_literals;
const std::string kWords[] = {"k",
                              "e",
                              "K",
                              "E",
                              "kyllä",
                              "ei",
                              "Matti",
                              "Vovor Zivezevor",
                              "vovor zivezevor",
                              "A. Nonyymi",
                              "Ravo Arena",
                              "Ääliö",
                              "?",
                              "\"",
                              ",",
                              "\"a,b\"",
                              "\xC3",
                              "\xE4",
                              "\xFF\xFE",
                              "\x1B[2J",
                              "\x1B]0;x\x07",
                              "\x9B"
                              "31m",
                              "\xC2\x9B",
                              "\0"
                              "5"s,
                              "5\0"s};

std::string one_answer() {
  const std::uint64_t r = below(10000);
  if (r < 5500) {
    return "";
  }
  if (r < 7000) {
    // "99" quits the game: rare enough that most games play on. "22" (a result row) and "66"
    // (the settings, automatic betting among them) are left out: a row takes six good picks,
    // which random answers never give, and the game would spend the rest of its answers there.
    const std::uint64_t choice = below(20000) == 0 ? 99 : below(99);
    return std::to_string(choice == 22 || choice == 66 ? choice + 1 : choice);
  }
  if (r < 8000) {
    return kNumbers[below(std::size(kNumbers))];
  }
  if (r < 8600) {
    return kWords[below(std::size(kWords))];
  }
  if (r < 9500) {
    return random_bytes(1 + below(120));
  }
  if (r < 9700) {
    // At and just past the 60 characters an answer keeps.
    return std::string(1, static_cast<char>('0' + below(10))) + std::string(55 + below(10), ' ') +
           (below(2) ? "x" : "");
  }
  if (r < 9995) {
    return std::string(61 + below(300), static_cast<char>('0' + below(10)));
  }
  return random_bytes(1000 + below(1u << 20));  // up to a megabyte on one line
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soak_answers SEED [LINES]\n");
    return 2;
  }
  rng.seed(std::strtoull(argv[1], nullptr, 10));
  // Most games end with their input somewhere along the way; some run to the last season.
  const std::uint64_t lines = argc > 2        ? std::strtoull(argv[2], nullptr, 10)
                              : below(3) == 0 ? 60000
                                              : 1 + below(30000);
  std::string out;
  // Three games in four start as a player does, with automatic result betting off: each
  // match day with it on takes a row of six good picks, which random answers seldom give,
  // so such a game would spend its answers on the row's question. The others start on
  // random answers too.
  if (below(4) != 0) {
    const char* const kNoOrYes[] = {"0", "1"};
    out += std::string(kWords[6 + below(4)]) + "\n" + "Halli\n";  // manager and arena
    out += std::to_string(1 + below(4)) + "\n";                   // difficulty
    for (int i = 0; i < 3; ++i) {
      out += std::string(kNoOrYes[below(2)]) + "\n";  // the three rivalries
    }
    out += "0\n";  // a division club drawn for the manager
    for (int i = 0; i < 3; ++i) {
      out += std::string(kNoOrYes[below(2)]) + "\n";  // other series, table, next fixtures
    }
    out += "0\n";  // no automatic result betting
  }
  for (std::uint64_t i = 0; i < lines; ++i) {
    out += one_answer();
    const bool last = i + 1 == lines;
    if (!last || below(4) != 0) {
      out += below(10) == 0 ? "\r\n" : "\n";
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
