/*
 * Reads the settings file, if there is one, and fills a Settings structure from it. LoadSettings
 * takes in the whole file, ReadIniValues splits it into a table keyed by section and key, and each
 * field is then looked up there with its built-in constant as the fallback. Nothing is cached, so
 * a second call would read the file again. Values remain plain strings and are not checked here.
 */
#include "app/Settings.h"

#include <QFile>
#include <QStandardPaths>

namespace {

// Built-in values, used for every key the settings file does not hold.
const char* const kMakerServer = "http://www.qelvo.com";
const char* const kPlayInfoService = "http://p.bokecc.com";
// Kept in percent-encoded form, where %2E is the dot; a replacement in the file has to be encoded
// too.
const char* const kSiteValue = "changba%2Ecom";
const char* const kClientId = "A4C123B1612DD272D1371C17149D439536B3216F";
const char* const kChangbaSample =
    "http://changba.com/s/2O76UMFxFkMqR5Kjp1vRtW?code="
    "1fjORS_6ilI8ihN5KXSc7Tvo_hBKqFYY_kv5ZJr3J1TWDtkwtDDb-xHKas1VOqg6YYZYn9ZhyiA4uoRgnatmUdjAWt"
    "GSU8po-799NksnRH9ucAUsdMlHUv";
const char* const kMeipaiSample = "http://www.meipai.com/media/372915864";
const char* const kKuaishouSample =
    "http://www.kuaishou.com/i/photo/lwx?stype=2&cc=copylink&userId=4827163&photoId=251847396";
const char* const kContact = "2851647390";

QString SettingsPath() {
    // The generic location adds no application name of its own, so the program's folder is part of
    // the text appended here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/qelvo/qelvo.ini");
}

QString Unquoted(const QString& value) {
    // The length test keeps a value that is one lone quote, which would otherwise count as both
    // the opening and the closing one. Since the caller trims before this, quotes are the way to
    // keep blanks at the ends of a value.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
        value.endsWith(QLatin1Char('"'))) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

}  // namespace

QHash<QString, QString> ReadIniValues(const QByteArray& contents) {
    QString text = QString::fromUtf8(contents);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);  // a byte-order mark of an editor
    QHash<QString, QString> values;
    QString section;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();  // also the CR of CR LF line ends
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            // QSettings writes top-level keys under [General].
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips a line without '=' (-1) and one with nothing before it (0).
        if (equals <= 0) continue;
        const QString key = line.left(equals).trimmed();
        if (key.isEmpty()) continue;
        const QString name = section.isEmpty() ? key : section + QLatin1Char('/') + key;
        // A repeated key replaces the earlier one, so the last wins. Under [changba], the line
        // "site = a=b" is stored as "changba/site" with the value "a=b".
        values.insert(name, Unquoted(line.mid(equals + 1).trimmed()));
    }
    return values;
}

Settings LoadSettings() {
    QByteArray contents;
    QFile file(SettingsPath());
    // A file that cannot be opened leaves contents empty, which parses to an empty table and so
    // gives every default.
    if (file.open(QIODevice::ReadOnly)) contents = file.readAll();
    const QHash<QString, QString> values = ReadIniValues(contents);
    const auto read = [&values](const char* key, const char* fallback) {
        // The fallback is for an absent key only: "server=" under [maker] stores an empty string,
        // and that is what the field gets.
        return values.value(QLatin1String(key), QString::fromUtf8(fallback));
    };
    Settings settings;
    settings.makerServer = read("maker/server", kMakerServer);
    settings.playInfoService = read("changba/playinfo_service", kPlayInfoService);
    settings.siteValue = read("changba/site", kSiteValue);
    settings.clientId = read("changba/client_id", kClientId);
    settings.changbaSample = read("changba/sample", kChangbaSample);
    settings.meipaiSample = read("meipai/sample", kMeipaiSample);
    settings.kuaishouSample = read("kuaishou/sample", kKuaishouSample);
    settings.contact = read("service/contact", kContact);
    return settings;
}
