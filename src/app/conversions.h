// The models' measures, colours and texts as Qt takes them.
#pragma once

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string>

#include "common/controls.h"

namespace ldv {

// Twips and the screen's logical pixels: 15 twips to the pixel at 96 dpi, scaled for the
// screen's logical dpi.
class TwipScale {
 public:
  // The primary screen's scale at the moment (96 dpi where there is no screen).
  static TwipScale Of_Screen();
  explicit TwipScale(double logicalDpi) : scale_(logicalDpi > 0 ? logicalDpi / 96.0 : 1.0) {}

  int To_Pixels(Twips t) const;
  Twips To_Twips(int pixels) const;
  // Edges are rounded one by one, so that controls touching in twips touch on screen.
  QRect To_Rect(const Geometry& g) const;

 private:
  double scale_;  // logical dpi over 96
};

// The top left of the primary screen's work area, where window places are measured from.
QPoint Work_Area_Origin();

// &H00BBGGRR&, and the desktop's own colours for the system entries.
QColor To_Colour(Colour c, QPalette::ColorRole systemRole);

inline QString To_Text(const std::string& s) { return QString::fromStdString(s); }

// The contrast ratio of two colours, 1 (the same brightness) to 21 (black on white), from their
// relative luminance as the accessibility guidelines define it.
double Contrast(const QColor& a, const QColor& b);

// The caption colour of a disabled button on its face: the face darkened by half, and darker
// still where that is too faint to read, so that it stands out at 3.5 to 1 or more and still
// looks unlike the black caption of an enabled button.
QColor Disabled_Caption(const QColor& face);

// A message text with one line break wherever the game's text breaks its line: a line feed and
// a carriage return together, in either order, are one break, as is either of them alone.
QString To_Message_Text(const std::string& s);

}  // namespace ldv
