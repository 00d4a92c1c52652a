// The 50 exported functions in the order of lib/exports, as an X-macro:
// DECIMA_FUNCTIONS(X) expands X(name) once for each.
#ifndef DECIMA_TESTS_FUNCTION_LIST_H
#define DECIMA_TESTS_FUNCTION_LIST_H

#define DECIMA_FUNCTIONS(X) \
    X(bcdadd) X(bcdsub) X(bcdcmp) X(bcdmax) X(bcdabs) \
    X(bcdneg) X(bcdchs) X(bcdmov) X(bcdclear) X(bcdmul) \
    X(bcddiv) X(bcdsqrt) X(bcdint) X(bcdfrac) X(bcdround) \
    X(bcde2f) X(bcdlog) X(bcdlog10) X(bcdexp) X(bcdten2x) \
    X(bcdpow) X(bcdpoly) X(bcdsin) X(bcdcos) X(bcdcsc) \
    X(bcdsec) X(bcdtan) X(bcdcot) X(bcdsin2) X(bcdatan) \
    X(bcdatan2) X(bcdacot) X(bcdasin) X(bcdacos) X(bcdacsc) \
    X(bcdasec) X(bcdsinh) X(bcdcosh) X(bcdtanh) X(bcdcoth) \
    X(bcdcsch) X(bcdsech) X(bcdasinh) X(bcdacosh) X(bcdatanh) \
    X(bcdacsch) X(bcdasech) X(bcdacoth) X(bcdhypot) X(bcdlgamma)

#endif
