# Cross build for 32-bit x86 Windows with the MinGW-w64 i686 toolchain, run
# under Wine. Used by the mingw-i686 preset (CMakePresets.json).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(DECIMA_MINGW_TRIPLE i686-w64-mingw32)
# The posix thread variant of the compilers: its libstdc++ has std::thread,
# which the test suite uses; the library itself uses no threads.
find_program(CMAKE_C_COMPILER NAMES ${DECIMA_MINGW_TRIPLE}-gcc-posix ${DECIMA_MINGW_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${DECIMA_MINGW_TRIPLE}-g++-posix ${DECIMA_MINGW_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${DECIMA_MINGW_TRIPLE}-windres)
find_program(CMAKE_DLLTOOL NAMES ${DECIMA_MINGW_TRIPLE}-dlltool REQUIRED)
find_program(CMAKE_OBJDUMP NAMES ${DECIMA_MINGW_TRIPLE}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${DECIMA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs carry the GCC run time themselves (-static: libgcc, libstdc++ and
# winpthread), so that they need nothing but the system DLLs and decima.dll.
# The DLL is linked as C and takes only libgcc, statically.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc")

# Test programs (and the test discovery of GoogleTest) run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
