// Loading and playing the sounds by slot.
#include <array>

#include "board/main_window.h"

namespace ldv {

namespace {

// The wave file of each sound slot, in the program's folder.
constexpr std::array<const char*, Main::SoundSlots> SoundFiles = {
    "Applause.wav", "Discard.wav",  "Assign.wav", "ResetCell.wav", "Solution.wav",
    "Label.wav",    "UndoRedo.wav", "Hint.wav",   "Error.wav",     "Giggle.wav"};

}  // namespace

const char* Main::Sound_File(int slot) {
  return slot >= 0 && slot < SoundSlots ? SoundFiles[static_cast<std::size_t>(slot)] : "";
}

void Main::Init_Sound() {
  if (P.sound.Initialise() != 1) {
    SoundOn = false;
    SoundId.fill(-1);
    // Unticking the box from code runs its click handler, which stores the switch as off.
    optSound.ticked = false;
    Toggle_Sound();
    optSound.enabled = false;
    return;
  }
  for (int slot = 0; slot < SoundSlots; ++slot) {
    SoundId[static_cast<std::size_t>(slot)] =
        P.sound.Load(G.AppFolder + SoundFiles[static_cast<std::size_t>(slot)]);
  }
}

void Main::Speel(int slot) {
  if (slot < 0 || slot >= static_cast<int>(SoundId.size())) return;
  const std::int32_t id = SoundId[static_cast<std::size_t>(slot)];
  if (id >= 0 && SoundOn) P.sound.Play(id, 0);
}

}  // namespace ldv
