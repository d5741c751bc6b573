# What CMake needs to know of the WASI system (cmake/wasm32-wasi.cmake puts
# this folder on the module path): its programs are WebAssembly modules.
set(CMAKE_EXECUTABLE_SUFFIX ".wasm")
