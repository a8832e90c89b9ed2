// The shared field of two free trees as the rater applies it: the in-line and the corner cases,
// the cells they write, the edges of the board, where the scan stops, and a rating that needs it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fakes/board_fixture.h"
#include "fakes/fake_platform.h"
#include "rule_board.h"

namespace ldv {
namespace {

using test::BoardCase;
using test::Check;
using test::WorkBoard;

// ---- Boards built from a pattern around the shared field ---------------------------------------

constexpr int Side = 8;

struct At {
  int r, c;
  At operator+(At o) const { return {r + o.r, c + o.c}; }
  At operator-(At o) const { return {r - o.r, c - o.c}; }
  At operator*(int f) const { return {r * f, c * f}; }
  bool operator==(const At&) const = default;
};

// An 8 x 8 board of grass with the cells set by a case, and the same board after the rule.
struct Pattern {
  std::array<char, Side * Side> cells;
  std::array<char, Side * Side> after;

  Pattern() {
    cells.fill('g');
    after.fill('g');
  }
  void Put(At a, char code) {
    cells[static_cast<std::size_t>(a.r * Side + a.c)] = code;
    after[static_cast<std::size_t>(a.r * Side + a.c)] = code;
  }
  void Expect(At a, char code) { after[static_cast<std::size_t>(a.r * Side + a.c)] = code; }
  // The tents of the expected board, then the grass the rater puts around every tent.
  void Expect_Tents(std::initializer_list<At> tents) {
    for (At t : tents) Expect(t, '^');
    for (At t : tents)
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          const std::size_t k = static_cast<std::size_t>((t.r + dr) * Side + t.c + dc);
          if (after[k] == '.') after[k] = 'g';
        }
  }
  Pattern Mirrored() const {
    Pattern m;
    for (int r = 0; r < Side; ++r)
      for (int c = 0; c < Side; ++c) {
        m.cells[static_cast<std::size_t>(c * Side + r)] =
            cells[static_cast<std::size_t>(r * Side + c)];
        m.after[static_cast<std::size_t>(c * Side + r)] =
            after[static_cast<std::size_t>(r * Side + c)];
      }
    return m;
  }
  std::vector<std::string> Board() const {
    std::vector<std::string> lines{std::string(Side, '0')};
    for (int r = 0; r < Side; ++r)
      lines.push_back(std::string(cells.begin() + r * Side, cells.begin() + (r + 1) * Side) + " 0");
    return lines;
  }
  std::string After() const {
    std::string out;
    for (int r = 0; r < Side; ++r)
      out += std::string(after.begin() + r * Side, after.begin() + (r + 1) * Side) + "\n";
    return out;
  }
};

void Check(const Pattern& p, const std::string& what) {
  for (const Pattern& board : {p, p.Mirrored()}) {
    WorkBoard work(board.Board());
    const std::string before = work.Board();
    EXPECT_EQ(work.After(Rate_Shared_Field_Pair), board.After()) << what << "\n" << before;
    EXPECT_EQ(work.changed, board.After() != before) << what << "\n" << before;
  }
}

// The other open cells of a tree of a corner pair, besides the shared field and S.
enum class Others { None, Far, Back, Both };
bool Has_Far(Others o) { return o == Others::Far || o == Others::Both; }
bool Has_Back(Others o) { return o == Others::Back || o == Others::Both; }

// What a corner case concludes, with T and U the trees as the case names them.
enum class Conclusion {
  Nothing,
  TentOnFarOfT,
  TentsOnBothBacks,
  TentsOnFieldAndFarOfU,
  TentsOnSAndBackOfU,
  GrassOnThreeCornersOfU,
  GrassOnCornersAcrossS,
  GrassOnS,
  GrassOnField,
};

struct CornerRow {
  bool sOpen;
  Others t, u;
  Conclusion conclusion;
};

const CornerRow CornerRows[] = {
    {false, Others::Far, Others::Far, Conclusion::Nothing},
    {false, Others::Far, Others::Back, Conclusion::TentOnFarOfT},
    {false, Others::Back, Others::Back, Conclusion::TentsOnBothBacks},
    {false, Others::Far, Others::Both, Conclusion::Nothing},
    {false, Others::Back, Others::Both, Conclusion::Nothing},
    {false, Others::Both, Others::Both, Conclusion::Nothing},
    {true, Others::None, Others::Far, Conclusion::TentsOnFieldAndFarOfU},
    {true, Others::None, Others::Back, Conclusion::TentsOnSAndBackOfU},
    {true, Others::None, Others::Both, Conclusion::GrassOnThreeCornersOfU},
    {true, Others::Far, Others::Back, Conclusion::GrassOnCornersAcrossS},
    {true, Others::Far, Others::Far, Conclusion::GrassOnS},
    {true, Others::Back, Others::Back, Conclusion::GrassOnField},
    {true, Others::Far, Others::Both, Conclusion::Nothing},
    {true, Others::Back, Others::Both, Conclusion::Nothing},
    {true, Others::Both, Others::Both, Conclusion::Nothing},
};

// The four orientations of a corner pair: the steps from the field to its two trees.
constexpr std::array<std::array<At, 2>, 4> Orientations{{
    {{{-1, 0}, {0, 1}}},   // up and right
    {{{-1, 0}, {0, -1}}},  // up and left
    {{{0, -1}, {1, 0}}},   // left and down
    {{{0, 1}, {1, 0}}},    // right and down
}};

// Every row of the corner table, in every orientation, with T as either tree, on a board and
// on its mirror image. Every corner cell of both trees is open, so each grass conclusion shows
// all its cells.
TEST(SharedFieldPair, ConcludesEveryCornerCaseInEveryOrientationAndItsMirror) {
  const At k{3, 3};
  for (const CornerRow& row : CornerRows) {
    for (const auto& steps : Orientations) {
      for (int tSide = 0; tSide < 2; ++tSide) {
        const At dt = steps[static_cast<std::size_t>(tSide)];
        const At du = steps[static_cast<std::size_t>(1 - tSide)];
        const At t = k + dt, u = k + du, s = k + dt + du;
        const At tFar = k + dt * 2, uFar = k + du * 2;
        const At tBack = t - du, uBack = u - dt;
        // A tree's corner between two of its neighbours x and y is x + y - tree.
        const auto corner = [](At tree, At x, At y) { return x + y - tree; };

        Pattern p;
        p.Put(k, '.');
        p.Put(t, 'T');
        p.Put(u, 'T');
        if (row.sOpen) p.Put(s, '.');
        if (Has_Far(row.t)) p.Put(tFar, '.');
        if (Has_Back(row.t)) p.Put(tBack, '.');
        if (Has_Far(row.u)) p.Put(uFar, '.');
        if (Has_Back(row.u)) p.Put(uBack, '.');
        for (At tree : {t, u}) {
          const At far = tree == t ? tFar : uFar, back = tree == t ? tBack : uBack;
          p.Put(corner(tree, far, s), '.');
          p.Put(corner(tree, far, back), '.');
          p.Put(corner(tree, back, k), '.');
        }

        switch (row.conclusion) {
          case Conclusion::Nothing:
            break;
          case Conclusion::TentOnFarOfT:
            p.Expect_Tents({tFar});
            break;
          case Conclusion::TentsOnBothBacks:
            p.Expect_Tents({tBack, uBack});
            break;
          case Conclusion::TentsOnFieldAndFarOfU:
            p.Expect_Tents({k, uFar});
            break;
          case Conclusion::TentsOnSAndBackOfU:
            p.Expect_Tents({s, uBack});
            break;
          case Conclusion::GrassOnThreeCornersOfU:
            p.Expect(corner(u, uFar, s), 'g');
            p.Expect(corner(u, uFar, uBack), 'g');
            p.Expect(corner(u, uBack, k), 'g');
            break;
          case Conclusion::GrassOnCornersAcrossS:
            p.Expect(corner(t, tFar, s), 'g');
            p.Expect(corner(u, uBack, k), 'g');
            break;
          case Conclusion::GrassOnS:
            p.Expect(s, 'g');
            break;
          case Conclusion::GrassOnField:
            p.Expect(k, 'g');
            break;
        }
        Check(p, "corner row " + std::to_string(&row - CornerRows) + ", orientation " +
                     std::to_string(&steps - Orientations.data()) + ", T tree " +
                     std::to_string(tSide));
      }
    }
  }
}

// Every row of the in-line table: a pair in a row or a column, the tree with the open far cell
// on either side, with nothing else open (a tent there) or with one side cell open (grass on
// the corner between that side cell and the far cell), on a board and its mirror.
TEST(SharedFieldPair, ConcludesEveryInLineCaseOnEitherSideAndItsMirror) {
  const At k{3, 3};
  for (const At line : {At{0, 1}, At{1, 0}}) {
    const At across{line.c, line.r};
    for (int tSide : {-1, 1}) {
      const At t = k + line * tSide, u = k - line * tSide;
      const At far = k + line * (2 * tSide);
      for (int xSide : {0, -1, 1}) {
        Pattern p;
        p.Put(k, '.');
        p.Put(t, 'T');
        p.Put(u, 'T');
        p.Put(far, '.');
        p.Put(u + across, '.');  // the other tree has open cells too, but not its far cell
        p.Put(u - across, '.');
        if (xSide == 0) {
          p.Expect_Tents({far});
        } else {
          const At x = t + across * xSide;
          p.Put(x, '.');
          p.Put(far + across * xSide, '.');
          p.Put(far - across * xSide, '.');  // a corner beside the far cell, not beside x
          p.Expect(far + across * xSide, 'g');
        }
        Check(p, "in-line along " + std::to_string(line.r) + std::to_string(line.c) + ", tree at " +
                     std::to_string(tSide) + ", side " + std::to_string(xSide));
      }
    }
  }
}

TEST(SharedFieldPair, ConcludesTheWorkedExamples) {
  const BoardCase cases[] = {
      {"example 1: the first tree's far cell is its only other cell, and takes its tent",
       {"000000",  //
        "gggggg 0", "ggg.gg 0", ".T.Tgg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
       {"gggggg", "ggg.gg", "^T.Tgg", "gggggg", "gggggg", "gggggg"}},
      {"example 2: with the cell above the first tree open, the corner above its far cell is "
       "grass",
       {"000000",  //
        "gggggg 0", "..g.gg 0", ".T.Tgg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
       {"gggggg", "g.g.gg", ".T.Tgg", "gggggg", "gggggg", "gggggg"}},
      {"example 3: the first tree's far cell and the second tree's back cell: their corners "
       "beside S and beside the field are grass",
       {"000000",  //
        "gggggg 0", "gg..gg 0", "ggT.gg 0", "gg.Tgg 0", "gg..gg 0", "gggggg 0"},
       {"gggggg", "gg.ggg", "ggT.gg", "gg.Tgg", "ggg.gg", "gggggg"}},
      {"example 4: the first tree has only the field and S, the second all four cells: the "
       "second tree's three corners away from the first are grass",
       {"000000",  //
        "gggggg 0", "gggggg 0", "ggT..g 0", "gg.T.g 0", "gg...g 0", "gggggg 0"},
       {"gggggg", "gggggg", "ggT.gg", "gg.T.g", "ggg.gg", "gggggg"}},
  };
  for (const BoardCase& c : cases) Check(Rate_Shared_Field_Pair, c);
}

TEST(SharedFieldPair, PassesOverCellsThatAreNotTheFieldOfTwoFreeTrees) {
  const BoardCase cases[] = {
      {"a cell with three tree neighbours",
       {"000000",  //
        "gggggg 0", "ggTggg 0", ".T.Tgg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
       {}},
      {"a cell with one tree neighbour",
       {"000000",  //
        "gggggg 0", "gggggg 0", ".T.ggg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
       {}},
      {"a pair where one tree has a tent beside it",
       {"000000",  //
        "gggggg 0", "gggggg 0", ".T.Tgg 0", "ggg^gg 0", "gggggg 0", "gggggg 0"},
       {}},
      {"an in-line pair with both far cells open",
       {"000000",  //
        "gggggg 0", "gggggg 0", ".T.T.g 0", "gggggg 0", "gggggg 0", "gggggg 0"},
       {}},
      {"an in-line pair whose tree with the open far cell has four open cells",
       {"000000",  //
        "gggggg 0", "g.gggg 0", ".T.Tgg 0", "g.gggg 0", "gggggg 0", "gggggg 0"},
       {}},
      {"a corner pair with open counts 3 and 4",
       {"000000",  //
        "gggggg 0", "gg..gg 0", "ggT..g 0", "gg.T.g 0", "ggg.gg 0", "gggggg 0"},
       {}},
  };
  for (const BoardCase& c : cases) Check(Rate_Shared_Field_Pair, c);
}

TEST(SharedFieldPair, AtTheEdgeATreeHasNoFarCellAndNothingWraps) {
  const BoardCase cases[] = {
      {"the first tree in column 0 has no far cell; the open cell at the end of the row above "
       "is not one",
       {"000000",  //
        "gggggg 0", "ggggg. 0", "T.T.gg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
       {"gggggg", "ggggg.", "T.T^gg", "gggggg", "gggggg", "gggggg"}},
      {"the second tree in column 5 has no far cell; the open cell at the start of the next "
       "row is not one",
       {"000000",  //
        "gggggg 0", "gggggg 0", "gg.T.T 0", ".ggg.g 0", "gggggg 0", "gggggg 0"},
       {"gggggg", "gggggg", "gg^T.T", ".ggg.g", "gggggg", "gggggg"}},
      {"a pair in row 0, whose trees have no cells above them",
       {"000000",  //
        ".T.Tgg 0", "gggggg 0", "gggggg 0", "gggggg 0", "gggggg 0", "gggggg 0"},
       {"^T.Tgg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg"}},
  };
  for (const BoardCase& c : cases) Check(Rate_Shared_Field_Pair, c);
}

TEST(SharedFieldPair, EndsAfterTheFirstFieldThatChangedACell) {
  const BoardCase cases[] = {
      {"two fields with tents to place: only the first in index order gets them",
       {"000000",  //
        ".T.Tgg 0", "gggggg 0", "gggggg 0", ".T.Tgg 0", "gggggg 0", "gggggg 0"},
       {"^T.Tgg", "gggggg", "gggggg", ".T.Tgg", "gggggg", "gggggg"}},
      {"a first field whose grass is already decided does not end the scan",
       {"000000",  //
        "gggggg 0", "g.g.gg 0", ".T.Tgg 0", "gggggg 0", ".T.Tgg 0", "gggggg 0"},
       {"gggggg", "g.g.gg", ".T.Tgg", "gggggg", "^T.Tgg", "gggggg"}},
  };
  for (const BoardCase& c : cases) Check(Rate_Shared_Field_Pair, c);
}

// A 6 x 6 puzzle whose rating takes five rounds of level 1, one round in which only the shared
// field of two trees settles anything, then six more rounds of level 1. Each round adds its
// level times 1 / 12, the product rounded to single precision before it is added.
TEST(SharedFieldPair, ARatingThatNeedsItOnceRatesThreeWithThreeStepUnitsForThatRound) {
  test::FakePlatform fake;
  Global global;
  Main main{global, fake.platform};
  const test::BoardFixture solution = test::Parse_Board({"121103",    //
                                                         "^TggT^ 2",  //
                                                         "gg^Tgg 1",  //
                                                         "gTgggg 0",  //
                                                         "g^ggT^ 2",  //
                                                         "gTT^gT 1",  //
                                                         "g^ggg^ 2"});
  test::Install(main, solution);
  EXPECT_EQ(main.Rate_Puzzle(), 3);
  const float unit = static_cast<float>(1.0 / 12.0);
  float expected = 0.0f;
  for (int level : {1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1})
    expected = expected + static_cast<float>(level) * unit;
  EXPECT_EQ(main.Difficulty, expected);
  EXPECT_EQ(main.Difficulty, 1.16666663f);
  EXPECT_EQ(test::Board_Text(6, main.CellState), test::Board_Text(6, solution.cells));
}

}  // namespace
}  // namespace ldv
