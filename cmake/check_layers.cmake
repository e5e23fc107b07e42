cmake_minimum_required(VERSION 3.25)
# Refuses an #include that reaches above its layer. The layers are the
# velmora_library() calls of SRC/CMakeLists.txt: a folder may include its own
# headers and those of the libraries it links, directly or through another.
# Folders that are no library (the programs) may include anything of the tree.
# The system's and the outside libraries' C headers (#include <name.h>) belong
# to the bottom layer, the library that links none of the tree: no other
# folder, program or library, includes one. A computation includes no
# header of the store. Inside the reports and the simulations, the families
# (their subfolders) keep an order of their own: see below.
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
# Those below still do; the list only shrinks.
set(_store_header_regex
    "\"(foundation/database/(catalogue|current_dossier|operations|work_areas|print_rows)\\.h|calc/record_access\\.h|[^\"]*/work_areas\\.h|[^\"]*_store\\.h)\"")
set(_computations_on_the_store
    simulations/business/bic_sale_computation.cpp
    simulations/furnished/professional_furnished_computation.cpp
    simulations/products/annuity_products_computation.cpp
    simulations/products/deductible_plan_computation.cpp
    simulations/products/free_payments_computation.cpp
    simulations/products/partial_surrenders_computation.cpp
    simulations/products/perp_computation.cpp
    simulations/products/provident_computation.cpp)
file(GLOB_RECURSE _computations RELATIVE "${SRC}" "${SRC}/*_computation.cpp")
foreach(_rel IN LISTS _computations)
  if(_rel IN_LIST _computations_on_the_store)
    continue()
  endif()
  _refuse_includes("${_rel}" "${_store_header_regex}" "a computation includes no store header")
endforeach()

# Inside the wings. A family is a folder of reports/current, of
# reports/older or of simulations. The older layout draws its chapters over
# the current one's bodies, so a current report includes no older one; what
# both layouts share lies in reports/common, which includes no report family
# (it may read a simulation's records: that is the layer below). No family
# includes another that includes it back, directly or through others.
# Edges still going the wrong way ("from>to"); the list only shrinks.
set(_family_edges_kept
    # The holdings' screens open the dossier's loans list, which prints
    # through the rental module's services.
    "simulations/disposal>simulations/realestate")
set(_family_regex "^(reports/(current|older)/[^/]+|simulations/[^/]+)/")
set(_families)
foreach(_rel IN LISTS _files)
  set(_from "")
  if(_rel MATCHES "${_family_regex}")
    set(_from "${CMAKE_MATCH_1}")
  endif()
  file(STRINGS "${SRC}/${_rel}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"reports/|^[ \t]*#[ \t]*include[ \t]*\"simulations/")
  foreach(_line IN LISTS _includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" _path "${_line}")
    if(_rel MATCHES "^reports/current/" AND _path MATCHES "^reports/older/")
      message(SEND_ERROR "${_rel}: a current report includes no older one: ${_line}")
      math(EXPR _faults "${_faults} + 1")
    endif()
    if(_rel MATCHES "^reports/common/" AND _path MATCHES "^reports/(current|older)/")
      message(SEND_ERROR "${_rel}: reports/common includes no report family: ${_line}")
      math(EXPR _faults "${_faults} + 1")
    endif()
    if(NOT _from OR NOT _path MATCHES "${_family_regex}")
      continue()
    endif()
    set(_to "${CMAKE_MATCH_1}")
    if(_to STREQUAL _from OR "${_from}>${_to}" IN_LIST _family_edges_kept)
      continue()
    endif()
    list(APPEND _families "${_from}" "${_to}")
    if(NOT _to IN_LIST _family_to_${_from})
      list(APPEND _family_to_${_from} "${_to}")
      set("_family_edge_${_from}-to-${_to}" "${_rel}: ${_line}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _families)
foreach(_family IN LISTS _families)
  set(_reach)
  set(_todo ${_family_to_${_family}})
  while(_todo)
    list(POP_FRONT _todo _f)
    if(NOT _f IN_LIST _reach)
      list(APPEND _reach "${_f}")
      list(APPEND _todo ${_family_to_${_f}})
    endif()
  endwhile()
  set(_family_reach_${_family} ${_reach})
endforeach()
foreach(_from IN LISTS _families)
  foreach(_to IN LISTS _family_to_${_from})
    if(_from IN_LIST _family_to_${_to})
      set(_back "which includes it back")
    elseif(_from IN_LIST _family_reach_${_to})
      set(_back "which reaches it back through another family")
    else()
      continue()
    endif()
    message(SEND_ERROR "${_from} includes ${_to}, ${_back}: ${_family_edge_${_from}-to-${_to}}")
    math(EXPR _faults "${_faults} + 1")
  endforeach()
endforeach()

if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} include(s) above their layer")
endif()
message(STATUS "layers kept: ${_folders}; system headers only in ${_bottom}; computations off the store; current reports off the older ones, reports/common off the families, no two families including each other")
