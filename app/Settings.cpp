#include "app/Settings.h"

#include <QSettings>

namespace {

// Built-in values, used for every key the settings file does not hold.
const char* const kMakerServer = "http://www.qelvo.com";
const char* const kPlayInfoService = "http://p.bokecc.com";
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

QString Read(const QSettings& settings, const char* key, const char* fallback) {
    return settings.value(QLatin1String(key), QString::fromUtf8(fallback)).toString();
}

}  // namespace

Settings LoadSettings() {
    const QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("qelvo"),
                         QStringLiteral("qelvo"));
    Settings settings;
    settings.makerServer = Read(file, "maker/server", kMakerServer);
    settings.playInfoService = Read(file, "changba/playinfo_service", kPlayInfoService);
    settings.siteValue = Read(file, "changba/site", kSiteValue);
    settings.clientId = Read(file, "changba/client_id", kClientId);
    settings.changbaSample = Read(file, "changba/sample", kChangbaSample);
    settings.meipaiSample = Read(file, "meipai/sample", kMeipaiSample);
    settings.kuaishouSample = Read(file, "kuaishou/sample", kKuaishouSample);
    settings.contact = Read(file, "service/contact", kContact);
    return settings;
}
