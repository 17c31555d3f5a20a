// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built velmora-deal and reads what it prints.
#include "GoldenDeal.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString DealTool = QStringLiteral(VELMORA_DEAL_PATH);

// What is wrong with one deal as the printer writes it, or "": rows 1 to 10
// of slots (the pyramid's rows of 1 to 7, the stock's of 8), each slot once,
// then a line with the deal's draws and attempts.
QString DealTextFault(const QString& deal)
{
    const QStringList lines = deal.split('\n', Qt::SkipEmptyParts);
    if (lines.size() != 11)
        return QStringLiteral("%1 lines").arg(lines.size());
    QStringList allSlots;
    for (int row = 0; row < 10; ++row) {
        const QStringList rowSlots = lines.at(row).split(' ');
        if (rowSlots.size() != (row < 7 ? row + 1 : 8))
            return QStringLiteral("row %1 reads \"%2\"").arg(row + 1).arg(lines.at(row));
        for (const QString& slot : rowSlots) {
            bool number = false;
            const int value = slot.toInt(&number);
            if (!number || value < 0 || value > 51)
                return QStringLiteral("row %1 holds \"%2\"").arg(row + 1).arg(slot);
        }
        allSlots << rowSlots;
    }
    allSlots.removeDuplicates();
    if (allSlots.size() != 52)
        return QStringLiteral("%1 different slots").arg(allSlots.size());
    static const QRegularExpression cost(QStringLiteral("^draws [1-9][0-9]* attempts [1-9][0-9]*$"));
    if (!cost.match(lines.at(10)).hasMatch())
        return QStringLiteral("last line \"%1\"").arg(lines.at(10));
    return {};
}

struct Run {
    bool finished = false; // ended on its own, within the minute
    int exitCode = -1;
    QString out;
    QString err;
};

Run RunTool(const QStringList& args)
{
    QProcess process;
    process.start(DealTool, args);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.finished = true;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The golden deal of state 0 as the printer writes it, with its cost.
QString StateZeroOutput()
{
    using namespace pyramid::golden;
    return QString::fromLatin1(StateZeroDealRows)
        + QStringLiteral("draws %1 attempts %2\n").arg(StateZeroDealDraws).arg(StateZeroDealAttempts);
}

// What is wrong with a run that should have printed deals, or "": it must
// end by itself with status 0 and say nothing on stderr.
QString PrintFault(const Run& run, const QStringList& args)
{
    const QString command = "velmora-deal " + args.join(' ');
    if (!run.finished)
        return command + " did not end by itself within 60 s";
    if (run.exitCode != 0 || !run.err.isEmpty())
        return QStringLiteral("%1 ended with status %2, saying: %3").arg(command).arg(run.exitCode).arg(run.err);
    return {};
}

} // namespace

class TestDealPrinter : public QObject {
    Q_OBJECT

private slots:
    // The deal of state 0 is the golden one, then its cost.
    void printsTheGoldenDealOfStateZero()
    {
        const QStringList args{"0"};
        const Run run = RunTool(args);
        QVERIFY2(PrintFault(run, args).isEmpty(), qPrintable(PrintFault(run, args)));
        QCOMPARE(run.out, StateZeroOutput());
        QCOMPARE(DealTextFault(run.out), QString());
        // The state given decides the deal.
        const QStringList other{"1"};
        const Run one = RunTool(other);
        QVERIFY2(PrintFault(one, other).isEmpty(), qPrintable(PrintFault(one, other)));
        QCOMPARE(DealTextFault(one.out), QString());
        QVERIFY(one.out != run.out);
    }

    void printsConsecutiveDealsOfOneRun()
    {
        const QStringList args{"0", "3"};
        const Run run = RunTool(args);
        QVERIFY2(PrintFault(run, args).isEmpty(), qPrintable(PrintFault(run, args)));
        const QStringList deals = run.out.split("\n\n");
        QCOMPARE(deals.size(), 3);
        // The first deal of a run is the deal of the state given.
        QCOMPARE(deals.at(0) + '\n', StateZeroOutput());
        for (const QString& deal : deals)
            QCOMPARE(DealTextFault(deal), QString());
        // The later deals draw on from where the one before left the generator.
        QVERIFY(deals.at(1) != deals.at(0));
        QVERIFY(deals.at(2) != deals.at(1));
    }

    void acceptsTheHighestState()
    {
        const QStringList args{"4294967295"};
        const Run run = RunTool(args);
        QVERIFY2(PrintFault(run, args).isEmpty(), qPrintable(PrintFault(run, args)));
        QCOMPARE(run.out.count('\n'), 11);
    }

    void rejectsBadArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no argument") << QStringList{};
        QTest::newRow("not a number") << QStringList{"seven"};
        QTest::newRow("negative") << QStringList{"-1"};
        QTest::newRow("signed") << QStringList{"+1"};
        QTest::newRow("trailing junk") << QStringList{"12x"};
        QTest::newRow("space inside") << QStringList{"1 2"};
        QTest::newRow("empty") << QStringList{""};
        QTest::newRow("past 32 bits") << QStringList{"4294967296"};
        QTest::newRow("far past 32 bits") << QStringList{"99999999999999999999999"};
        QTest::newRow("zero deals") << QStringList{"5", "0"};
        QTest::newRow("negative count") << QStringList{"5", "-2"};
        QTest::newRow("count not a number") << QStringList{"5", "many"};
        QTest::newRow("extra word") << QStringList{"5", "2", "more"};
    }
    void rejectsBadArguments()
    {
        QFETCH(QStringList, args);
        const Run run = RunTool(args);
        QVERIFY2(run.finished, "velmora-deal did not end within 60 s");
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.startsWith("usage: velmora-deal"));
    }
};

QTEST_APPLESS_MAIN(TestDealPrinter)
#include "tst_deal_printer.moc"
