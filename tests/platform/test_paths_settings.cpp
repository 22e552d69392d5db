/*
 * Checks case-blind path resolution inside a temporary folder and the settings file, first with no
 * file and then read and written back. It also checks the run context built for the program
 * folder: its data and catalogue folders, its connect string and opening a bundled archive.
 */
#include "TestSupport.h"

#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

TEST(Paths, ResolvesEachComponentWithoutRegardToCase) {
    QTemporaryDir dir;
    testsupport::writeFile(dir.filePath(QStringLiteral("Archivi/Cataloghi/PIASTITA.pdf")), QStringLiteral("x"));
    // Each path component is matched against the disk without regard to case, and the result
    // carries the names as they are on disk.
    EXPECT_EQ(platform::resolvePath(dir.path(), QStringLiteral("archivi/cataloghi/piastita.PDF")),
              dir.filePath(QStringLiteral("Archivi/Cataloghi/PIASTITA.pdf")));
    // Backslash separators resolve the same as slashes.
    EXPECT_TRUE(platform::fileExists(dir.path(), QStringLiteral("ARCHIVI\\Cataloghi\\piastITA.pdf")));
    // A name that matches nothing is joined as it stands.
    EXPECT_EQ(platform::resolvePath(dir.path(), QStringLiteral("archivi/Nuovo.txt")), dir.filePath(QStringLiteral("Archivi/Nuovo.txt")));
    // The folder part of the unmatched name still resolves to "Archivi"; only the last component
    // is kept as given.
    EXPECT_FALSE(platform::fileExists(dir.path(), QStringLiteral("Archivi")));  // a folder is no file
}

TEST(Settings, DefaultsWithoutFileAndWritesBack) {
    QTemporaryDir dir;
    // A settings file that does not exist gives empty text rather than an error.
    platform::Settings none(dir.filePath(QStringLiteral("missing.ini")));
    EXPECT_EQ(none.text(QLatin1String(platform::Settings::DatabasePassword)), QString());
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    testsupport::writeFile(file, QStringLiteral("[Archivi]\nPassword=abc\n"));
    platform::Settings s(file);
    EXPECT_EQ(s.text(QLatin1String(platform::Settings::DatabasePassword)), QStringLiteral("abc"));
    EXPECT_TRUE(s.setValue(QStringLiteral("Aggiornamento/SitoWeb"), QStringLiteral("https://example.invalid")));
    // A fresh Settings on the same file reads the value, so setValue stored it in the file itself.
    EXPECT_EQ(platform::Settings(file).text(QStringLiteral("Aggiornamento/SitoWeb")), QStringLiteral("https://example.invalid"));
}

TEST(AppContext, FoldersAndConnectString) {
    auto ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
    EXPECT_TRUE(ctx.dataFolder.endsWith(QStringLiteral("/Archivi")));
    EXPECT_TRUE(ctx.catalogueFolder.endsWith(QStringLiteral("/Cataloghi")));
    // The password is the bundled settings file's, never one written into the code.
    EXPECT_EQ(ctx.connectString(), QStringLiteral(";pwd=") + testsupport::password());
    // Without this check, the equality above would also pass with both passwords empty.
    EXPECT_FALSE(testsupport::password().isEmpty());
    EXPECT_NO_THROW(ctx.openArchive(QStringLiteral("offerte2000.MDB")));
}
