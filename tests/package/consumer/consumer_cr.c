/* Uses the installed correctly rounded library as its users do: the header
 * <decima/cr.h>, a number read from text, a function in a rounding mode, and
 * the result written as text with the returned bits. It prints the square
 * root of 2 rounded to nearest (above the exact value: bits 2) and upward
 * after a division (1/3 upward, bits 2). */
#include <decima/cr.h>
#include <stdio.h>
#include <string.h>

static void print(const bcdnum *x, int bits) {
    char text[72];
    char *end;
    if (decima_to_chars(text, text + sizeof text, x, &end) == 0) printf("%.*s %d\n", (int)(end - text), text, bits);
}

int main(void) {
    const char *two = "2", *one = "1", *three = "3";
    bcdnum a, b, r;
    decima_from_chars(two, two + strlen(two), &a, DECIMA_NEAREST_EVEN, NULL);
    print(&r, decima_sqrt(&a, &r, DECIMA_NEAREST_EVEN));
    decima_from_chars(one, one + strlen(one), &a, DECIMA_NEAREST_EVEN, NULL);
    decima_from_chars(three, three + strlen(three), &b, DECIMA_NEAREST_EVEN, NULL);
    print(&r, decima_div(&a, &b, &r, DECIMA_UPWARD));
    return 0;
}
