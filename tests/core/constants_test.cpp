// The stored digits and flag bytes of the library's constants and tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bcd_text.h"
#include "core/constants.h"
#include "explog/ln1p_table.h"
#include "special/stirling_table.h"
#include "trig/atan_table.h"
#include "trig/series_tables.h"

using namespace decima_test;

namespace {

// A stored record: its name, its address, its scientific text and flag byte.
struct Stored {
    const char* name;
    const bcdnum* record;
    std::string text;
    // Compared apart from the text: 0x80 marks a negative value, 0x40 a negative exponent, and
    // 0x20 appears on the two largest magnitudes, kpmax and kmmax.
    unsigned flags;
};

void expect_stored(const std::vector<Stored>& cases) {
    for (const Stored& c : cases) {
        EXPECT_EQ(sci(*c.record), c.text) << c.name;
        EXPECT_EQ(c.record->flags, c.flags) << c.name << ": " << show(*c.record);
    }
}

// The 64 digits of a fixed-point record, high digit first.
std::string digits_of(const decima::internal::fixed64& f) {
    std::string s;
    for (unsigned char byte : f.digits) {
        // High nibble first, so byte 0x69 gives "69". A nibble above 9 would give a character that
        // is not a digit and so fail the comparison.
        s += static_cast<char>('0' + (byte >> 4));
        s += static_cast<char>('0' + (byte & 0x0F));
    }
    return s;
}

TEST(Constants, SingleValuesAndFlagBytes) {
    // The mantissa holds 58 digits, one before the point and 57 after, so 0.5 is 5 with exponent
    // -1 and flags 0x40, while kmmax combines 0x80 and 0x20 into 0xA0. The lowered last digit of
    // klnmax keeps it below 10000 times ln 10, the logarithm of 10^10000.
    expect_stored({
        {"k0", &k0, "+0." + rep('0', 57) + "E+0000", 0x00},
        {"kp1", &kp1, "+1." + rep('0', 57) + "E+0000", 0x00},
        {"km1", &km1, "-1." + rep('0', 57) + "E+0000", 0x80},
        {"kphalf", &kphalf, "+5." + rep('0', 57) + "E-0001", 0x40},
        {"kpmax", &kpmax, "+9." + rep('9', 57) + "E+9999", 0x20},
        {"kmmax", &decima::internal::kmmax, "-9." + rep('9', 57) + "E+9999", 0xA0},
        {"ksqrt2", &ksqrt2, "+1.414213562373095048801688724209698078569671875376948073177E+0000", 0x00},
        {"kpi", &kpi, "+3.141592653589793238462643383279502884197169399375105820975E+0000", 0x00},
        {"k2pi", &k2pi, "+6.283185307179586476925286766559005768394338798750211641950E+0000", 0x00},
        {"kpio2", &kpio2, "+1.570796326794896619231321691639751442098584699687552910487E+0000", 0x00},
        {"kpio4", &kpio4, "+7.853981633974483096156608458198757210492923498437764552437E-0001", 0x40},
        {"k2opi", &k2opi, "+6.366197723675813430755350534900574481378385829618257949907E-0001", 0x40},
        {"kdtor", &kdtor, "+1.745329251994329576923690768488612713442871888541725456097E-0002", 0x40},
        {"krtod", &krtod, "+5.729577951308232087679815481410517033240547246656432154916E+0001", 0x00},
        {"kln2", &kln2, "+6.931471805599453094172321214581765680755001343602552541207E-0001", 0x40},
        {"kln10", &kln10, "+2.302585092994045684017991454684364207601101488628772976033E+0000", 0x00},
        // ln 10's digits with the last one lowered, exponent +4.
        {"klnmax", &klnmax, "+2.302585092994045684017991454684364207601101488628772976032E+0004", 0x00},
        {"klnsqrt2pi", &decima::internal::klnsqrt2pi,
         "+9.189385332046727417803297364056176398613974736377834128172E-0001", 0x40},
        // 56 digits of the root, cut, then two zeros.
        {"kmaxgam", &kmaxgam, "+3.249770198726401746409498998923177591727265760851029415300E+0003", 0x00},
        {"keuler", &keuler, "+5.772156649015328606065120900824024310421593359399235988058E-0001", 0x40},
        {"ksqrtpi", &ksqrtpi, "+1.772453850905516027298167483341145182797549456122387128214E+0000", 0x00},
    });
}

TEST(Constants, ZeroAndLargestValueBytes) {
    // The loop covers the whole record, 1 flag byte, 2 exponent bytes and 29 mantissa bytes, so
    // zero must have no sign and exponent 0.
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(reinterpret_cast<const unsigned char*>(&k0)[i], 0) << "k0 byte " << i;
    }
    EXPECT_EQ(kpmax.flags, 0x20);
    // The exponent is packed decimal, two digits a byte, so 0x99 0x99 is 9999; its sign is in the
    // flags, where 0x40 is clear.
    EXPECT_EQ(kpmax.exponent[0], 0x99);
    EXPECT_EQ(kpmax.exponent[1], 0x99);
    for (int i = 0; i < 29; ++i) EXPECT_EQ(kpmax.mantissa[i], 0x99) << "kpmax mantissa byte " << i;
}

TEST(Constants, ExportedTablesAndTheirExceptions) {
    // expser[n] is 1/n! and factr[n] is n!. 1/3! is rounded up to end in 7, unlike 1/6!. 53! is
    // still exact: it has 70 digits, the last 12 of them zeros, so the other 58 just fill the
    // mantissa.
    expect_stored({
        {"expser[0]", &expser[0], "+1." + rep('0', 57) + "E+0000", 0x00},
        {"expser[3]", &expser[3], "+1.666666666666666666666666666666666666666666666666666666667E-0001", 0x40},
        // 1/6! is cut, not rounded: 1, 3 and 56 eights.
        {"expser[6]", &expser[6], "+1.3" + rep('8', 56) + "E-0003", 0x40},
        {"expser[17]", &expser[17], "+2.811457254345520763198945583010320016233492735204531033974E-0015", 0x40},
        {"factr[0]", &factr[0], "+1." + rep('0', 57) + "E+0000", 0x00},
        {"factr[1]", &factr[1], "+1." + rep('0', 57) + "E+0000", 0x00},
        {"factr[47]", &factr[47], "+2.586232415111681806429643551536119799691976323891200000000E+0059", 0x00},
        {"factr[53]", &factr[53], "+4.274883284060025564298013753389399649690343788366813724672E+0069", 0x00},
        {"gmma23n[0]", &gmma23n[0], "-5.912481763964296085364537921121894469286197251647395096717E+0017", 0x80},
        {"gmma23n[18]", &gmma23n[18], "-6.256702272349488810634358456931208373961403600035109996410E+0001", 0x80},
        {"gmma23d[0]", &gmma23d[0], "+1." + rep('0', 57) + "E+0000", 0x00},
        {"gmma23d[4]", &gmma23d[4], "+1.289767875173439127302339755126998018808956479807227807631E+0017", 0x00},
        {"gmma23d[18]", &gmma23d[18], "-6.933249099448989285945401288334852393791033828791924047361E+0002", 0x80},
    });
}

TEST(Constants, OddReciprocalsAndTheirCutEntries) {
    using decima::internal::oddrecip;
    // Entry n is 1/(2n + 1), so index 13 is 1/27 and index 19 is 1/39. Cutting is not the rule for
    // the whole table: 1/27 is rounded up to end in 704. 1/19 and 1/39 end the same either way, as
    // their next digit is 1.
    expect_stored({
        {"oddrecip[0]", &oddrecip[0], "+1." + rep('0', 57) + "E+0000", 0x00},
        {"oddrecip[1]", &oddrecip[1], "+3." + rep('3', 57) + "E-0001", 0x40},
        // 1/7 and 1/15 are cut where rounding would end in ...429 and ...667.
        {"oddrecip[3]", &oddrecip[3], "+1.428571428571428571428571428571428571428571428571428571428E-0001", 0x40},
        {"oddrecip[7]", &oddrecip[7], "+6." + rep('6', 57) + "E-0002", 0x40},
        {"oddrecip[9]", &oddrecip[9], "+5.263157894736842105263157894736842105263157894736842105263E-0002", 0x40},
        {"oddrecip[13]", &oddrecip[13], "+3.703703703703703703703703703703703703703703703703703703704E-0002", 0x40},
        {"oddrecip[19]", &oddrecip[19], "+2.564102564102564102564102564102564102564102564102564102564E-0002", 0x40},
    });
}

TEST(Tables, LogarithmsOfOnePlusPowersOfTen) {
    using decima::internal::ln1ptab;
    // Entry k is ln(1 + 10^-k), with the decimal point before the first of the 64 digits. Entry 0
    // is ln 2 = 0.6931...; its first 58 digits end in 1206 and the next is 8, so the rounded kln2
    // ends in 1207.
    EXPECT_EQ(digits_of(ln1ptab[0]), "6931471805599453094172321214581765680755001343602552541206800095");
    EXPECT_EQ(digits_of(ln1ptab[1]), "0953101798043248600439521232807650922206053653086441991852398082");
    // 10^-31 - 10^-62 / 2: the last entry whose second term shows.
    EXPECT_EQ(digits_of(ln1ptab[31]), rep('0', 31) + rep('9', 31) + "50");
    // From k = 32 on, the second term, 10^(-2k) / 2, is at most half a unit of the last place, and
    // the entry rounds to 10^-k. The expected text stays 64 digits long; at k = 64 its last run of
    // zeros is empty.
    for (int k = 32; k <= 64; ++k) {
        EXPECT_EQ(digits_of(ln1ptab[k]), rep('0', k - 1) + "1" + rep('0', 64 - k)) << "entry " << k;
    }
}

TEST(Tables, ArctangentsOfPowersOfTen) {
    using decima::internal::atantab;
    // One digit stands before the point here and 63 after, unlike the logarithm table: entry 0 is
    // pi/4 = 0.785..., stored as 0785..., and entry 63 is 10^-63, a single unit in the last place.
    EXPECT_EQ(digits_of(atantab[0]), "0785398163397448309615660845819875721049292349843776455243736148");
    EXPECT_EQ(digits_of(atantab[1]), "0099668652491162027378446119878020590243278322504314648015508777");
    EXPECT_EQ(digits_of(atantab[63]), rep('0', 63) + "1");
}

TEST(Tables, TrigonometricSeriesCoefficients) {
    using namespace decima::internal;
    // sintab[k] is (-1)^k / (2k + 1)! and costab[k] is (-1)^k / (2k)!, so -1/6 carries 0x80 and
    // 0x40 together, 0xC0. The cottab entries sampled are positive although cot x = 1/x - x/3 -
    // ... subtracts them. tantab[3] is 17/315, the factor of x^7.
    expect_stored({
        {"sintab[1]", &sintab[1], "-1.6" + rep('6', 55) + "7E-0001", 0xC0},
        {"sintab[6]", &sintab[6], "+1.605904383682161459939237717015494793272571050348828126606E-0010", 0x40},
        {"costab[1]", &costab[1], "-5." + rep('0', 57) + "E-0001", 0xC0},
        // Unlike expser's 1/6!, this 1/720 is rounded.
        {"costab[3]", &costab[3], "-1.3" + rep('8', 55) + "9E-0003", 0xC0},
        {"costab[7]", &costab[7], "-1.147074559772972471385169797868210566623265035963448661861E-0011", 0xC0},
        {"tantab[0]", &tantab[0], "+1." + rep('0', 57) + "E+0000", 0x00},
        {"tantab[3]", &tantab[3], "+5.396825396825396825396825396825396825396825396825396825397E-0002", 0x40},
        {"tantab[7]", &tantab[7], "+1.455834387051318268249485180702111919043135974352905569837E-0003", 0x40},
        {"cottab[0]", &cottab[0], "+3." + rep('3', 57) + "E-0001", 0x40},
        {"cottab[6]", &cottab[6], "+2.192594785187377779970372562965155557748150340742933335526E-0007", 0x40},
    });
}

TEST(Tables, StirlingCoefficients) {
    using decima::internal::stirser;
    expect_stored({
        {"c0", &stirser[0], "+8." + rep('3', 57) + "E-0002", 0x40},
        {"c1", &stirser[1], "-2." + rep('7', 56) + "8E-0003", 0xC0},
        {"c9", &stirser[9], "-1.392432216905901116427432216905901116427432216905901116427E+0000", 0x80},
        {"c27", &stirser[27], "-9.252847176120416307230242348347622779519331243469174503657E+0026", 0x80},
    });
    // Signs alternate from a positive c0; c0..c8 are below 1, c9 on are not.
    for (int j = 0; j < 28; ++j) {
        // For example c1 is negative and below 1 in size, giving 0xC0, while c8 gives 0x40, c9
        // gives 0x80 and c10 gives 0x00. This extends the flag check from the four samples to 28
        // entries.
        const unsigned sign = (j % 2 == 1) ? 0x80 : 0x00;
        const unsigned below_one = (j <= 8) ? 0x40 : 0x00;
        EXPECT_EQ(stirser[j].flags, sign | below_one) << "c" << j << " " << show(stirser[j]);
    }
}

}  // namespace
