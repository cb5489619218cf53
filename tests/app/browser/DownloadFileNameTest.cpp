// The download browser's rules for file names and for where its window opens: pure steps and
// the reservation in a real (temporary) folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "BrowserTestEnv.h"
#include "app/browser/DownloadFileName.h"
#include "app/browser/WindowPlacement.h"

namespace {

QString Repeat(const QString& part, qsizetype times) { return part.repeated(times); }
// Bytes left for the base of a name with a four-byte extension.
constexpr qsizetype kRoom = kMaxFileNameBytes - 4;
// Built from a QChar because a C string literal would end at the NUL.
const QString kNul(QChar(0));
const QString kCjk = QStringLiteral("歌");                     // 3 bytes of UTF-8
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // 4 bytes, a surrogate pair

// The url matters only when nothing usable is left of the suggested name.
struct NameCase {
    const char* what;
    QString suggested;
    const char* url;
    QString expected;
};

TEST(DownloadFileNameTest, MakesHostileNamesPlainVisibleAndShortEnough) {
    // The C0 literal is split after \x1B, as the hex escape would otherwise swallow the following
    // b as a digit. The long names show where the cut falls: 70 emoji are 280 bytes, and kRoom / 4
    // whole ones are kept, never half a surrogate pair. An "extension" of 300 letters is not
    // spared: "a." takes 2 bytes and the x's get the rest.
    const std::vector<NameCase> cases{
        {"plain", "clip.mp4", "http://h/v/x", "clip.mp4"},
        {"NUL then a dot hides nothing", kNul + ".bash_profile", "http://h/x", "bash_profile"},
        {"dots, blanks and NULs mixed", " ." + kNul + ". clip.mp4 ", "http://h/x", "clip.mp4"},
        {"C0 controls",
         "a\x01\n\r\x1B"
         "b.mp4",
         "http://h/x", "a____b.mp4"},
        {"DEL and C1", "a" + QString(QChar(0x7F)) + QChar(0x85) + QChar(0x9F) + "b.mp4",
         "http://h/x", "a___b.mp4"},
        {"NUL inside is dropped", "cl" + kNul + "ip.mp4", "http://h/x", "clip.mp4"},
        {"folder part", "../../.ssh/authorized_keys", "http://h/x", "authorized_keys"},
        {"backslash folder part", "..\\..\\clip.mp4", "http://h/x", "clip.mp4"},
        {"only dots: the address names it", "..", "http://h/v/song.mp4", "song.mp4"},
        {"only a NUL: the address names it", kNul, "http://h/v/song.mp4", "song.mp4"},
        {"address name decoded", "", "http://h/a/%E6%AD%8C%20x.mp4", kCjk + " x.mp4"},
        {"hidden address name", "", "http://h/a/.profile", "profile"},
        {"nothing at all", "", "http://h/", "download"},
        {"300 bytes of ASCII", Repeat("a", 300) + ".mp4", "http://h/x",
         Repeat("a", kRoom) + ".mp4"},
        {"300 bytes of CJK", Repeat(kCjk, 100) + ".mp4", "http://h/x",
         Repeat(kCjk, kRoom / 3) + ".mp4"},
        {"surrogate pairs stay whole", Repeat(kEmoji, 70) + ".mp4", "http://h/x",
         Repeat(kEmoji, kRoom / 4) + ".mp4"},
        {"a long 'extension' is cut too", "a." + Repeat("x", 300), "http://h/x",
         "a." + Repeat("x", kMaxFileNameBytes - 2)},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = DownloadFileName(c.suggested, QUrl(QString::fromLatin1(c.url)));
        EXPECT_EQ(name, c.expected);
        // The limit counts UTF-8 bytes, not QString units: 歌 is one unit but three bytes.
        EXPECT_LE(name.toUtf8().size(), kMaxFileNameBytes);
    }
}

class ReserveTest : public ::testing::Test {
  protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // WriteOnly empties a file that already exists, so this also overwrites a reserved one. The
    // function returns void because ASSERT_TRUE requires it.
    void MakeFile(const QString& name, const QByteArray& bytes = "mine") const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir m_dir;
    // Link targets lie in a second folder, so a file made through a link would not show up in the
    // listing of the first.
    QTemporaryDir m_elsewhere;
};

TEST_F(ReserveTest, AnyExistingEntryTakesTheNameAndTheNewOneIsCreatedEmpty) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        QString name;
        QString expected;
    };
    const QString longBase = Repeat("a", 300);
    // The file "x.mp4.download" blocks "x.mp4" although that name itself is free. In the last case
    // the name already has full length: " (1)" needs 4 bytes, so the base shrinks from kRoom to
    // kRoom - 4 and the total stays at kMaxFileNameBytes.
    const std::vector<Case> cases{
        {"free", [] {}, "x.mp4", "x.mp4"},
        {"a file", [this] { MakeFile("x.mp4"); }, "x.mp4", "x (1).mp4"},
        {"a dangling link",
         [this] { ASSERT_TRUE(QFile::link(m_elsewhere.filePath("target"), Path("x.mp4"))); },
         "x.mp4", "x (1).mp4"},
        {"a folder", [this] { ASSERT_TRUE(QDir(Path(".")).mkdir("x.mp4")); }, "x.mp4", "x (1).mp4"},
        {"the engine's partial file", [this] { MakeFile("x.mp4.download"); }, "x.mp4", "x (1).mp4"},
        {"numbered ones too",
         [this] {
             MakeFile("x.mp4");
             MakeFile("x (1).mp4");
         },
         "x.mp4", "x (2).mp4"},
        {"numbering still fits", [&] { MakeFile(DownloadFileName(longBase + ".mp4", QUrl())); },
         DownloadFileName(longBase + ".mp4", QUrl()), Repeat("a", kRoom - 4) + " (1).mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder. Removing it recursively deletes the folder itself
        // as well, so it is made again.
        ASSERT_TRUE(QDir(m_dir.path()).removeRecursively() && QDir().mkpath(m_dir.path()));
        c.prepare();
        // QDir::System is needed to list dangling links, which would otherwise be missing from
        // both snapshots.
        const QStringList before =
            QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        const ReservedFile file = ReserveFileName(QDir(m_dir.path()), c.name);
        EXPECT_EQ(file.path, Path(c.expected)) << file.error.toStdString();
        EXPECT_TRUE(file.error.isEmpty());
        const QFileInfo reserved(file.path);
        // isFile() follows links, so a link to a file would pass without the second check.
        EXPECT_TRUE(reserved.isFile() && !reserved.isSymLink());
        EXPECT_EQ(reserved.size(), 0);
        // Nothing that stood there changed, and nothing was made through a link.
        EXPECT_FALSE(QFileInfo::exists(m_elsewhere.filePath("target")));
        QStringList after =
            QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        // With the new name taken out once, the list must equal the earlier one: exactly one entry
        // was added and none vanished.
        after.removeOne(c.expected);
        EXPECT_EQ(after, before);
    }
}

TEST_F(ReserveTest, AReservedNameIsTakenUntilReleasedAndReleaseSparesWhatIsNotOurs) {
    const ReservedFile first = ReserveFileName(QDir(m_dir.path()), "x.mp4");
    // The empty file left by the first call is itself what makes the name taken for the second.
    const ReservedFile second = ReserveFileName(QDir(m_dir.path()), "x.mp4");
    EXPECT_EQ(first.path, Path("x.mp4"));
    EXPECT_EQ(second.path, Path("x (1).mp4"));

    ReleaseReservation(first);
    EXPECT_FALSE(QFileInfo::exists(first.path));
    // Once released, the plain name is free again and no number is skipped to.
    EXPECT_EQ(ReserveFileName(QDir(m_dir.path()), "x.mp4").path, Path("x.mp4"));

    // Written into: the download (or someone) made it a real file.
    MakeFile("x (1).mp4", "data");
    // The file now holds 4 bytes, so releasing must leave it: deleting it would lose data.
    ReleaseReservation(second);
    EXPECT_TRUE(QFileInfo::exists(second.path));

    // Replaced by another empty file: not ours any more.
    const ReservedFile third = ReserveFileName(QDir(m_dir.path()), "y.mp4");
    // The new file has the same name and is empty too, so name and size cannot tell it apart; the
    // release has to recognise the very file it created.
    ASSERT_TRUE(QFile::remove(third.path));
    MakeFile("y.mp4", "");
    ReleaseReservation(third);
    EXPECT_TRUE(QFileInfo::exists(third.path));
}

TEST_F(ReserveTest, AFolderThatCannotBeMadeSaysWhy) {
    QString error;
    // Missing parents are created on the way, and a folder that already exists counts as success,
    // as the repeated call shows.
    EXPECT_TRUE(MakeDownloadFolder(Path("a/b/Downloads"), &error));
    EXPECT_TRUE(QFileInfo(Path("a/b/Downloads")).isDir());
    EXPECT_TRUE(MakeDownloadFolder(Path("a/b/Downloads"), &error));

    MakeFile("Downloads");
    // The plain file blocks the folder itself in the first round and a parent of it in the second.
    // The message must name the requested folder both times.
    for (const QString& folder : {Path("Downloads"), Path("Downloads/sub")}) {
        SCOPED_TRACE(folder.toStdString());
        // Without this, the text from the previous round could satisfy the checks.
        error.clear();
        EXPECT_FALSE(MakeDownloadFolder(folder, &error));
        EXPECT_TRUE(error.contains(folder)) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("已有同名文件"))) << error.toStdString();
    }
}

TEST(PlaceBesideTest, NeverCoversTheOwnerWhileTheScreenHasRoom) {
    struct Case {
        const char* what;
        QRect owner;
        QRect available;
        QPoint expected;
    };
    const QSize size(380, 120);
    // The places are tried in the order right, below, left, above, with a gap of 8. Right of the
    // first owner: 100 + 434 + 8 = 542. At x = 800 that would end at 1242 + 380 = 1622, beyond
    // 1280, so the window goes below: 100 + 326 + 8 = 434. Left gives 846 - 8 - 380 = 458, above
    // gives 698 - 8 - 120 = 570. With no room anywhere, x is pulled back to 800 - 380 = 420.
    const std::vector<Case> cases{
        {"room on the right", {100, 100, 434, 326}, {0, 0, 1280, 1024}, {542, 100}},
        {"at the right edge: below", {800, 100, 434, 326}, {0, 0, 1280, 1024}, {800, 434}},
        {"small screen, owner at 0,0: below", {0, 0, 434, 326}, {0, 0, 800, 600}, {0, 334}},
        {"bottom right corner: left", {846, 698, 434, 326}, {0, 0, 1280, 1024}, {458, 698}},
        {"wide owner at the bottom: above", {0, 698, 1280, 326}, {0, 0, 1280, 1024}, {0, 570}},
        {"owner fills the screen: kept on it", {0, 0, 800, 600}, {0, 0, 800, 600}, {420, 0}},
        {"screen not at 0,0", {1300, 20, 434, 326}, {1280, 0, 1280, 1024}, {1742, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint corner = PlaceBeside(c.owner, size, c.available);
        EXPECT_EQ(corner, c.expected);
        EXPECT_TRUE(c.available.contains(QRect(corner, size)));
        // An owner that fills the screen cannot be avoided; there, staying on the screen is all
        // that is asked.
        if (c.owner != c.available) {
            EXPECT_FALSE(QRect(corner, size).intersects(c.owner));
        }
    }
}

}  // namespace
