// The window's fonts on this desktop: the named faces or their nearest kin, made to fit.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include "common/controls.h"

namespace ldv {

// The named face where the desktop has it, else one of the same kind, as narrow as can be
// found: the windows were laid out for narrow faces.
QFont To_Font(const Font& f);

// The font made smaller, half a point at a time, until the text fits the room; where the
// desktop lacks the window's own faces its others are often wider.
QFont Fitted_Font(QFont font, const QString& text, QSize room, bool wrap);

}  // namespace ldv
