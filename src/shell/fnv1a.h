#pragma once

#include <cstdint>
#include <string_view>

namespace globequiz {

// 64-bit FNV-1a: the same value on every platform and standard library, for seeds made from
// a text (the daily challenge's date) and for digests of traces. Fold bytes one at a time
// with `fnv1a_byte`, starting from `kFnv1aOffset`, or a whole text with `fnv1a`.
inline constexpr std::uint64_t kFnv1aOffset = 0xcbf29ce484222325ULL;

constexpr std::uint64_t fnv1a_byte(std::uint64_t hash, unsigned char byte) {
    return (hash ^ byte) * 0x100000001b3ULL;
}

constexpr std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = kFnv1aOffset) {
    for (const char c : text)
        hash = fnv1a_byte(hash, static_cast<unsigned char>(c));
    return hash;
}

}  // namespace globequiz
