"""lib/special/decoded_lgamma.h: the coefficients of Stirling's series and
the tables of lib/special/lgamma_tables.cpp as decoded operands."""

import lgamma_tables
import precise
import stirling_table
from decoded_header import array, header, scalar
from records import HALF_UP, to_record

PATH = "lib/special/decoded_lgamma.h"


def render():
    body = []
    cs = stirling_table.coefficients()
    body.extend(array("stirser", [to_record(c, HALF_UP) for c in cs],
                      [f"c{j} = B({2 * j + 2})/{(2 * j + 2) * (2 * j + 1)}" for j in range(len(cs))]))
    body.append("")
    with precise.ctx():
        body.extend(scalar("klnpi", lgamma_tables._approximate(precise.ln(precise.pi()))))
    body.append("")
    body.extend(array("lgamma1ser", [lgamma_tables._approximate(c) for c in lgamma_tables.about_one()]))
    body.append("")
    body.extend(array("lgamma2ser", [lgamma_tables._approximate(c) for c in lgamma_tables.about_two()]))
    body.append("")
    return header(PATH, "Stirling's coefficients (stirling_table.cpp), ln pi and the Taylor\n"
                        "coefficients of ln Gamma about 1 and 2 (lgamma_tables.cpp) as decoded operands.", body)
