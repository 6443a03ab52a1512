#pragma once

#include <cstddef>

namespace rl::test {

// Converts to anything: T{AnyMember{}, ...} compiles for as many initializers as the
// aggregate T has members (a member that is itself an array or a record takes one, since
// AnyMember converts to it whole).
struct AnyMember {
  template <typename T>
  operator T() const;  // never defined: used in unevaluated checks only
};

template <typename T, typename... Seen>
constexpr std::size_t member_count() {
  if constexpr (requires { T{Seen{}..., AnyMember{}}; }) {
    return member_count<T, Seen..., AnyMember>();
  } else {
    return sizeof...(Seen);
  }
}

}  // namespace rl::test
