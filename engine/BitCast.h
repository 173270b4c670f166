// std::bit_cast for the toolchains that lack it (the browser build's library): the bits of one
// trivially copyable value read as another of the same size.
#pragma once

#include <cstring>
#include <type_traits>

template <class To, class From>
  requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
To BitCast(const From& from) {
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}
