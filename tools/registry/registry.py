"""The registry of a library's exports: reading an export file and the
vocabulary of shapes.

An export file (lib/exports, and cr/exports for decima_cr) has one line per
export:

    name ordinal kind shape [key=value ...] [# comment]

- name: the C name of the export;
- ordinal: its ordinal in the Windows DLL, a positive integer, each once;
- kind: "func" or "data";
- shape: how it is called, one of SHAPES below ("data" for every data
  export and for no function);
- key=value attributes, each key at most once:
    cxx=F   the C++ layer's function F (or operator, "operator+") calls it;
    calc=F  the calculator offers it as the builtin F (or as its operator,
            "operator+");
  the value "-" says there is none, and then the comment after "#" must say
  why.
Blank lines and lines starting with "#" are ignored.
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]

# Each shape with the C signature it implies: the return type and the
# parameter types, in order ("data": a record or an array of records).
SHAPES = {
    # libdecima
    "unary": ("void", ("const bcdnum *", "bcdnum *")),
    "binary": ("void", ("const bcdnum *", "const bcdnum *", "bcdnum *")),
    "compare": ("int", ("const bcdnum *", "const bcdnum *")),
    "clear": ("void", ("bcdnum *",)),
    "count": ("void", ("const bcdnum *", "bcdnum *", "int")),
    "poly": ("void", ("const bcdnum *", "const bcdnum *", "bcdnum *", "int")),
    "data": None,
    # decima_cr: every function returns its bits
    "unary_mode": ("int", ("const bcdnum *", "bcdnum *", "decima_rounding")),
    "binary_mode": ("int", ("const bcdnum *", "const bcdnum *", "bcdnum *", "decima_rounding")),
    "ternary_mode": ("int", ("const bcdnum *", "const bcdnum *", "const bcdnum *", "bcdnum *",
                             "decima_rounding")),
    "count_mode": ("int", ("const bcdnum *", "bcdnum *", "int", "decima_rounding")),
    "compare_exact": ("int", ("const bcdnum *", "const bcdnum *")),
    "from_double": ("int", ("double", "bcdnum *", "decima_rounding")),
    "to_double": ("int", ("const bcdnum *", "double *")),
    "from_chars": ("int", ("const char *", "const char *", "bcdnum *", "decima_rounding",
                           "const char **")),
    "to_chars": ("int", ("char *", "char *", "const bcdnum *", "char **")),
}

ATTRIBUTES = ("cxx", "calc")

_NAME = re.compile(r"[A-Za-z_]\w*$")
_VALUE = re.compile(r"(?:[A-Za-z_]\w*|operator[-+*/^%!]+|-)$")


class RegistryError(Exception):
    pass


class Entry:
    def __init__(self, name, ordinal, kind, shape, attributes, comment, line):
        self.name = name
        self.ordinal = ordinal
        self.kind = kind
        self.shape = shape
        self.attributes = attributes
        self.comment = comment
        self.line = line

    def __repr__(self):
        return f"Entry({self.name} {self.ordinal} {self.kind} {self.shape})"


def read(path):
    """The entries of an export file, in its order; RegistryError with the
    file and line on any malformed line."""
    path = pathlib.Path(path)
    entries = []
    names = {}
    ordinals = {}
    for number, raw in enumerate(path.read_text(encoding="ascii").splitlines(), 1):
        text, _, comment = raw.partition("#")
        fields = text.split()
        if not fields:
            continue
        where = f"{path}:{number}"
        if len(fields) < 4:
            raise RegistryError(f"{where}: expected 'name ordinal kind shape', got {raw.strip()!r}")
        name, ordinal, kind, shape = fields[:4]
        if not _NAME.match(name):
            raise RegistryError(f"{where}: {name!r} is not a C name")
        if not ordinal.isdigit() or int(ordinal) < 1:
            raise RegistryError(f"{where}: ordinal {ordinal!r} is not a positive integer")
        if kind not in ("func", "data"):
            raise RegistryError(f"{where}: kind {kind!r} is neither func nor data")
        if shape not in SHAPES:
            raise RegistryError(f"{where}: unknown shape {shape!r} (known: {', '.join(SHAPES)})")
        if (kind == "data") != (shape == "data"):
            raise RegistryError(f"{where}: kind {kind} with shape {shape}")
        attributes = {}
        for field in fields[4:]:
            key, eq, value = field.partition("=")
            if not eq or key not in ATTRIBUTES or key in attributes or not _VALUE.match(value):
                raise RegistryError(f"{where}: bad attribute {field!r} (known: "
                                    f"{', '.join(k + '=NAME' for k in ATTRIBUTES)}, or =-)")
            attributes[key] = value
        if "-" in attributes.values() and not comment.strip():
            raise RegistryError(f"{where}: {name} has no {'/'.join(k for k, v in attributes.items() if v == '-')}:"
                                " the comment after '#' must say why")
        if name in names:
            raise RegistryError(f"{where}: {name} is registered twice (line {names[name]})")
        if int(ordinal) in ordinals:
            raise RegistryError(f"{where}: ordinal {ordinal} is taken by {ordinals[int(ordinal)]}")
        names[name] = number
        ordinals[int(ordinal)] = name
        entries.append(Entry(name, int(ordinal), kind, shape, attributes, comment.strip(), number))
    if not entries:
        raise RegistryError(f"{path}: no exports")
    return entries


def functions(entries):
    return [e for e in entries if e.kind == "func"]


def data(entries):
    return [e for e in entries if e.kind == "data"]


def display(path):
    """path relative to the top of the tree where it lies inside it."""
    path = pathlib.Path(path).resolve()
    try:
        return str(path.relative_to(ROOT))
    except ValueError:
        return str(path)
