// Record format.
// fixed64: 64 packed decimal digits with no flag byte and no exponent, the
// fixed-point form of the coefficient tables of the digit loops. Each
// table's header says where its units digit stands.
#ifndef DECIMA_CORE_FIXED64_H
#define DECIMA_CORE_FIXED64_H

#include "arith/config.h"

DECIMA_INTERNAL_BEGIN

struct fixed64 {
    unsigned char digits[32];
};

DECIMA_INTERNAL_END

#endif
