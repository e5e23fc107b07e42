cmake_minimum_required(VERSION 3.25)
# Refuses an #include that reaches above its layer. The layers are the
# velmora_library() calls of SRC/CMakeLists.txt: a folder may include its own
# headers and those of the libraries it links, directly or through another.
# Folders that are no library (the programs) may include anything of the tree.
# The system's and the outside libraries' C headers (#include <name.h>) belong
# to the bottom layer, the library that links none of the tree: no other
# folder, program or library, includes one. A computation includes no
# header of the store.
#   cmake -DSRC=<folder holding CMakeLists.txt and the subsystem folders> -P check_layers.cmake
if(NOT SRC)
  message(FATAL_ERROR "SRC is not set")
endif()
file(READ "${SRC}/CMakeLists.txt" _lists)
string(REGEX MATCHALL "velmora_library\\([^)]*\\)" _calls "${_lists}")
if(NOT _calls)
  message(FATAL_ERROR "no velmora_library() call in ${SRC}/CMakeLists.txt")
endif()

set(_folders)
foreach(_call IN LISTS _calls)
  string(REGEX REPLACE "^velmora_library\\(|\\)$" "" _args "${_call}")
  string(REGEX REPLACE "[ \t\r\n]+" ";" _args "${_args}")
  list(FILTER _args EXCLUDE REGEX "^$")
  list(POP_FRONT _args _name _folder)
  set(_folder_of_${_name} "${_folder}")
  set(_links_${_folder} ${_args})
  list(APPEND _folders "${_folder}")
endforeach()

# What each folder may reach: itself, and whatever its libraries reach.
foreach(_folder IN LISTS _folders)
  set(_reach "${_folder}")
  set(_todo ${_links_${_folder}})
  while(_todo)
    list(POP_FRONT _todo _lib)
    if(NOT DEFINED _folder_of_${_lib})
      continue()  # an outside library
    endif()
    set(_f "${_folder_of_${_lib}}")
    if(NOT _f IN_LIST _reach)
      list(APPEND _reach "${_f}")
      list(APPEND _todo ${_links_${_f}})
    endif()
  endwhile()
  set(_reach_${_folder} ${_reach})
endforeach()

set(_faults 0)
# Each include of the file (relative to SRC) that matches the regex is a fault.
function(_refuse_includes _rel _regex _why)
  file(STRINGS "${SRC}/${_rel}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*${_regex}")
  foreach(_line IN LISTS _includes)
    message(SEND_ERROR "${_rel}: ${_why}: ${_line}")
    math(EXPR _faults "${_faults} + 1")
  endforeach()
  set(_faults ${_faults} PARENT_SCOPE)
endfunction()
foreach(_folder IN LISTS _folders)
  file(GLOB_RECURSE _files "${SRC}/${_folder}/*.h" "${SRC}/${_folder}/*.cpp")
  foreach(_file IN LISTS _files)
    file(STRINGS "${_file}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(_line IN LISTS _includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" _target "${_line}")
      if(_target IN_LIST _folders AND NOT _target IN_LIST _reach_${_folder})
        file(RELATIVE_PATH _rel "${SRC}" "${_file}")
        message(SEND_ERROR "${_rel}: ${_folder} does not build on ${_target}: ${_line}")
        math(EXPR _faults "${_faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
set(_bottom)
foreach(_folder IN LISTS _folders)
  set(_links_here FALSE)
  foreach(_lib IN LISTS _links_${_folder})
    if(DEFINED _folder_of_${_lib})
      set(_links_here TRUE)
    endif()
  endforeach()
  if(NOT _links_here)
    list(APPEND _bottom "${_folder}")
  endif()
endforeach()
file(GLOB_RECURSE _files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
foreach(_rel IN LISTS _files)
  string(REGEX REPLACE "/.*$" "" _top "${_rel}")
  if(_top IN_LIST _bottom)
    continue()
  endif()
  _refuse_includes("${_rel}" "<[^>]+\\.h>" "only ${_bottom} includes the system's headers")
endforeach()


# A computation (*_computation.cpp) takes records and gives results: it
# includes none of the store's headers (the database's reads and writes, the
# open dossier, the work areas, the record buffers, a module's *_store.h).
set(_store_header_regex
    "\"(foundation/database/(catalogue|current_dossier|operations|work_areas|print_rows)\\.h|calc/record_access\\.h|[^\"]*/work_areas\\.h|[^\"]*_store\\.h)\"")
file(GLOB_RECURSE _computations RELATIVE "${SRC}" "${SRC}/*_computation.cpp")
foreach(_rel IN LISTS _computations)
  _refuse_includes("${_rel}" "${_store_header_regex}" "a computation includes no store header")
endforeach()

if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} include(s) above their layer")
endif()
message(STATUS "layers kept: ${_folders}; system headers only in ${_bottom}; computations off the store")
