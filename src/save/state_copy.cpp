#include "save/state_copy.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "state/game_state_fields.h"

namespace rl {

namespace {

template <typename T>
inline constexpr bool kIsHistory = false;
template <typename T>
inline constexpr bool kIsHistory<GameState::BySeason<T>> = true;

template <typename T>
inline constexpr bool kIsRecord = std::is_class_v<T>;
template <>
inline constexpr bool kIsRecord<std::string> = false;
template <typename T, std::size_t N>
inline constexpr bool kIsRecord<std::array<T, N>> = false;

// The member of `to` that lies where `field` lies in `from`: the same record's type, so the
// same offset from its start.
template <typename Field, typename Record>
Field& same_member(Record& to, const Record& from, const Field& field) {
  const auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&from);
  return *reinterpret_cast<Field*>(reinterpret_cast<char*>(&to) + offset);
}

template <typename Word>
inline Word load(const char* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Compares a few bytes a word at a time, without a call to the C library.
inline bool same_bytes(const char* a, const char* b, std::size_t n) {
  using W8 = std::uint64_t;
  using W4 = std::uint32_t;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      if (load<W8>(a + i) != load<W8>(b + i)) {
        return false;
      }
    }
    return load<W8>(a + n - 8) == load<W8>(b + n - 8);
  }
  if (n >= 4) {
    return load<W4>(a) == load<W4>(b) && load<W4>(a + n - 4) == load<W4>(b + n - 4);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) {
      return false;
    }
  }
  return true;
}

// Texts rarely change between two menus: one that is equal already is left as it is, which
// is cheaper than assigning it again.
inline void copy_value(std::string& to, const std::string& from) {
  if (to.size() != from.size() || !same_bytes(to.data(), from.data(), from.size())) {
    to = from;
  }
}

template <typename T>
inline void copy_value(T& to, const T& from) {
  if constexpr (kIsRecord<T>) {
    visit_fields(from, [&](std::string_view, const auto& field, const auto&...) {
      copy_value(same_member(to, from, field), field);
    });
  } else if constexpr (std::is_trivially_copyable_v<T>) {
    // A number or an array of numbers: a copy of known size, which the compiler writes out
    // in place of a call.
    std::memcpy(&to, &from, sizeof(T));
  } else {
    to = from;
  }
}

template <std::size_t N>
inline void copy_value(std::array<std::string, N>& to, const std::array<std::string, N>& from) {
  for (std::size_t i = 0; i < N; ++i) {
    copy_value(to[i], from[i]);
  }
}

}  // namespace

void StateCopy::update(const GameState& from) {
  const int now = season_index(from);
  const bool whole = history_season_ < 0 || history_season_ > now;
  const auto first = static_cast<std::size_t>(whole ? 0 : std::max(history_season_ - 1, 0));
  const auto end = static_cast<std::size_t>(whole ? kSeasons + 1 : now + 1);
  // The field list names every member once.
  visit_fields(from, [&](std::string_view, const auto& field, const auto&...) {
    using Field = std::remove_cvref_t<decltype(field)>;
    Field& mine = same_member(state_, from, field);
    if constexpr (kIsHistory<Field>) {
      for (std::size_t i = first; i < end; ++i) {
        copy_value(mine[i], field[i]);
      }
    } else {
      copy_value(mine, field);
    }
  });
  history_season_ = now;
}

}  // namespace rl
