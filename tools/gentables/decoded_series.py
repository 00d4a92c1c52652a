"""lib/trig/decoded_series.h: the coefficients of lib/trig/series_tables.cpp
as decoded operands."""

import series_tables
from decoded_header import array, header
from records import HALF_UP, to_record

PATH = "lib/trig/decoded_series.h"


def render():
    body = []
    for name, coefficients in (("sintab", series_tables.sin_coefficients()),
                               ("costab", series_tables.cos_coefficients()),
                               ("tantab", series_tables.tan_coefficients()),
                               ("cottab", series_tables.cot_coefficients())):
        body.extend(array(name, [to_record(c, HALF_UP) for c in coefficients], [str(c) for c in coefficients]))
        body.append("")
    return header(PATH, "The coefficients of the short trigonometric series (series_tables.cpp)\n"
                        "as decoded operands.", body)
