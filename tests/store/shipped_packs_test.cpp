// Tests of the puzzle packs the build puts beside the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/main_window.h"
#include "fakes/fake_platform.h"
#include "fakes/store_files.h"
#include "store/pack_file.h"

namespace ldv {
namespace {

// Gives the cell next to tree k: 1 is up, 2 right, 3 down and 4 left, with cells numbered row by
// row from 0. Any other direction, or a step off the board, gives -1. For n = 6, cell 5 with
// direction 2 gives -1 and not cell 6, which starts the next row.
int Tent_Of(int k, int direction, int n) {
  const int row = k / n, column = k % n;
  if (direction == 1 && row > 0) return k - n;
  if (direction == 2 && column < n - 1) return k + 1;
  if (direction == 3 && row < n - 1) return k + n;
  if (direction == 4 && column > 0) return k - 1;
  return -1;
}

// The tents of the record's board, each paired with its own tree, none touching another, and
// counted by the clues.
void Expect_Well_Formed(const PuzzleRecord& rec, int n) {
  std::set<int> tents;           // the tents of the trees
  std::vector<int> placedTents;  // the tents of the board
  std::vector<int> rows(MaxSize, 0), columns(MaxSize, 0);
  int trees = 0;
  // The n * n cells of the board lie at the front of the array without gaps, and the rest must be
  // 0. For size 6 the board is cells 0 to 35.
  for (int k = 0; k < MaxCells; ++k) {
    if (k >= n * n) {
      EXPECT_EQ(rec.Solution[k], 0) << k;
      continue;
    }
    EXPECT_GE(rec.Solution[k], 0);
    EXPECT_LE(rec.Solution[k], 3);
    if (rec.Solution[k] == 2) {
      ++rows[k / n];
      ++columns[k % n];
      // The list holds the tents of lower cell numbers, so each pair is compared once. Tents touch
      // when row and column both differ by at most 1, diagonals included.
      for (int other : placedTents) {
        EXPECT_FALSE(std::abs(other / n - k / n) <= 1 && std::abs(other % n - k % n) <= 1)
            << "tents " << other << " and " << k << " touch";
      }
      placedTents.push_back(k);
    }
    if (rec.Solution[k] != 3) continue;
    ++trees;
    const int tent = Tent_Of(k, rec.TentDirection[k], n);
    // Stops this function before -1 is used as an index into Solution.
    ASSERT_GE(tent, 0) << "tree " << k;
    EXPECT_EQ(rec.Solution[tent], 2) << "tree " << k;
    EXPECT_TRUE(tents.insert(tent).second) << "tent " << tent << " of two trees";
  }
  EXPECT_GT(trees, 0);
  // Each tree has led to a different tent cell, so equal numbers mean that no tent is left without
  // a tree.
  EXPECT_EQ(placedTents.size(), tents.size()) << "a tent without its tree";
  // Runs to MaxSize and not to n, so the clues beyond the board have to be 0 too.
  for (int i = 0; i < MaxSize; ++i) {
    EXPECT_EQ(rec.RowCounts[i], rows[i]) << "row " << i;
    EXPECT_EQ(rec.ColCounts[i], columns[i]) << "column " << i;
  }
  EXPECT_EQ(Size_Part(rec.LevelSize), n);
  EXPECT_GE(Level_Part(rec.LevelSize), 1);
  EXPECT_LE(Level_Part(rec.LevelSize), 5);
  EXPECT_EQ(rec.BestMinutes, 0);
  EXPECT_EQ(rec.BestSeconds, 0);
  EXPECT_EQ(rec.BestPlayer, 0);
}

TEST(ShippedPacks, EverySizeHasDistinctPuzzlesWithOneSolutionRatedAsTheRulesRateThem) {
  const char* folder = std::getenv("LINDOVAR_ASSETS");
  if (folder == nullptr) GTEST_SKIP() << "run through ctest to know the program folder";
  for (int n = MinSize; n <= MaxSize; ++n) {
    const std::string pack = std::string(folder) + "/" + Pack_File_Name(n);
    SCOPED_TRACE(pack);
    const std::vector<PuzzleRecord> records = test::Read_Pack(pack);
    EXPECT_GE(records.size(), 24u);
    EXPECT_EQ(std::filesystem::file_size(pack), records.size() * PuzzleRecordBytes)
        << "whole records only";

    test::FakePlatform fake;
    Global global;
    Main main(global, fake.platform);
    // The size has to be set before Layout_Board, which lays out the board for it.
    main.PuzzleSize = static_cast<std::int16_t>(n);
    main.Layout_Board();
    std::set<std::vector<std::int16_t>> boards;
    for (std::size_t i = 0; i < records.size(); ++i) {
      SCOPED_TRACE("record " + std::to_string(i + 1));
      const PuzzleRecord& rec = records[i];
      Expect_Well_Formed(rec, n);
      // Two records count as the same puzzle when all their solution cells agree, whatever their
      // level or directions.
      EXPECT_TRUE(boards.insert({rec.Solution.begin(), rec.Solution.end()}).second)
          << "the same puzzle twice";

      // The same window serves all records of a size, so the trees have to be counted from 0 again
      // for each one.
      main.TreeCount = 0;
      for (int k = 0; k < n * n; ++k) {
        main.CellState[k] = rec.Solution[k];
        main.TentDir[k] = rec.TentDirection[k];
        if (rec.Solution[k] == 3) ++main.TreeCount;
      }
      for (int r = 0; r < n; ++r) {
        main.RowCnt[r].caption = std::to_string(rec.RowCounts[r]);
        main.ColCnt[r].caption = std::to_string(rec.ColCounts[r]);
      }
      EXPECT_TRUE(main.CheckUniqueSolution());

      // The rules of today rate the record as it was stored: a change to a rule that alters a
      // rating shows here.
      global.PuzzleRec = rec;
      EXPECT_EQ(main.Rate_Puzzle(), Level_Part(rec.LevelSize));
    }
  }
}

}  // namespace
}  // namespace ldv
