#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/Color.h"

// The words and colours that screens share. The kinds of goods, slots and guns are in rules/ItemKinds.h.
namespace dusk::DataHelper {

// A list numbered from 1. A number outside it gets the nearest entry, since many come from the server.
template <class T, int Count>
struct Graded {
  std::array<T, Count> entries;

  constexpr const T& operator[](int grade) const { return entries[std::clamp(grade, 1, Count) - 1]; }
};

inline constexpr int kQualityCount = 6;

// Also the file names of the quality frames.
inline constexpr Graded<std::string_view, kQualityCount> QUALITY{
    {"white", "green", "blue", "purple", "yellow", "red"}};
inline constexpr Graded<std::string_view, kQualityCount> QUALITY_TO_NAME{
    {"白", "绿", "蓝", "紫", "橙", "红"}};
inline constexpr Graded<Color, kQualityCount> QUALITY_TO_COLOR{
    {{{255, 255, 255}, {0, 255, 0}, {72, 221, 233}, {255, 0, 255}, {255, 255, 0}, {255, 0, 0}}}};

inline constexpr Graded<std::string_view, 10> RANK_TO_STR{
    {"少尉", "中尉", "上尉", "少校", "中校", "上校", "大校", "少将", "中将", "上将"}};

// The hub's people that introduce their screen.
enum class NPC_NOTIC { TASK = 1, MUNITIONS = 2, PVP = 3, ARMY = 4 };

// The colours of the arsenal panel that shows an obtained item.
struct QualityGlow {
  using Rgba = std::array<float, 4>;
  Rgba Start, StartVar, End, EndVar;  // of the particles
  Color OtherColor;                   // of the frame
  Color LightColor;
};

// clang-format off
inline constexpr Graded<QualityGlow, kQualityCount> QUALITY_TO_PARTICLE{{{
    {{0.68, 0.74, 0.8, 0.47}, {0, 0, 0, 0.5},         {0.76, 0.86, 0.82, 0.31}, {}, {133, 133, 133}, {133, 133, 133}},
    {{0.09, 0.94, 0.086, 1},  {0, 0.23, 0.7, 0.5},    {0.74, 0.6, 0.2, 0.3},    {}, {0, 120, 0},     {0, 255, 0}},
    {{0.4, 0.8, 0.9, 1},      {0.53, 0.33, 0.2, 0.5}, {0.4, 0.51, 1, 0.3},      {}, {40, 180, 240},  {0, 0, 255}},
    {{0.6, 0.32, 1, 1},       {0.53, 0.35, 0.2, 0.5}, {0.73, 0.44, 1, 0.3},     {}, {111, 8, 126},   {111, 8, 126}},
    {{1, 0.6, 0.38, 1},       {0.17, 0.18, 0, 0.5},   {1, 0.85, 0.5, 0.11},     {}, {200, 140, 40},  {255, 180, 0}},
    {{1, 0.47, 0.31, 1},      {0.52, 0.34, 0.2, 0.5}, {0.93, 0.73, 0.11, 0.31}, {}, {200, 0, 0},     {200, 0, 0}},
}}};
// clang-format on

}  // namespace dusk::DataHelper
