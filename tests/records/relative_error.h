// |got - want| / |want| of two records, through the library's own
// subtraction and division, as a double: how near a computed value lies to
// its reference, for the gamma tests of the record support and the driver.
#ifndef DECIMA_TESTS_RECORDS_RELATIVE_ERROR_H
#define DECIMA_TESTS_RECORDS_RELATIVE_ERROR_H

#include <cmath>

#include "decima.h"
#include "sci_text.h"

namespace decima_test {

inline double relative_error(const bcdnum& got, const bcdnum& want) {
    bcdnum diff{};
    bcdnum ratio{};
    bcdsub(&got, &want, &diff);
    bcddiv(&diff, &want, &ratio);
    return std::fabs(decima_records::bcd2dbl(&ratio));
}

}  // namespace decima_test

#endif
