/*
 * Runs one table row on its operands: the rounding argument picks the library function or the
 * twin, and since a library function returns void, the row's conditions function derives the
 * returned bits from operands and result.
 */
#include "rows.h"

#include "context.h"
#include "record.h"

namespace decima_python {
namespace {

// Where decima_cr has no twin yet: the library function, but an argument
// that is not a number gives the invalid result, as decima_cr would.
int library_as_twin(const UnaryRow& row, const bcdnum& x, bcdnum& r) {
    if (is_nan_record(x)) {
        r = invalid_record();
        return DECIMA_INVALID;
    }
    bcdnum out{};
    row.library(&x, &out);
    r = out;
    // Reads x after r is written, so r must not be the same record as x.
    return row.conditions(x, out);
}

int library_as_twin(const BinaryRow& row, const bcdnum& a, const bcdnum& b, bcdnum& r) {
    if (is_nan_record(a) || is_nan_record(b)) {
        r = invalid_record();
        return DECIMA_INVALID;
    }
    bcdnum out{};
    row.library(&a, &b, &out);
    r = out;
    return row.conditions(a, b, out);
}

}  // namespace

int call_row(const UnaryRow& row, const bcdnum& x, bcdnum& r, int rounding) {
    // No NaN check on this path, unlike library_as_twin: the library function gets the record as
    // it is.
    if (rounding == kRoundLibrary) {
        bcdnum out{};
        row.library(&x, &out);
        r = out;
        return row.conditions(x, out);
    }
    if (row.twin == nullptr) return library_as_twin(row, x, r);
    return row.twin(&x, &r, static_cast<decima_rounding>(rounding));
}

int call_row(const BinaryRow& row, const bcdnum& a, const bcdnum& b, bcdnum& r, int rounding) {
    if (rounding == kRoundLibrary) {
        // The fmod and remainder rows end here; calling through their null library pointer would
        // crash.
        if (row.library == nullptr) return row.twin(&a, &b, &r, DECIMA_NEAREST_AWAY);
        bcdnum out{};
        row.library(&a, &b, &out);
        r = out;
        return row.conditions(a, b, out);
    }
    // The fallback calls row.library without a null test, so a row needs at least one of the two
    // functions.
    if (row.twin == nullptr) return library_as_twin(row, a, b, r);
    return row.twin(&a, &b, &r, static_cast<decima_rounding>(rounding));
}

}  // namespace decima_python
