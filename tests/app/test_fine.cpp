// The end of a run: the process ends with the event loop's result, and what the run wrote through
// the C library's buffered streams reaches its files.

#include "Fine.h"
#include "ProgrammaAvviato.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// A run that writes "scritto" into `file` through a buffered stream, then ends with 3.
[[noreturn]] void corsaCheFinisce(const QString& file) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char nome[] = "test";
    char* argv[] = {nome, nullptr};
    QGuiApplication app(argc, argv);
    testsupport::ProgrammaAvviato run(true);  // its archives and kept records open
    FILE* f = std::fopen(QFile::encodeName(file).constData(), "w");
    if (!f) std::exit(1);
    std::fputs("scritto", f);  // still in the stream's buffer
    std::exit(programma::termina(run.ctx(), 3));
}

TEST(FineDeathTest, TheRunEndsWithItsResultAndItsBufferedOutputWritten) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The file both this process and the one that ends share: named here, inherited by the other.
    if (qEnvironmentVariableIsEmpty("SELEZIONE_FINE_FILE"))
        qputenv("SELEZIONE_FINE_FILE", QDir::temp().filePath(QStringLiteral("selezione-fine-%1.txt").arg(::getpid())).toLocal8Bit());
    const QString file = qEnvironmentVariable("SELEZIONE_FINE_FILE");
    QFile::remove(file);
    EXPECT_EXIT(corsaCheFinisce(file),
        ::testing::ExitedWithCode(3), "");
    QFile scritto(file);
    ASSERT_TRUE(scritto.open(QIODevice::ReadOnly));
    EXPECT_EQ(scritto.readAll(), QByteArray("scritto"));
    scritto.close();
    QFile::remove(file);
}

}  // namespace
