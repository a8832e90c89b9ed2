// Tests of the general helpers and the reading of typed numbers.
#include "common/helpers.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/number_reading.h"
#include "fakes/fake_platform.h"

namespace ldv {
namespace {

// Spaces at the end go, while leading and inner spaces and a tab stay. Text of spaces alone
// becomes empty.
TEST(TrimRight, RemovesOnlyTrailingSpaces) {
  struct Case {
    std::string in, out;
  };
  for (const Case& c : std::vector<Case>{{"Ann             ", "Ann"},
                                         {"  Ann B  ", "  Ann B"},
                                         {"    ", ""},
                                         {"", ""},
                                         {"tab\t", "tab\t"}}) {
    // Trim_Right changes its argument and also returns the result, so it needs a copy of the
    // constant case, and both outcomes are checked.
    std::string s = c.in;
    EXPECT_EQ(Trim_Right(s), c.out) << '"' << c.in << '"';
    EXPECT_EQ(s, c.out) << "trimmed in place";
  }
}

// A path that already ends in the separator is left alone, so calling it twice is harmless. An
// empty path becomes "/", the root folder.
TEST(AddBackslash, AppendsTheSeparatorOnce) {
  EXPECT_EQ(Add_Backslash("/home/ann"), "/home/ann/");
  EXPECT_EQ(Add_Backslash("/home/ann/"), "/home/ann/");
  EXPECT_EQ(Add_Backslash(""), "/");
}

TEST(FileExists, IsFalseForMissingFilesAndFolders) {
  test::TempDir dir;
  const std::string file = dir.str() + "/there.ldv";
  // The unnamed stream is closed at the end of this statement, so the file is complete on disk
  // before it is looked for.
  std::ofstream(file) << "x";
  EXPECT_TRUE(File_Exists(file));
  EXPECT_FALSE(File_Exists(dir.str() + "/missing.ldv"));
  EXPECT_FALSE(File_Exists(dir.str() + "/no/such/folder/file.ldv"));
  // A path that goes through a plain file as if it were a folder must give false as well, not an
  // error.
  EXPECT_FALSE(File_Exists(file + "/below-a-file"));
}

// The separator at the end is removed, so a caller has to add one before a file name. An unknown
// folder number and an empty folder both give an empty text, which callers must expect.
TEST(GetSpecialFolder, GivesTheLocalDataFolderWithoutSeparator) {
  test::FakeFolders folders;
  folders.localAppData = "/home/ann/.local/share/";
  EXPECT_EQ(Get_Special_Folder(folders, LocalAppDataFolderId), "/home/ann/.local/share");
  EXPECT_EQ(Get_Special_Folder(folders, 5), "") << "a folder we do not know";
  folders.localAppData = "";
  EXPECT_EQ(Get_Special_Folder(folders, LocalAppDataFolderId), "");
}

// Adding 100 supplies the leading zero: 6 becomes 106 and shows "06". Above 99 the higher digits
// are lost: 546 becomes 646 and shows "46".
TEST(TwoDigits, ShowsTheLastTwoDigitsOfTheNumberPlusHundred) {
  EXPECT_EQ(Two_Digits(6), "06");
  EXPECT_EQ(Two_Digits(0), "00");
  EXPECT_EQ(Two_Digits(18), "18");
  EXPECT_EQ(Two_Digits(99), "99");
  EXPECT_EQ(Two_Digits(101), "01");
  EXPECT_EQ(Two_Digits(546), "46");
}

// A length that is not a whole number of records is rounded, not cut off. 5.5 records give 6 and
// 4.5 give 4, each the even neighbour; one byte more than 4.5 gives 5. A missing file counts as 0
// records.
TEST(RecordCount, DividesTheLengthRoundingHalfToEven) {
  EXPECT_EQ(Record_Count_Of_Length(0, 1376), 0);
  EXPECT_EQ(Record_Count_Of_Length(2752, 1376), 2);
  EXPECT_EQ(Record_Count_Of_Length(5 * 1376 + 688, 1376), 6);
  EXPECT_EQ(Record_Count_Of_Length(4 * 1376 + 688, 1376), 4);
  EXPECT_EQ(Record_Count_Of_Length(4 * 1376 + 689, 1376), 5);
  EXPECT_EQ(Record_Count_Of_Length(12, 8), 2);
  test::TempDir dir;
  EXPECT_EQ(Record_Count(dir.str() + "/missing.ldv", 1376), 0);
  std::ofstream(dir.str() + "/three.ldv", std::ios::binary) << std::string(24, '\0');
  EXPECT_EQ(Record_Count(dir.str() + "/three.ldv", 8), 3);
}

// Blanks are skipped even between digits, so " 1 2" is 12. E and D both start an exponent, but it
// counts only when digits follow: "3e" and "7 days" stay 3 and 7. &H and &O introduce hexadecimal
// and octal numbers; text without a number gives 0.
TEST(LeadingNumber, ReadsTheNumberTheTextBeginsWith) {
  struct Case {
    std::string text;
    double value;
  };
  for (const Case& c :
       std::vector<Case>{{"12", 12},    {"  8", 8},     {"8abc", 8},
                         {"7 days", 7}, {" 1 2", 12},   {"abc", 0},
                         {"", 0},       {"-3", -3},     {"+4", 4},
                         {"7.5", 7.5},  {".5", 0.5},    {"1.2.3", 1.2},
                         {"1e2", 100},  {"1E+2x", 100}, {"25D-1", 2.5},
                         {"3e", 3},     {"&H10", 16},   {"&hff", 255},
                         {"&O17", 15},  {"&X1", 0},     {"99999999999", 99999999999.0}}) {
    EXPECT_DOUBLE_EQ(Leading_Number(c.text), c.value) << '"' << c.text << '"';
  }
}

// Stricter than Leading_Number: after the leading blanks, the first character that does not fit a
// plain decimal ends the number. So " 1 2" is 1 here and 12 there, "1e1" is 1 and not 10, and
// "&H8" is 0.
TEST(LeadingDecimal, ReadsOnlyThePlainDecimalNumberAfterLeadingBlanks) {
  struct Case {
    std::string text;
    double value;
  };
  for (const Case& c : std::vector<Case>{{"12", 12},
                                         {" \t\n 8", 8},
                                         {"8abc", 8},
                                         {"1 2", 1},
                                         {" 1 2", 1},
                                         {"- 3", 0},
                                         {"1e1", 1},
                                         {"2.5D3", 2.5},
                                         {"&H8", 0},
                                         {"&O17", 0},
                                         {"abc", 0},
                                         {"", 0},
                                         {"-3", -3},
                                         {"+4", 4},
                                         {"7.5", 7.5},
                                         {".5", 0.5},
                                         {"1.2.3", 1.2},
                                         {"99999999999", 99999999999.0}}) {
    EXPECT_DOUBLE_EQ(Leading_Decimal(c.text), c.value) << '"' << c.text << '"';
  }
  EXPECT_EQ(Whole_Decimal("6.5"), 6);
  EXPECT_EQ(Whole_Decimal(" 7.5 1"), 8);
  // The exponent is not read, so this is 1 and cannot overflow, unlike the same text in
  // Whole_Number below.
  EXPECT_EQ(Whole_Decimal("1e400"), 1);
}

// Only an exact half goes to the even neighbour: 2.5 gives 2 and -2.5 gives -2, but 2.51 gives 3.
// Exponents are read, and a value too large for the result, such as 1e400, gives the largest
// 64-bit number.
TEST(WholeNumber, RoundsAHalfToTheEvenNeighbour) {
  struct Case {
    std::string text;
    std::int64_t value;
  };
  for (const Case& c : std::vector<Case>{{"7.5", 8},
                                         {"6.5", 6},
                                         {"2.5", 2},
                                         {"3.5", 4},
                                         {"-2.5", -2},
                                         {"2.51", 3},
                                         {"0.4", 0},
                                         {"1e400", INT64_MAX}}) {
    EXPECT_EQ(Whole_Number(c.text), c.value) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace ldv
