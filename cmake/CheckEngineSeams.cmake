# The engine outside its backend folders reaches the platform only through
# its services, so that a host without SDL, fontconfig, expat, SQLite or
# libpng (the browser) builds it as it is; nor may it use what the
# WebAssembly C++ library lacks (threads, files through the standard
# library). Run as: cmake -DENGINE_DIR=<folder> -P CheckEngineSeams.cmake
# Fails naming every include that breaks the rule.
if(NOT ENGINE_DIR)
  message(FATAL_ERROR "CheckEngineSeams: ENGINE_DIR is not set")
endif()

# What the platform's own libraries and the missing parts of the C++
# library are included by.
set(platform_headers
  "SDL[A-Za-z0-9_]*\\.h" "SDL2/.*" "fontconfig/.*" "expat[a-z_]*\\.h" "sqlite3[a-z]*\\.h" "png\\.h" "pngconf\\.h"
  "thread" "condition_variable" "future" "filesystem" "fstream" "mutex")
# Mutex.h is the one place allowed std::mutex, for builds that have threads.
set(allowed_file "platform/Mutex.h")

file(GLOB_RECURSE sources RELATIVE ${ENGINE_DIR} ${ENGINE_DIR}/*.h ${ENGINE_DIR}/*.cpp)
list(FILTER sources EXCLUDE REGEX "^backends/")
set(faults "")
foreach(source IN LISTS sources)
  if(source STREQUAL allowed_file)
    continue()
  endif()
  file(STRINGS ${ENGINE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
    foreach(pattern IN LISTS platform_headers)
      if(header MATCHES "^${pattern}$")
        string(APPEND faults "\n  engine/${source} includes <${header}>")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "engine sources outside engine/backends/ include platform headers:${faults}\n"
                      "Put the code in a backend behind a platform service (engine/platform/Platform.h).")
endif()
list(LENGTH sources count)
message(STATUS "engine seams: ${count} files outside engine/backends/ include no platform header")
