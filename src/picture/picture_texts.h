// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the picture window and of its text alternative, in one place.
#include "app/text_catalogue.h"

namespace zenquo::picture_words {

inline constexpr Text window_caption = ZQ_TEXT("Picture", "Picture of the Function");
inline constexpr Text close = ZQ_TEXT("Picture", "Close");
//: Put before the right formula's caption; the two blanks at the end are designed.
inline constexpr Text right_formula = ZQ_TEXT("Picture", "Right formula:  ");
//: Put before the caption of the formula the player chose; the two blanks at the end are designed.
inline constexpr Text chosen_formula = ZQ_TEXT("Picture", "Your choice:  ");
inline constexpr Text heat_map_name = ZQ_TEXT("Picture", "Heat map of z");
inline constexpr Text surface_name = ZQ_TEXT("Picture", "Surface of z");
inline constexpr Text legend_name = ZQ_TEXT("Picture", "Colour legend of z");
//: The colour legend's description: %1 is the lowest z, %2 the highest.
inline constexpr Text legend_range = ZQ_TEXT("Picture", "From %1 (blue) to %2 (red)");
inline constexpr Text keys = ZQ_TEXT(
    "Picture",
    "Turn the surface: drag it with the left mouse button or use the arrow keys.  Tab: next control.  Close: Esc.");
inline constexpr Text no_surface = ZQ_TEXT(
    "Picture",
    "The 3D surface needs OpenGL, which this display does not offer, so the heat map is shown alone.");
//: %1 says why, in English: the surface's module is missing or damaged.
inline constexpr Text surface_module_missing = ZQ_TEXT("Picture", "The 3D surface cannot be shown: %1");

// The text alternative a screen reader speaks for the picture.
//: %1 is the formula, %2 the sentence on the range of z.
inline constexpr Text right_formula_line = ZQ_TEXT("Picture", "Right formula: %1. %2");
//: %1 is the formula the player chose, %2 the sentence on the range of z.
inline constexpr Text chosen_formula_line = ZQ_TEXT("Picture", "Your choice: %1. %2");
inline constexpr Text z_range =
    ZQ_TEXT("Picture", "Over x from %1 to %2 and y from %3 to %4, z runs from %5 to %6.");
//: %1 is the number of one column of the table.
inline constexpr Text misses_column = ZQ_TEXT("Picture", "It misses the table's z in column %1.");
//: %1 lists the numbers of the columns, "2, 5, 7".
inline constexpr Text misses_columns = ZQ_TEXT("Picture", "It misses the table's z in columns %1.");
inline constexpr Text points = ZQ_TEXT("Picture", "The table's points:");
//: One column of the table: %1 its number, %2 to %4 its x, y and z.
inline constexpr Text point = ZQ_TEXT("Picture", "column %1: x = %2, y = %3, z = %4");
//: The column whose z the player had to find: %1 its number, %2 to %4 its x, y and z.
inline constexpr Text asked_point = ZQ_TEXT("Picture", "column %1 (asked): x = %2, y = %3, z = %4");

}  // namespace zenquo::picture_words

// The English words, for the windows and tests that use them as they stand.
namespace zenquo::picture_texts {

inline constexpr const char* window_caption = picture_words::window_caption.source;
inline constexpr const char* close = picture_words::close.source;
inline constexpr const char* right_formula = picture_words::right_formula.source;
inline constexpr const char* chosen_formula = picture_words::chosen_formula.source;
inline constexpr const char* heat_map_name = picture_words::heat_map_name.source;
inline constexpr const char* surface_name = picture_words::surface_name.source;
inline constexpr const char* legend_name = picture_words::legend_name.source;
inline constexpr const char* keys = picture_words::keys.source;
inline constexpr const char* no_surface = picture_words::no_surface.source;

}  // namespace zenquo::picture_texts
