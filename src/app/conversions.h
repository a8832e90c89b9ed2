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

}  // namespace ldv
