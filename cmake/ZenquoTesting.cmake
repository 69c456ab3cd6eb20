# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Rules tests: GoogleTest, no display.
# SHARDS n runs a long test as n ctest entries `<name>_<i>`, each a shard of GoogleTest's own
# sharding, so that no entry nears the time limit on a loaded machine and they run side by side.
function(zenquo_gtest name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main zenquo_build_flags)
  if(ARG_SHARDS)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}_${shard} COMMAND ${name})
      set_tests_properties(${name}_${shard} PROPERTIES TIMEOUT 300
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# Window tests: Qt Test, run offscreen with the sound cues beside them.
# PARTS splits a long test into several ctest entries, each `<name>_<part>` running the test
# functions and data rows listed in the variable PARTS_<part> (Qt Test's `function:row`).
function(zenquo_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PARTS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets zenquo_build_flags)
  set(tests)
  if(ARG_PARTS)
    foreach(part IN LISTS ARG_PARTS)
      add_test(NAME ${name}_${part} COMMAND ${name} ${PARTS_${part}})
      list(APPEND tests ${name}_${part})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(tests ${name})
  endif()
  set_tests_properties(${tests} PROPERTIES TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=120000")
endfunction()
