// asinh x for x <= -1E+15 and acsch x for -1E-15 <= x < 0 come from the
// symmetry: -asinh(-x), -acsch(-x), byte for byte the negative of the
// result for -x. There the closed formula cancels (x + sqrt(x^2 + 1)) and
// would lose more than half its digits, further out all of them (ln 0). Bound: 3 units, what the functions meet for the positive argument
// (2.05 at 1E+30).
// Just outside: -9.99...9E+14 and -1.00...01E-15, by the closed formula.
#include "sound_case.h"

using namespace decima_test;

namespace {


TEST(Symmetry, AsinhOfLargeNegativeArguments) {
    run_sound(bcdasinh, "bcdasinh", last_digits(3), {
        {{"-1E+15"}, {"-3.523192357547063056968710394172388968209202246379184989461E+1"},
         "-3.523192357547063056968710394172388968209202246379184989462059843E+0001"},
        {{"-3E+17"}, {"-4.093570605012683162911833208801489380471949377664992307618E+1"},
         "-4.093570605012683162911833208801489380471949377664992307619972644E+0001"},
        {{"-1E+30"}, {"-6.97706999703813158299569757619891027961085447932234445351E+1"},
         "-6.977069997038131582995697576198910279610854479322344453512051729E+0001"},
        {{"-2.5E+100"}, {"-2.318679472118386687763999048016626083996357502171458153251E+2"},
         "-2.318679472118386687763999048016626083996357502171458153252454380E+0002"},
        {{"-7.3E+4000"}, {"-9.213021393504897026826457168261669185335785106005694984074E+3"},
         "-9.213021393504897026826457168261669185335785106005694984075994655E+0003"},
        // Just outside.
        {{"-9." + rep('9', 57) + "E+14"}, {"-3.523192357547063056968710394352363968209202246379184989624E+1"}},
        {{"-1E+14"}, {"-3.292933848247658488566911248707927547449092097516307691858E+1"}},
    });
}

TEST(Symmetry, AcschOfSmallNegativeArguments) {
    run_sound(bcdacsch, "bcdacsch", last_digits(3), {
        {{"-1E-15"}, {"-3.523192357547063056968710394172388968209202246379184989461E+1"},
         "-3.523192357547063056968710394172388968209202246379184989462059843E+0001"},
        {{"-3E-17"}, {"-3.873848147279061224632784161416984261764673488322664639494E+1"},
         "-3.873848147279061224632784161416984261764673488322664639495255999E+0001"},
        {{"-1E-30"}, {"-6.97706999703813158299569757619891027961085447932234445351E+1"},
         "-6.977069997038131582995697576198910279610854479322344453512051729E+0001"},
        {{"-4E-1000"}, {"-2.301891945813485738708574222562906031033025988494412720778E+3"},
         "-2.301891945813485738708574222562906031033025988494412720779207221E+0003"},
        // Just outside.
        {{"-1." + rep('0', 56) + "1E-15"}, {"-3.523192357547063056968710394372363968209202246379184989662E+1"}},
        {{"-1E-14"}, {"-3.292933848247658488566911248707927547449092097516307691858E+1"}},
    });
}

// Inside the regions the result is the negated result of -x, byte for byte.
TEST(Symmetry, NegativeArgumentGivesTheNegatedResult) {
    struct Case {
        UnaryFn f;
        const char* name;
        const char* x;
    } const cases[] = {
        {bcdasinh, "bcdasinh", "-1E+15"},   {bcdasinh, "bcdasinh", "-4.7E+77"},
        {bcdasinh, "bcdasinh", "-1E+6000"}, {bcdacsch, "bcdacsch", "-1E-15"},
        {bcdacsch, "bcdacsch", "-2.2E-333"}, {bcdacsch, "bcdacsch", "-1E-9999"},
    };
    for (const Case& c : cases) {
        const bcdnum x = num(c.x);
        bcdnum minus_x = x;
        bcdchs(&x, &minus_x);
        bcdnum r{};
        bcdnum s{};
        c.f(&x, &r);
        c.f(&minus_x, &s);
        bcdchs(&s, &s);
        EXPECT_TRUE(same_bytes(r, s)) << c.name << "(" << c.x << ") = " << show(r) << ", -f(-x) = " << show(s);
    }
}

}  // namespace
