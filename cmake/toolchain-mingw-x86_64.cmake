# A 64-bit Windows build of the same sources, for the tests and the demo on a machine that
# cannot run 32-bit programs; it never ships.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
