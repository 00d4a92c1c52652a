// Arithmetic substrate: eight bytes read and written as one word, the first
// byte most significant, on any machine. The plain form goes byte by byte
// (it is also what constant evaluation takes); with the byte-swap builtin
// (DECIMA_HAVE_WORD_BUILTINS) it is one load or store, swapped where words
// are stored least significant byte first.
#ifndef DECIMA_ARITH_BYTE_ORDER_H
#define DECIMA_ARITH_BYTE_ORDER_H

#include <stdint.h>
#include <string.h>

#include <bit>
#include <type_traits>

#include "arith/config.h"

DECIMA_INTERNAL_BEGIN

constexpr uint64_t load_be64_plain(const unsigned char* p) {
    return uint64_t{p[0]} << 56 | uint64_t{p[1]} << 48 | uint64_t{p[2]} << 40 | uint64_t{p[3]} << 32 |
           uint64_t{p[4]} << 24 | uint64_t{p[5]} << 16 | uint64_t{p[6]} << 8 | uint64_t{p[7]};
}

constexpr void store_be64_plain(unsigned char* p, uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(v >> (56 - 8 * i));
}

constexpr uint64_t load_be64(const unsigned char* p) {
#ifdef DECIMA_HAVE_WORD_BUILTINS
    if (!std::is_constant_evaluated()) {
        uint64_t v;
        memcpy(&v, p, sizeof v);
        if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
        return v;
    }
#endif
    return load_be64_plain(p);
}

constexpr void store_be64(unsigned char* p, uint64_t v) {
#ifdef DECIMA_HAVE_WORD_BUILTINS
    if (!std::is_constant_evaluated()) {
        if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
        memcpy(p, &v, sizeof v);
        return;
    }
#endif
    store_be64_plain(p, v);
}

DECIMA_INTERNAL_END

#endif
