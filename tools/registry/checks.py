"""The places that hold hand-written code for each export, checked against
the registry. Each check takes the registry's entries and the text of the
files it reads, and returns a list of problems (empty when all is well).
"""
import re

import registry

_KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof",
             "static_assert", "requires", "noexcept", "constexpr"}


def strip_comments(text, keep_strings=True):
    """text without its comments; string and character literals are kept,
    or emptied (keep_strings=False) so that nothing in them reads as code."""
    out = []
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    pos = 0
    for m in pattern.finditer(text):
        out.append(text[pos:m.start()])
        s = m.group(0)
        if s.startswith("//"):
            out.append(" ")
        elif s.startswith("/*"):
            out.append(" " + "\n" * s.count("\n"))
        else:
            out.append(s if keep_strings else s[0] * 2)
        pos = m.end()
    out.append(text[pos:])
    return "".join(out)


def _type_of(parameter):
    """The type of one parameter, its name dropped: "const bcdnum *a" gives
    "const bcdnum *"."""
    tokens = re.findall(r"[A-Za-z_]\w*|\*+|&+", parameter)
    if len(tokens) > 1 and re.match(r"[A-Za-z_]", tokens[-1]) and tokens[-1] not in ("const", "volatile"):
        tokens = tokens[:-1]
    words = [t for t in tokens if t[0] not in "*&"]
    stars = "".join(t for t in tokens if t[0] in "*&")
    return " ".join(words) + (" " + stars if stars else "")


def header_declarations(text):
    """{name: ("func", return type, parameter types) or ("data", None, ())}
    for the functions and records that a C header declares."""
    code = re.sub(r"^\s*#.*$", " ", strip_comments(text), flags=re.M)
    found = {}
    for m in re.finditer(r"(?:(?<=[;{}])|^)\s*(?:\w+_API\s+)?(?:extern\s+)?"
                         r"(void|int|double)\s+(\w+)\s*\(([^()]*)\)\s*;", code):
        params = [p.strip() for p in m.group(3).split(",") if p.strip()]
        if params == ["void"]:
            params = []
        found[m.group(2)] = ("func", m.group(1), tuple(_type_of(p) for p in params))
    for m in re.finditer(r"(?:\w+_API\s+)?extern\s+const\s+bcdnum\s+(\w+)\s*(?:\[\s*\d*\s*\])?\s*;", code):
        found[m.group(1)] = ("data", None, ())
    return found


def check_header(entries, text, prefix=""):
    """The header declares each export (named prefix + name) with the
    signature its shape implies, and nothing else of that kind."""
    problems = []
    declared = header_declarations(text)
    expected = set()
    for e in entries:
        name = prefix + e.name
        expected.add(name)
        got = declared.get(name)
        if got is None:
            problems.append(f"{name} is not declared")
        elif e.shape == "data":
            if got[0] != "data":
                problems.append(f"{name} is registered as data but declared as a function")
        else:
            ret, params = registry.SHAPES[e.shape]
            if got[0] != "func":
                problems.append(f"{name} is registered as a function but declared as data")
            elif (got[1], got[2]) != (ret, params):
                problems.append(f"{name} is declared {got[1]} ({', '.join(got[2])}); its shape {e.shape} "
                                f"is {ret} ({', '.join(params)})")
    for name in sorted(set(declared) - expected):
        problems.append(f"{name} is declared but not registered")
    return problems


def _matching_brace(code, open_pos):
    depth = 0
    for i in range(open_pos, len(code)):
        if code[i] == "{":
            depth += 1
        elif code[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    return len(code)


def function_bodies(text):
    """[(name, body)] for every function definition in C++ source text,
    operators as "operator+"; a name defined more than once appears once
    per definition."""
    code = strip_comments(text, keep_strings=False)
    out = []
    pattern = re.compile(r"(operator\s*(?:\(\)|[^\s(]+)|[A-Za-z_]\w*)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)"
                         r"\s*(?:const\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>]+\s*)?\{")
    for m in pattern.finditer(code):
        name = re.sub(r"\s+", "", m.group(1))
        if name in _KEYWORDS:
            continue
        start = m.end() - 1
        out.append((name, code[start:_matching_brace(code, start) + 1]))
    return out


def _calls(body, name):
    return re.search(r"\b" + re.escape(name) + r"\b", body) is not None


def check_cxx(entries, texts):
    """Each function export with cxx=F is called in the body of a function
    F of the C++ layer (texts: its headers); one with cxx=- is called by
    none of them."""
    bodies = [b for t in texts for b in function_bodies(t)]
    problems = []
    for e in registry.functions(entries):
        wrapper = e.attributes.get("cxx")
        callers = sorted({n for n, b in bodies if _calls(b, e.name)})
        if wrapper is None:
            problems.append(f"{e.name}: the registry names no C++ wrapper (cxx=F, or cxx=- with the reason)")
        elif wrapper == "-":
            if callers:
                problems.append(f"{e.name}: registered without a C++ wrapper, but {', '.join(callers)} calls it")
        elif not any(n == wrapper for n, _ in bodies):
            problems.append(f"{e.name}: the C++ layer defines no {wrapper}")
        elif wrapper not in callers:
            problems.append(f"{e.name}: the C++ layer's {wrapper} does not call it"
                            + (f" (called by {', '.join(callers)})" if callers else ""))
    return problems


def check_cxx_twins(entries, texts):
    """Each function export of decima_cr (its export file's entries) is
    called by a function of the C++ layer (texts: its headers): a twin that
    decima_cr gains is one row of the layer's table of twins."""
    bodies = [b for t in texts for b in function_bodies(t)]
    problems = []
    for e in registry.functions(entries):
        if not any(_calls(b, e.name) for _, b in bodies):
            problems.append(f"{e.name}: no function of the C++ layer calls it (a row of detail/twins.hpp, "
                            "or a cr:: function)")
    return problems


def calculator_builtins(text):
    """{builtin name: name of the function that implements it} from the
    calculator's table of functions."""
    code = strip_comments(text)
    table = {}
    for m in re.finditer(r'\{"(\w+)",\s*-?\w+,\s*-?\w+,\s*(?:\w+<(\w+)>|(\w+))', code):
        table[m.group(1)] = m.group(2) or m.group(3)
    return table


def check_calc(entries, builtins_text, evaluator_text):
    """Each function export with calc=B is offered by the calculator: a
    builtin B whose implementation calls the C++ wrapper (or the export), or
    for calc=operatorX an operator X that the evaluator applies; calc=-
    needs the reason in the registry."""
    table = calculator_builtins(builtins_text)
    bodies = dict()
    for n, b in function_bodies(builtins_text):
        bodies.setdefault(n, "")
        bodies[n] += b
    problems = []
    for e in registry.functions(entries):
        offered = e.attributes.get("calc")
        wrapper = e.attributes.get("cxx", "-")
        if offered is None:
            problems.append(f"{e.name}: the registry names no calculator builtin (calc=F, or calc=- with the reason)")
        elif offered == "-":
            continue
        elif offered.startswith("operator"):
            op = offered[len("operator"):]
            if not re.search(r'\{\s*"' + re.escape(op) + r'"\s*,', strip_comments(evaluator_text)):
                problems.append(f"{e.name}: the calculator's evaluator has no operator {op}")
        elif offered not in table:
            problems.append(f"{e.name}: the calculator has no builtin {offered}")
        else:
            body = bodies.get(table[offered], "")
            target = wrapper if wrapper != "-" else e.name
            if not re.search(r"\b" + re.escape(target) + r"\s*\(", body) and not _calls(body, e.name):
                problems.append(f"{e.name}: the calculator's {offered} ({table[offered]}) does not call {target}")
    return problems


def bench_functions(text):
    """[(case name, export measured, text of the case)] in the order of the
    benchmark table kCases."""
    code = strip_comments(text)
    start = code.find("kCases[]")
    if start < 0:
        return []
    code = code[start:_matching_brace(code, code.index("{", start)) + 1]
    heads = list(re.finditer(r'\{\s*"(\w+)",\s*"(\w+)",', code))
    cases = []
    for i, m in enumerate(heads):
        end = heads[i + 1].start() if i + 1 < len(heads) else len(code)
        cases.append((m.group(1), m.group(2), code[m.end():end]))
    return cases


def check_bench(entries, text):
    """The benchmark table measures every function export, in the order of
    the registry, each case calling the export it names."""
    problems = []
    cases = bench_functions(text)
    names = {e.name for e in registry.functions(entries)}
    measured = []
    for case, function, rest in cases:
        if function not in names:
            problems.append(f"case {case} measures {function}, which is not registered")
        elif not _calls(rest, function):
            problems.append(f"case {case} names {function} but does not call it")
        if function not in measured:
            measured.append(function)
    wanted = [e.name for e in registry.functions(entries)]
    missing = [n for n in wanted if n not in measured]
    if missing:
        problems.append(f"no benchmark case for {', '.join(missing)}")
    in_order = [n for n in measured if n in names]
    if not missing and in_order != wanted:
        problems.append("the cases are not in the order of the registry")
    return problems


def cr_bench_cases(text):
    """[(case name, export measured, the export whose macro guards the row
    or None, text of the case)] in the order of the table kCrCases."""
    code = strip_comments(text)
    start = code.find("kCrCases[]")
    if start < 0:
        return []
    code = code[start:_matching_brace(code, code.index("{", start)) + 1]
    cases = []
    guard = None
    for line in code.splitlines():
        opened = re.match(r"\s*#\s*ifdef\s+DECIMA_BENCH_HAS_(\w+)", line)
        if opened:
            guard = opened.group(1)
            continue
        if re.match(r"\s*#\s*endif", line):
            guard = None
            continue
        head = re.match(r'\s*\{\s*"(\w+)",\s*"(\w+)",', line)
        if head:
            cases.append([head.group(1), head.group(2), guard, line[head.end():]])
        elif cases:
            cases[-1][3] += "\n" + line
    return [tuple(c) for c in cases]


def check_cr_bench(entries, text):
    """decima_cr's benchmark family measures every function export; a row of
    a function that the library does not export (yet) stands under that
    function's macro (DECIMA_BENCH_HAS_name), and every row calls the
    function it names."""
    problems = []
    names = {e.name for e in registry.functions(entries)}
    measured = set()
    for case, function, guard, rest in cr_bench_cases(text):
        if guard is not None and guard != function:
            problems.append(f"case {case} measures {function} under the macro of {guard}")
        elif function not in names and guard is None:
            problems.append(f"case {case} measures {function}, which is not registered, and stands under no macro")
        if not _calls(rest, function):
            problems.append(f"case {case} names {function} but does not call it")
        measured.add(function)
    missing = [e.name for e in registry.functions(entries) if e.name not in measured]
    if missing:
        problems.append(f"no benchmark case for {', '.join(missing)}")
    return problems
