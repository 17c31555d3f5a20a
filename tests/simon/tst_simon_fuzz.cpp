// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzCorpus.h"

#include <QTest>
#include <cstdint>

// The committed fuzz corpus (fuzz/corpus/simon), each input fed to the fuzz
// target's own entry point (fuzz/fuzz_simon.cpp, built into this test with the
// program's compiler): the session that the fuzzer runs, with all its checks,
// as part of the ordinary test run. A broken invariant traps, and the row
// being run names the input.

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" void SimonFuzzReached(long* wins, long* fallEvents, long* boxEvents);

class TestSimonFuzz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LLVMFuzzerInitialize(nullptr, nullptr); }

    void corpusInput_data() { AddCorpusRows(QStringLiteral(VELMORA_SIMON_CORPUS)); }
    void corpusInput()
    {
        QFETCH(QString, path);
        QVERIFY2(ReplayCorpusFile(path), qPrintable("cannot read " + path));
    }

    // The inputs were kept for what they reach: a won game with input thrown
    // at its falls, and input while a result box is open. A change to the
    // game or to the session that leaves them short of it would make the
    // replay prove little, so it is noticed here.
    void corpusReachesWinsFallsAndBoxes()
    {
        long wins0 = 0, falls0 = 0, boxes0 = 0;
        SimonFuzzReached(&wins0, &falls0, &boxes0);
        for (const QString& path : CorpusFiles(QStringLiteral(VELMORA_SIMON_CORPUS)))
            ReplayInput(ReadInput(path));
        long wins = 0, falls = 0, boxes = 0;
        SimonFuzzReached(&wins, &falls, &boxes);
        QVERIFY(wins > wins0);
        QVERIFY(falls > falls0);
        QVERIFY(boxes > boxes0);
    }
};

QTEST_APPLESS_MAIN(TestSimonFuzz)
#include "tst_simon_fuzz.moc"
