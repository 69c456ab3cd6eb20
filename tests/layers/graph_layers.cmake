# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the whole project afresh with `cmake --graphviz`, as anyone may, and checks the layers
# in the graph it draws.
#
#   cmake -DSOURCE=<project> -DBINARY=<scratch folder> -P graph_layers.cmake
cmake_minimum_required(VERSION 3.25)
set(graph "${BINARY}/graph/zenquo.dot")
file(REMOVE_RECURSE "${BINARY}/graph")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -DZENQUO_TESTS=OFF "--graphviz=${graph}"
  RESULT_VARIABLE configured
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "Configuring ${SOURCE} failed:\n${output}")
endif()
set(GRAPH "${graph}")
include("${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake")
