# Puts the web page together in OUT (cmake -P, from the `web` target): the
# page's files from PAGE_DIR, the module MODULE, the first face of the collection FACE (as a
# font file of its own, which browsers accept; NODE runs extract-face.mjs), the content
# of CONTENT_DIR with the list of its files (content/files.json, which the
# page fetches), the home-screen icons drawn by the content generator, and
# the build's version in the service worker, so that a new build replaces
# what phones keep for offline play.
cmake_minimum_required(VERSION 3.25)

foreach(variable PAGE_DIR MODULE CONTENT_DIR FACE NODE OUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "AssemblePage.cmake needs -D${variable}=...")
  endif()
endforeach()
foreach(input ${MODULE} ${FACE} ${CONTENT_DIR}/content.manifest)
  if(NOT EXISTS ${input})
    message(FATAL_ERROR "web page: ${input} is missing")
  endif()
endforeach()

file(MAKE_DIRECTORY ${OUT} ${OUT}/fonts ${OUT}/icons)
file(GLOB page_files ${PAGE_DIR}/*)
list(FILTER page_files EXCLUDE REGEX "/sw\\.js$")
file(COPY ${page_files} ${MODULE} DESTINATION ${OUT})
set(face_file ${OUT}/fonts/wqy-microhei.ttf)
if(NOT EXISTS ${face_file} OR ${FACE} IS_NEWER_THAN ${face_file})
  execute_process(COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/extract-face.mjs ${FACE} ${face_file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "web page: the face cannot be taken out of ${FACE}")
  endif()
endif()
file(COPY ${CONTENT_DIR}/icon/web-192.png ${CONTENT_DIR}/icon/web-512.png DESTINATION ${OUT}/icons)
file(RENAME ${OUT}/icons/web-192.png ${OUT}/icons/icon-192.png)
file(RENAME ${OUT}/icons/web-512.png ${OUT}/icons/icon-512.png)

# The content as built; a file removed from the build is removed here too.
file(GLOB_RECURSE content_files RELATIVE ${CONTENT_DIR} ${CONTENT_DIR}/*)
list(FILTER content_files EXCLUDE REGEX "(^|/)\\.")
list(SORT content_files)
file(GLOB_RECURSE old_files RELATIVE ${OUT}/content ${OUT}/content/*)
foreach(old ${old_files})
  if(NOT old IN_LIST content_files AND NOT old STREQUAL "files.json")
    file(REMOVE ${OUT}/content/${old})
  endif()
endforeach()
set(names "")
foreach(name ${content_files})
  get_filename_component(folder ${name} DIRECTORY)
  file(COPY ${CONTENT_DIR}/${name} DESTINATION ${OUT}/content/${folder})
  string(APPEND names "\n  \"${name}\",")
endforeach()
string(REGEX REPLACE ",$" "" names "${names}")
file(CONFIGURE OUTPUT ${OUT}/content/files.json CONTENT "[${names}\n]\n" @ONLY)

# The version: a digest of everything the page serves.
set(digests "")
foreach(input ${MODULE} ${FACE} ${page_files} ${PAGE_DIR}/sw.js)
  file(SHA256 ${input} digest)
  string(APPEND digests ${digest})
endforeach()
foreach(name ${content_files})
  file(SHA256 ${CONTENT_DIR}/${name} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 VERSION "${digests}")
file(READ ${PAGE_DIR}/sw.js worker)
file(CONFIGURE OUTPUT ${OUT}/sw.js CONTENT "${worker}" @ONLY)
