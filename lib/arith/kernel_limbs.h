// Arithmetic substrate: the limbs of the multiplication, division and
// square-root kernels. A 64-digit number (a PackedDigits read as one number)
// as binary limbs of 8 or 16 decimal digits each, most significant first:
// a limb holds whole packed words (or halves of them), so the conversions
// to and from packed digits go word by word.
//
// Two limb types share one interface, so that an algorithm is written once:
//   Limbs8   base 10^8 in 32-bit limbs, 32 x 32 -> 64-bit products: every
//            machine has them (the portable arithmetic);
//   Limbs16  base 10^16 in 64-bit limbs, 64 x 64 -> 128-bit products, where
//            the 128-bit type is there (DECIMA_HAVE_INT128).
// WideLimbs is the wider of the two that the build has.
#ifndef DECIMA_ARITH_KERNEL_LIMBS_H
#define DECIMA_ARITH_KERNEL_LIMBS_H

#include <stdint.h>

#include "arith/config.h"
#include "arith/digit_words.h"
#include "arith/limb_arith.h"
#include "arith/packed_digits.h"
#include "arith/words.h"

DECIMA_INTERNAL_BEGIN

struct Limbs8 {
    using limb = uint32_t;
    using wide = uint64_t;
    static constexpr int kDigits = 8;
    static constexpr int kCount = 8;  // limbs of a 64-digit number
    static constexpr limb kBase = 100000000;

    static constexpr wide product(limb a, limb b) { return static_cast<wide>(a) * b; }

    // x / base, leaving x % base in low.
    static constexpr wide split(wide x, limb& low) {
        const wide q = x / kBase;
        low = static_cast<limb>(x - q * kBase);
        return q;
    }

    // The 64 digits of d as limbs: d times 10^6 for a mantissa.
    static void load(const PackedDigits& d, limb* out) {
        uint64_t v[4];
        half_values(d, v);
        for (int i = 0; i < 4; ++i) {
            out[2 * i] = static_cast<limb>(v[i] >> 32);
            out[2 * i + 1] = static_cast<limb>(v[i]);
        }
    }

    // Limbs below the base as 64 packed digits.
    static PackedDigits store(const limb* v) {
        uint64_t y[4];
        for (int i = 0; i < 4; ++i) y[i] = static_cast<uint64_t>(v[2 * i]) << 32 | v[2 * i + 1];
        return words_of_half_values(y);
    }
};

#ifdef DECIMA_HAVE_INT128

struct Limbs16 {
    using limb = uint64_t;
    using wide = uint128_t;
    static constexpr int kDigits = 16;
    static constexpr int kCount = 4;
    static constexpr limb kBase = 10000000000000000u;

    static constexpr wide product(limb a, limb b) { return static_cast<wide>(a) * b; }

    // x / base for x < 2^112, leaving x % base in low. With t = x >> 52 and
    // m = floor(2^116 / base), q = t * m >> 64 is the quotient or one less:
    // x / base - t * m / 2^64 < 2^52 / base + t / 2^64 < 0.46 + 0.07. The
    // remainder is then below two bases, so its low 64 bits are all of it.
    static constexpr uint64_t split(wide x, limb& low) {
        constexpr uint64_t m = static_cast<uint64_t>((static_cast<wide>(1) << 116) / kBase);
        const uint64_t t = static_cast<uint64_t>(x >> 52);
        const uint64_t q = static_cast<uint64_t>((static_cast<wide>(t) * m) >> 64);
        const uint64_t r = static_cast<uint64_t>(x) - q * kBase;
        // The correction by a mask, not a branch: it is taken about half the
        // time, at random.
        const uint64_t over = r >= kBase ? 1 : 0;
        low = r - ((0 - over) & kBase);
        return q + over;
    }

    static void load(const PackedDigits& d, limb* out) { values(d, out); }
    static PackedDigits store(const limb* v) { return words_of_values(v); }
};

using WideLimbs = Limbs16;

#else

using WideLimbs = Limbs8;

#endif

// 10^k as a limb (k at most the limb's digits).
template <class L>
constexpr typename L::limb limb_power(int k) {
    return static_cast<typename L::limb>(limb_arith::power_of_ten(k));
}

DECIMA_INTERNAL_END

#endif
