// The window's controls as plain data: what the view draws and the game reads and writes.
#pragma once

#include <cstdint>
#include <string>

namespace ldv {

using Twips = int;  // 1/1440 inch; 15 twips per pixel at 96 dpi

// Colours as the window data writes them: &H00BBGGRR&. SystemWindowText stands for the
// desktop's text colour; SystemButtonFace for the desktop's button colour.
using Colour = std::uint32_t;
constexpr Colour SystemWindowText = 0x80000008u;
constexpr Colour SystemButtonFace = 0x8000000Fu;
constexpr Colour ColourGreen = 0x0000FF00u;
constexpr Colour ColourRed = 0x000000FFu;
constexpr Colour ColourWhite = 0x00FFFFFFu;

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool operator==(const Font&) const = default;
};

struct Geometry {
  Twips left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Geometry&) const = default;
};

struct Label {
  std::string caption;
  Geometry place;
  Colour backColour = 0x00E0E0E0u;
  Colour foreColour = SystemWindowText;
  Font font;
  bool visible = true;
  bool centred = false;
  bool border = false;
  bool transparent = false;
  bool handPointer = false;  // the up-arrow pointer of the maker labels
  std::string toolTip;
};

struct Button {
  std::string caption;
  Geometry place;
  Colour backColour = SystemButtonFace;
  Font font{"MS Sans Serif", 8.25, true, false};
  bool enabled = true;
  bool graphical = true;  // drawn in its own background colour
};

// One cell of the board: the index of the cell picture it shows (0 to 7) stretched to its size.
struct ImageCell {
  int picture = -1;  // -1: no picture
  Geometry place;
  bool visible = false;
};

struct CheckBox {
  std::string caption;
  Geometry place;
  Colour backColour = 0x00E0E0E0u;
  Font font{"MS Sans Serif", 8.25, true, false};
  bool ticked = false;
  bool enabled = true;
};

struct PictureBox {
  Geometry place;
  Colour backColour = ColourWhite;
  bool visible = true;
};

struct StatusPanel {
  std::string text;
  std::string toolTip;
  Twips width = 0;
};

struct TimerCtl {
  bool enabled = false;
  int intervalMs = 0;
};

}  // namespace ldv
