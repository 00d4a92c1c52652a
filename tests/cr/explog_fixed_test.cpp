// The fixed-point product of the exponentials' and logarithms' first stage
// against the exact product of the wide integers: cut toward zero by less
// than two units. Header-only, so that it runs in both arithmetics (the
// portable program of tests/cr/CMakeLists.txt).
#include <gtest/gtest.h>

#include "explog/fixed_point.h"
#include "wide/wide_int.h"

namespace decima::internal::cr::explog {
namespace {

uint64_t next(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

template <int M>
WideInt<M> wide_of(const Fixed<M>& x) {
    WideInt<M> w;
    for (int i = 0; i < M; ++i) w.limb[i] = x.limb[i];
    w.size = M;
    wide::trim(w);
    return w;
}

// The product of random values below sqrt(10) (and the largest limbs now
// and then) is the exact one's floor or one less.
template <int M>
void check_products(uint64_t seed, int count) {
    uint64_t state = seed;
    const uint64_t top = 316 * limb::pow10(15);  // 3.16 in the top limb
    for (int n = 0; n < count; ++n) {
        Fixed<M> a{}, b{};
        for (int i = 0; i < M; ++i) {
            a.limb[i] = next(state) % 8 == 0 ? limb::kBase - 1 : next(state) % limb::kBase;
            b.limb[i] = next(state) % 8 == 0 ? limb::kBase - 1 : next(state) % limb::kBase;
        }
        a.limb[M - 1] = next(state) % 4 == 0 ? top - 1 : next(state) % top;
        b.limb[M - 1] = next(state) % 4 == 0 ? top - 1 : next(state) % top;
        WideInt<2 * M> exact;
        wide::mul(exact, wide_of(a), wide_of(b));
        WideInt<2 * M> floor;
        wide::shift_down(floor, exact, 18 * M - 1);
        WideInt<M + 1> got;
        const WideInt<M> p = wide_of(fixed::mul(a, b));
        got = wide::resized<M + 1>(p);
        WideInt<M + 1> one_more;
        wide::add_small(one_more, got, 1);
        ASSERT_TRUE(wide::compare(got, floor) == 0 || wide::compare(one_more, floor) == 0) << "M " << M << " case " << n;
    }
}

TEST(CrExplogFixed, ProductsAgainstExactOnes) {
    check_products<1>(21, 2000);
    check_products<2>(22, 2000);
    check_products<3>(23, 2000);
    check_products<4>(24, 2000);
    check_products<5>(25, 20000);
}

}  // namespace
}  // namespace decima::internal::cr::explog
