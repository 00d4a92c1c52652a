#!/usr/bin/env python3
"""Installs the package with the README's command into a fresh virtual
environment and runs the package's tests against that copy.

    install_check.py PYTHON SOURCE_ROOT

PYTHON makes the environment (with its site packages visible, for mpmath);
the environment's interpreter runs `python -m pip install ./python` in
SOURCE_ROOT with no package index, then the tests of tests/python from a
folder outside the tree, checking that they import the installed copy.
"""
import os
import pathlib
import subprocess
import sys
import tempfile


def main():
    python, source = sys.argv[1], pathlib.Path(sys.argv[2]).resolve()
    with tempfile.TemporaryDirectory(prefix="decima-install-") as tmp:
        venv = pathlib.Path(tmp) / "venv"
        subprocess.run([python, "-m", "venv", "--system-site-packages", str(venv)], check=True)
        venv_python = str(venv / "bin" / "python")
        env = dict(os.environ, PIP_NO_INDEX="1", PIP_DISABLE_PIP_VERSION_CHECK="1")
        env.pop("PYTHONPATH", None)
        subprocess.run([venv_python, "-m", "pip", "install", "./python"], cwd=source, env=env, check=True)
        where = subprocess.run([venv_python, "-c", "import decima; print(decima.__file__)"], cwd=tmp, env=env,
                               check=True, capture_output=True, text=True).stdout.strip()
        if not where.startswith(str(venv)):
            sys.exit(f"the installed package is not the one imported: {where}")
        print(f"installed: {where}", flush=True)
        tests = source / "tests" / "python"
        result = subprocess.run([venv_python, "-m", "unittest", "discover", "-s", str(tests), "-p", "test_*.py"],
                                cwd=tmp, env=dict(env, PYTHONDONTWRITEBYTECODE="1"))
        sys.exit(result.returncode)


if __name__ == "__main__":
    main()
