// Arithmetic substrate: the choices of the build, made once for every part
// of the library and for what is built on its arithmetic.
//
// Each DECIMA_HAVE_ macro says that a faster form is there; without it the
// portable form runs, which is what the 32-bit builds run anyway. All forms
// give the same bits. DECIMA_PORTABLE_ARITHMETIC (the CMake option of that
// name) turns every one of them off, so that the suite can run the portable
// forms on a machine that has more.
//   DECIMA_HAVE_INT128             the compiler's 128-bit unsigned type, for
//                                  the 64 x 64 -> 128-bit products (else four
//                                  32 x 32 -> 64-bit products each);
//   DECIMA_HAVE_CARRY_INTRINSICS   the add-with-carry instructions of x86-64
//                                  for chains of word sums (else comparisons);
//   DECIMA_HAVE_SSE2               two packed words converted at once in SSE2
//                                  registers (else a word at a time);
//   DECIMA_HAVE_WORD_BUILTINS      the count-leading-zeros and byte-swap
//                                  instructions (else shifts and masks);
//   DECIMA_HAVE_WIDE_DIVIDE        the 128-by-64-bit division of x86-64,
//                                  for a reciprocal made once and used for
//                                  many quotients (else each quotient by a
//                                  division).
#ifndef DECIMA_ARITH_CONFIG_H
#define DECIMA_ARITH_CONFIG_H

#if !defined(DECIMA_PORTABLE_ARITHMETIC)
#if defined(__SIZEOF_INT128__)
#define DECIMA_HAVE_INT128 1
#endif
#if defined(__SIZEOF_INT128__) && defined(__x86_64__) && defined(__GNUC__)
#define DECIMA_HAVE_CARRY_INTRINSICS 1
#endif
#if defined(__SSE2__)
#define DECIMA_HAVE_SSE2 1
#endif
#if defined(__GNUC__)
#define DECIMA_HAVE_WORD_BUILTINS 1
#endif
#if defined(__SIZEOF_INT128__) && defined(__x86_64__) && defined(__GNUC__)
#define DECIMA_HAVE_WIDE_DIVIDE 1
#endif
#endif

// For the small routines that must vanish into their callers, so that the
// values they pass stay in registers.
#if defined(__GNUC__)
#define DECIMA_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define DECIMA_ALWAYS_INLINE inline
#endif

// The namespace of the library's internals, decima::internal (the rest of
// decima:: is the C++ layer's public API). Code compiled with the portable
// arithmetic lives in the inline namespace decima::internal::portable, so
// that a program may link both builds of a routine (the suite does, to test
// the portable one beside the library) and every inline function of the
// substrate keeps one definition per name. Every file that defines internal
// names opens and closes the namespace with these two macros.
#if defined(DECIMA_PORTABLE_ARITHMETIC)
#define DECIMA_INTERNAL_BEGIN    \
    namespace decima::internal { \
    inline namespace portable {
#define DECIMA_INTERNAL_END \
    }                       \
    }
#else
#define DECIMA_INTERNAL_BEGIN namespace decima::internal {
#define DECIMA_INTERNAL_END }
#endif

#endif
