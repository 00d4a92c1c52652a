/*
 * Converts between decimal text, digit lists and packed bcdnum records, and draws random records
 * for the sweep. Text and most random shapes are first reduced to a digit list, an exponent and a
 * sign, which make packs into a record; shapes near integers and near multiples of pi/2 are then
 * finished with the reference library's arithmetic. The generator's one shared state is the Rng,
 * and the number and order of draws decide what comes next, so adding, removing or reordering a
 * draw changes the later records of the same seed.
 */
#include "records.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sweep {

namespace {

constexpr int kDigits = 58;

// Two digits share a byte, the even index in the high half: digit 3 is the low half of byte 1. The
// other half is kept, so digits can be set in any order.
void set_digit(bcdnum& x, int i, int d) {
    unsigned char& byte = x.mantissa[i / 2];
    byte = static_cast<unsigned char>(i % 2 == 0 ? (byte & 0x0F) | (d << 4) : (byte & 0xF0) | d);
}

// Packs the magnitude as four decimal digits and keeps its sign in the flags: -1234 gives bytes
// 0x12 0x34 and sets BCD_EXPNEG. The other flag bits are left alone.
void set_exponent(bcdnum& x, int e) {
    const int m = e < 0 ? -e : e;
    x.exponent[0] = static_cast<unsigned char>((m / 1000) << 4 | (m / 100 % 10));
    x.exponent[1] = static_cast<unsigned char>((m / 10 % 10) << 4 | (m % 10));
    x.flags = static_cast<unsigned char>(e < 0 ? x.flags | BCD_EXPNEG : x.flags & ~BCD_EXPNEG);
}

// A record from its leading digits (at most 58, the first non-zero),
// exponent and sign.
bcdnum make(const std::vector<int>& digits, int e, bool negative) {
    bcdnum x{};
    for (size_t i = 0; i < digits.size() && i < kDigits; ++i) set_digit(x, static_cast<int>(i), digits[i]);
    // This assigns the whole flag byte, so it has to come before set_exponent, which adds
    // BCD_EXPNEG to it; the other way round a negative number would lose its exponent sign.
    if (negative) x.flags = BCD_NEG;
    set_exponent(x, e);
    return x;
}

// count must be at least 1, because d[0] is written without a test. The first digit is drawn
// twice, the second time from 1 to 9, so that the record is normalised.
std::vector<int> random_digits(Rng& rng, int count) {
    std::vector<int> d(static_cast<size_t>(count));
    for (int& v : d) v = rng.below(10);
    d[0] = rng.between(1, 9);
    return d;
}

// Values at the edges the library's algorithms turn on.
const char* const kSpecial[] = {
    "1", "-1", "2", "0.5", "30", "29.999", "3", "10", "9.99",
    "23025.85092994045684017991454684364207601101488628772976032",   // klnmax
    "23025.85092994045684017991454684364207601101488628772976033",
    "23023.55", "23026", "23025.5", "23026.54", "23026.6", "-23026.6", "30000",
    "1E+9999", "-1E+9999", "1E-9999", "-1E-9999", "6.2831853071795864769252867665590057683943387987502116419E-9999",
    "6.2831853071795864769252867665590057683943387987502116420E-9999", "6.283E-9999", "6.284E-9999",
    "1E+5000", "9.999999999999999999999999999999999999999999999999999999999E+4999", "1E-5000",
    "1.0000000000000000000000000000000000000000000000000000001E-5000", "1E+4999", "1E-4999", "9.99E-5000",
    "1E+29", "9.99E+28", "1E-29", "9.99E-30", "1E-30", "1E+30", "1E+15", "-1E+15", "-9.99E+14", "1E-15",
    "-1E-15", "-1.01E-15", "3249.77", "3250", "4.3E+9995", "4.4E+9995", "1E+57", "1E+58", "-0.5", "-2.5",
    "1.0000000001", "0.9999999999", "1.00000000009", "2.0000000001", "1.9999999999", "1E-10",
};

}  // namespace

void check_special_values() {
    for (const char* s : kSpecial) parse(s);
}

int digit(const bcdnum& x, int i) {
    const unsigned b = x.mantissa[i / 2];
    const unsigned v = i % 2 == 0 ? b >> 4 : b & 0x0F;
    // A half-byte above 9 reads as 9, so show can turn the result into a character from 0 to 9
    // whatever the record holds.
    return v > 9 ? 9 : static_cast<int>(v);
}

int exponent(const bcdnum& x) {
    const int m = (x.exponent[0] >> 4) * 1000 + (x.exponent[0] & 0x0F) * 100 + (x.exponent[1] >> 4) * 10 +
                  (x.exponent[1] & 0x0F);
    return (x.flags & BCD_EXPNEG) ? -m : m;
}

// Looks at the first two digits together, which is enough for a normalised record since its first
// digit is not zero. Flags and exponent are ignored, so a marked zero is still a zero.
bool is_zero(const bcdnum& x) { return x.mantissa[0] == 0; }
bool is_negative(const bcdnum& x) { return (x.flags & BCD_NEG) != 0; }
// Compares flag bytes too: zeros with different markers or signs are not the same.
bool same(const bcdnum& a, const bcdnum& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Collects the digits without regard to the point, then works out the exponent from positions. For
// "0.05E+3" the digits are 0, 0, 5 with point = 1, lead = 2 and e10 = 3, so the exponent is 1 - 2
// - 1 + 3 = 1 and the record is 5E+1.
bcdnum parse(const std::string& s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::vector<int> digits;
    int point = -1;  // digits before the point
    for (; i < s.size() && s[i] != 'E' && s[i] != 'e'; ++i) {
        if (s[i] == '.') {
            point = static_cast<int>(digits.size());
        } else if (s[i] >= '0' && s[i] <= '9') {
            digits.push_back(s[i] - '0');
        } else {
            std::fprintf(stderr, "sweep: malformed number %s\n", s.c_str());
            std::abort();
        }
    }
    if (point < 0) point = static_cast<int>(digits.size());
    const int e10 = i < s.size() ? std::atoi(s.c_str() + i + 1) : 0;
    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == 0) ++lead;
    // A text of zeros gives the all-zero record; its sign and exponent are dropped, so "-0E5"
    // equals "0".
    if (lead == digits.size()) return bcdnum{};
    std::vector<int> m(digits.begin() + static_cast<long>(lead), digits.end());
    while (m.size() > 1 && m.back() == 0) m.pop_back();
    // Counted after zeros at both ends are gone, so 1 followed by 60 zeros is accepted.
    if (m.size() > kDigits) {
        std::fprintf(stderr, "sweep: more than 58 digits in %s\n", s.c_str());
        std::abort();
    }
    return make(m, point - static_cast<int>(lead) - 1 + e10, negative);
}

std::string show(const bcdnum& x) {
    char head[8];
    std::snprintf(head, sizeof head, "%02x ", x.flags);
    std::string s = head;
    s += is_negative(x) ? '-' : '+';
    s += static_cast<char>('0' + digit(x, 0));
    s += '.';
    for (int i = 1; i < kDigits; ++i) s += static_cast<char>('0' + digit(x, i));
    const int e = exponent(x);
    // Half-bytes of 15 would make the exponent 16665; its five digits with E, the sign and the
    // terminator just fill the 8 bytes.
    char tail[8];
    std::snprintf(tail, sizeof tail, "E%c%04d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    return s + tail;
}

// The state moves by an odd constant modulo 2^64, so it passes through every 64-bit value before
// repeating. The mixing works on the copy z and does not feed back into the state.
uint64_t Rng::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// n must be positive, as it is the divisor. One draw is used whatever n is.
int Rng::below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
// Needs lo <= hi: between(-3, 3) is -3 plus a value from 0 to 6.
int Rng::between(int lo, int hi) { return lo + below(hi - lo + 1); }
bool Rng::chance(int percent) { return below(100) < percent; }

bcdnum random_record(Rng& rng, const Library& ref) {
    const bool negative = rng.chance(50);
    const bool full = rng.chance(60);
    const int length = full ? kDigits : rng.between(1, 6);
    bcdnum x{};
    // Exponents near 0 (cases 0 and 1) and the edge values (9 and 10, through default) each come
    // up twice in eleven, the other shapes once.
    switch (rng.below(11)) {
        case 0:  // exponents near 0
        case 1:
            x = make(random_digits(rng, length), rng.between(-40, 40), negative);
            break;
        case 2:  // the whole exponent range
            x = make(random_digits(rng, length), rng.between(-9999, 9999), negative);
            break;
        case 3: {  // exponents where algorithms change course
            static const int edges[] = {9999, 9998, 5000, 4999, 4998, 58, 57, 30, 29, 28, 15, 14, 4, 3, 2, 1, 0};
            const int e = edges[rng.below(static_cast<int>(sizeof edges / sizeof edges[0]))];
            std::vector<int> d = random_digits(rng, length);
            // A run of nines, where rounding carries.
            if (rng.chance(30)) {
                const int run = rng.between(1, kDigits);
                // The run may be longer than the number, so it is also stopped at length.
                for (int i = 0; i < run && i < length; ++i) d[static_cast<size_t>(i)] = 9;
            }
            x = make(d, rng.chance(50) ? e : -e - rng.below(2), negative);
            break;
        }
        case 4: {  // zeros carrying markers
            static const unsigned char flags[] = {0, BCD_NEG, BCD_OVF, BCD_ERR, BCD_NEG | BCD_OVF, BCD_OVF | BCD_ERR};
            x = bcdnum{};
            x.flags = flags[rng.below(static_cast<int>(sizeof flags))];
            // Returns at once, so that a zero keeps exactly the chosen flags and skips the random
            // markers added at the end.
            return x;
        }
        case 5: {  // near 1: 1 +- k 10^-j, or a run of nines with a tail
            std::vector<int> d(kDigits, 0);
            const int j = rng.between(1, 57);
            if (rng.chance(15)) {
                // 1 - k 10^-58, which a 58-digit subtraction cannot tell from 1
                for (int i = 0; i < kDigits - 1; ++i) d[static_cast<size_t>(i)] = 9;
                // At exponent -1 this digit has weight 10^-58: a last digit of 3 makes the value 1
                // - 7 10^-58.
                d[kDigits - 1] = rng.between(1, 9);
                x = make(d, -1, negative);
            } else if (rng.chance(50)) {
                d[0] = 1;
                for (int i = j; i < kDigits; ++i) d[static_cast<size_t>(i)] = rng.chance(70) && i > j ? 0 : rng.below(10);
                // Set after the loop, so that digit j cannot be zero and the magnitude stays above
                // 1: j = 20 with digit 4 gives 1 + 4 10^-20 plus any later digits.
                d[static_cast<size_t>(j)] = rng.between(1, 9);
                x = make(d, 0, negative);
            } else {
                // With j = 3 and a tail of zeros this is 0.999.
                for (int i = 0; i < j; ++i) d[static_cast<size_t>(i)] = 9;
                for (int i = j; i < kDigits; ++i) d[static_cast<size_t>(i)] = rng.chance(60) ? 0 : rng.below(10);
                x = make(d, -1, negative);
            }
            break;
        }
        case 6: {  // near an integer: n +- a small amount
            const int n = rng.chance(80) ? rng.between(1, 60) : rng.between(61, 5000);
            const bcdnum whole = parse(std::to_string(n));
            std::vector<int> d = random_digits(rng, rng.between(1, 10));
            const bcdnum small = make(d, -rng.between(1, 58), rng.chance(50));
            x = ref.binary("bcdadd", whole, small);
            if (negative) x.flags = static_cast<unsigned char>(x.flags ^ BCD_NEG);
            // Puts back the exact integer, dropping both the small amount and a sign flip made
            // above; the next line may then choose -n, and draws for it only when negative is set.
            if (rng.chance(20)) x = whole;
            if (negative && rng.chance(20)) x = parse("-" + std::to_string(n));
            break;
        }
        case 7: {  // near a multiple of pi/2
            const bcdnum k = parse(std::to_string(rng.between(-12, 12)));
            bcdnum m = ref.binary("bcdmul", k, ref.constant("kpio2"));
            if (rng.chance(70)) {
                // The smallest of these lie below the last digit of the product. When k is 0 the
                // sum is the small amount itself.
                const bcdnum small = make(random_digits(rng, rng.between(1, 8)), -rng.between(20, 60), rng.chance(50));
                m = ref.binary("bcdadd", m, small);
            }
            x = m;
            break;
        }
        case 8: {  // nines up to a digit that rounds up or down, at the top or anywhere
            std::vector<int> d = random_digits(rng, length);
            const int run = rng.chance(50) ? length : rng.between(1, length);
            for (int i = 0; i < run; ++i) d[static_cast<size_t>(i)] = 9;
            // This digit follows the nines and decides whether rounding there carries through
            // them: 9996 rounded to three digits becomes 1000E+1, 9994 stays 999E+1.
            if (run < length) d[static_cast<size_t>(run)] = rng.below(10);
            x = make(d, rng.chance(50) ? 9999 : rng.between(-9999, 9999), negative);
            break;
        }
        default: {  // the listed edge values, sometimes with a last digit moved
            x = parse(kSpecial[rng.below(static_cast<int>(sizeof kSpecial / sizeof kSpecial[0]))]);
            if (negative && rng.chance(50)) x.flags = static_cast<unsigned char>(x.flags ^ BCD_NEG);
            if (rng.chance(30) && !is_zero(x)) {
                const bcdnum unit = make({1}, exponent(x) - kDigits + 1, rng.chance(50));
                x = ref.binary("bcdadd", x, unit);
            }
            break;
        }
    }
    // Zeros from the arithmetic shapes, such as k = 0 above, are left without added markers. The
    // two draws are independent, so a record can carry both.
    if (!is_zero(x)) {
        if (rng.chance(4)) x.flags = static_cast<unsigned char>(x.flags | BCD_OVF);
        if (rng.chance(4)) x.flags = static_cast<unsigned char>(x.flags | BCD_ERR);
    }
    return x;
}

bcdnum random_partner(Rng& rng, const Library& ref, const bcdnum& a) {
    // A zero has no magnitude to stay close to. The test comes first, so a zero uses up no draw
    // for the chance.
    if (is_zero(a) || rng.chance(60)) return random_record(rng, ref);
    // Same magnitude within a few digits, either sign.
    std::vector<int> d = random_digits(rng, rng.chance(50) ? kDigits : rng.between(1, 6));
    int e = exponent(a) + rng.between(-3, 3);
    // The shift could leave the four-digit exponent: 9998 + 3 = 10001 becomes 9999.
    if (e > 9999) e = 9999;
    if (e < -9999) e = -9999;
    return make(d, e, rng.chance(50));
}

}  // namespace sweep
