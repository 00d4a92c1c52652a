/* Uses the installed library as a program of its users does: the header
 * included as <decima.h>, an exported function and an exported constant. It
 * prints the 58 digits of sqrt(1 + 1), truncated; two packed decimal digits a
 * byte print as two hexadecimal digits. */
#include <decima.h>
#include <stdio.h>

int main(void) {
    bcdnum two, root;
    bcdadd(&kp1, &kp1, &two);
    bcdsqrt(&two, &root);
    for (int i = 0; i < 29; i++) printf("%02x", root.mantissa[i]);
    putchar('\n');
    return 0;
}
