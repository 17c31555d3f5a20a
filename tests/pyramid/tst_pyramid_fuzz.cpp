// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzCorpus.h"

#include <QTest>
#include <cstdint>

// The committed fuzz corpus (fuzz/corpus/pyramid), each input fed to the fuzz
// target's own entry point (fuzz/fuzz_pyramid.cpp, built into this test with
// the program's compiler): the session that the fuzzer runs, with all its
// checks, as part of the ordinary test run. A broken invariant traps, and the
// row being run names the input.

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" void PyramidFuzzReached(long* wins, long* eventsInWinBoxes, long* boxEvents);

namespace {

const QString Corpus = QStringLiteral(VELMORA_PYRAMID_CORPUS);

struct Reached {
    long wins = 0, eventsInWinBoxes = 0, boxEvents = 0;
};

Reached ReachedSoFar()
{
    Reached r;
    PyramidFuzzReached(&r.wins, &r.eventsInWinBoxes, &r.boxEvents);
    return r;
}

} // namespace

class TestPyramidFuzz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LLVMFuzzerInitialize(nullptr, nullptr); }

    void corpusInput_data() { AddCorpusRows(Corpus); }
    void corpusInput()
    {
        QFETCH(QString, path);
        QVERIFY2(ReplayCorpusFile(path), qPrintable("cannot read " + path));
    }

    // This input was kept for what it reaches: a game won, and input going
    // on inside the box that tells of the win (presses, ticks, the game
    // buttons while it is open). A change to the game or to the session that
    // leaves it short of that would make its replay prove little, so it is
    // noticed here.
    void wonGameInputReachesAWinAndInputInsideItsBox()
    {
        const QString path = Corpus + QStringLiteral("/found-two-wins-input-in-boxes.bin");
        const Reached before = ReachedSoFar();
        QVERIFY2(ReplayCorpusFile(path), qPrintable("cannot read " + path));
        const Reached after = ReachedSoFar();
        QVERIFY2(after.wins > before.wins, "the input no longer wins a game");
        QVERIFY2(after.eventsInWinBoxes > before.eventsInWinBoxes,
                 "no input arrives while the box of the won game is open");
    }
};

QTEST_APPLESS_MAIN(TestPyramidFuzz)
#include "tst_pyramid_fuzz.moc"
