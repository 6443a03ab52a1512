/*
 * Fills the club names, strengths and two text lists from six files, one field per entry, starting
 * at index 1. A name and its strength are tied together only by position, so both files of a
 * series must list the clubs in the same order.
 */
#include "shell/data_files.h"

#include "platform/files.h"

namespace rl {

namespace {

void read_names(Game& g, const char* file, std::array<std::string, kSlots + 1>& column) {
  FieldReader reader(file, g.files.read(file));
  for (int slot = 1; slot <= kSlots; ++slot) {
    column[slot] = reader.next_text();
  }
}

void read_strengths(Game& g, const char* file, TeamTable::Column& column) {
  FieldReader reader(file, g.files.read(file));
  for (int slot = 1; slot <= kSlots; ++slot) {
    column[slot] = reader.next_number();
  }
}

// N counts the unused entry 0, so a list of N strings takes N - 1 fields.
template <size_t N>
void read_list(Game& g, const char* file, std::array<std::string, N>& list) {
  FieldReader reader(file, g.files.read(file));
  for (size_t i = 1; i < N; ++i) {
    list[i] = reader.next_text();
  }
}

}  // namespace

void load_data_files(Game& g) {
  read_names(g, "teams.lge", g.s.league.name);
  read_names(g, "teams.div", g.s.division.name);
  read_strengths(g, "strenght.lge", g.s.league.strength);
  read_strengths(g, "strenght.div", g.s.division.strength);
  read_list(g, "manager.lst", g.s.manager_names);
  read_list(g, "halli.lst", g.s.arena_level_names);
}

}  // namespace rl
