# Builds the web host's WebAssembly module with Debian's clang-19 and its
# wasm32-wasi C and C++ libraries (wasi-libc, libc++-19-dev-wasm32): a
# current toolchain that needs no download, unlike Debian's emscripten,
# whose SDL port cannot be fetched or built here. The module is a WASI
# "reactor": the page calls its exports frame by frame instead of running a
# main() that never returns. No threads (the browser would need
# cross-origin isolation for them) and no exceptions (the game uses none).
set(CMAKE_SYSTEM_NAME WASI)
# cmake/Platform/WASI.cmake: CMake 3.25 knows no WASI platform of its own.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(LASTWALL_WASM_TRIPLE wasm32-wasi)
find_program(CMAKE_C_COMPILER NAMES clang-19 REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES clang++-19 REQUIRED)
find_program(LASTWALL_WASM_AR NAMES llvm-ar-19 REQUIRED)
find_program(LASTWALL_WASM_RANLIB NAMES llvm-ranlib-19 REQUIRED)
set(CMAKE_AR ${LASTWALL_WASM_AR} CACHE FILEPATH "" FORCE)
set(CMAKE_RANLIB ${LASTWALL_WASM_RANLIB} CACHE FILEPATH "" FORCE)
set(CMAKE_C_COMPILER_TARGET ${LASTWALL_WASM_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${LASTWALL_WASM_TRIPLE})

# Debian puts wasi-libc under /usr/{include,lib}/wasm32-wasi, which clang
# finds with /usr as the system root.
set(CMAKE_SYSROOT /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_C_FLAGS_INIT "-fno-exceptions")
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mexec-model=reactor -Wl,--no-entry")
# The compiler checks would link a command-model program; a static library
# is all they need to prove the compiler works.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
