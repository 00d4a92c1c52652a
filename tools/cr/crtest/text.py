"""The shortest text of a record, as the C++ layer's to_chars writes it."""
from . import records


def shortest_text(record):
    """Digits without trailing zeros; plain for a decimal exponent in
    -6..57, else scientific with a signed exponent of at least two digits;
    "0" for zero; "nan" for a record that is not a number."""
    if not records.is_number(record):
        return "nan"
    d = records.decode(record)
    if d is None:
        return "0"
    negative, c, e = d
    digits = str(c).rstrip("0")
    lead = e + records.DIGITS - 1
    sign = "-" if negative else ""
    if lead < -6 or lead > 57:
        mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
        return f"{sign}{mantissa}e{'-' if lead < 0 else '+'}{abs(lead):02d}"
    if lead >= 0:
        whole = digits[:lead + 1].ljust(lead + 1, "0")
        fraction = digits[lead + 1:]
        return sign + whole + ("." + fraction if fraction else "")
    return sign + "0." + "0" * (-lead - 1) + digits
