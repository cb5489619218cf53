#include "app/toolkit/QtText.h"

#include "net/Encoding.h"

QString ToQString(const Text& text) {
    const Bytes utf8 = ConvertEncoding(Bytes(text.begin(), text.end()), "GB18030", "UTF-8");
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()),
                             static_cast<qsizetype>(utf8.size()));
}

Text FromQString(const QString& string) {
    const QByteArray utf8 = string.toUtf8();
    const Bytes gb = ConvertEncoding(Bytes(utf8.begin(), utf8.end()), "UTF-8", "GB18030");
    Text text(gb.begin(), gb.end());
    // A system text never holds a NUL byte: it ends at the first one.
    if (const auto nul = text.find('\0'); nul != Text::npos) text.resize(nul);
    return text;
}
