# Unity builds: the units of each library and test program are compiled in
# batches, one compiler run per batch, so that the headers they share (the
# standard library, gtest, the subsystem's own) are parsed once per batch
# rather than once per unit. A cold build is dominated by that parsing.
#
# Units of a batch share one scope: two .cpp files of a library or test
# program must not both define a static function, an anonymous-namespace
# name or a macro of the same name, and a file-scope using-directive reaches
# the files after it. When a new file clashes, give its helper a name of its
# own (or move a helper repeated in several files to a header); a file that
# cannot share a batch goes in VELMORA_UNITY_SKIP (path from the top folder)
# and is compiled alone. Batches shift as files are added, so check a new
# file against all of its program at once: configure a scratch folder with
# -DVELMORA_UNITY_BATCH=0 (one batch per target) and build it.
# -DVELMORA_UNITY=OFF compiles every unit alone.
option(VELMORA_UNITY "Compile each library and test program in batches of units" ON)
set(VELMORA_UNITY_BATCH 8 CACHE STRING "Units per batch of a unity build")
set(VELMORA_UNITY_SKIP
    # tests/<subsystem>/<file>_test.cpp
    # Its helper Scenario() hides the scripted host's class of that name.
    tests/e2e/output_safety_run_test.cpp
    # Their file-scope helpers share names with their neighbours' (the
    # furnished-rental titles, the sale report's Montant).
    src/reports/current/realestate/professional_furnished_report.cpp
    src/reports/current/legal_form/company_setup_report.cpp
    # Its own ClasseAncienne hides the older frame's in a shared batch.
    tests/reports/older/legal_form/older_annexes_test.cpp
)

function(velmora_unity target)
  if(NOT VELMORA_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON
      UNITY_BUILD_MODE BATCH
      UNITY_BUILD_BATCH_SIZE ${VELMORA_UNITY_BATCH})
  foreach(_file IN LISTS VELMORA_UNITY_SKIP)
    set_source_files_properties("${PROJECT_SOURCE_DIR}/${_file}"
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# One static library per subsystem folder, its sources found by glob so that
# adding a unit needs no edit here. A folder with no sources yet gives an
# interface library, so that the layering can be declared ahead of the code.
function(velmora_library name folder)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  # The Qt front ends (qt_*.cpp) form a library of their own, so that only
  # the program and their own tests link Qt.
  list(FILTER _srcs EXCLUDE REGEX "/qt_[^/]*\\.cpp$")
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    velmora_unity(${name})
    velmora_pch(${name} library)
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    if(ARGN)
      target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    if(ARGN)
      target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
  endif()
endfunction()

# Precompiled headers. Each unity batch parsed the standard headers again
# (about 1.5 s of a compiler run in a library batch), and each test batch
# gtest with them (about 2.5 s): they are parsed once into a header that every
# library, or every test program, reuses. The headers are built by a target
# of their own with the users' options, which a reused one must match; only
# system headers go in, so that a change of the program's own rebuilds no
# precompiled header. They are force-included: a unit still includes what it
# uses (-DVELMORA_PCH=OFF builds without them, to check that).
# ccache caches a compile that reads a precompiled header only when told to
# be sloppy about the header's macros and __TIME__ (no unit uses it); the
# launcher of those targets says so.
option(VELMORA_PCH "Precompile the standard headers and gtest once for all units" ON)
set(VELMORA_PCH_LIBRARY
    <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <utility> <vector>)
set(VELMORA_PCH_TESTS <gtest/gtest.h> ${VELMORA_PCH_LIBRARY}
    <filesystem> <fstream> <set> <sstream>)

# velmora_pch(target library|tests|bench); the benchmarks make their own
# velmora_pch_bench, with their options.
function(velmora_pch target kind)
  if(NOT VELMORA_PCH)
    return()
  endif()
  set(_owner velmora_pch_${kind})
  if(NOT TARGET ${_owner})
    add_library(${_owner} OBJECT "${PROJECT_SOURCE_DIR}/cmake/pch.cpp")
    if(kind STREQUAL "tests")
      target_link_libraries(${_owner} PRIVATE GTest::gtest)
      velmora_test_optimisation(${_owner})
      target_precompile_headers(${_owner} PRIVATE ${VELMORA_PCH_TESTS})
    else()
      target_precompile_headers(${_owner} PRIVATE ${VELMORA_PCH_LIBRARY})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${_owner})
  if(CCACHE_PROGRAM)
    set_target_properties(${_owner} ${target} PROPERTIES CXX_COMPILER_LAUNCHER
        "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CCACHE_PROGRAM}")
  endif()
endfunction()

function(velmora_test_optimisation target)
  if(VELMORA_SANITIZE)
    # Test programs are most of the compile and gain nothing from the
    # optimiser; the sanitizers check them as well at -O0. The libraries
    # they exercise keep the sanitizer build's optimisation (VELMORA_SANITIZE_OPT).
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# ctest entries per test program; 0 gives one entry per test case (slower,
# but `ctest -R Suite.Case` then reaches a single case).
set(VELMORA_TEST_SHARDS 4 CACHE STRING "ctest entries (gtest shards) per test program")

# One test executable per subsystem: every *_test.cpp under tests/<folder>,
# plus *_support.cpp helpers shared by those tests, and the common test
# support (tests/common) when the subsystem links the foundation.
#   velmora_tests(name folder libraries... [SHARDS n] [COST c])
# SHARDS gives a program whose cases are few and long (each runs the whole
# program) more entries than VELMORA_TEST_SHARDS, so that no one entry holds
# several of its longest cases. COST (seconds, roughly, of its longest entry)
# has ctest start the program's entries first: on a run without the timings
# of an earlier one, ctest otherwise starts them in the order they are
# declared, and a long entry started last holds the run while the other
# cores idle.
function(velmora_tests name folder)
  cmake_parse_arguments(PARSE_ARGV 2 _opt "" "SHARDS;COST" "")
  set(_shards ${VELMORA_TEST_SHARDS})
  if(_opt_SHARDS AND VELMORA_TEST_SHARDS GREATER 0)
    set(_shards ${_opt_SHARDS})
  endif()
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/tests/${folder}/*_test.cpp"
       "${PROJECT_SOURCE_DIR}/tests/${folder}/*_support.cpp")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  velmora_unity(${name})
  velmora_test_optimisation(${name})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src"
                                             "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${_opt_UNPARSED_ARGUMENTS} GTest::gtest GTest::gtest_main
                                        GTest::gmock)
  # Qt compiles its users position-independent, which a header precompiled
  # without it cannot serve.
  if(NOT "${_opt_UNPARSED_ARGUMENTS}" MATCHES "Qt6::")
    velmora_pch(${name} tests)
  endif()
  if(NOT "${folder}" STREQUAL "platform")
    target_link_libraries(${name} PRIVATE velmora_test_support)
  endif()
  target_compile_definitions(${name} PRIVATE
      VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(_shards GREATER 0)
    # A test process under the sanitizers costs about half a second of CPU
    # to start and to check for leaks at exit: one process per test case made
    # that the larger part of a test run. Each program runs as a few gtest
    # shards instead, enough to keep the cores busy.
    foreach(_shard RANGE 1 ${_shards})
      math(EXPR _index "${_shard} - 1")
      add_test(NAME ${name}.${_shard}/${_shards} COMMAND ${name}
               WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
      set_tests_properties(${name}.${_shard}/${_shards} PROPERTIES
          ENVIRONMENT "VELMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR};GTEST_TOTAL_SHARDS=${_shards};GTEST_SHARD_INDEX=${_index}")
      if(_opt_COST)
        set_tests_properties(${name}.${_shard}/${_shards} PROPERTIES COST ${_opt_COST})
      endif()
    endforeach()
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "VELMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# Builds a text file of resources/ into a library: the file's bytes become
# `extern const char <symbol>[]` (NUL-terminated) in namespace velmora.
function(velmora_embed_text target file symbol)
  set(_out "${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp")
  add_custom_command(
    OUTPUT "${_out}"
    COMMAND "${CMAKE_COMMAND}" -DIN=${file} -DOUT=${_out} -DSYMBOL=${symbol}
            -P "${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake"
    DEPENDS "${file}" "${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake"
    VERBATIM)
  target_sources(${target} PRIVATE "${_out}")
endfunction()
