// The player list: reading it at start-up, and the players dialog's handlers.
#include <algorithm>
#include <cstdint>

#include "board/main_window.h"
#include "common/helpers.h"
#include "common/number_reading.h"
#include "store/players_dialog.h"

namespace ldv {

namespace {

// Keeps the player list the same in three places: names and count in Global, rows in the dialog's
// list box, and the settings store. Setup_Players fills the first two from the store, and
// Enter_Player_Name changes them and then calls Save_Players. Player numbers start at 1 and rows
// at 0, so row r is player r + 1 and PlayerNames[0] stays blank. New_Player and Edit_Player lock
// the dialog for typing, Enter_Player_Name accepts or refuses the name, and Back_To_Browsing
// unlocks it.
const char* const PlayersSection = "Players";

// In UTF-8 the bytes after a character's first have 10 as their top two bits. For C3 A9, C3 masked
// gives C0, a start, and A9 gives 80, a continuation.
bool Continuation_Byte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

std::string Player_Key(int player) { return "Player" + Two_Digits(player); }

Button Dialog_Button(const char* caption, Twips top, bool enabled) {
  Button b;
  b.caption = caption;
  b.place = {120, top, 2655, 495};
  b.enabled = enabled;
  b.graphical = false;
  return b;
}

}  // namespace

// Counts the bytes that start a character, so a three-letter name with one two-byte letter gives
// 3, not 4.
int Character_Count(const std::string& text) {
  int count = 0;
  for (char c : text)
    if (!Continuation_Byte(c)) ++count;
  return count;
}

// Cuts just before the first byte of character number count + 1, so a multi-byte character is
// never split. A text of count characters or fewer comes back whole.
std::string First_Characters(const std::string& text, int count) {
  int seen = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (Continuation_Byte(text[at])) continue;
    if (seen == count) return text.substr(0, at);
    ++seen;
  }
  return text;
}

// The cut comes first: it keeps the subtraction from going negative, which the cast would turn
// into a huge length. A name of 3 characters gets 13 blanks; the field can be longer than 16
// bytes.
std::string Player_Name_Field(const std::string& name) {
  std::string field = First_Characters(name, PlayerNameLength);
  field.append(static_cast<std::size_t>(PlayerNameLength - Character_Count(field)), ' ');
  return field;
}

// The size test matters as much as the count: callers index PlayerNames straight after this check.
bool Is_Player(const Global& g, int player) {
  return player >= 1 && player <= g.PlayerCount && player < static_cast<int>(g.PlayerNames.size());
}

std::string Player_Name(const Global& g, int player) {
  return Is_Player(g, player) ? Trim_Right_Copy(g.PlayerNames[player]) : std::string();
}

// The controls start as for browsing with no row selected: OK and Edit Player disabled, and the
// text box closed until New Player or Edit Player opens it.
FormNamen::FormNamen(Global& global, Platform& platform) : G(global), P(platform) {
  Label1.caption =
      "Add or Edit Player and/or Select Player and press OK -or- Press Cancel for Free Play "
      "(NoPlayer Selected)";
  Label1.place = {360, 120, 4815, 495};
  Label1.centred = true;
  Label1.transparent = true;
  Label1.foreColour = 0x00000000u;
  Label1.font = {"MS Sans Serif", 8.25, true, false};

  KnopNieuweSpeler = Dialog_Button("&New Player", 840, true);
  KnopWijzigen = Dialog_Button("&Edit Player", 1920, false);
  KnopAnnuleren = Dialog_Button("&Cancel", 2760, true);
  CommandFree = Dialog_Button("&Free Play", 3360, true);
  KnopOK = Dialog_Button("&OK", 3960, false);

  NaamInvoerveld.place = {120, 1440, 2655, 375};
  NaamInvoerveld.maxLength = TypedNameLength;
  NaamInvoerveld.enabled = false;
  NaamInvoerveld.centred = true;
  NaamInvoerveld.backColour = 0x0000FFFFu;
  NaamInvoerveld.foreColour = 0x00FF0000u;
  NaamInvoerveld.font = {"Courier New", 9.75, true, false};

  NaamLijst.place = {2880, 840, 2655, 3630};
  NaamLijst.font = {"Courier New", 9.75, true, false};
}

void Main::Setup_Players() {
  const auto read = [this](const std::string& key, const std::string& defaultValue) {
    return P.settings.Get_Setting(Application, PlayersSection, key, defaultValue);
  };
  // Only a hand-edited store holds a count out of range or not a whole number; it is read as
  // the nearest count the list can have.
  const std::int64_t count =
      std::clamp<std::int64_t>(Whole_Number(read("Count", "0")), 0, MaxPlayers);
  G.PlayerCount = static_cast<std::int16_t>(count);
  // One entry more than the count, so that a player's number is also the index of the name.
  G.PlayerNames.assign(static_cast<std::size_t>(G.PlayerCount) + 1, std::string());
  Players.NaamLijst.rows.clear();
  Players.NaamLijst.selected = -1;
  for (int i = 1; i <= G.PlayerCount; ++i) {
    const std::string key = Player_Key(i);
    // A name absent from the store falls back to its own key, so the player still has a name to
    // show.
    G.PlayerNames[i] = Player_Name_Field(read(key, key));
    Players.NaamLijst.rows.push_back(Trim_Right_Copy(G.PlayerNames[i]));
  }
  const std::int64_t last = Whole_Number(read("Last_Player", "0"));
  // The range is tested before narrowing to 16 bits: a stored 65537 would otherwise become player
  // 1. A number not on the list gives 0, no player.
  G.CurrentPlayer = last >= 1 && last <= G.PlayerCount ? static_cast<std::int16_t>(last) : 0;
}

// Rewrites the count and the whole list. Last_Player is not touched here; Select_Player and
// Free_Play store it.
void FormNamen::Save_Players() {
  P.settings.Save_Setting(Application, PlayersSection, "Count", std::to_string(G.PlayerCount));
  for (int i = 1; Is_Player(G, i); ++i) {
    P.settings.Save_Setting(Application, PlayersSection, Player_Key(i),
                            Player_Name_Field(G.PlayerNames[i]));
  }
}

void FormNamen::Centre_Players_Dialog(const Geometry& mainWindow) {
  // Half the difference in width, added to the main window's left edge: for a window 8175 wide at
  // 1000, (8175 - 5715) / 2 + 1000 = 2230.
  Place.left = (mainWindow.width - Place.width) / 2 + mainWindow.left;
  Place.top = (mainWindow.height - Place.height) / 2 + mainWindow.top;
}

// Needs no test for -1: that row becomes player 0, which Is_Player refuses.
bool FormNamen::Row_Selected() const {
  return NaamLijst.selected < static_cast<int>(NaamLijst.rows.size()) &&
         Is_Player(G, NaamLijst.selected + 1);
}

// Entry mode is left first, because Update_Player_Buttons does nothing outside browsing. The
// selection is cleared after that, so the last update disables OK and Edit Player.
void FormNamen::Focus_Player_List() {
  if (DialogMode != Mode::Browsing) Back_To_Browsing();
  NaamLijst.selected = -1;
  NaamLijst.hasFocus = true;
  NaamInvoerveld.hasFocus = false;
  Update_Player_Buttons();
}

void FormNamen::Update_Player_Buttons() {
  if (DialogMode != Mode::Browsing) return;
  KnopOK.enabled = Row_Selected();
  KnopWijzigen.enabled = Row_Selected();
}

// Ignored while the list is locked, so the selection stays on the player being edited. A row
// outside the list counts as none.
void FormNamen::Click_Player_Row(int row) {
  if (!NaamLijst.enabled) return;
  NaamLijst.selected = row >= 0 && row < static_cast<int>(NaamLijst.rows.size()) ? row : -1;
  Update_Player_Buttons();
}

// The buttons are refreshed first because Select_Player refuses to act while OK is disabled.
void FormNamen::Pick_Player() {
  if (!NaamLijst.enabled) return;
  Update_Player_Buttons();
  if (Row_Selected()) Select_Player();
}

void FormNamen::Select_Player() {
  if (!KnopOK.enabled || !Row_Selected()) return;
  G.CurrentPlayer = static_cast<std::int16_t>(NaamLijst.selected + 1);
  P.settings.Save_Setting(Application, PlayersSection, "Last_Player",
                          std::to_string(G.CurrentPlayer));
  Visible = false;
}

void FormNamen::Free_Play() {
  if (!CommandFree.enabled) return;
  // 0 stands for no player, and is stored so that the next start-up begins without one too.
  G.CurrentPlayer = 0;
  P.settings.Save_Setting(Application, PlayersSection, "Last_Player", "0");
  Visible = false;
}

void FormNamen::Cancel_Players() {
  if (!KnopAnnuleren.enabled) return;
  Visible = false;
}

void FormNamen::Hide_Players_Dialog() {
  // A name half typed is dropped, so that the next showing starts in browsing mode.
  if (DialogMode != Mode::Browsing) Back_To_Browsing();
  Visible = false;
}

void FormNamen::New_Player() {
  if (!KnopNieuweSpeler.enabled) return;
  if (G.PlayerCount >= MaxPlayers) {
    Refuse(
        "There is no room for another player: the list already holds 99 players.\n"
        "Use Edit Player to give one of them a new name.",
        "No more players");
    return;
  }
  // With no row selected, giving up with Escape leaves OK and Edit Player disabled.
  NaamLijst.selected = -1;
  Lock_For_Entry();
  NaamInvoerveld.text.clear();
  DialogMode = Mode::Entering;
}

void FormNamen::Edit_Player() {
  if (!KnopWijzigen.enabled || !Row_Selected()) return;
  Lock_For_Entry();
  // A stored name can have 16 characters, one more than can be typed; Type_Player_Name allows for
  // that.
  NaamInvoerveld.text = Trim_Right_Copy(G.PlayerNames[NaamLijst.selected + 1]);
  DialogMode = Mode::Editing;
}

// With a limit of 15, a 16th character typed after 15 fits neither branch and the text stays as it
// was, while a paste of 20 characters over 3 is cut to 15.
void FormNamen::Type_Player_Name(const std::string& typed) {
  if (!NaamInvoerveld.enabled) return;
  const int typedLength = Character_Count(typed);
  const int maxLength = NaamInvoerveld.maxLength;
  // A longer name put in by Edit Player may be shortened but not lengthened; a paste that does
  // not fit is cut at the limit.
  if (typedLength <= maxLength || typedLength <= Character_Count(NaamInvoerveld.text)) {
    NaamInvoerveld.text = typed;
  } else if (Character_Count(NaamInvoerveld.text) < maxLength) {
    NaamInvoerveld.text = First_Characters(typed, maxLength);
  }
}

// A refused name returns with mode and text unchanged, so the user can go on correcting it. Only
// Escape, an accepted name or a lost selection ends the entry.
void FormNamen::Enter_Player_Name(Key key) {
  if (DialogMode == Mode::Browsing) return;
  if (key == Key::Escape) {
    Back_To_Browsing();
    return;
  }
  const std::string& text = NaamInvoerveld.text;
  if (text.empty()) {
    Refuse(
        "Did you suffer from memory loss ?\n"
        "Come on, think very deeply, try to remember your own name.",
        "Loss of memory ?");
    return;
  }
  const std::string name = Trim_Right_Copy(text);
  if (name.empty()) {
    Refuse("If you want to stay unknown,\nuse a nick name.", "My name is Nobody");
    return;
  }
  const bool editing = DialogMode == Mode::Editing;
  if (editing && !Row_Selected()) {
    Back_To_Browsing();
    return;
  }
  // The edited player is skipped, so confirming a name unchanged is not refused as a duplicate.
  // For a new player 0 skips nobody.
  if (Name_In_Use(name, editing ? NaamLijst.selected + 1 : 0)) {
    Refuse("Yeah yeah, I know there are more people having that name,\nbut " + name +
               " is allready in use.\nA unique name is required,\nso, use your imagination.",
           "Oh no, not another " + name + " !!!");
    return;
  }
  const std::string field = Player_Name_Field(name);
  if (editing) {
    G.PlayerNames[NaamLijst.selected + 1] = field;
    NaamLijst.rows[NaamLijst.selected] = Trim_Right_Copy(field);
  } else {
    // Both lists are brought to the length the count calls for before appending. With 3 players,
    // names get 4 entries and the new one lands at index 4; rows get 3 and the new one is row 3,
    // which is then selected.
    G.PlayerNames.resize(static_cast<std::size_t>(G.PlayerCount) + 1);
    ++G.PlayerCount;
    G.PlayerNames.push_back(field);
    NaamLijst.rows.resize(static_cast<std::size_t>(G.PlayerCount) - 1);
    NaamLijst.rows.push_back(Trim_Right_Copy(field));
    NaamLijst.selected = G.PlayerCount - 1;
  }
  Save_Players();
  Back_To_Browsing();
}

// The button handlers test their own enabled flag, so this also blocks them when they are called
// directly. The selection is left alone, since Edit Player still needs it.
void FormNamen::Lock_For_Entry() {
  KnopWijzigen.enabled = false;
  KnopNieuweSpeler.enabled = false;
  KnopAnnuleren.enabled = false;
  KnopOK.enabled = false;
  CommandFree.enabled = false;
  NaamLijst.enabled = false;
  NaamLijst.hasFocus = false;
  NaamInvoerveld.enabled = true;
  NaamInvoerveld.hasFocus = true;
}

void FormNamen::Back_To_Browsing() {
  NaamInvoerveld.text.clear();
  NaamInvoerveld.enabled = false;
  NaamInvoerveld.hasFocus = false;
  KnopNieuweSpeler.enabled = true;
  KnopAnnuleren.enabled = true;
  CommandFree.enabled = true;
  NaamLijst.enabled = true;
  NaamLijst.hasFocus = true;
  // Must come before the update, which returns at once in any other mode. OK and Edit Player then
  // follow the selection.
  DialogMode = Mode::Browsing;
  Update_Player_Buttons();
}

void FormNamen::Refuse(const std::string& text, const std::string& title) {
  P.dialogs.Beep();
  P.dialogs.Message_Box(text, title, MsgIcon::Information, MsgButtons::OK);
}

// Compares without padding but otherwise exactly, so names differing only in case may both be on
// the list.
bool FormNamen::Name_In_Use(const std::string& name, int skippedPlayer) const {
  for (int i = 1; Is_Player(G, i); ++i) {
    if (i != skippedPlayer && Player_Name(G, i) == name) return true;
  }
  return false;
}

}  // namespace ldv
