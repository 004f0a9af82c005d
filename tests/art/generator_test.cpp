// The art is made, not stored: the generator must give the same bytes every
// time, and what the build embedded must be exactly what it gives.
#include "tests/art/art_test_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

bool RunGenerator(const QString& folder)
{
    QProcess generator;
    generator.start(QStringLiteral(QUORVANE_ART_GENERATOR), {folder});
    return generator.waitForFinished(120000) && generator.exitStatus() == QProcess::NormalExit &&
           generator.exitCode() == 0;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(ArtGenerator, TwoRunsGiveTheSameBytesAsTheEmbeddedArt)
{
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    ASSERT_TRUE(RunGenerator(first.path()));
    ASSERT_TRUE(RunGenerator(second.path()));
    const QFileInfoList files = QDir(first.path()).entryInfoList(QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), 2 * 8 + 11 + 2 * 2);  // pictures at 1x and 2x, waves once
    for (const QFileInfo& file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        const QByteArray bytes = FileBytes(file.filePath());
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_EQ(bytes, FileBytes(QDir(second.path()).filePath(file.fileName())));
        EXPECT_EQ(bytes, ResourceBytes(file.completeBaseName()));
    }
}
