// The models' measures, colours and texts as Qt takes them.
#include "app/conversions.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ldv {

TwipScale TwipScale::Of_Screen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return TwipScale(screen ? screen->logicalDotsPerInch() : 96.0);
}

// At 120 dpi scale_ is 1.25, so 300 twips become 25 pixels; halves round away from zero.
int TwipScale::To_Pixels(Twips t) const { return static_cast<int>(std::lround(t * scale_ / 15.0)); }

Twips TwipScale::To_Twips(int pixels) const {
  return static_cast<Twips>(std::lround(pixels * 15.0 / scale_));
}

QRect TwipScale::To_Rect(const Geometry& g) const {
  // Width and height are differences of rounded edges. At 96 dpi a left of 20 and a width of 20
  // give edges 1 and 3, so 2 pixels, where the width rounded alone would give 1.
  const int left = To_Pixels(g.left), top = To_Pixels(g.top);
  return {left, top, To_Pixels(g.left + g.width) - left, To_Pixels(g.top + g.height) - top};
}

QPoint Work_Area_Origin() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().topLeft() : QPoint(0, 0);
}

QColor To_Colour(Colour c, QPalette::ColorRole systemRole) {
  // The top bit marks a system entry; otherwise red is the lowest byte, so 0x0000FF is pure red.
  if (c & 0x80000000u) {
    if (c == SystemButtonFace) return QApplication::palette().color(QPalette::Button);
    return QApplication::palette().color(systemRole);
  }
  return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
                static_cast<int>((c >> 16) & 0xFFu));
}

}  // namespace ldv
