#pragma once
// The program's settings, read once at start from $XDG_CONFIG_HOME/qelvo/qelvo.ini (QSettings,
// INI format, user scope). The program never writes the file; a missing key gives the default.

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
