#pragma once
// The one boundary between the system's texts (GB18030 bytes) and Qt's Unicode strings.
// GB18030 holds every Unicode character, so both directions are lossless.

#include <QString>

#include "text/Text.h"

QString ToQString(const Text& text);
Text FromQString(const QString& string);
