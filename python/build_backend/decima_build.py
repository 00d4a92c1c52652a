"""The build backend of the package decima (PEP 517), with no requirements:
it configures the project's CMake build with DECIMA_BUILD_PYTHON, builds the
native module (with libdecima and libdecima_cr beside it) and packs the
assembled package folder into a wheel tagged cp39-abi3.

The source tree is the folder above this package's (python/ inside a clone of
the project). The build runs in a temporary folder, in Release, with
CMAKE_BUILD_PARALLEL_LEVEL jobs (by default the machine's processors);
DECIMA_PYTHON_CMAKE_ARGS adds configure options. DECIMA_PYTHON_BUILD_DIR
names an already configured build tree to build the module in and pack
instead (as the test suite does, to install what it has built).
"""
import base64
import hashlib
import os
import pathlib
import shlex
import shutil
import subprocess
import sys
import sysconfig
import tempfile
import zipfile

NAME = "decima"
VERSION = "1.0.0"
PACKAGE_ROOT = pathlib.Path(__file__).resolve().parents[1]  # python/
SOURCE_ROOT = PACKAGE_ROOT.parent
TAG = f"cp39-abi3-{sysconfig.get_platform().replace('-', '_').replace('.', '_')}"


def _run(command):
    print("decima_build:", " ".join(shlex.quote(str(c)) for c in command), flush=True)
    subprocess.run([str(c) for c in command], check=True)


def _jobs():
    return os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 2)


def _build(build_dir, configure):
    if configure:
        if not (SOURCE_ROOT / "CMakeLists.txt").is_file():
            raise RuntimeError(f"decima_build: no project sources above {PACKAGE_ROOT}")
        _run(["cmake", "-S", SOURCE_ROOT, "-B", build_dir,
              "-DCMAKE_BUILD_TYPE=Release",
              "-DDECIMA_BUILD_TESTS=OFF", "-DDECIMA_BUILD_DRIVER=OFF", "-DDECIMA_BUILD_CALC=OFF",
              "-DDECIMA_BUILD_BENCH=OFF", "-DDECIMA_BUILD_PYTHON=ON",
              f"-DPython3_EXECUTABLE={sys.executable}",
              *shlex.split(os.environ.get("DECIMA_PYTHON_CMAKE_ARGS", ""))])
    _run(["cmake", "--build", build_dir, "--target", "decima_python", "--parallel", _jobs()])
    return pathlib.Path(build_dir) / "python" / NAME


def _metadata():
    return (
        "Metadata-Version: 2.1\n"
        f"Name: {NAME}\n"
        f"Version: {VERSION}\n"
        "Summary: Decimal floating point with 58 significant digits, correctly rounded, over libdecima\n"
        "License: MIT\n"
        "Requires-Python: >=3.9\n"
    )


def _wheel_file():
    return f"Wheel-Version: 1.0\nGenerator: decima_build {VERSION}\nRoot-Is-Purelib: false\nTag: {TAG}\n"


def _digest(data):
    return "sha256=" + base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()


def _pack(package_dir, wheel_directory):
    dist_info = f"{NAME}-{VERSION}.dist-info"
    wheel_name = f"{NAME}-{VERSION}-{TAG}.whl"
    entries = []
    for path in sorted(package_dir.iterdir()):
        if path.is_file():
            entries.append((f"{NAME}/{path.name}", path.read_bytes(), path.stat().st_mode))
    entries.append((f"{dist_info}/METADATA", _metadata().encode(), 0o644))
    entries.append((f"{dist_info}/WHEEL", _wheel_file().encode(), 0o644))
    license_file = SOURCE_ROOT / "LICENSE"
    if license_file.is_file():
        entries.append((f"{dist_info}/LICENSE", license_file.read_bytes(), 0o644))
    record = "".join(f"{name},{_digest(data)},{len(data)}\n" for name, data, _ in entries)
    record += f"{dist_info}/RECORD,,\n"
    entries.append((f"{dist_info}/RECORD", record.encode(), 0o644))
    target = pathlib.Path(wheel_directory) / wheel_name
    with zipfile.ZipFile(target, "w", compression=zipfile.ZIP_DEFLATED) as wheel:
        for name, data, mode in entries:
            info = zipfile.ZipInfo(name, date_time=(2000, 1, 1, 0, 0, 0))
            info.external_attr = (mode & 0o777 | 0o100000) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            wheel.writestr(info, data)
    return wheel_name


# --- PEP 517 --------------------------------------------------------------


def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def prepare_metadata_for_build_wheel(metadata_directory, config_settings=None):
    dist_info = pathlib.Path(metadata_directory) / f"{NAME}-{VERSION}.dist-info"
    dist_info.mkdir(parents=True, exist_ok=True)
    (dist_info / "METADATA").write_text(_metadata(), encoding="utf-8")
    (dist_info / "WHEEL").write_text(_wheel_file(), encoding="utf-8")
    return dist_info.name


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    prebuilt = os.environ.get("DECIMA_PYTHON_BUILD_DIR")
    if prebuilt:
        return _pack(_build(prebuilt, configure=False), wheel_directory)
    with tempfile.TemporaryDirectory(prefix="decima-build-") as build_dir:
        return _pack(_build(build_dir, configure=True), wheel_directory)


def build_sdist(sdist_directory, config_settings=None):
    """The package cannot be built from python/ alone (it compiles the
    libraries of the whole project): there is no source distribution of it
    apart from the project's own sources."""
    raise RuntimeError("decima's Python package is built from a clone of the project: "
                       "python3 -m pip install ./python")
