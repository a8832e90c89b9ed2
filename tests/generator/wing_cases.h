// The wing's nine cases as boards in four orientations, and the offsets of the rule written out
// per orientation: the ground both the rater's and the hint's tests of the wing stand on.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/cells.h"

namespace ldv::test {

using Offset = std::pair<int, int>;  // (row, column) from the centre

// ---- Boards turned into the four orientations ------------------------------------------------

// A 7 x 7 board with the wing's centre in the middle, written with A above and B left of it.
// The other orientations are the same board mirrored left-right (A above, B right), turned a
// quarter (A left, B below), and turned and mirrored (A right, B below).
inline std::vector<std::string> Oriented(const std::vector<std::string>& rows, int orientation) {
  const int n = static_cast<int>(rows.size());
  std::vector<std::string> out(rows.size(), std::string(rows.size(), 'g'));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      int tr = r, tc = c;
      if (orientation == 2) tc = n - 1 - c;
      if (orientation == 3) tr = n - 1 - c, tc = r;
      if (orientation == 4) tr = n - 1 - c, tc = n - 1 - r;
      out[static_cast<std::size_t>(tr)][static_cast<std::size_t>(tc)] =
          rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
  }
  return out;
}

// A fixture with zero clues around the rows.
inline std::vector<std::string> With_Clues(const std::vector<std::string>& rows) {
  std::vector<std::string> lines{std::string(rows.size(), '0')};
  for (const std::string& row : rows) lines.push_back(row + " 0");
  return lines;
}

// ---- The offsets of the rule, written out per orientation 1 to 4 -----------------------------

inline const std::array<Offset, 4> StepA{{{-1, 0}, {-1, 0}, {0, -1}, {0, +1}}};
inline const std::array<Offset, 4> StepB{{{0, -1}, {0, +1}, {+1, 0}, {+1, 0}}};

inline const std::map<std::string, std::array<Offset, 4>> Offsets{
    {"X", {{{-1, -1}, {-1, +1}, {+1, -1}, {+1, +1}}}},
    {"case 1 D", {{{-2, +1}, {-2, -1}, {-1, -2}, {-1, +2}}}},
    {"case 2 D", {{{+1, +1}, {+1, -1}, {-1, +1}, {-1, -1}}}},
    {"case 3 D", {{{+1, -2}, {+1, +2}, {+2, +1}, {+2, -1}}}},
    {"case 4 tree 1", {{{-1, -2}, {-1, +2}, {+2, -1}, {+2, +1}}}},
    {"case 4 tree 2", {{{-2, -1}, {-2, +1}, {+1, -2}, {+1, +2}}}},
    {"case 4 tent 1", {{{-3, -1}, {-3, +1}, {+1, -3}, {+1, +3}}}},
    {"case 4 tent 2", {{{-1, -3}, {-1, +3}, {+3, -1}, {+3, +1}}}},
    {"case 5 D", {{{-1, -2}, {-1, +2}, {+2, -1}, {+2, +1}}}},
    {"case 6 D", {{{-2, -1}, {-2, +1}, {+1, -2}, {+1, +2}}}},
    {"C + a - 2b", {{{-1, +2}, {-1, -2}, {-2, -1}, {-2, +1}}}},
    {"C - 2b", {{{0, +2}, {0, -2}, {-2, 0}, {-2, 0}}}},
    {"C - 2a + b", {{{+2, -1}, {+2, +1}, {+1, +2}, {+1, -2}}}},
    {"C - 2a", {{{+2, 0}, {+2, 0}, {0, +2}, {0, -2}}}},
};

inline Offset Table(const std::string& name, int orientation) {
  return Offsets.at(name)[static_cast<std::size_t>(orientation - 1)];
}

// The corner R of a fourth tree D: one step from D along a (sP) and one along b (sQ).
inline Offset Corner_Of(const std::string& d, int sP, int sQ, int orientation) {
  const Offset at = Table(d, orientation), a = StepA[static_cast<std::size_t>(orientation - 1)],
               b = StepB[static_cast<std::size_t>(orientation - 1)];
  return {at.first + sP * a.first + sQ * b.first, at.second + sP * a.second + sQ * b.second};
}

struct Expected {
  Offset at;
  std::int16_t code;
};

struct WingCase {
  int number;
  std::vector<std::string> board;  // orientation 1, the centre at row 3, column 3
  std::vector<std::string> trees;  // names of the offset table that must hold trees
  // What the case concludes in an orientation, from the offset table.
  std::vector<Expected> (*expected)(int orientation);
};

inline std::vector<Expected> Corner(const std::string& d, int sP, int sQ, int o) {
  return {{Corner_Of(d, sP, sQ, o), Grass}};
}

inline const std::vector<WingCase> WingCases = {
    {1,
     {"gggg..g",  //
      "ggg.T.g",  //
      "gg.T.gg",  //
      "ggTTggg",  //
      "gg.gggg",  //
      "ggggggg",  //
      "ggggggg"},
     {"case 1 D"},
     [](int o) { return Corner("case 1 D", +1, -1, o); }},
    {2,
     {"ggggggg",  //
      "ggg.ggg",  //
      "gg.Tggg",  //
      "ggTT.gg",  //
      "gg..T.g",  //
      "gggg..g",  //
      "ggggggg"},
     {"case 2 D"},
     [](int o) { return Corner("case 2 D", -1, -1, o); }},
    {3,
     {"ggggggg",  //
      "ggg.ggg",  //
      "gg.Tggg",  //
      "g.TTggg",  //
      ".T.gggg",  //
      "..ggggg",  //
      "ggggggg"},
     {"case 3 D"},
     [](int o) { return Corner("case 3 D", -1, +1, o); }},
    {4,
     {"gg.gggg",  //
      "ggT.ggg",  //
      ".T.T.gg",  //
      "g.TTggg",  //
      "gg.gggg",  //
      "ggggggg",  //
      "ggggggg"},
     {"case 4 tree 1", "case 4 tree 2"},
     [](int o) {
       return std::vector<Expected>{{Table("case 4 tent 1", o), Tent},
                                    {Table("case 4 tent 2", o), Tent}};
     }},
    {5,
     {"ggggggg",  //
      "..g.ggg",  //
      ".T.Tggg",  //
      "g.TTggg",  //
      "gg.gggg",  //
      "ggggggg",  //
      "ggggggg"},
     {"case 5 D"},
     [](int o) { return Corner("case 5 D", +1, +1, o); }},
    {6,
     {"g..gggg",  //
      "g.T.ggg",  //
      "gg.T.gg",  //
      "ggTTggg",  //
      "gg.gggg",  //
      "ggggggg",  //
      "ggggggg"},
     {"case 6 D"},
     [](int o) { return Corner("case 6 D", +1, +1, o); }},
    {7,           // C - 2a is on the board but grass already
     {"ggggggg",  //
      "ggggggg",  //
      "gg.T..g",  //
      "ggTTg.g",  //
      "gg.gggg",  //
      "gg.gggg",  //
      "ggggggg"},
     {},
     [](int o) {
       return std::vector<Expected>{{Table("X", o), Tent},
                                    {Table("C + a - 2b", o), Grass},
                                    {Table("C - 2b", o), Grass},
                                    {Table("C - 2a + b", o), Grass}};
     }},
    {8,           // only C - 2b is open, C + a - 2b stays as it is
     {"ggggggg",  //
      "ggggggg",  //
      "gg.T.gg",  //
      "g.TTg.g",  //
      "gg.gggg",  //
      "ggggggg",  //
      "ggggggg"},
     {},
     [](int o) {
       return std::vector<Expected>{{Table("C - 2b", o), Grass}};
     }},
    {9,
     {"ggggggg",  //
      "ggg.ggg",  //
      "gg.T.gg",  //
      "ggTTggg",  //
      "gg.gggg",  //
      "gg..ggg",  //
      "ggggggg"},
     {},
     [](int o) {
       return std::vector<Expected>{{Table("C - 2a + b", o), Grass}, {Table("C - 2a", o), Grass}};
     }},
};

constexpr int Side = 7, Centre = 3 * Side + 3;

inline int Cell_Of(Offset at) { return (3 + at.first) * Side + 3 + at.second; }

}  // namespace ldv::test
