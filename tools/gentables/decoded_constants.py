"""lib/core/decoded_constants.h: the constants of lib/core/constants.cpp
(the single ones, kmmax, ln sqrt(2 pi) and the odd reciprocals) as decoded
operands."""

import constants_cpp
import precise
from constants_cpp import ODDRECIP_CUT
from decoded_header import array, header, scalar

PATH = "lib/core/decoded_constants.h"


def render():
    body = []
    for name, record, extra, _ in constants_cpp.single_constants():
        body.extend(scalar(name, record, extra))
    body.extend(scalar("kmmax", constants_cpp._largest(True), "BCD_OVF"))
    with precise.ctx():
        body.extend(scalar("klnsqrt2pi", constants_cpp._irrational(precise.ln_sqrt_2pi())))
    body.append("")
    notes = [f"1/{2 * k + 1}" + (", cut" if k in ODDRECIP_CUT else "") for k in range(20)]
    body.extend(array("oddrecip", constants_cpp._oddrecip(), notes))
    body.append("")
    return header(PATH, "The library's constants as decoded operands: the records of constants.cpp,\n"
                        "decoded at compile time.", body)
