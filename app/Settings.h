#pragma once
// The program's settings, read once at start from $XDG_CONFIG_HOME/qelvo/qelvo.ini. The program
// never writes the file; a missing file or key gives the built-in default.

#include <QByteArray>
#include <QHash>
#include <QString>

struct Settings {
    QString makerServer;      // maker/server: scheme and host, no trailing slash
    QString playInfoService;  // changba/playinfo_service
    QString siteValue;        // changba/site: sent as d, URL-encoded
    QString clientId;         // changba/client_id: 40 hex digits sent as uu
    QString changbaSample;    // changba/sample
    QString meipaiSample;     // meipai/sample
    QString kuaishouSample;   // kuaishou/sample
    QString contact;          // service/contact
};

Settings LoadSettings();

// The values of an INI file (UTF-8) by "section/key", each exactly as it stands after the first
// '=' of its line, blanks around it trimmed and one pair of enclosing double quotes removed:
// commas, semicolons, '=', backslashes and quotes inside it are the value's own.
QHash<QString, QString> ReadIniValues(const QByteArray& contents);
