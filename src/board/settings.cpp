// The board size and the sound switch, kept in the settings store.
#include <string>

#include "board/main_window.h"
#include "common/number_reading.h"

namespace ldv {

namespace {

// Moves the board size and the sound switch between the settings store, the controls and the
// status bar. Read_Settings raises LoadingSettings while it fills them in, and Toggle_Sound
// returns at once while that flag is up, so loading saves nothing back. Choose_Size keeps asking
// until it gets a usable size, then saves it and lays out the board again.
constexpr const char* OptionsSection = "Options";

}  // namespace

void Main::Read_Settings() {
  LoadingSettings = true;
  SoundOn = P.settings.Get_Setting(Application, OptionsSection, "Sound", "False") != "False";
  // Setting the box from code runs its click handler, which does nothing while loading.
  optSound.ticked = SoundOn;
  Toggle_Sound();
  const std::int64_t size =
      Whole_Number(P.settings.Get_Setting(Application, OptionsSection, "Size", "12"));
  // Text without a number reads as 0, which is out of range and so gives DefaultSize.
  PuzzleSize = static_cast<std::int16_t>(size >= MinSize && size <= MaxSize ? size : DefaultSize);
  const std::string n = std::to_string(PuzzleSize);
  StatusBar1[1].text = "Size: " + n + "x" + n;
  LoadingSettings = false;
}

void Main::Toggle_Sound() {
  if (LoadingSettings) return;
  SoundOn = optSound.ticked;
  P.settings.Save_Setting(Application, OptionsSection, "Sound", optSound.ticked ? "True" : "False");
}

void Main::Choose_Size() {
  std::int64_t size = 0;
  for (;;) {
    const std::string answer =
        P.dialogs.Input_Box("Enter a value between 6 and 18", "Puzzle Size", "12");
    if (answer.empty()) return;
    // The answer's own leading number, unlike the stored setting and Open...: a blank ends it,
    // and neither an exponent nor &H or &O is taken.
    size = Whole_Decimal(answer);
    if (size >= MinSize && size <= MaxSize) break;
  }
  if (size == PuzzleSize) return;

  PuzzleSize = static_cast<std::int16_t>(size);
  const std::string n = std::to_string(PuzzleSize);
  P.settings.Save_Setting(Application, OptionsSection, "Size", n);
  StatusBar1[1].text = "Size: " + n + "x" + n;
  StatusBar1[2].text = "Level: " + std::to_string(PuzzleLevel);
  StatusBar1[3].text = "Puzzle #: --";
  StatusBar1[4].text = "Total Puzzles: " + std::to_string(TotalPuzzles[PuzzleSize]);
  StatusBar1[5].text = "Best Time: --:-- (No Best Time Yet)";
  StatusBar1[6].text = "Your Time: --:--";
  Set_Buttons();
  Layout_Board();
}

}  // namespace ldv
