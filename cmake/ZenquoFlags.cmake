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
