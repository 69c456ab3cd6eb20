# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the rules' transcript natively and in WebAssembly under Node and fails unless the two are
# identical byte for byte; on a difference it shows the first lines that differ.
file(MAKE_DIRECTORY ${OUT})
set(seeds 3)
set(problems 4)
execute_process(COMMAND ${NATIVE} ${seeds} ${problems} OUTPUT_FILE ${OUT}/native.txt RESULT_VARIABLE native_status)
# Node 20's fetch stands in the way of the loader Emscripten 3.1.6 writes.
execute_process(COMMAND ${NODE} --no-experimental-fetch ${WASM} ${seeds} ${problems}
  OUTPUT_FILE ${OUT}/wasm.txt ERROR_VARIABLE wasm_errors RESULT_VARIABLE wasm_status)
if(NOT native_status EQUAL 0)
  message(FATAL_ERROR "the native transcript failed: ${native_status}")
endif()
if(NOT wasm_status EQUAL 0)
  message(FATAL_ERROR "the WebAssembly transcript failed: ${wasm_status}\n${wasm_errors}")
endif()
file(SIZE ${OUT}/native.txt native_size)
if(native_size LESS 100000)
  message(FATAL_ERROR "the native transcript is too short to compare: ${native_size} bytes")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/native.txt ${OUT}/wasm.txt RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  execute_process(COMMAND diff ${OUT}/native.txt ${OUT}/wasm.txt OUTPUT_VARIABLE difference)
  string(SUBSTRING "${difference}" 0 3000 difference)
  message(FATAL_ERROR "the browser build makes other games than this one:\n${difference}")
endif()
message(STATUS "same rules: ${native_size} bytes identical")
