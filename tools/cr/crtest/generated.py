"""Generated files: written by their generator, or checked against it."""
import sys


def write_or_check(path, text, argv):
    """With --check in argv, exit 1 when the file at path differs from text
    (else say it is current); otherwise write text to it."""
    if argv[1:] == ["--check"]:
        with open(path, encoding="ascii") as f:
            if f.read() != text:
                print(f"{path} differs from the generator's output; run {argv[0]}")
                sys.exit(1)
        print(f"{path}: current")
        return
    with open(path, "w", encoding="ascii") as f:
        f.write(text)
