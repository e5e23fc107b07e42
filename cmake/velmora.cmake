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

# One test executable per subsystem: every *_test.cpp under tests/<folder>,
# plus *_support.cpp helpers shared by those tests, and the common test
# support (tests/common) when the subsystem links the foundation.
function(velmora_tests name folder)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/tests/${folder}/*_test.cpp"
       "${PROJECT_SOURCE_DIR}/tests/${folder}/*_support.cpp")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src"
                                             "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main
                                        GTest::gmock)
  if(NOT "${folder}" STREQUAL "platform")
    target_link_libraries(${name} PRIVATE velmora_test_support)
  endif()
  target_compile_definitions(${name} PRIVATE
      VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VELMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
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
