"""Modular arithmetic for building hard cases: inverses and square roots
modulo powers of 2, 5 and 10."""


def inverse(a, m):
    return pow(a, -1, m)


def sqrt_mod_power_of_two(c, k):
    """An odd r with r^2 = c (mod 2^k), for c = 1 (mod 8) and k >= 3."""
    assert c % 8 == 1
    r = 1
    for i in range(3, k):
        # r^2 = c (mod 2^i); lift to 2^(i+1).
        if (r * r - c) % (1 << (i + 1)) != 0:
            r += 1 << (i - 1)
    return r % (1 << k)


def sqrt_mod_power_of_five(c, k):
    """An r with r^2 = c (mod 5^k), for c coprime to 5 and a square mod 5
    (c = 1 or 4 mod 5), by Hensel's lifting."""
    r = {1: 1, 4: 2}[c % 5]
    m = 5
    for _ in range(1, k):
        m5 = m * 5
        # r' = r - (r^2 - c) / (2r) (mod 5m)
        r = (r - (r * r - c) * inverse(2 * r, m5)) % m5
        m = m5
    return r


def crt(r1, m1, r2, m2):
    """x = r1 (mod m1), x = r2 (mod m2) for coprime moduli."""
    return (r1 + (r2 - r1) * inverse(m1, m2) % m2 * m1) % (m1 * m2)


def square_roots(c, twos, fives):
    """The square roots of c modulo 2^twos 5^fives (c odd, c = 1 mod 8, c a
    non-zero square mod 5): the four of them, from the two signs of each
    part."""
    m2, m5 = 1 << twos, 5 ** fives
    a = sqrt_mod_power_of_two(c % m2, twos)
    b = sqrt_mod_power_of_five(c % m5, fives)
    roots = set()
    for x in (a, m2 - a):
        for y in (b, m5 - b):
            roots.add(crt(x, m2, y, m5))
    return sorted(roots)
