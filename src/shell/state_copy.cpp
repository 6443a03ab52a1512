#include "shell/state_copy.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "state/game_state_fields.h"

namespace rl {

namespace {

template <typename T>
inline constexpr bool kIsHistory = false;
template <typename T>
inline constexpr bool kIsHistory<GameState::BySeason<T>> = true;

}  // namespace

void StateCopy::update(const GameState& from) {
  const int now = season_index(from);
  const bool whole = history_season_ < 0 || history_season_ > now;
  const auto first = static_cast<std::ptrdiff_t>(whole ? 0 : std::max(history_season_ - 1, 0));
  const auto end = static_cast<std::ptrdiff_t>(whole ? kSeasons + 1 : now + 1);
  // The field list names every member once; the same member of the copy lies at the same
  // place from the record's start.
  visit_fields(from, [&](std::string_view, const auto& field, const auto&...) {
    using Field = std::remove_cvref_t<decltype(field)>;
    const auto offset =
        reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&from);
    Field& mine = *reinterpret_cast<Field*>(reinterpret_cast<char*>(&state_) + offset);
    if constexpr (kIsHistory<Field>) {
      std::copy(field.begin() + first, field.begin() + end, mine.begin() + first);
    } else {
      mine = field;
    }
  });
  history_season_ = now;
}

}  // namespace rl
