// The models' measures on screen.
#include "app/conversions.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ldv {

TwipScale TwipScale::Of_Screen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return TwipScale(screen ? screen->logicalDotsPerInch() : 96.0);
}

int TwipScale::To_Pixels(Twips t) const { return static_cast<int>(std::lround(t * scale_ / 15.0)); }

Twips TwipScale::To_Twips(int pixels) const {
  return static_cast<Twips>(std::lround(pixels * 15.0 / scale_));
}

QRect TwipScale::To_Rect(const Geometry& g) const {
  const int left = To_Pixels(g.left), top = To_Pixels(g.top);
  return {left, top, To_Pixels(g.left + g.width) - left, To_Pixels(g.top + g.height) - top};
}

QPoint Work_Area_Origin() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().topLeft() : QPoint(0, 0);
}

}  // namespace ldv
