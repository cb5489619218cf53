#pragma once
// The one boundary between the system's texts (GB18030 bytes) and Qt's Unicode strings.
// Every character passes both ways unchanged but for 24 private-use ones (U+E78D-E796 and 14
// between U+E816 and U+E864) that glibc's GB18030 has no code for: they are dropped on the way in.

#include <QString>

#include "text/Text.h"

QString ToQString(const Text& text);
Text FromQString(const QString& string);
