#!/usr/bin/env python3
"""The calculator's interactive session as a person uses it, in a pseudo-terminal.

    session_test.py DECIMA LINE_EDITOR

Session 1: type an expression and see its value and the next prompt; recall
the line with the up arrow and run it again; end with Ctrl-D (exit 0).
Session 2: an error is reported and the session goes on; a session command
changes the digits; Ctrl-D ends it with exit status 1 (there was an error).
Session 3: Ctrl-C abandons the line being typed and the session keeps its
variables; Ctrl-C on an empty line says how to leave, and a second one ends
the session (exit 0).

Exits 77 (skipped) when the program was built without a line editor.
"""
import os
import pty
import re
import select
import sys
import tempfile
import time

TIMEOUT = 10.0
ESCAPES = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b[=>]|\r")
PROMPT = b"> "


class Terminal:
    def __init__(self, program, home):
        pid, fd = pty.fork()
        if pid == 0:
            env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home, "TERM": "xterm"}
            os.execve(program, [program], env)
        self.pid, self.fd = pid, fd
        self.seen = b""  # everything the program wrote, escapes removed
        self.mark = 0  # expectations look after this offset

    def read_until(self, pattern, what):
        """Reads until `pattern` (bytes) appears after the mark; moves the mark past it."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            at = self.seen.find(pattern, self.mark)
            if at >= 0:
                self.mark = at + len(pattern)
                return
            left = deadline - time.monotonic()
            if left <= 0:
                fail(f"timed out waiting for {what} ({pattern!r})", self.seen)
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    chunk = os.read(self.fd, 4096)
                except OSError:
                    chunk = b""
                if not chunk:
                    fail(f"the program closed the terminal while waiting for {what}", self.seen)
                self.seen += ESCAPES.sub(b"", chunk)

    def type(self, keys):
        os.write(self.fd, keys)

    def exit_status(self):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            # Drain the terminal so that the program never blocks on output.
            ready, _, _ = select.select([self.fd], [], [], 0.1)
            if ready:
                try:
                    self.seen += ESCAPES.sub(b"", os.read(self.fd, 4096))
                except OSError:
                    pass
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                os.close(self.fd)
                return os.waitstatus_to_exitcode(status)
        fail("the program did not end", self.seen)


def fail(message, transcript):
    sys.stderr.write(f"session test: {message}\n--- terminal ---\n{transcript.decode('utf-8', 'replace')}\n")
    sys.exit(1)


def main():
    program, editor = sys.argv[1], sys.argv[2]
    if editor != "libedit":
        print("built without a line editor: the session test needs one")
        sys.exit(77)
    with tempfile.TemporaryDirectory() as home:
        t = Terminal(program, home)
        t.read_until(b":help", "the greeting")
        t.read_until(PROMPT, "the first prompt")
        t.type(b"2^10\r")
        t.read_until(b"2^10\n1024\n", "the typed line and its value")
        t.read_until(PROMPT, "the prompt after the value")
        t.type(b"\x1b[A")  # up arrow: the last line comes back
        t.read_until(b"2^10", "the recalled line")
        t.type(b"\r")
        t.read_until(b"1024\n", "the value of the recalled line")
        t.read_until(PROMPT, "the prompt after the recalled value")
        t.type(b"\x04")  # Ctrl-D on an empty line ends the session
        status = t.exit_status()
        if status != 0:
            fail(f"exit status {status} after a session without errors, want 0", t.seen)

        t = Terminal(program, home)
        t.read_until(PROMPT, "the first prompt")
        t.type(b"1/0\r")
        t.read_until(b"decima: 1:2: division by zero\n", "the error message")
        t.read_until(PROMPT, "the prompt after the error")
        t.type(b":digits 5\r")
        t.read_until(PROMPT, "the prompt after the command")
        t.type(b"pi\r")
        t.read_until(b"pi\n3.1416\n", "pi to five digits")
        t.read_until(PROMPT, "the prompt after pi")
        t.type(b"\x04")
        status = t.exit_status()
        if status != 1:
            fail(f"exit status {status} after a session with an error, want 1", t.seen)

        t = Terminal(program, home)
        t.read_until(PROMPT, "the first prompt")
        t.type(b"x = 5\r")
        t.read_until(PROMPT, "the prompt after the assignment")
        t.type(b"12+3")
        t.read_until(b"12+3", "the echo of the typed text")
        t.type(b"\x03")  # Ctrl-C: the line is abandoned
        t.read_until(b"\n" + PROMPT, "a fresh prompt after Ctrl-C")
        t.type(b"x*2\r")
        t.read_until(b"x*2\n10\n", "the variable kept across Ctrl-C")
        t.read_until(PROMPT, "the prompt after the value")
        if b"15" in t.seen:
            fail("the abandoned line 12+3 was evaluated", t.seen)
        t.type(b"\x03")  # Ctrl-C on an empty line: how to leave
        t.read_until(b"Ctrl-C again or Ctrl-D ends the session", "the hint after Ctrl-C on an empty line")
        t.read_until(PROMPT, "the prompt after the hint")
        t.type(b"\x03")  # a second one ends the session
        status = t.exit_status()
        if status != 0:
            fail(f"exit status {status} after Ctrl-C twice on an empty line, want 0", t.seen)
    print("session test: 3 sessions passed")


if __name__ == "__main__":
    main()
