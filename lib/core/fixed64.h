// fixed64: 64 packed decimal digits with no flag byte and no exponent, the
// fixed-point form of the coefficient tables of the digit loops. Each
// table's header says where its units digit stands.
#ifndef DECIMA_CORE_FIXED64_H
#define DECIMA_CORE_FIXED64_H

namespace decima {

struct fixed64 {
    unsigned char digits[32];
};

}  // namespace decima

#endif
