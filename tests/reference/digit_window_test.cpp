// The reference's digit window against a plain one-digit-per-element model: every
// operation, over random ranges and digits rich in nines and zeros (the
// carry and borrow chains).
#include <gtest/gtest.h>

#include <random>

#include "reference/core/digit_window.h"

namespace {

using decima_reference::DigitWindow;
constexpr int N = DigitWindow::kSize;

// Position 0 is the most significant digit: carries and borrows run towards lower indices. The
// plain loops here give the expected result for each window operation.
struct Model {
    int d[N] = {};

    // Adds count digits of s from sf onto those from df, last position first. A carry out of the
    // top digit is returned, not stored at df - 1.
    int add(const Model& s, int sf, int df, int count) {
        int c = 0;
        for (int i = count - 1; i >= 0; --i) {
            int v = d[df + i] + s.d[sf + i] + c;
            c = v >= 10;
            d[df + i] = v % 10;
        }
        return c;
    }
    int sub(const Model& s, int sf, int df, int count) {
        int b = 0;
        for (int i = count - 1; i >= 0; --i) {
            int v = d[df + i] - s.d[sf + i] - b;
            b = v < 0;
            // v lies between -10 and 9, so adding 10 first keeps the remainder non-negative: 0 - 9
            // with a borrow gives -10, which stores 0 and borrows again.
            d[df + i] = (v + 10) % 10;
        }
        return b;
    }
};

class Windows {
public:
    explicit Windows(unsigned seed) : rng_(seed) {}

    // Of the 16 draws, five give 9 and four give 0, so long carry and borrow chains come up often.
    int digit() {
        const unsigned r = rng_() % 16;
        return r < 4 ? 9 : r < 7 ? 0 : static_cast<int>(r % 10);
    }
    // A value from 0 to n - 1; n must be positive.
    int below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    void fill(DigitWindow& w, Model& m) {
        for (int p = 0; p < N; ++p) {
            m.d[p] = digit();
            w.set_digit(p, m.d[p]);
        }
    }

private:
    std::mt19937 rng_;
};

// Checks the whole window, so a write outside an operation's range also fails.
void expect_same(const DigitWindow& w, const Model& m, const char* op) {
    for (int p = 0; p < N; ++p) ASSERT_EQ(w.digit(p), m.d[p]) << op << " at position " << p;
}

TEST(DigitWindow, AddAndSubtractOverAnyRange) {
    Windows gen(7);
    for (int iter = 0; iter < 20000; ++iter) {
        DigitWindow a, b;
        Model ma, mb;
        gen.fill(a, ma);
        gen.fill(b, mb);
        const int sf = gen.below(N), df = gen.below(N);
        // The range that starts later limits the count, so both stay inside the window and hold at
        // least one digit.
        const int count = 1 + gen.below(N - (sf > df ? sf : df));
        if (iter % 2 == 0) {
            ASSERT_EQ(a.add(b, sf, df, count), ma.add(mb, sf, df, count));
            expect_same(a, ma, "add");
        } else {
            ASSERT_EQ(a.sub(b, sf, df, count), ma.sub(mb, sf, df, count));
            expect_same(a, ma, "sub");
        }
    }
}

TEST(DigitWindow, AddShiftedIsAddingAShiftedCopy) {
    Windows gen(13);
    for (int iter = 0; iter < 5000; ++iter) {
        DigitWindow a, b;
        Model unused;
        gen.fill(a, unused);
        gen.fill(b, unused);
        const int k = gen.below(N);
        const int first = gen.below(N);
        const int last = first + gen.below(N - first);
        // The copy has to be taken before add_shifted changes a.
        DigitWindow expected = a;
        // The shift starts at position 0, not at first, so digits of b in front of the range can
        // move into it: with k = 2 and first = 3, position 3 receives b's digit 1.
        const int expected_carry = expected.add(b.shifted_right(k, 0, last), first, last);
        ASSERT_EQ(a.add_shifted(b, k, first, last), expected_carry) << k << " " << first << " " << last;
        ASSERT_EQ(a.compare(expected, 0, N - 1), 0) << k << " " << first << " " << last;
    }
}

TEST(DigitWindow, ShiftsCopiesAndCarries) {
    Windows gen(11);
    for (int iter = 0; iter < 5000; ++iter) {
        DigitWindow w;
        Model m;
        gen.fill(w, m);
        const int first = gen.below(N);
        // Both ends are inclusive, and last may equal first.
        const int last = first + gen.below(N - first);
        switch (iter % 6) {
            case 0:
                w.shift_left(first, last);
                // Ascending order reads each digit before it is overwritten; the right shift below
                // needs descending order for the same reason.
                for (int p = first; p < last; ++p) m.d[p] = m.d[p + 1];
                m.d[last] = 0;
                break;
            case 1:
                w.shift_right(first, last);
                for (int p = last; p > first; --p) m.d[p] = m.d[p - 1];
                m.d[first] = 0;
                break;
            case 2: {
                const int k = gen.below(N);
                w = w.shifted_right(k, first, last);
                // Starts as all zeros, because the shifted copy keeps nothing outside first + k to
                // last. If first + k passes last, the result is zero.
                Model out;
                for (int p = first + k; p <= last; ++p) out.d[p] = m.d[p - k];
                m = out;
                break;
            }
            case 3: {
                const int value = gen.below(10);
                int carry = value;
                // Stops once the carry is absorbed: adding 7 to the range 995 gives 002 and
                // returns 1.
                for (int p = last; p >= first && carry != 0; --p) {
                    const int v = m.d[p] + carry;
                    carry = v >= 10;
                    m.d[p] = v % 10;
                }
                ASSERT_EQ(w.add_digit(last, value, first), carry);
                break;
            }
            case 4:
                w.clear(first, last);
                for (int p = first; p <= last; ++p) m.d[p] = 0;
                break;
            case 5: {
                DigitWindow src;
                Model ms;
                gen.fill(src, ms);
                const int count = last - first + 1;
                // Keeps the source range inside the window; a count of N leaves only 0.
                const int sf = gen.below(N - count + 1);
                w.copy(src, sf, first, count);
                for (int i = 0; i < count; ++i) m.d[first + i] = ms.d[sf + i];
                break;
            }
        }
        expect_same(w, m, "shift/copy/clear");
    }
}

}  // namespace
