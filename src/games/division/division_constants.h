/*
 * Holds the words by which a level's calculation mode and its options' types are recognised.
 * calculateAnswer compares them exactly, so a changed spelling here leaves levels that use the old
 * word without an answer.
 */
#pragma once

#include <string_view>

/// The words that a level uses for its calculation modes and its kinds of option.
namespace tolvan::division::DivisionConstants {

inline constexpr std::string_view Addition = "addition";
inline constexpr std::string_view Multiplication = "multiplication";
inline constexpr std::string_view Subtraction = "subtraction";
inline constexpr std::string_view Division = "division";
inline constexpr std::string_view AlgebraAdition = "addition_algebra";
inline constexpr std::string_view MultiplicationFactor = "multiplication_factor";
inline constexpr std::string_view MultiplicationFactorExponent = "multiplication_factor_exponent";
inline constexpr std::string_view MultiExpantion = "multiplication_expansion";
inline constexpr std::string_view ADDITION_ROMAN_LEFT = "addition_roman_left";
inline constexpr std::string_view ADDITION_ROMAN_RIGHT = "addition_roman_right";
inline constexpr std::string_view MULTIPLICATION_LONG = "multiplication_long";
// Adds decimals, where plain `addition` takes whole numbers only.
inline constexpr std::string_view MULTIPLE_ADDITION = "multiple_addition";

// In the algebra mode three `int` blocks of 2 are worked out to 6, while three `math` blocks of x
// become 3x.
inline constexpr std::string_view Int = "int";
inline constexpr std::string_view Math = "math";

} // namespace tolvan::division::DivisionConstants
