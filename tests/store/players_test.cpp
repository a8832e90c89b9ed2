// Tests of the player list and the players dialog: reading the list, the dialog's modes, the
// checks on a typed name, and what is written to the settings store.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/main_window.h"
#include "common/helpers.h"
#include "fakes/fake_platform.h"
#include "store/players_dialog.h"

namespace ldv {
namespace {

using Key = FormNamen::Key;
using Mode = FormNamen::Mode;
using Settings = std::map<std::string, std::string>;
using Names = std::vector<std::string>;

// The dialogs fake, also noting the order of beeps and boxes.
struct OrderedDialogs : test::FakeDialogs {
  // One list for both kinds of event, since separate records of beeps and boxes could not tell
  // which came first.
  std::vector<std::string> log;
  void Beep() override {
    log.push_back("beep");
    // Passes the call on after noting it, so whatever the base fake records stays available to the
    // tests.
    FakeDialogs::Beep();
  }
  MsgAnswer Message_Box(const std::string& text, const std::string& title, MsgIcon icon,
                        MsgButtons buttons) override {
    log.push_back("box");
    return FakeDialogs::Message_Box(text, title, icon, buttons);
  }
};

// Pads with blanks to the 16 characters of a stored name. The name may have at most 16 bytes:
// beyond that the unsigned subtraction wraps and the string constructor throws. It counts bytes,
// so it suits plain ASCII names only.
std::string Padded(const std::string& name) { return name + std::string(16 - name.size(), ' '); }

// One letter per control that is enabled, '.' for one that is not: the list, the text box,
// New Player, Edit Player, OK, Cancel, Free Play.
std::string Enabled_Controls(const FormNamen& f) {
  // Each control keeps its own position, so two states compare as whole strings. "L.N..CF" means
  // that the list, New Player, Cancel and Free Play are enabled.
  std::string s;
  s += f.NaamLijst.enabled ? 'L' : '.';
  s += f.NaamInvoerveld.enabled ? 'T' : '.';
  s += f.KnopNieuweSpeler.enabled ? 'N' : '.';
  s += f.KnopWijzigen.enabled ? 'E' : '.';
  s += f.KnopOK.enabled ? 'O' : '.';
  s += f.KnopAnnuleren.enabled ? 'C' : '.';
  s += f.CommandFree.enabled ? 'F' : '.';
  return s;
}

// A window whose settings hold the given "Players" values, with the list read at start-up.
struct Scene {
  // The member order matters: platform is built from dialogs and fp, m from g and platform, and d
  // refers into m. The platform takes everything from fp except the dialogs, so boxes and beeps
  // must be looked up in dialogs, not in fp.dialogs.
  OrderedDialogs dialogs;
  test::FakePlatform fp;
  Platform platform{dialogs,   fp.settings, fp.folders, fp.screen, fp.clock,
                    fp.random, fp.events,   fp.sound,   fp.browser};
  Global g;
  Main m{g, platform};
  FormNamen& d = m.Players;

  explicit Scene(const Settings& players = {}) {
    // The settings must be filled before Setup_Players reads them. Filling them this way does not
    // count as a write: tests expect fp.settings.writes to be empty after the constructor.
    for (const auto& [key, value] : players) fp.settings.Set("Players", key, value);
    m.Setup_Players();
    Show();
  }
  // A list of these players, stored as the game stores them; nothing written yet.
  explicit Scene(const Names& names) : Scene(Stored(names)) {}

  // Static, because the constructor above calls it before any member of the scene exists.
  // Last_Player is left out, so such a scene starts without a current player.
  static std::map<std::string, std::string> Stored(const std::vector<std::string>& names) {
    std::map<std::string, std::string> players{{"Count", std::to_string(names.size())}};
    // The keys count from 1 with two digits: names[0] is stored as Player01.
    for (std::size_t i = 0; i < names.size(); ++i)
      players["Player" + Two_Digits(static_cast<long long>(i + 1))] = Padded(names[i]);
    return players;
  }
  // What the view does when the dialog is shown.
  void Show() {
    d.Visible = true;
    // Showing the dialog also clears the row selected last time, so a scene starts with no row.
    d.Focus_Player_List();
  }
  void Enter(const std::string& typed) {
    // The argument is the whole new content of the box, not text added to it. Outside an entry
    // both calls have no effect.
    d.Type_Player_Name(typed);
    d.Enter_Player_Name(Key::Enter);
  }
  void Add(const std::string& name) {
    d.New_Player();
    Enter(name);
  }
  // Leaves the dialog in Editing or Entering, ready for Enter. Rows count from 0, so row 1 is
  // player 2.
  void Open_Entry(int editedRow) {  // -1: New Player
    if (editedRow >= 0) {
      d.Click_Player_Row(editedRow);
      d.Edit_Player();
    } else {
      d.New_Player();
    }
  }
  std::string Enabled() const { return Enabled_Controls(d); }
  // Gives "<missing>" for a key that was never set, which lets a test tell an absent value from an
  // empty one.
  std::string Stored_Setting(const std::string& key) const {
    return fp.settings.Get("Players", key);
  }
};

// Edit Player and OK need a row to work on, so they are off until one is selected.
constexpr const char* BrowsingNoRow = "L.N..CF";
constexpr const char* BrowsingWithRow = "L.NEOCF";
// While a name is typed the buttons are off as well, so an entry ends with Enter, Escape or the
// closing of the window.
constexpr const char* TypingName = ".T.....";

const std::vector<std::string> AnnAndBo{"Ann", "Bo"};

TEST(SetupPlayers, ReadsTheListAndTheLastPlayerFromTheSettings) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> settings;
    std::vector<std::string> rows;
    int current;
  };
  // Rows lose the trailing blanks of the stored names but keep the leading ones. A missing name
  // falls back to its key, such as Player02. A last player outside 1 to Count, or one that is no
  // number, gives 0, meaning no current player; 2.5 rounds to the even 2.
  const std::vector<Case> cases{
      {"first start", {}, {}, 0},
      {"two players, the second selected",
       {{"Count", "2"},
        {"Player01", Padded("Ann")},
        {"Player02", Padded("Bo")},
        {"Last_Player", "2"}},
       {"Ann", "Bo"},
       2},
      {"no key for player 2: the key's own text",
       {{"Count", "2"}, {"Player01", Padded("Ann")}},
       {"Ann", "Player02"},
       0},
      {"leading blanks belong to the name", {{"Count", "1"}, {"Player01", "  Al  "}}, {"  Al"}, 0},
      {"a name of 20 characters is cut to 16",
       {{"Count", "1"}, {"Player01", "ABCDEFGHIJKLMNOPQRST"}},
       {"ABCDEFGHIJKLMNOP"},
       0},
      {"last player beyond the list",
       {{"Count", "3"}, {"Last_Player", "5"}},
       {"Player01", "Player02", "Player03"},
       0},
      {"negative last player", {{"Count", "1"}, {"Last_Player", "-1"}}, {"Player01"}, 0},
      {"last player not a number", {{"Count", "1"}, {"Last_Player", "Ann"}}, {"Player01"}, 0},
      {"last player with a fraction, half to even",
       {{"Count", "3"}, {"Last_Player", "2.5"}},
       {"Player01", "Player02", "Player03"},
       2},
      {"count not a number", {{"Count", "many"}, {"Player01", "Ann"}}, {}, 0},
      {"negative count", {{"Count", "-4"}, {"Player01", "Ann"}, {"Last_Player", "1"}}, {}, 0},
      {"count with a fraction and blanks", {{"Count", " 1.4 "}, {"Player01", "Ann"}}, {"Ann"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s(c.settings);
    EXPECT_EQ(s.d.NaamLijst.rows, c.rows);
    EXPECT_EQ(s.g.PlayerCount, static_cast<int>(c.rows.size()));
    EXPECT_EQ(s.g.CurrentPlayer, c.current);
    // Entry 0 stands for no player, so that player n is found at index n; hence one entry more
    // than there are rows.
    ASSERT_EQ(s.g.PlayerNames.size(), c.rows.size() + 1);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(s.g.PlayerNames[i + 1], Padded(c.rows[i]));
    EXPECT_TRUE(s.fp.settings.writes.empty()) << "reading writes nothing";
    // Even with a current player read from the settings, no row is selected in the list.
    EXPECT_EQ(s.Enabled(), BrowsingNoRow);
  }
}

TEST(SetupPlayers, ReadsACountAbove99As99) {
  // Player 99 sits in row 98. A last player of 120 is not pulled down to 99 like the count, but
  // dropped to 0.
  Scene s(Settings{{"Count", "150"}, {"Player99", "Zed"}, {"Last_Player", "120"}});
  EXPECT_EQ(s.g.PlayerCount, 99);
  ASSERT_EQ(s.d.NaamLijst.rows.size(), 99u);
  EXPECT_EQ(s.d.NaamLijst.rows[98], "Zed");
  EXPECT_EQ(s.g.CurrentPlayer, 0);
}

// Only a hand-edited store holds such values; they must neither stop the program nor give a
// count or a current player the list cannot have.
TEST(SetupPlayers, ReadsHugeAndOddNumbersAsTheNearestPossibleValues) {
  struct Case {
    const char* count;
    const char* last;
    int players, current;
  };
  // A count beyond the range ends at 99 or 0, even where it overflows a double, as 1e400 does.
  // &H10 is read as hexadecimal 16, "3 players" by its leading digits as 3, and nan and inf as 0.
  // A last player is taken only if the resulting list has it.
  for (const Case& c : std::vector<Case>{{"1e400", "5", 99, 5},
                                         {"-1e400", "1", 0, 0},
                                         {"99999999999999999999", "99999999999999999999", 99, 0},
                                         {"12", "-99999999999999999999", 12, 0},
                                         {"&H10", "&H3", 16, 3},
                                         {"3 players", "2nd", 3, 2},
                                         {"", "", 0, 0},
                                         {"nan", "inf", 0, 0}}) {
    SCOPED_TRACE(std::string(c.count) + " / " + c.last);
    Scene s(Settings{{"Count", c.count}, {"Last_Player", c.last}});
    EXPECT_EQ(s.g.PlayerCount, c.players);
    EXPECT_EQ(s.d.NaamLijst.rows.size(), static_cast<std::size_t>(c.players));
    EXPECT_EQ(s.g.CurrentPlayer, c.current);
  }
}

TEST(PlayersDialog, IsShownWithNoRowSelectedAndTheFocusInTheList) {
  Scene s(AnnAndBo);
  // Leaves a selected row behind before the dialog is closed, so that the next showing has
  // something to clear.
  s.d.Click_Player_Row(1);
  s.d.Cancel_Players();
  s.Show();
  EXPECT_EQ(s.d.NaamLijst.selected, -1);
  EXPECT_TRUE(s.d.NaamLijst.hasFocus);
  EXPECT_FALSE(s.d.NaamInvoerveld.hasFocus);
  EXPECT_EQ(s.Enabled(), BrowsingNoRow);
  EXPECT_EQ(s.d.DialogMode, Mode::Browsing);
}

TEST(PlayersDialog, EachModeEnablesExactlyItsControls) {
  struct Case {
    const char* what;
    std::function<void(FormNamen&)> steps;
    Mode mode;
    const char* enabled;
    int selected;
    std::string text;
    bool textFocus;
  };
  // New Player drops the selection, and Escape does not bring it back. Edit Player keeps the row,
  // so Escape returns to it with Edit and OK enabled. An added name goes to the end of the list
  // and is selected there: row 2 after two players. The edited text " Bo" keeps its leading blank.
  const std::vector<Case> cases{
      {"a row clicked", [](FormNamen& f) { f.Click_Player_Row(1); }, Mode::Browsing,
       BrowsingWithRow, 1, "", false},
      {"a click beside the rows",
       [](FormNamen& f) {
         f.Click_Player_Row(1);
         // There are two rows, so row 7 is outside the list and the click takes away the selection
         // made just before.
         f.Click_Player_Row(7);
       },
       Mode::Browsing, BrowsingNoRow, -1, "", false},
      {"New Player",
       [](FormNamen& f) {
         f.Click_Player_Row(0);
         f.New_Player();
       },
       Mode::Entering, TypingName, -1, "", true},
      {"Edit Player",
       [](FormNamen& f) {
         f.Click_Player_Row(1);
         f.Edit_Player();
       },
       Mode::Editing, TypingName, 1, " Bo", true},
      {"New Player, then Escape",
       [](FormNamen& f) {
         f.New_Player();
         f.Type_Player_Name("Cy");
         f.Enter_Player_Name(Key::Escape);
       },
       Mode::Browsing, BrowsingNoRow, -1, "", false},
      {"Edit Player, then Escape",
       [](FormNamen& f) {
         f.Click_Player_Row(1);
         f.Edit_Player();
         f.Type_Player_Name("Cy");
         f.Enter_Player_Name(Key::Escape);
       },
       Mode::Browsing, BrowsingWithRow, 1, "", false},
      {"a name added",
       [](FormNamen& f) {
         f.New_Player();
         f.Type_Player_Name("Cy");
         f.Enter_Player_Name(Key::Enter);
       },
       Mode::Browsing, BrowsingWithRow, 2, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s(Names{"Ann", " Bo"});
    c.steps(s.d);
    EXPECT_EQ(s.d.DialogMode, c.mode);
    EXPECT_EQ(s.Enabled(), c.enabled);
    EXPECT_EQ(s.d.NaamLijst.selected, c.selected);
    EXPECT_EQ(s.d.NaamInvoerveld.text, c.text);
    EXPECT_EQ(s.d.NaamInvoerveld.hasFocus, c.textFocus);
    // One of the two controls has the focus in each case: the text box during an entry, the list
    // otherwise.
    EXPECT_EQ(s.d.NaamLijst.hasFocus, !c.textFocus);
    EXPECT_EQ(s.g.CurrentPlayer, 0) << "only OK and Free Play choose a player";
  }
}

TEST(PlayersDialog, AbandonedEntriesChangeAndWriteNothing) {
  Scene s(Names{"Ann"});
  s.d.New_Player();
  s.d.Type_Player_Name("Bo");
  s.d.Enter_Player_Name(Key::Escape);
  // Escape has returned the dialog to browsing without a row, so one must be clicked before
  // editing.
  s.d.Click_Player_Row(0);
  s.d.Edit_Player();
  s.d.Type_Player_Name("Cy");
  s.d.Enter_Player_Name(Key::Escape);
  EXPECT_TRUE(s.fp.settings.writes.empty());
  EXPECT_EQ(s.g.PlayerCount, 1);
  EXPECT_EQ(s.d.NaamLijst.rows, Names{"Ann"});
  EXPECT_EQ(s.g.PlayerNames[1], Padded("Ann"));
  EXPECT_TRUE(s.d.Visible);
}

TEST(PlayersDialog, AddingTheFirstPlayerSavesTheListButDoesNotSelectThePlayer) {
  Scene s;
  s.Add("Ann");
  // The count is written first and then the names, each padded to 16 characters. Last_Player is
  // not among the writes, since adding a player does not choose one.
  EXPECT_EQ(s.fp.settings.writes, (Names{"Players/Count=1", "Players/Player01=Ann             "}));
  EXPECT_EQ(s.g.PlayerCount, 1);
  EXPECT_EQ(s.g.PlayerNames, (Names{"", Padded("Ann")}));
  EXPECT_EQ(s.d.NaamLijst.rows, Names{"Ann"});
  EXPECT_EQ(s.d.NaamLijst.selected, 0);
  EXPECT_EQ(s.Enabled(), BrowsingWithRow);
  EXPECT_EQ(s.g.CurrentPlayer, 0);
  // The dialog stays open with the new row selected, so OK could choose the player at once.
  EXPECT_TRUE(s.d.Visible);
}

TEST(PlayersDialog, EditingRenamesThePlayerUnderTheSameNumber) {
  Scene s(Names{"Ann", "Bo", "Cy"});
  s.d.Click_Player_Row(1);
  s.d.Edit_Player();
  EXPECT_EQ(s.d.NaamInvoerveld.text, "Bo");
  s.Enter("Bob");
  EXPECT_EQ(s.d.NaamLijst.rows, (Names{"Ann", "Bob", "Cy"}));
  EXPECT_EQ(s.g.PlayerNames[2], Padded("Bob"));
  EXPECT_EQ(s.g.PlayerCount, 3);
  EXPECT_EQ(s.d.NaamLijst.selected, 1);
  EXPECT_EQ(s.Enabled(), BrowsingWithRow);
  // A change to one name writes the complete list again, the unchanged names and the count
  // included.
  EXPECT_EQ(s.fp.settings.writes,
            (Names{"Players/Count=3", "Players/Player01=" + Padded("Ann"),
                   "Players/Player02=" + Padded("Bob"), "Players/Player03=" + Padded("Cy")}));
}

TEST(PlayersDialog, RefusesEmptyBlankAndDuplicateNamesAndKeepsTheEntryOpen) {
  struct Case {
    const char* what;
    int editedRow;  // -1: New Player
    std::string typed;
    std::string title, text;
  };
  const std::string forgotten =
      "Did you suffer from memory loss ?\nCome on, think very deeply, try to remember your own "
      "name.";
  const std::string duplicate =
      "Yeah yeah, I know there are more people having that name,\nbut Ann is allready in "
      "use.\nA unique name is required,\nso, use your imagination.";
  // Empty and blank names get different messages. "Ann  " counts as a duplicate because names are
  // compared without regard to trailing blanks, which the stored form adds anyway. The last case
  // shows that editing checks against the other players too.
  const std::vector<Case> cases{
      {"empty", -1, "", "Loss of memory ?", forgotten},
      {"emptied while editing", 1, "", "Loss of memory ?", forgotten},
      {"blanks only", -1, "   ", "My name is Nobody",
       "If you want to stay unknown,\nuse a nick name."},
      {"a name in use", -1, "Ann", "Oh no, not another Ann !!!", duplicate},
      {"a name in use with trailing blanks", -1, "Ann  ", "Oh no, not another Ann !!!", duplicate},
      {"editing into another player's name", 1, "Ann", "Oh no, not another Ann !!!", duplicate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s(AnnAndBo);
    s.Open_Entry(c.editedRow);
    // Noted before the name is entered, because the cases start in Entering or in Editing and a
    // refusal must keep whichever it was.
    const Mode mode = s.d.DialogMode;
    s.Enter(c.typed);

    // The beep has to come before the box, which is why the scene uses OrderedDialogs.
    EXPECT_EQ(s.dialogs.log, (Names{"beep", "box"}));
    ASSERT_EQ(s.dialogs.boxes.size(), 1u);
    EXPECT_EQ(s.dialogs.boxes[0].title, c.title);
    EXPECT_EQ(s.dialogs.boxes[0].text, c.text);
    EXPECT_EQ(s.dialogs.boxes[0].icon, MsgIcon::Information);
    EXPECT_EQ(s.dialogs.boxes[0].buttons, MsgButtons::OK);
    EXPECT_EQ(s.d.DialogMode, mode) << "the entry stays open";
    EXPECT_EQ(s.d.NaamInvoerveld.text, c.typed) << "the text stays for correction";
    EXPECT_EQ(s.Enabled(), TypingName);
    EXPECT_TRUE(s.d.NaamInvoerveld.hasFocus);
    EXPECT_TRUE(s.fp.settings.writes.empty());
    // Together with the empty list of writes this shows that a refused name reaches neither the
    // list nor the settings.
    EXPECT_EQ(s.d.NaamLijst.rows, AnnAndBo);
  }
}

TEST(PlayersDialog, AcceptsNamesThatDifferInCaseOrLeadingBlanksAndAnUnchangedEdit) {
  struct Case {
    const char* what;
    int editedRow;  // -1: New Player
    std::string typed;
    std::vector<std::string> rows;
  };
  // Letter case and leading blanks make names different; trailing blanks do not. The row being
  // edited is left out of the comparison, or confirming "Ann" unchanged would be refused as a
  // duplicate of itself.
  const std::vector<Case> cases{
      {"another case", -1, "ann", {"Ann", "Bo", "ann"}},
      {"a leading blank", -1, " Ann", {"Ann", "Bo", " Ann"}},
      {"a name into itself", 0, "Ann", {"Ann", "Bo"}},
      {"a name into itself with trailing blanks", 0, "Ann   ", {"Ann", "Bo"}},
      {"an edited name in another case", 1, "ANN", {"Ann", "ANN"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s(AnnAndBo);
    s.Open_Entry(c.editedRow);
    s.Enter(c.typed);
    EXPECT_TRUE(s.dialogs.boxes.empty());
    EXPECT_EQ(s.d.DialogMode, Mode::Browsing);
    EXPECT_EQ(s.d.NaamLijst.rows, c.rows);
    // An edit keeps the count at 2 and a new player raises it to 3. The unchanged edit also writes
    // the list, because this scene had seeded the same values.
    EXPECT_EQ(s.Stored_Setting("Count"), std::to_string(c.rows.size()));
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(s.Stored_Setting("Player" + Two_Digits(static_cast<long long>(i + 1))),
                Padded(c.rows[i]));
  }
}

TEST(PlayersDialog, TheNameBoxTakesAtMost15Characters) {
  Scene s(Names{"ABCDEFGHIJKLMNOP"});  // 16, as a hand-edited store may hold
  s.d.New_Player();
  s.d.Type_Player_Name("ABCDEFGHIJKLMNO");
  EXPECT_EQ(s.d.NaamInvoerveld.text, "ABCDEFGHIJKLMNO");
  // One character more than the full box holds: the text stays as it was.
  s.d.Type_Player_Name("ABCDEFGHIJKLMNOX");
  EXPECT_EQ(s.d.NaamInvoerveld.text, "ABCDEFGHIJKLMNO") << "a full box takes nothing more";
  // Emptied first, so that the next call stands for a paste into an empty box, which is cut to 15
  // characters rather than refused.
  s.d.Type_Player_Name("");
  s.d.Type_Player_Name("0123456789abcdefghij");
  EXPECT_EQ(s.d.NaamInvoerveld.text, "0123456789abcde") << "a long paste is cut";

  // Zoë Jörg Maïa L: 15 characters in 18 bytes.
  const std::string accented = std::string("Zo\xC3\xAB J\xC3\xB6rg Ma\xC3\xAF") + "a L";
  s.d.Type_Player_Name(accented);
  // The limit counts characters, not bytes: the 18 bytes fit because they make 15 characters.
  EXPECT_EQ(s.d.NaamInvoerveld.text, accented);
  s.d.Enter_Player_Name(Key::Enter);
  // One blank brings the 15 characters to 16. Padded cannot be used here, as it counts the 18
  // bytes.
  EXPECT_EQ(s.g.PlayerNames[2], accented + " ");

  s.d.Click_Player_Row(0);
  s.d.Edit_Player();
  EXPECT_EQ(s.d.NaamInvoerveld.text, "ABCDEFGHIJKLMNOP") << "the whole stored name to edit";
  // The limit of 15 would cut a stored name of 16 as soon as it is opened for editing, so the
  // longer text is let in and merely cannot grow. Once it is shortened, the new text is taken as
  // usual.
  s.d.Type_Player_Name("ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(s.d.NaamInvoerveld.text, "ABCDEFGHIJKLMNOP");
  s.d.Type_Player_Name("ABCDEFGHIJKLMNO");
  EXPECT_EQ(s.d.NaamInvoerveld.text, "ABCDEFGHIJKLMNO");
}

TEST(PlayersDialog, StoredNamesAreCutAtACharacterNotInsideOne) {
  // Three characters in five bytes, followed by 13 blanks: the field is 16 characters long, not 16
  // bytes.
  EXPECT_EQ(Player_Name_Field("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9             ");
  // The two-byte letter is the 16th character and stays whole, which makes the field 17 bytes
  // long; xyz is dropped.
  EXPECT_EQ(Player_Name_Field("0123456789abcde\xC3\xA9xyz"), "0123456789abcde\xC3\xA9");
  EXPECT_EQ(Player_Name_Field(""), std::string(16, ' '));
}

TEST(PlayersDialog, TypingOutsideAnEntryChangesNothing) {
  Scene s(Names{"Ann"});
  // No New Player or Edit Player came first, so both the text and the Enter key must be ignored,
  // without a message.
  s.Enter("Bo");
  EXPECT_EQ(s.d.NaamInvoerveld.text, "");
  EXPECT_EQ(s.g.PlayerCount, 1);
  EXPECT_TRUE(s.dialogs.boxes.empty());
  EXPECT_TRUE(s.fp.settings.writes.empty());
}

TEST(PlayersDialog, OkAndDoubleClickSelectThePlayerAndWriteLastPlayer) {
  struct Case {
    const char* what;
    std::function<void(FormNamen&)> choose;
  };
  const std::vector<Case> cases{
      {"OK",
       [](FormNamen& f) {
         f.Click_Player_Row(1);
         f.Select_Player();
       }},
      {"double-click",
       [](FormNamen& f) {
         f.Click_Player_Row(1);
         f.Pick_Player();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s(AnnAndBo);
    // Runs while Choose_Player has the dialog open and plays the part of the user. It must be set
    // before Choose_Player is called.
    s.dialogs.onShowPlayers = c.choose;
    s.m.Choose_Player();
    EXPECT_EQ(s.g.CurrentPlayer, 2);
    // Row 1 is player 2. Choosing writes the number alone; the names have not changed and are not
    // written again.
    EXPECT_EQ(s.fp.settings.writes, Names{"Players/Last_Player=2"});
    EXPECT_FALSE(s.d.Visible);
    // The caption is brought up to date by Choose_Player after the dialog closes, so calling the
    // dialog's methods alone would not test it.
    EXPECT_EQ(s.m.Caption, "Lindovar - Bo is playing");
  }
}

TEST(PlayersDialog, OkOrDoubleClickWithoutARowKeepsTheDialogOpen) {
  Scene s(Names{"Ann"});
  // The scene starts without a selected row, so neither way of choosing has a player to take and
  // the dialog must not close.
  s.d.Pick_Player();
  s.d.Select_Player();
  EXPECT_TRUE(s.d.Visible);
  EXPECT_EQ(s.g.CurrentPlayer, 0);
  EXPECT_TRUE(s.fp.settings.writes.empty());
}

TEST(PlayersDialog, FreePlayClearsThePlayerAndCancelKeepsIt) {
  Scene s(Settings{{"Count", "2"}, {"Player01", "Ann"}, {"Player02", "Bo"}, {"Last_Player", "1"}});
  EXPECT_EQ(s.g.CurrentPlayer, 1);

  // Row 1 is player 2, a different one from the current player, so a Cancel that took over the
  // selection would show.
  s.d.Click_Player_Row(1);
  s.d.Cancel_Players();
  EXPECT_FALSE(s.d.Visible);
  EXPECT_EQ(s.g.CurrentPlayer, 1);
  EXPECT_TRUE(s.fp.settings.writes.empty());

  // Cancel has hidden the dialog, so it is shown again before Free Play is tried.
  s.Show();
  s.d.Free_Play();
  EXPECT_FALSE(s.d.Visible);
  EXPECT_EQ(s.g.CurrentPlayer, 0);
  // Free Play is stored as player 0, so the next start also begins without a player.
  EXPECT_EQ(s.fp.settings.writes, Names{"Players/Last_Player=0"});
}

TEST(PlayersDialog, FreePlayTurnsTheCaptionToFreePlay) {
  // No name is stored for player 1, so the caption shows the text of the key, Player01.
  Scene s(Settings{{"Count", "1"}, {"Last_Player", "1"}});
  s.m.Set_Player_Caption();
  EXPECT_EQ(s.m.Caption, "Lindovar - Player01 is playing");
  s.dialogs.onShowPlayers = [](FormNamen& f) { f.Free_Play(); };
  s.m.Choose_Player();
  EXPECT_EQ(s.m.Caption, "Lindovar - Free Play (no player selected)");
}

TEST(PlayersDialog, NamesAddedBeforeCancelStaySaved) {
  Scene s(Names{"Ann"});
  // An added name is saved at once, not when the dialog closes, so Cancel has nothing to undo.
  // Last_Player stays missing because nobody was chosen.
  s.Add("Bo");
  s.d.Cancel_Players();
  EXPECT_EQ(s.Stored_Setting("Count"), "2");
  EXPECT_EQ(s.Stored_Setting("Player02"), Padded("Bo"));
  EXPECT_EQ(s.Stored_Setting("Last_Player"), "<missing>");
  EXPECT_EQ(s.g.CurrentPlayer, 0);
}

TEST(PlayersDialog, ClosingTheWindowDuringAnEntryDropsItAndHides) {
  // -1 opens the entry with New Player and 0 with Edit Player on Ann, so that both kinds of entry
  // are broken off.
  for (const int editedRow : {-1, 0}) {
    SCOPED_TRACE(editedRow < 0 ? "entering" : "editing");
    Scene s(Names{"Ann"});
    s.dialogs.onShowPlayers = [&](FormNamen& shown) {
      s.Open_Entry(editedRow);
      shown.Type_Player_Name("Bo");
      // Closes the window in the middle of the entry, with neither Enter nor Escape before it.
      shown.Hide_Players_Dialog();
    };
    s.m.Choose_Player();
    EXPECT_FALSE(s.d.Visible);
    EXPECT_EQ(s.d.DialogMode, Mode::Browsing);
    EXPECT_EQ(s.d.NaamInvoerveld.text, "");
    // The unfinished "Bo" must not be taken for a confirmed name.
    EXPECT_TRUE(s.fp.settings.writes.empty());
    EXPECT_EQ(s.d.NaamLijst.rows, Names{"Ann"});

    // The next showing works as usual.
    s.dialogs.onShowPlayers = [&](FormNamen& shown) {
      EXPECT_EQ(Enabled_Controls(shown), BrowsingNoRow);
      // Would fail if the abandoned entry had left its mode behind. Adding selects the new row, so
      // Select_Player needs no click and takes player 2.
      s.Add("Cy");
      shown.Select_Player();
    };
    s.m.Choose_Player();
    EXPECT_EQ(s.d.NaamLijst.rows, (Names{"Ann", "Cy"}));
    EXPECT_EQ(s.g.CurrentPlayer, 2);
    EXPECT_EQ(s.m.Caption, "Lindovar - Cy is playing");
  }
}

TEST(PlayersDialog, ClosingTheWindowWhileBrowsingIsCancel) {
  Scene s(Settings{{"Count", "1"}, {"Player01", "Ann"}, {"Last_Player", "1"}});
  // Selects a row without confirming it; the writes must stay empty, as closing the window is not
  // OK.
  s.d.Click_Player_Row(0);
  s.d.Hide_Players_Dialog();
  EXPECT_FALSE(s.d.Visible);
  EXPECT_EQ(s.g.CurrentPlayer, 1);
  EXPECT_TRUE(s.fp.settings.writes.empty());
}

TEST(PlayersDialog, RefusesANewPlayerWhen99PlayersExist) {
  // Leaves room for exactly one more player. No names are needed, since missing ones fall back to
  // their keys.
  Scene s(Settings{{"Count", "98"}});
  s.Add("Zed");
  EXPECT_EQ(s.g.PlayerCount, 99);
  EXPECT_EQ(s.Stored_Setting("Player99"), Padded("Zed"));

  s.d.Click_Player_Row(98);
  s.d.New_Player();
  // One beep and one box in all, so adding the 99th player passed without a message and just the
  // 100th was refused.
  EXPECT_EQ(s.dialogs.log, (Names{"beep", "box"}));
  ASSERT_EQ(s.dialogs.boxes.size(), 1u);
  EXPECT_EQ(s.dialogs.boxes[0].title, "No more players");
  EXPECT_EQ(s.dialogs.boxes[0].text,
            "There is no room for another player: the list already holds 99 players.\n"
            "Use Edit Player to give one of them a new name.");
  EXPECT_EQ(s.dialogs.boxes[0].icon, MsgIcon::Information);
  EXPECT_EQ(s.d.DialogMode, Mode::Browsing);
  EXPECT_EQ(s.Enabled(), BrowsingWithRow);
  // The refusal comes before New Player clears the selection. The edit below depends on this, as
  // it clicks no row first.
  EXPECT_EQ(s.d.NaamLijst.selected, 98);
  EXPECT_EQ(s.g.PlayerCount, 99);

  // A full list can still be renamed.
  s.d.Edit_Player();
  // Renaming needs no free place, so the limit of 99 must not get in its way.
  s.Enter("Zoe");
  EXPECT_EQ(s.d.NaamLijst.rows[98], "Zoe");
  EXPECT_EQ(s.Stored_Setting("Player99"), Padded("Zoe"));
}

}  // namespace
}  // namespace ldv
