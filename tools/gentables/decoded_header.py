"""C++ text of the generated headers of decoded operands: the same records as
the library's constants and tables, as operand_literal() constants that the
compiler decodes, for the chains of core calls."""

from records import GENERATED_NOTICE


def operand_expr(record, extra=None):
    """The operand_literal() expression of a record."""
    if extra:
        return f'operand_literal("{record.text()}", {extra})'
    return f'operand_literal("{record.text()}")'


def scalar(name, record, extra=None, comment=None):
    lines = [f"// {line}" for line in comment.split("\n")] if comment else []
    lines.append(f"inline constexpr Operand {name} = {operand_expr(record, extra)};")
    return lines


def array(name, records, notes=None, comment=None):
    lines = [f"// {line}" for line in comment.split("\n")] if comment else []
    lines.append(f"inline constexpr Operand {name}[{len(records)}] = {{")
    for i, record in enumerate(records):
        note = f"  // {notes[i]}" if notes and notes[i] else ""
        lines.append(f"    {operand_expr(record)},{note}")
    lines.append("};")
    return lines


def header(path, comment, body_lines):
    """A whole generated header in namespace decima::internal::decoded."""
    guard = "DECIMA_" + path.removeprefix("lib/").replace("/", "_").replace(".", "_").upper()
    lines = [GENERATED_NOTICE]
    lines.extend(f"// {line}" if line else "//" for line in comment.split("\n"))
    lines += [f"#ifndef {guard}", f"#define {guard}", "", '#include "core/operand_literal.h"', "",
              "DECIMA_INTERNAL_BEGIN", "", "namespace decoded {", ""]
    lines.extend(body_lines)
    lines += ["}  // namespace decoded", "", "DECIMA_INTERNAL_END", "", "#endif"]
    return "\n".join(lines) + "\n"
