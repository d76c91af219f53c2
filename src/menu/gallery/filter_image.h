/*
 * Gives the gallery one type for both a picture's category and the player's choice of what to see,
 * with a table of the values' names. The tile manager treats All, InProgress and Completed as
 * choices of their own; it compares other values with the category of each tile. A value added
 * here needs its own row in the table too.
 */
#pragma once

#include "framework/runtime/enum_names.h"
#include "game/tintaro.h"

namespace Tintaro {

/// A picture's category, or a choice of what the gallery shows.
enum class FilterImage {
  All = 0,
  MyFeeds = 1,
  InProgress = 2,
  Completed = 3,
  DorlaQuillo = 4,
  DorlaFriends = 5,
  Home = 6,
  Hobby = 7,
  Workers = 8,
  Summer = 9,
  Food = 10,
  Dream = 11,
  Festivity = 12,
  Travel = 13,
  Other = 14,
  // A picture of this category is graded by star limits of its own, in
  // PuzzleButton::CalculateGrade.
  SummerEvent = 15,
  Test = 16,
};

// The argument's value is not used, as its type alone picks this overload: Food and All return the
// same table.
inline EnumNames<FilterImage> NamesOf(FilterImage) {
  using enum FilterImage;
  static constexpr EnumName<FilterImage> kNames[] = {{All, "All"},
                                                     {MyFeeds, "MyFeeds"},
                                                     {InProgress, "InProgress"},
                                                     {Completed, "Completed"},
                                                     {DorlaQuillo, "DorlaQuillo"},
                                                     {DorlaFriends, "DorlaFriends"},
                                                     {Home, "Home"},
                                                     {Hobby, "Hobby"},
                                                     {Workers, "Workers"},
                                                     {Summer, "Summer"},
                                                     {Food, "Food"},
                                                     {Dream, "Dream"},
                                                     {Festivity, "Festivity"},
                                                     {Travel, "Travel"},
                                                     {Other, "Other"},
                                                     {SummerEvent, "SummerEvent"},
                                                     {Test, "Test"}};
  return kNames;
}

}  // namespace Tintaro
