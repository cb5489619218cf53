// Settings come from the user's ini file; every key it lacks has a built-in value of the form
// the program's requests need.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "app/Settings.h"

namespace {

QString IniPath() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/qelvo/qelvo.ini");
}

void WriteIni(const QByteArray& contents) {
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/qelvo"));
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    file.close();
    QSettings(QSettings::IniFormat, QSettings::UserScope, "qelvo", "qelvo").sync();
}

TEST(SettingsTest, BuiltInValuesHaveTheirForms) {
    QFile::remove(IniPath());
    const Settings settings = LoadSettings();
    struct Form {
        const char* key;
        QString value;
        const char* pattern;
    };
    const Form forms[] = {
        {"maker/server", settings.makerServer, "^http://[^/]+$"},
        {"changba/playinfo_service", settings.playInfoService, "^http://[^/]+$"},
        {"changba/site", settings.siteValue, "^changba%2Ecom$"},
        {"changba/client_id", settings.clientId, "^[0-9A-F]{40}$"},
        {"changba/sample", settings.changbaSample,
         "^http://changba\\.com/s/[A-Za-z0-9_-]{22}\\?code=[A-Za-z0-9_-]{118}$"},
        {"meipai/sample", settings.meipaiSample, "^http://www\\.meipai\\.com/media/[0-9]{9}$"},
        {"kuaishou/sample", settings.kuaishouSample,
         "^http://www\\.kuaishou\\.com/i/photo/lwx\\?stype=2&cc=copylink&userId=[0-9]{7}"
         "&photoId=[0-9]{9}$"},
        {"service/contact", settings.contact, "^[0-9]{5,12}$"},
    };
    for (const Form& form : forms) {
        EXPECT_TRUE(
            QRegularExpression(QString::fromUtf8(form.pattern)).match(form.value).hasMatch())
            << form.key << " = " << form.value.toStdString();
    }
    EXPECT_FALSE(QFile::exists(IniPath()));  // reading writes nothing
}

TEST(SettingsTest, FileValuesReplaceTheBuiltInOnes) {
    WriteIni(
        "[maker]\nserver=http://127.0.0.1:8080\n"
        "[service]\ncontact=12345\n"
        "[changba]\nclient_id=0123456789ABCDEF0123456789ABCDEF01234567\n");
    const Settings settings = LoadSettings();
    EXPECT_EQ(settings.makerServer, QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(settings.contact, QStringLiteral("12345"));
    EXPECT_EQ(settings.clientId, QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567"));
    EXPECT_EQ(settings.siteValue, QStringLiteral("changba%2Ecom"));  // not in the file
    QFile::remove(IniPath());
}

}  // namespace
