# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the layers in a target graph written by `cmake --graphviz`:
#   - the ground floor, zenquo_app, uses no other library of the game;
#   - no rules library (a zenquo_* library whose name does not end in _ui) uses a library of
#     windows, nor Qt, not even through another library: the browser build compiles the rules
#     alone;
#   - the rules of the board and of the summary do not reach the history file (zenquo_records):
#     they keep games through the HistoryStore they are handed.
# Prints one line per fault and fails when there is any.
#
#   cmake -DGRAPH=<zenquo.dot> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT GRAPH)
  message(FATAL_ERROR "check_layers: pass -DGRAPH=<file written by cmake --graphviz>")
endif()

file(STRINGS "${GRAPH}" node_lines REGEX "\\[ label = \"[^\"]+\", shape = [a-z]+ \\]")
file(STRINGS "${GRAPH}" edge_lines REGEX "// [^ ]+ -> [^ ]+$")

set(libraries "")
set(modules "")
foreach(line IN LISTS node_lines)
  string(REGEX MATCH "label = \"([^\"]+)\", shape = ([a-z]+)" _ "${line}")
  set(name "${CMAKE_MATCH_1}")
  set(shape "${CMAKE_MATCH_2}")
  # Executables are eggs; everything else of ours is a library. Modules (loaded at run time)
  # hold windows.
  if(name MATCHES "^zenquo_" AND NOT shape STREQUAL "egg")
    list(APPEND libraries "${name}")
    if(shape STREQUAL "tripleoctagon")
      list(APPEND modules "${name}")
    endif()
  endif()
endforeach()

foreach(line IN LISTS edge_lines)
  string(REGEX MATCH "// ([^ ]+) -> ([^ ]+)$" _ "${line}")
  list(APPEND "uses_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
endforeach()

# Everything `target` uses, directly or through other targets.
function(reach target out)
  set(seen "")
  set(todo ${uses_${target}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST seen)
      list(APPEND seen "${next}")
      list(APPEND todo ${uses_${next}})
    endif()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(required zenquo_app zenquo_board zenquo_summary zenquo_records)
  if(NOT required IN_LIST libraries)
    list(APPEND faults "the graph has no library ${required}")
  endif()
endforeach()

reach(zenquo_app ground)
foreach(used IN LISTS ground)
  if(used MATCHES "^zenquo_")
    list(APPEND faults "zenquo_app uses ${used}")
  endif()
endforeach()

foreach(library IN LISTS libraries)
  if(library MATCHES "_ui$" OR library IN_LIST modules)
    continue()
  endif()
  reach(${library} used_by_rules)
  foreach(used IN LISTS used_by_rules)
    if(used MATCHES "^zenquo_.*_ui$" OR used MATCHES "^Qt6?::")
      list(APPEND faults "${library} uses ${used}")
    endif()
  endforeach()
endforeach()

foreach(rules zenquo_board zenquo_summary)
  reach(${rules} used_by_rules)
  if(zenquo_records IN_LIST used_by_rules)
    list(APPEND faults "${rules} uses zenquo_records")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layer faults in ${GRAPH}:\n  ${text}")
endif()
list(LENGTH libraries count)
message(STATUS "Layers hold for ${count} libraries")
