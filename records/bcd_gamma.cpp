#include "bcd_gamma.h"

#include <decima/detail/library_gamma.hpp>

#include "sci_text.h"

namespace decima_records {

// The C++ layer's library gamma with this program's own conversion and copy:
// the branch is chosen on the value read back from the scientific text form.
void bcdgamma(const bcdnum* x, bcdnum* r) {
    decima::detail::library_gamma(
        x, r, [](const bcdnum& v) { return bcd2dbl(&v); }, bcdmov);
}

}  // namespace decima_records
