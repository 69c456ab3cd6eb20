# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One interface target carries the warning and sanitizer flags; every target links it.
add_library(zenquo_build_flags INTERFACE)
target_compile_options(zenquo_build_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror=return-type)
if(ZENQUO_WERROR)
  target_compile_options(zenquo_build_flags INTERFACE -Werror)
endif()
if(ZENQUO_SANITIZE)
  target_compile_options(zenquo_build_flags INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(zenquo_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# A rules library: plain C++, no Qt at all.
function(zenquo_rules_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC zenquo_build_flags)
endfunction()

# Window code says the encoding of every string it turns into a QString.
function(zenquo_no_ascii_casts name)
  target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII)
endfunction()

# A window library: Qt Widgets on top of the rules.
function(zenquo_ui_library name)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC zenquo_build_flags Qt6::Widgets Qt6::Svg)
  zenquo_no_ascii_casts(${name})
endfunction()

# A module of windows the program loads when it first needs it, so that start-up never loads
# its libraries. It lands in the same place relative to the program in the build tree as once
# installed; only what it marks for export is seen from outside.
function(zenquo_module name)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON
    LIBRARY_OUTPUT_DIRECTORY ${ZENQUO_MODULE_BUILD_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE zenquo_build_flags)
  zenquo_no_ascii_casts(${name})
  # The game's own libraries linked into it stay its own.
  target_link_options(${name} PRIVATE LINKER:--exclude-libs,ALL)
  install(TARGETS ${name} LIBRARY DESTINATION ${ZENQUO_MODULE_INSTALL_DIR})
  # Its check file, beside it in the build tree and once installed: the program refuses a module
  # that does not match it (app/program_module.h).
  add_dependencies(${name} zenquo_module_sum)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND zenquo_module_sum $<TARGET_FILE:${name}>
    VERBATIM)
  install(FILES $<TARGET_FILE:${name}>.sum DESTINATION ${ZENQUO_MODULE_INSTALL_DIR})
endfunction()

# Tells `target` where `module` is, relative to the program's folder, in the definition
# `definition`, and builds the module whenever `target` is built.
function(zenquo_module_path target definition module)
  file(RELATIVE_PATH from_program /${CMAKE_INSTALL_BINDIR} /${ZENQUO_MODULE_INSTALL_DIR})
  target_compile_definitions(${target} PRIVATE ${definition}="${from_program}/$<TARGET_FILE_NAME:${module}>")
  add_dependencies(${target} ${module})
endfunction()
