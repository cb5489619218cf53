// Settings come from the user's ini file, each value exactly as it stands there; every key it
// lacks has a built-in value of the form the program's requests need.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include "app/Settings.h"

namespace {

// The tests check the settings on two levels: ReadIniValues gets raw bytes and is tested without a
// file, while LoadSettings reads the real file below XDG_CONFIG_HOME. That file is shared by the
// tests, so the ones that write it remove it at the end, and the test of the built-in values
// removes it at the start. The environment variable has to name a writable directory before they
// run, because the path is built from it on each call.
QString IniPath() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/qelvo/qelvo.ini");
}

// Creates the directory if needed and replaces the whole file, so nothing of an earlier test
// remains. The file is closed before returning, so LoadSettings finds all the bytes on disk. A
// failed assertion leaves only this helper, which has to return void for that; the calling test
// goes on.
void WriteIni(const QByteArray& contents) {
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/qelvo"));
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    file.close();
}

TEST(SettingsTest, BuiltInValuesHaveTheirForms) {
    // Without a file each value has to come from the program itself.
    QFile::remove(IniPath());
    const Settings settings = LoadSettings();
    struct Form {
        const char* key;
        QString value;
        const char* pattern;
    };
    // The patterns fix the form and not the value. The two servers end after the host, without a
    // slash or path; the site keeps its dot percent-encoded as %2E; the client id is 40 hex digits
    // in capitals.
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
        // match() also accepts a hit in the middle of a text, so the patterns carry ^ and $ to
        // cover the whole value. The message names the key and prints the value that failed.
        EXPECT_TRUE(
            QRegularExpression(QString::fromUtf8(form.pattern)).match(form.value).hasMatch())
            << form.key << " = " << form.value.toStdString();
    }
    EXPECT_FALSE(QFile::exists(IniPath()));  // reading writes nothing
}

TEST(SettingsTest, FileValuesReplaceTheBuiltInOnes) {
    // The file sets one key in each of three sections. The client id is in the same section as the
    // site, which is left out to show that fallback works for each key and not for whole sections.
    WriteIni(
        "[maker]\nserver=http://127.0.0.1:8080\n"
        "[service]\ncontact=12345\n"
        "[changba]\nclient_id=0123456789ABCDEF0123456789ABCDEF01234567\n");
    const Settings settings = LoadSettings();
    EXPECT_EQ(settings.makerServer, QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(settings.contact, QStringLiteral("12345"));
    EXPECT_EQ(settings.clientId, QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567"));
    EXPECT_EQ(settings.siteValue, QStringLiteral("changba%2Ecom"));  // not in the file
    // Removed so that a test running later does not read these values.
    QFile::remove(IniPath());
}

// A null value and an empty one mean different things: null says the key must be absent, "" says
// it is present with nothing after the equals sign.
struct IniCase {
    const char* what;
    const char* contents;
    const char* key;
    const char* value;  // nullptr: the key is not there
};

TEST(SettingsTest, ValuesAreTheTextThatStandsInTheFile) {
    // The value is the rest of the line after the first equals sign, with outer blanks cut off. A
    // surrounding pair of quotes is removed and protects the blanks inside, while a single quote
    // mark stays. Commas and backslashes are plain text here, unlike in QSettings, which would
    // make a list of the one and escapes of the other. Keys in the General section carry no
    // prefix, and a byte-order mark must not hide the first section.
    const IniCase cases[] = {
        {"comma", "[changba]\nsample=http://a/s/abc?a=1,2\n", "changba/sample",
         "http://a/s/abc?a=1,2"},
        {"comma and blanks", "[service]\ncontact=QQ 2851647390, 微信 qelvo\n", "service/contact",
         "QQ 2851647390, 微信 qelvo"},
        {"blanks around =", "[maker]\n  server =  http://127.0.0.1:81 \t\n", "maker/server",
         "http://127.0.0.1:81"},
        {"= in the value", "[kuaishou]\nsample=http://k/i?stype=2&cc=copylink\n", "kuaishou/sample",
         "http://k/i?stype=2&cc=copylink"},
        {"quoted", "[service]\ncontact=\" 2851647390, 微信 \"\n", "service/contact",
         " 2851647390, 微信 "},
        {"one quote is text", "[service]\ncontact=\"QQ\n", "service/contact", "\"QQ"},
        {"semicolon and hash", "[meipai]\nsample=http://m/a;b#c\n", "meipai/sample",
         "http://m/a;b#c"},
        {"backslashes", "[service]\ncontact=a\\nb\\x41\n", "service/contact", "a\\nb\\x41"},
        {"empty value", "[service]\ncontact=\n", "service/contact", ""},
        {"CR LF and a byte-order mark", "\xEF\xBB\xBF[maker]\r\nserver=http://h\r\n",
         "maker/server", "http://h"},
        {"comment lines", "; server=x\n# server=y\n[maker]\n;server=z\n", "maker/server", nullptr},
        {"key of another section", "[service]\nserver=http://h\n", "maker/server", nullptr},
        {"top level under General", "[General]\nmaker/server=http://g\n", "maker/server",
         "http://g"},
        {"later line wins", "[maker]\nserver=http://1\nserver=http://2\n", "maker/server",
         "http://2"},
    };
    for (const IniCase& row : cases) {
        SCOPED_TRACE(row.what);
        // The result is keyed by section and name joined with a slash, as in "maker/server".
        const QHash<QString, QString> values = ReadIniValues(QByteArray(row.contents));
        const QString key = QString::fromUtf8(row.key);
        if (!row.value) {
            EXPECT_FALSE(values.contains(key));
            continue;
        }
        // QHash::value() gives an empty string for an unknown key, so without this check the row
        // with the empty value would pass even if the key had been dropped.
        ASSERT_TRUE(values.contains(key));
        EXPECT_EQ(values.value(key).toStdString(), std::string(row.value));
    }
}

TEST(SettingsTest, ValuesWithCommasReachTheSettings) {
    // The same kind of values, now by way of the file and LoadSettings, with blanks on both sides
    // of an equals sign as well.
    WriteIni(
        "[changba]\nsample=http://127.0.0.1/s/abc?a=1,2\n"
        "[meipai]\nsample=http://127.0.0.1/media/1,2\n"
        "[service]\ncontact = QQ 2851647390, 微信 qelvo\n");
    const Settings settings = LoadSettings();
    EXPECT_EQ(settings.changbaSample, QStringLiteral("http://127.0.0.1/s/abc?a=1,2"));
    EXPECT_EQ(settings.meipaiSample, QStringLiteral("http://127.0.0.1/media/1,2"));
    EXPECT_EQ(settings.contact, QStringLiteral("QQ 2851647390, 微信 qelvo"));
    // The file says nothing of this key, so the built-in sample still applies.
    EXPECT_TRUE(settings.kuaishouSample.startsWith(QStringLiteral("http://www.kuaishou.com/")));
    QFile::remove(IniPath());
}

}  // namespace
