// The digit loops on decimal limbs against the reference's digit loops, all
// 32 bytes of every result, in both forms of each loop (the fast one and the
// one that takes every step literally): a table of edge shapes per loop,
// then a seeded random sweep of arguments from the loop's domain, sized to
// about a second per loop natively. The seed and the number of calls are
// printed; DECIMA_SWEEP_SEED and DECIMA_SWEEP_SCALE (a factor on the counts)
// change them.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bcd_text.h"
#include "core/loop_form.h"
#include "explog/exp_pseudo_multiplication.h"
#include "explog/ln_pseudo_division.h"
#include "random_records.h"
#include "reference/explog/explog.h"
#include "reference/trig/rotate.h"
#include "reference/trig/trig.h"
#include "sweep_size.h"
#include "trig/atan_pseudo_division.h"
#include "trig/rotate.h"

using namespace decima_test;
using decima::internal::LoopForm;

namespace {

// One loop: the library's routine in a given form and the reference's.
struct Loop {
    const char* name;
    bcdnum (*run)(const bcdnum&, LoopForm);
    bcdnum (*reference)(const bcdnum&);
};

// The logarithm's and the exponential's loops take and give decoded
// operands; the exponential's also takes the exponent n of the result.
bcdnum ln_loop(const bcdnum& x, LoopForm form) { return decima::internal::encode(decima::internal::minus_ln_ten_over(decima::internal::decode(x), form)); }
bcdnum exp_loop_with(const bcdnum& r, int n, LoopForm form) {
    return decima::internal::encode(decima::internal::pseudo_multiply(decima::internal::decode(r), n, form));
}
constexpr int kExpExponent = 17;
bcdnum exp_loop(const bcdnum& r, LoopForm form) { return exp_loop_with(r, kExpExponent, form); }
bcdnum exp_reference(const bcdnum& r) { return decima_reference::pseudo_multiply(r, kExpExponent); }

const Loop kLn{"minus_ln_ten_over", ln_loop, decima_reference::minus_ln_ten_over};
const Loop kExp{"pseudo_multiply", exp_loop, exp_reference};
// The rotation and the arctangent's loop take and give decoded operands too.
bcdnum rot_loop(const bcdnum& x, LoopForm form) { return decima::internal::encode(decima::internal::rottan(decima::internal::decode(x), form)); }
bcdnum atan_loop(const bcdnum& x, LoopForm form) {
    return decima::internal::encode(decima::internal::atandiv(decima::internal::decode(x), form));
}

const Loop kRot{"rottan", rot_loop, decima_reference::rottan};
const Loop kAtan{"atandiv", atan_loop, decima_reference::atandiv};

// Both forms give the reference's bytes; returns false on a mismatch.
bool agrees(const Loop& loop, const bcdnum& x) {
    const bcdnum want = loop.reference(x);
    bool ok = true;
    for (const LoopForm form : {LoopForm::fast, LoopForm::step_by_step}) {
        const bcdnum got = loop.run(x, form);
        if (!same_bytes(got, want)) {
            ok = false;
            ADD_FAILURE() << loop.name << (form == LoopForm::fast ? "" : " (step by step)") << "(" << show(x)
                          << ")\n   got " << show(got) << "\n  want " << show(want);
        }
    }
    return ok;
}

// A decimal text with the digits past the 58th significant one dropped, so
// that the tables can give the values they stand for with a few digits to
// spare.
bcdnum cut(const std::string& text) {
    std::string out;
    int significant = 0;
    bool exponent = false;
    for (const char c : text) {
        if (c == 'E') exponent = true;
        if (!exponent && c >= '0' && c <= '9') {
            if (significant > 0 || c != '0') ++significant;
            if (significant > 58) continue;
        }
        out += c;
    }
    return num(out);
}

void agree_on(const Loop& loop, std::initializer_list<std::string> texts) {
    for (const std::string& t : texts) agrees(loop, cut(t));
}

// 58 digits of pi/2 and ln 10, as the library's constants hold them.
const std::string kHalfPi = "1.570796326794896619231321691639751442098584699687552910487";
const std::string kLn10 = "2.302585092994045684017991454684364207601101488628772976033";

TEST(LoopsAgree, LogarithmEdgeShapes) {
    agree_on(kLn, {
        "1.1", "1.1000000000000000000000000000000000000000000000000000000001",
        "1.0999999999999999999999999999999999999999999999999999999999", "9.8999999999999999999999999999999999999999999999999999999999",
        "9.9", "9.9999999999999999999999999999999999999999999999999999999999", "1.0000000000000000000000000000000000000000000000000000000001",
        "1", "5", "2.5", "1.25", "4.5454545454545454545454545454545454545454545454545454545454",
        "9.0909090909090909090909090909090909090909090909090909090909", "9.090909090909090909090909090909090909090909090909090909091",
        // Z at k = 0 within 10^-6 below 10: the top limb alone cannot decide.
        "5.000001", "5.0000005", "5.0000000000000000000000000000000000000000000000000000000001",
        "4.9999999999999999999999999999999999999999999999999999999999",
        // Found by search: a trial at level 7, 21, 29, 30, 31 or 33 whose Y
        // has the top limb 10^6 - 1, decided only by the whole of Z.
        "5.276277693011004388859331148225299383619981592133586289961", "4.673912617149115889946070194674259293184314288473608612911",
        "4.401535627880288670548258120807759487822288862175335425207", "9.560928098975319696041068524856339895342851742466762832890",
        "9.771612157740061695051344047110606888787741943567332993080", "9.280475523954556429837188045580738013074821138483966825359",
        "3.3333333333333333333333333333333333333333333333333333333333", "7.0710678118654752440084436210484903928483593768847403658834",
        "-2.7182818284590452353602874713526624977572470936999595749669E+123", "6.02214076E-23",
        // Found by search: the register at level 32 whose low part is within
        // the truncations' reach of zero, so that the binary levels hand
        // over to the decimal loop; ...
        "7.284419625069247617108738030710000000000000000000000000000", "7.984666203600717220250338988190943183443457289999999999999",
        "9.354105386041098997056034360083535888946044417154210831899",
        // ... whose low part may carry into the digits of levels 32..58,
        // without a carry ...
        "5.107636594377715934805769176715794828979635586380554347535", "8.176829482456878921290530903099999999999999999999999999999",
        "8.851741435043245712328108482694200171979999999999999999999",
        // ... and with one, so that those counts are not the digits.
        "4.736472005324587555793398879452324246974419999999999999999", "6.443511348086264755246261596225866779725445458868342183033",
        "6.661134281365060169923899999999999999999999999999999999999",
    });
}

TEST(LoopsAgree, ExponentialEdgeShapes) {
    agree_on(kExp, {
        "0", "1E-70", "1E-65", "1E-64", "9.9999999999999999999999999999999999999999999999999999999999E-64", "1E-63",
        "1E-58", "1E-57", "1E-30", "1E-1",
        "6.931471805599453094172321214581765680755001343602552541207E-1",  // ln 2, one unit high
        "6.931471805599453094172321214581765680755001343602552541206E-1",
        "9.531017980432486004395212328076509222060536530864419918524E-2",  // ln 1.1
        "7.884573603642703094611853426662426103061536996689243745444E-1",  // ln 2 + ln 1.1
        kLn10, "2.302585092994045684017991454684364207601101488628772976032", "2.3",
        "2.2999999999999999999999999999999999999999999999999999999999", "1", "1.5", "2",
        "9.9999999999999999999999999999999999999999999999999999999999E-1",
        // Products that end in exactly half a unit of the 58th digit (and
        // their neighbours): the binary product cannot tell them from their
        // neighbours' and hands them over.
        "5E-58", "1.5E-57", "2.5E-58", "4.9999999999999999999999999999999999999999999999999999999999E-58",
        "5.0000000000000000000000000000000000000000000000000000000001E-58", "5.5E-58", "4.5E-58",
        // Found by search: the binary product's six digits after the 58th
        // at and around the edges of the band 499998..500146 in which the
        // rounding is left to the decimal loop.
        "4.361390286994069445070130623189220633307344065118949956345E-1", "2.053075570856160352039374343091988415572369896287193548158",
        "4.117708274321515171307523240990795489933387330532041628835E-1", "1.212120016084582363854359825903962532446136033650374059451E-1",
        "6.914260150967351819342043369316181629752473623383256550996E-1", "1.594879310751883298662013286613889101215099326923298508586E-1",
        "2.226885438085775741634902482579086576260168249494558133387E-1", "8.687192711793253131997271342057086587385649724379622945792E-1",
        "9.037182383293412817449294660136676946305459915804297979914E-1", "2.099835366728145538402135457611868824697240683419004621614",
        "1.363931510805719447064466056139732632558198186849620642819", "9.618585444397934068735888621020245990628808764133535253368E-1",
        "3.790121761521785950119391592197546675106255299487550743674E-1", "8.386716915427907976972622345158376310828550210487165235514E-1",
        "1.991994419721173646374183505682194330630450146507507516095E-1",
    });
    // The exponent n of the result, up to the largest.
    for (const int n : {0, 1, 9998, 9999}) {
        for (const char* r : {"0", "1", "2.302585092994045684017991454684364207601101488628772976032"}) {
            const bcdnum x = num(r);
            const bcdnum want = decima_reference::pseudo_multiply(x, n);
            for (const LoopForm form : {LoopForm::fast, LoopForm::step_by_step}) {
                EXPECT_TRUE(same_bytes(exp_loop_with(x, n, form), want)) << "n = " << n << ", r = " << r;
            }
        }
    }
}

TEST(LoopsAgree, RotationEdgeShapes) {
    agree_on(kRot, {
        "1E-3", "1.0000000000000000000000000000000000000000000000000000000001E-3",
        "9.9999999999999999999999999999999999999999999999999999999999E-4",  // below the bound, taken as 10^-3's exponent
        kHalfPi, "1.570796326794896619231321691639751442098584699687552910486",
        "1.5707963267948966192313216916397514420985846996875529104", "1.5707963267948966192313216916",
        "1.5697963267948966192313216916397514420985846996875529104874",  // pi/2 - 10^-3
        "7.853981633974483096156608458198757210492923498437764552437E-1",  // pi/4: one rotation
        "7.853981633974483096156608458198757210492923498437764552436E-1",
        "7.853981633974483096156608458198757210492923498437764552438E-1",
        "8.852668158886103369939607258058862351045249010337406952546E-1",  // pi/4 + atan 0.1
        "1", "1E-1", "1.5", "5.2359877559829887307710723054658381403286156656251763682915E-1",
        "1.0471975511965977461542144610931676280657231331250352736583",
        // Above the bound (12.5 is taken with exponent 0): turns past pi/2,
        // X through zero.
        "12.5", "3.1415926535897932384626433832795028841971693993751058209749", "6.3", "9.9999999999999999999999999999999999999999999999999999999999",
        "1.570796326794896619231321691639751442098584699687552910488",  // one unit above pi/2: no shortcuts
        // Found by search: angles whose closed-form tail cannot place a cut
        // (the simulation's eight digits within its slack of a multiple of
        // 10^8, below it or above it) and leaves levels 18..58 to the turns
        // one at a time: at a turn-by-turn level (18, 23), ...
        "9.473874445749651023810416800330916249135918880849680758834E-2", "2.885799266796688169898365482077773843600140633031603016250E-1",
        // ... at a level whose X stays put (24..35), ...
        "7.832637545383723282170069790414909397777067373029330831101E-3", "4.511963116946655706407971936096392324100947021905096815956E-1",
        // ... and at the levels read from one window of S (36..58), the
        // eight digits from one limb, across two, and from the upper one.
        "4.339403322375492894473129214372776235274167370091609306498E-2", "7.231327128488060204015177973680864300158307310144733406183E-3",
        "5.502791983474927201582364786825524186704168177987743719775E-2", "6.101286820551051041457137795997898635804275572772025915691E-2",
        "2.720983401553722258417364566607528359982986418840901478787E-2", "4.855714585437917825175340429725374622098769632531715502408E-3",
        "4.238187038123447611513341494007532374885787608232169017520E-1", "3.928979428120749551629179632254088331042453634947406636027E-1",
        // Angles made of a few low turns and a remainder below the last
        // entry: Y is short, so its digits after the 58th are all zeros
        // (pi/4 one unit up, atan 0.01 a few up) and the tail hands over;
        // with a remainder that turns at the last levels every cut is
        // exact and cannot be placed (two turns by atan 0.01).
        "9.999666686665238206340116209279548561369352544376639627940E-3", "9.999666686665238206340116209279548561369352544376639627943E-3",
        "1.999933337333047641268023241855909712273870508875327925598E-2", "1.999933337333047641268023241855909712273870508875327925601E-2",
    });
}

TEST(LoopsAgree, ArctangentEdgeShapes) {
    agree_on(kAtan, {
        "0", "1E-2", "1.0000000000000000000000000000000000000000000000000000000001E-2",
        "9.9999999999999999999999999999999999999999999999999999999999E-3",  // below the bound, exponent -2
        "1", "9.9999999999999999999999999999999999999999999999999999999999E-1",
        "1.0000000000000000000000000000000000000000000000000000000001", "9.9999999999999999999999999999999999999999999999999999999999",
        "1E-1", "5E-1", "2", "3.7320508075688772935274463415058723669428052538103806280558",
        "1.7320508075688772935274463415058723669428052538103806280558", "5.7735026918962576450914878050195745564760175127012687601861E-1",
        "2.6794919243112270647255365849412763305719474618962191971942E-1", "12.5",
    });
}

// Arguments from a loop's domain: mantissas of the library's sweep
// generator (runs of nines and zeros, short mantissas, neighbours of
// multiples of pi/2) with an exponent and sign chosen for the loop.
class LoopArguments {
public:
    explicit LoopArguments(uint64_t seed) : records_(seed), rng_(seed ^ 0x9E3779B97F4A7C15u) {}

    bcdnum any() {
        bcdnum x = records_.next();
        while (x.mantissa[0] == 0) x = records_.next();
        return x;
    }
    // 0 <= r < ln 10.
    bcdnum exp_argument() {
        if (uniform(0, 49) == 0) return bcdnum{};
        bcdnum x = any();
        int e = 0;
        switch (uniform(0, 3)) {
            case 0: e = 0; break;
            case 1: e = -1; break;
            case 2: e = -uniform(2, 12); break;
            default: e = -uniform(13, 70); break;
        }
        if (e == 0 && !(mantissa_text(x) < kLn10)) e = -1;
        return with_exponent(x, e);
    }
    // 10^-3 <= theta <= pi/2, a fifth of them just below pi/2; a tenth of
    // them any mantissa with exponent 0, up to 10, beyond what the callers
    // pass.
    bcdnum angle() {
        if (uniform(0, 9) == 0) return with_exponent(any(), 0);
        if (uniform(0, 4) == 0) {
            std::string t = kHalfPi;
            const int p = uniform(3, static_cast<int>(t.size()) - 1);
            if (t[static_cast<size_t>(p)] == '0') return num(t);
            t[static_cast<size_t>(p)] = static_cast<char>(t[static_cast<size_t>(p)] - 1);
            for (size_t i = static_cast<size_t>(p) + 1; i < t.size(); ++i) t[i] = static_cast<char>('0' + uniform(0, 9));
            return num(t);
        }
        bcdnum x = any();
        const int e = -uniform(0, 3);
        if (e == 0 && !(mantissa_text(x) < kHalfPi)) return with_exponent(x, -1);
        return with_exponent(x, e);
    }
    // 10^-2 <= x < 10.
    bcdnum atan_argument() { return with_exponent(any(), -uniform(0, 2)); }

private:
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    static std::string mantissa_text(const bcdnum& x) {
        const std::string s = sci(x);  // "+d.ddd...E+eeee"
        return s.substr(1, 59);
    }
    static bcdnum with_exponent(const bcdnum& x, int e) {
        return num(mantissa_text(x) + "E" + std::to_string(e));
    }

    RandomRecords records_;
    std::mt19937_64 rng_;
};

void sweep(const Loop& loop, long base, uint64_t salt, bcdnum (LoopArguments::*argument)()) {
    const uint64_t seed = sweep_seed(20261220) + salt;
    const long calls = sweep_count(base);
    std::printf("%s: seed %llu, %ld arguments\n", loop.name, static_cast<unsigned long long>(seed), calls);
    LoopArguments args(seed);
    int mismatches = 0;
    for (long i = 0; i < calls && mismatches < 10; ++i) {
        if (!agrees(loop, (args.*argument)())) ++mismatches;
    }
}

TEST(LoopsAgree, LogarithmSweep) { sweep(kLn, 30000, 1, &LoopArguments::any); }
TEST(LoopsAgree, ExponentialSweep) { sweep(kExp, 30000, 2, &LoopArguments::exp_argument); }
TEST(LoopsAgree, RotationSweep) { sweep(kRot, 18000, 3, &LoopArguments::angle); }
TEST(LoopsAgree, ArctangentSweep) { sweep(kAtan, 30000, 4, &LoopArguments::atan_argument); }

}  // namespace
