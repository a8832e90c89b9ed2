// The models' measures, colours and texts as Qt takes them.
#include "app/conversions.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace ldv {

TwipScale TwipScale::Of_Screen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return TwipScale(screen ? screen->logicalDotsPerInch() : 96.0);
}

// A pixel is 15 twips at scale 1. At 120 dpi the scale is 1.25, so 300 twips become 25 pixels.
int TwipScale::To_Pixels(Twips t) const { return static_cast<int>(std::lround(t * scale_ / 15.0)); }

Twips TwipScale::To_Twips(int pixels) const {
  return static_cast<Twips>(std::lround(pixels * 15.0 / scale_));
}

// The width and height are differences of rounded edges, not rounded themselves. At scale 1, left
// 7 and width 16 give the edges 0 and 2, so 2 pixels, where 16 twips alone would round to 1.
QRect TwipScale::To_Rect(const Geometry& g) const {
  const int left = To_Pixels(g.left), top = To_Pixels(g.top);
  return {left, top, To_Pixels(g.left + g.width) - left, To_Pixels(g.top + g.height) - top};
}

QPoint Work_Area_Origin() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().topLeft() : QPoint(0, 0);
}

QColor To_Colour(Colour c, QPalette::ColorRole systemRole) {
  // The top bit marks a system entry. The button face has its own role; any other entry takes the
  // role the caller passes.
  if (c & 0x80000000u) {
    if (c == SystemButtonFace) return QApplication::palette().color(QPalette::Button);
    return QApplication::palette().color(systemRole);
  }
  return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
                static_cast<int>((c >> 16) & 0xFFu));
}

namespace {

double Luminance(const QColor& c) {
  const auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Disabled_Caption(const QColor& face) {
  constexpr double wanted = 3.5;  // some room above 3 for the smoothing of the letters' edges
  double share = 0.5;
  QColor caption;
  // A white face passes at the first share, with a contrast of about 4. A very dark face can never
  // reach the wanted contrast, so the loop also ends once the share has fallen below 0.05, after
  // twelve rounds at most.
  for (;;) {
    caption = QColor::fromRgbF(static_cast<float>(face.redF() * share),
                               static_cast<float>(face.greenF() * share),
                               static_cast<float>(face.blueF() * share));
    if (Contrast(caption, face) >= wanted || share < 0.05) return caption;
    share *= 0.8;
  }
}

QString To_Message_Text(const std::string& s) {
  std::string text;
  text.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c != '\n' && c != '\r') {
      text += c;
      continue;
    }
    text += '\n';
    const char pair = c == '\n' ? '\r' : '\n';
    // Only the opposite character is swallowed, so two line feeds in a row stay two breaks and
    // keep their blank line.
    if (i + 1 < s.size() && s[i + 1] == pair) ++i;
  }
  return To_Text(text);
}

}  // namespace ldv
