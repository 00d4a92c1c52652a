"""Test support for the correctly rounded library decima_cr: records and
their exact values (records), an independent model of the rounding and the
range rule (model), and the driver of the cr_probe program (probe)."""

import sys

# Exact values here have up to some 20 000 digits.
if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)
