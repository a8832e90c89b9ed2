// The window's fonts on this desktop.
#include "app/fonts.h"

#include <QFontMetrics>
#include <QRect>
#include <QStringList>
#include <algorithm>

namespace ldv {

QFont To_Font(const Font& f) {
  QFont font;
  QStringList families{QString::fromStdString(f.name)};
  if (f.name == "Courier New") {
    families << "Liberation Mono"
             << "Cousine"
             << "DejaVu Sans Mono";
    font.setStyleHint(QFont::Monospace);
  } else if (f.name == "Arial") {
    families << "Liberation Sans"
             << "Arimo"
             << "DejaVu Sans";
    font.setStyleHint(QFont::SansSerif);
  } else {
    families << "Microsoft Sans Serif"
             << "Liberation Sans"
             << "Arimo"
             << "DejaVu Sans Condensed"
             << "DejaVu Sans";
    font.setStyleHint(QFont::SansSerif);
  }
  font.setFamilies(families);
  font.setPointSizeF(f.size);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  return font;
}

// Stops at 6 points even if the text still overflows, and returns the font unchanged for empty
// text or an empty room.
QFont Fitted_Font(QFont font, const QString& text, QSize room, bool wrap) {
  if (text.isEmpty() || room.isEmpty()) return font;
  constexpr double smallest = 6.0;
  while (font.pointSizeF() > smallest) {
    const QFontMetrics metrics(font);
    // Wrapped text is measured at the room's width with practically unlimited height, so too many
    // lines show up as height and a single overlong word as width.
    const QRect need =
        wrap ? metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text)
             : QRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
    if (need.width() <= room.width() && need.height() <= room.height()) break;
    // The clamp makes 6.3 step to 6.0, which ends the loop.
    font.setPointSizeF(std::max(smallest, font.pointSizeF() - 0.5));
  }
  return font;
}

}  // namespace ldv
