// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTranslations.h"
#include "StderrOf.h"

#include <QLibraryInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>

// Qt's own texts (the edit menu of the rules box) in Japanese. The expected
// words are those of Debian's qtbase_ja.qm, read out of the file by hand.

namespace {
// The texts of a menu's entries without their shortcut keys, separators left out.
QStringList EntriesOf(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
    return entries;
}

QStringList EditMenuOfATextBox()
{
    QTextEdit box;
    box.setPlainText(QStringLiteral("text"));
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    return EntriesOf(*menu);
}
} // namespace

class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    // First, while nothing is installed yet: a folder without the file.
    void missingFileIsSaidInOneLine()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        bool installed = true;
        const QByteArray err = StderrOf([&] { installed = InstallQtTranslations(empty.path()); });
        QVERIFY(!installed);
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith("velmora: "), err.constData());
        QVERIFY2(err.contains("Qt's Japanese translations (qtbase_ja.qm)"), err.constData());
        QVERIFY2(!err.contains("package"), err.constData()); // what is missing, not one distribution's name for it
        QVERIFY2(err.contains(empty.path().toUtf8()), err.constData());
        QCOMPARE(EditMenuOfATextBox().first(), QStringLiteral("&Undo"));
    }

    void editMenuReadsInJapanese()
    {
        bool installed = false;
        const QByteArray err =
            StderrOf([&] { installed = InstallQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath)); });
        QVERIFY2(installed, err.constData());
        QVERIFY2(err.isEmpty(), err.constData());
        const QStringList expected{QString::fromUtf8("元に戻す(&U)"), QString::fromUtf8("やり直す(&R)"),
                                   QString::fromUtf8("切り取り(&T)"), QString::fromUtf8("コピー(&C)"),
                                   QString::fromUtf8("貼り付け(&P)"), QString::fromUtf8("削除"),
                                   QString::fromUtf8("すべてを選択")};
        QCOMPARE(EditMenuOfATextBox(), expected);
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
