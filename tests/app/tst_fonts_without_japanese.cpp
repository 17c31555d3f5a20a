// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"
#include "Form.h"
#include "StderrOf.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

// Run with a font configuration that has Chinese and Korean faces but no
// Japanese font at all: the substitution finds nothing and names the fonts it
// looked for, and the captions are still drawn, with no character missing.

class TestFontsWithoutJapanese : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The configuration took: the Japanese fonts are gone, other CJK faces are there.
        const QStringList families = QFontDatabase::families();
        for (const char* japanese : {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP"})
            QVERIFY2(!families.contains(japanese), japanese);
        QVERIFY2(families.filter("CJK").size() > 0, qPrintable(families.join(", ")));
    }

    void substitutionWarnsAndNamesTheFonts()
    {
        bool found = true;
        const QByteArray err = StderrOf([&] { found = InstallFontSubstitutions(); });
        QVERIFY(!found);
        QVERIFY2(err.startsWith("velmora: no Japanese font found (IPAGothic or Noto Sans CJK JP)"), err.constData());
        QVERIFY2(!err.contains("package"), err.constData()); // what is missing, not one distribution's name for it
        QCOMPARE(err.count('\n'), 1);
    }

    void captionsDraw_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("caption");
        const QString gothic = QString::fromUtf8(MsGothic), pGothic = QString::fromUtf8(MsPGothic);
        QTest::newRow("new game") << gothic << QString::fromUtf8("新しいゲーム開始");
        QTest::newRow("same game again") << gothic << QString::fromUtf8("同じゲーム再挑戦");
        QTest::newRow("rules") << gothic << QString::fromUtf8("ルール");
        QTest::newRow("clock") << gothic << QString::fromUtf8("　分　秒");
        QTest::newRow("a rules line") << gothic << QString::fromUtf8("　　Ｋ１枚またはランクの和が13になる２枚を");
        QTest::newRow("Simon give up") << pGothic << QString::fromUtf8("ギブアップ");
        QTest::newRow("end of game") << gothic << QString::fromUtf8("　　　おめでとう　　　");
    }
    void captionsDraw()
    {
        QFETCH(QString, face);
        QFETCH(QString, caption);
        StderrOf([] { InstallFontSubstitutions(); });
        QTextLayout layout(caption, MakeFont({face, 12, false}));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (quint32 index : run.glyphIndexes()) {
                // Glyph 0 is a face's box for a character it lacks.
                QVERIFY2(index != 0, qPrintable(run.rawFont().familyName() + " lacks a character of " + caption));
                ++glyphs;
            }
        }
        QCOMPARE(glyphs, caption.size());
    }
};

QTEST_MAIN(TestFontsWithoutJapanese)
#include "tst_fonts_without_japanese.moc"
