/* A C program using the public header: it must compile as C and link the
 * shared library. 1.5 + 2.25 = 3.75 and sqrt(kp1 + kp1) = ksqrt2 less one
 * unit (the root is truncated). */
#include <stdio.h>
#include <string.h>

#include "decima.h"

int main(void) {
    bcdnum a = {0, {0x00, 0x00}, {0x15}};
    bcdnum b = {0, {0x00, 0x00}, {0x22, 0x50}};
    bcdnum want = {0, {0x00, 0x00}, {0x37, 0x50}};
    bcdnum r;
    bcdnum two;
    bcdadd(&a, &b, &r);
    if (memcmp(&r, &want, sizeof r) != 0) {
        puts("1.5 + 2.25 is not 3.75");
        return 1;
    }
    bcdadd(&kp1, &kp1, &two);
    bcdsqrt(&two, &r);
    if (bcdcmp(&r, &ksqrt2) != -1 || r.mantissa[28] != 0x76 || ksqrt2.mantissa[28] != 0x77) {
        puts("sqrt 2 is not ksqrt2 truncated");
        return 1;
    }
    puts("ok");
    return 0;
}
