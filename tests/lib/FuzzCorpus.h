// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The committed inputs of a fuzz corpus, replayed through the fuzz target's
// own entry point, which the test is built with.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// The inputs (*.bin) of a corpus folder, in name order.
inline QStringList CorpusFiles(const QString& folder)
{
    const QDir corpus(folder);
    QStringList files;
    for (const QString& name : corpus.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name))
        files << corpus.filePath(name);
    return files;
}

// The input's bytes, or none when it cannot be read.
inline QByteArray ReadInput(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void ReplayInput(const QByteArray& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                           static_cast<std::size_t>(input.size()));
}

// A _data() table of the corpus: one row an input, named by its file, with its
// path in the column "path". An empty folder fails the table.
inline void AddCorpusRows(const QString& folder)
{
    QTest::addColumn<QString>("path");
    const QStringList files = CorpusFiles(folder);
    QVERIFY2(!files.isEmpty(), qPrintable("no inputs in " + folder));
    for (const QString& path : files)
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

// The input in the file replayed; false, and nothing run, when it cannot be
// read or is empty.
[[nodiscard]] inline bool ReplayCorpusFile(const QString& path)
{
    const QByteArray input = ReadInput(path);
    if (input.isEmpty())
        return false;
    ReplayInput(input);
    return true;
}
