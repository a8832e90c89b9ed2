// The main window: its controls at design time, start-up, the player caption and exit.
#include "board/main_window.h"

#include <filesystem>
#include <system_error>

#include "common/helpers.h"

namespace ldv {

namespace {

const char* const RulesText =
    "RULES: Each Tree must have it's own tent next to him, horizontal or vertical. Tents cannot "
    "be next to eachother, even diagonal, there must be at least one field, not containing a "
    "Tent, between two Tents. For each row and column it's indicated how many Tents are in that "
    "row or column. While solving, you can click on any Tree to find out where his Tent is "
    "located, or click the \"Hint\" button for other hints. Note that this will cost a time "
    "penalty.";

// The buttons made here share one column and one size, so a caller chooses only the caption, the
// height in the window and the colour.
Button Command(const char* caption, Twips top, Colour back) {
  Button b;
  b.caption = caption;
  b.place = {6960, top, 1095, 375};
  b.backColour = back;
  return b;
}

// The caption is also data: the play code reads it back as the line's clue, so it starts as the
// number 0 rather than empty.
Label Count_Label(Geometry place) {
  Label l;
  l.caption = "0";
  l.place = place;
  l.centred = true;
  return l;
}

}  // namespace

// Keeps references to global and platform, so both must outlive the window. The body only fills in
// control fields; folders, players and the board arrays wait for Init_Main.
Main::Main(Global& global, Platform& platform) : G(global), P(platform), Players(global, platform) {
  // Cells are indexed here by rows of MaxSize. Layout_Board later places them by rows of the
  // current size, so on a 6x6 board index 6 begins the second row instead of continuing the first.
  for (int r = 0; r < MaxSize; ++r) {
    for (int c = 0; c < MaxSize; ++c) {
      Grid[r * MaxSize + c].place = {360 + 360 * c, 360 + 360 * r, 375, 375};
      Grid[r * MaxSize + c].visible = true;
    }
  }
  // Layout_Board later changes only the tops of the row labels and the lefts and widths of the
  // column labels; the other coordinates set here hold for every board size.
  for (int i = 0; i < MaxSize; ++i) {
    RowCnt[i] = Count_Label({105, 420 + 360 * i, 255, 255});
    ColCnt[i] = Count_Label({360 + 360 * i, 120, 375, 255});
  }

  lblHint.caption = RulesText;
  lblHint.place = {1680, 7080, 5175, 1575};
  lblHint.backColour = 0x00FFC0C0u;
  lblHint.font = {"MS Sans Serif", 8.25, true, false};
  lblHint.border = true;

  LabelStap.caption = "0";
  LabelStap.place = {7200, 5160, 615, 375};
  LabelStap.backColour = 0x00FFC0FFu;
  LabelStap.font = {"MS Sans Serif", 13.5, true, false};
  LabelStap.centred = true;
  LabelStap.border = true;
  LabelStap.toolTip = "Step counter";

  LabelTijd.caption = "00:00";
  LabelTijd.place = {7080, 960, 855, 375};
  LabelTijd.backColour = 0x00C0FFC0u;
  LabelTijd.font = {"MS Sans Serif", 13.5, true, false};
  LabelTijd.centred = true;
  LabelTijd.border = true;
  LabelTijd.toolTip = "Elapsed time";

  optSound.caption = "Sounds";
  optSound.place = {6960, 6480, 1095, 375};
  optSound.ticked = true;

  // Covers the board but not the buttons: it ends at 120 + 6795 = 6915, short of their left edge
  // at 6960. Pausing shows it and resuming hides it.
  Shield.place = {120, 120, 6795, 6795};
  Shield.visible = false;
  Picture1.place = {1440, 2400, 3615, 1575};  // within Shield

  const char* const makerTip = "Click for Hollex-Software Website";
  Label2.caption = "Software";
  Label2.place = {120, 7560, 1455, 495};
  Label2.backColour = 0x000000FFu;
  Label2.foreColour = 0x00FFFFFFu;
  Label2.font = {"Microsoft Sans Serif", 15.75, false, true};
  Label2.centred = true;
  Label2.handPointer = true;
  Label2.toolTip = makerTip;
  Label3.caption = "Hollex";
  Label3.place = {120, 7080, 1455, 495};
  Label3.backColour = 0x0000FFFFu;
  Label3.foreColour = 0x00FF0000u;
  Label3.font = {"Arial", 20.25, false, false};
  Label3.centred = true;
  Label3.handPointer = true;
  Label3.toolTip = makerTip;

  cmdOptions = Command("Size...", 360, 0x0080C0FFu);
  cmdPause = Command("Pause", 1440, 0x0080FF80u);
  cmdGenerate = Command("New", 2040, 0x0080FFFFu);
  cmdOpen = Command("Open...", 2520, 0x0080FFFFu);
  cmdNext = Command("Next", 3000, 0x0080FFFFu);
  cmdRestart = Command("Restart", 3600, 0x008080FFu);
  cmdSolution = Command("Solution", 4080, 0x008080FFu);
  cmdUndo = Command("Undo", 4680, 0x00FF80FFu);
  cmdRedo = Command("Redo", 5640, 0x00FF80FFu);
  cmdHint = Command("Hint", 7080, 0x00FF8080u);
  cmdPlayers = Command("Players...", 7680, 0x00FFFF80u);
  cmdExit = Command("Exit", 8280, SystemButtonFace);
  cmdResetTime.caption = "Reset Times";
  cmdResetTime.place = {120, 8280, 1455, 375};
  cmdResetTime.graphical = false;

  StatusBar1[1] = {"Size: 12x12", "Size of current puzzle", 950};
  StatusBar1[2] = {"Level: 0", "Level of current puzzle", 750};
  StatusBar1[3] = {"Puzzle #: --", "Number of current puzzle", 1100};
  StatusBar1[4] = {"Total Puzzles: --", "Total puzzles in pack", 1400};
  StatusBar1[5] = {"Best Time: --:-- (No Best Time Yet)", "Best Time for current puzzle", 2600};
  StatusBar1[6] = {"Your Time: --:--", "Your time for current puzzle", 1295};
}

void Main::Init_Main() {
  // Place is settled first because the players dialog is centred on it further down.
  Place.left = (P.screen.Width() - Place.width) / 2;
  Place.top = (P.screen.Height() - Place.height) / 2;
  G.AppFolder = Add_Backslash(P.folders.Program_Folder());
  G.LocalAppDataFolder = Add_Backslash(Get_Special_Folder(P.folders, LocalAppDataFolderId));
  G.DataFolder = G.LocalAppDataFolder + "Ldv";
  // With an error code the call does not throw. A folder that already exists is no error, and a
  // failure to create it does not stop the start-up.
  std::error_code ignored;
  std::filesystem::create_directory(G.DataFolder, ignored);
  // File names are appended directly to DataFolder, so it needs its closing separator before any
  // later step uses it.
  G.DataFolder = Add_Backslash(G.DataFolder);
  P.sound.Set_Owner(0);
  Init_Sound();
  Players.Centre_Players_Dialog(Place);
  Setup_Players();
  Set_Player_Caption();
  if (G.PlayerCount > 0) Sync_Personal_Times();
  // No game is in play yet. These flags must be set before Set_Buttons, which then leaves Pause,
  // Hint, Solution, Undo and Redo disabled.
  GameOver = true;
  Paused = false;
  HintIdle = true;
  Read_Settings();
  Copy_Packs();
  Count_Puzzles();
  // Reads PuzzleSize and TotalPuzzles as they stand now, so steps that change either belong above
  // this line. Layout_Board likewise sizes its arrays from PuzzleSize.
  Set_Buttons();
  Layout_Board();
}

// The caption does not follow CurrentPlayer by itself; call this after each change of player.
void Main::Set_Player_Caption() {
  if (Is_Player(G, G.CurrentPlayer)) {
    Caption = "Lindovar - " + Player_Name(G, G.CurrentPlayer) + " is playing";
  } else {
    Caption = "Lindovar - Free Play (no player selected)";
  }
}

void Main::Close_Main() { P.events.End_Program(); }

// Asks first, unlike Close_Main, which ends the program at once. Any answer but Yes leaves the
// game as it was.
void Main::Confirm_Exit() {
  if (P.dialogs.Message_Box("Do you really want to quit ?", "Quit Lindovar", MsgIcon::None,
                            MsgButtons::YesNo) == MsgAnswer::Yes) {
    P.events.End_Program();
  }
}

void Main::Choose_Player() {
  Players.Centre_Players_Dialog(Place);
  P.dialogs.Show_Players(Players);
  // The current player may differ once the dialog returns, so the caption is rebuilt even if
  // nothing was chosen.
  Set_Player_Caption();
}

void Main::RowCnt_Click(int) {}
void Main::ColCnt_Click(int) {}

}  // namespace ldv
