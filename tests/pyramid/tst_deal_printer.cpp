// Runs the built velmora-deal and reads what it prints.
#include <QProcess>
#include <QtTest>

namespace {

const QString DealTool = QStringLiteral(VELMORA_DEAL_PATH);

// The deal from generator state 0: apex Ace of hearts, and the front row as
// the deal generator's worked example gives it.
const QString StateZeroDeal = QStringLiteral(
    "26\n"
    "30 6\n"
    "34 0 38\n"
    "37 41 47 24\n"
    "23 32 36 33 44\n"
    "4 17 21 2 11 7\n"
    "14 48 35 1 49 12 10\n"
    "29 18 19 50 31 43 15 45\n"
    "39 16 9 51 8 27 22 5\n"
    "28 46 42 13 25 3 40 20\n"
    "draws 149 attempts 1\n");

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run RunTool(const QStringList& args)
{
    QProcess process;
    process.start(DealTool, args);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TestDealPrinter : public QObject {
    Q_OBJECT

private slots:
    void printsTheDealOfStateZero()
    {
        const Run run = RunTool({"0"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, StateZeroDeal);
        QVERIFY(run.err.isEmpty());
    }

    void printsConsecutiveDealsOfOneRun()
    {
        const Run run = RunTool({"0", "3"});
        QCOMPARE(run.exitCode, 0);
        const QStringList deals = run.out.split("\n\n");
        QCOMPARE(deals.size(), 3);
        QCOMPARE(deals.at(0) + '\n', StateZeroDeal);
        for (const QString& deal : deals.mid(1)) {
            const QStringList lines = deal.split('\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 11);
            QStringList allSlots;
            for (int row = 0; row < 10; ++row) {
                const QStringList rowSlots = lines.at(row).split(' ');
                QCOMPARE(rowSlots.size(), row < 7 ? row + 1 : 8);
                allSlots << rowSlots;
            }
            allSlots.removeDuplicates();
            QCOMPARE(allSlots.size(), 52);
            QVERIFY(lines.at(10).startsWith("draws "));
        }
        // The second deal draws on from where the first left the generator.
        QVERIFY(deals.at(1) != deals.at(0));
    }

    void acceptsTheHighestState()
    {
        const Run run = RunTool({"4294967295"});
        QCOMPARE(run.exitCode, 0);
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
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.startsWith("usage: velmora-deal"));
    }
};

QTEST_APPLESS_MAIN(TestDealPrinter)
#include "tst_deal_printer.moc"
