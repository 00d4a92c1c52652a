"""Runs the cr_probe program on a batch of calls."""
import subprocess
import struct


class ProbeError(Exception):
    pass


def double_bits(d):
    return struct.unpack("<Q", struct.pack("<d", d))[0]


def bits_double(b):
    return struct.unpack("<d", struct.pack("<Q", b))[0]


def run(probe, lines):
    """Feeds the lines (strings, see tests/cr/probe.cpp) to the probe (a
    program, or a command as a list) and returns its output lines."""
    command = [probe] if isinstance(probe, str) else list(probe)
    text = "".join(line + "\n" for line in lines)
    done = subprocess.run(command, input=text, capture_output=True, text=True)
    out = done.stdout.splitlines()
    if len(out) != len(lines):
        raise ProbeError(f"{probe}: {len(out)} result lines for {len(lines)} calls\n{done.stderr}")
    bad = [o for o in out if o.startswith("error")]
    if bad or done.returncode != 0:
        raise ProbeError(f"{probe}: exit status {done.returncode}; " + "; ".join(bad[:5]) + done.stderr)
    return out


def call_line(fn, mode, *operands):
    """The input line of one call: operands are records (bytes), ints,
    ('double', float or bits) or ('text', bytes)."""
    words = [fn, "-" if mode is None else str(mode)]
    for x in operands:
        if isinstance(x, bytes):
            words.append(x.hex())
        elif isinstance(x, int):
            words.append(str(x))
        elif x[0] == "double":
            b = x[1] if isinstance(x[1], int) else double_bits(x[1])
            words.append(f"{b:016x}")
        elif x[0] == "text":
            words.append(x[1].hex() or "-")
        else:
            raise ValueError(x)
    return " ".join(words)


def parse_record_result(line):
    """(record, bits) of a record-shaped result line."""
    r, bits = line.split()[:2]
    return bytes.fromhex(r), int(bits)
