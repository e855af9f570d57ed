// A set as a CSV table: reading what spreadsheets write (UTF-8 with and
// without a byte-order mark, CP949, quoted cells), refusing a whole table for
// one row the data files cannot hold, and the way back to the same files.
#include "core/shared_state.h"
#include "data/cp949.h"
#include "data/data_folder.h"
#include "data/datafiles.h"
#include "data/set_csv.h"
#include "data/table_text.h"
#include "tests/file_io.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A set whose lines hold what a round trip could lose: line breaks, commas,
// quotes, spaces, empty lines, a line without an answer field, a caption with
// spaces, a picture line without a caption; with extraFields also lines with a
// third field or without an answer field, which a table cannot carry.
Shared awkwardSet(bool extraFields = true)
{
    Shared s;
    for (int g = 0; g < 10; ++g) {
        for (int q = 0; q < 9; ++q)
            s.Quiz_Table[g][q] = QStringLiteral("%1번 게임, \"%2\"번 문제<br>둘째 줄;답 %2").arg(g + 1).arg(q + 1);
        s.Picture_Table[g] = QStringLiteral("%1.jpg;그림, 설명 %1").arg(g + 1);
    }
    s.Quiz_Table[0][1] = QString();
    s.Quiz_Table[0][3] = QStringLiteral(" 앞뒤 빈칸 ; 답 ");
    s.Quiz_Table[0][5] = QStringLiteral("똠방각하;햏");
    s.Picture_Table[1] = QStringLiteral("2.jpg");
    s.Picture_Table[2] = QStringLiteral("3.jpg; 빈칸 설명 ");
    if (extraFields) {
        s.Quiz_Table[0][4] = QStringLiteral("셋째 칸;답;덤");
        s.Quiz_Table[0][2] = QStringLiteral("정답 칸이 없는 줄");
        s.Picture_Table[3] = QStringLiteral("4.jpg;설명;x");
    }
    return s;
}

QByteArray cp949(const char *utf8)
{
    return encodeCp949(QString::fromUtf8(utf8));
}

}  // namespace

class TestSetCsv : public QObject {
    Q_OBJECT
private slots:
    void readsSpreadsheetFiles_data();
    void readsSpreadsheetFiles();
    void refusesWholeTable_data();
    void refusesWholeTable();
    void roundTripGivesTheSameFiles_data();
    void roundTripGivesTheSameFiles();
    void gameNamedGetsAllNineQuestions();
    void tabRowsAsCopied();
};

void TestSetCsv::readsSpreadsheetFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    const char *table = "게임,문제,정답\r\n2,#그림,바벨탑\r\n2,\"쉼표, 있는 질문\",\"답, 둘\"\r\n"
                        "2,\"두 줄\r\n질문\",\"따옴표 \"\"답\"\"\"\r\n";
    const QByteArray utf8 = QByteArray(table);
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + utf8 << int(TextEncoding::Utf8);
    QTest::newRow("UTF-8 without BOM") << utf8 << int(TextEncoding::Utf8);
    QTest::newRow("CP949 as Korean spreadsheets save") << cp949(table) << int(TextEncoding::Cp949);
    QTest::newRow("LF line ends, no heading")
        << QByteArray("2,#그림,바벨탑\n2,\"쉼표, 있는 질문\",\"답, 둘\"\n2,\"두 줄\n질문\",\"따옴표 \"\"답\"\"\"")
        << int(TextEncoding::Utf8);
}

void TestSetCsv::readsSpreadsheetFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    const SetCsv csv = readSetCsv(bytes);
    QVERIFY2(csv.ok(), qPrintable(csv.problems.value(0).reason));
    QCOMPARE(int(csv.encoding), encoding);
    QCOMPARE(csv.questionRows, 2);
    QVERIFY(csv.captions[1] == QStringLiteral("바벨탑"));
    QVERIFY(csv.quizLines[1]);
    QCOMPARE((*csv.quizLines[1])[0], QStringLiteral("쉼표, 있는 질문;답, 둘"));
    QCOMPARE((*csv.quizLines[1])[1], QStringLiteral("두 줄<br>질문;따옴표 \"답\""));
    QCOMPARE((*csv.quizLines[1])[2], QString());
    QVERIFY(!csv.quizLines[0] && !csv.captions[0]);
}

void TestSetCsv::refusesWholeTable_data()
{
    QTest::addColumn<QString>("badRow");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("too few columns") << QStringLiteral("3,문제만") << 3 << QStringLiteral("칸이 2개뿐입니다");
    QTest::newRow("a fourth cell with text") << QStringLiteral("3,문제,답,덤") << 3 << QStringLiteral("칸이 너무 많습니다");
    QTest::newRow("game 11") << QStringLiteral("11,문제,답") << 3 << QStringLiteral("'11'는 1에서 10 사이");
    QTest::newRow("game not a number") << QStringLiteral("셋,문제,답") << 3 << QStringLiteral("'셋'");
    QTest::newRow("; would split the line") << QStringLiteral("3,문제;둘,답") << 3 << QStringLiteral("';'");
    QTest::newRow("; in a caption") << QStringLiteral("3,#그림,탑;") << 3 << QStringLiteral("그림 설명에 ';'");
    QTest::newRow("emoji CP949 lacks") << QStringLiteral("3,웃음 😀,답") << 3 << QStringLiteral("담을 수 없는 글자가 있습니다: 😀");
    QTest::newRow("line break in an answer") << QStringLiteral("3,문제,\"두\n줄\"") << 3 << QStringLiteral("정답에는 줄바꿈");
    QTest::newRow("too long a row") << QStringLiteral("3,%1,답").arg(QString(499, QChar(0xAC00))) << 3
                                    << QStringLiteral("너무 깁니다 (501자, 500자까지)");
    QTest::newRow("second caption") << QStringLiteral("1,#그림,또") << 3 << QStringLiteral("그림 설명이 두 번");
    QString ninety;
    for (int g = 1; g <= 10; ++g)
        for (int q = 1; q <= 9; ++q)
            ninety += QStringLiteral("%1,문제 %2,답\n").arg(g).arg(q);
    QTest::newRow("91st question") << ninety + QStringLiteral("4,하나 더,답") << 93
                                   << QStringLiteral("91번째 문제: 한 세트에는 90문제까지");
    QString tenth;
    for (int q = 1; q <= 10; ++q)
        tenth += QStringLiteral("5,문제 %1,답\n").arg(q);
    tenth.chop(1);
    QTest::newRow("tenth question of a game") << tenth << 12 << QStringLiteral("5번 게임의 10번째 문제");
}

// One bad row among good ones: the table is refused with the row's line and
// reason, and applying it changes nothing.
void TestSetCsv::refusesWholeTable()
{
    QFETCH(QString, badRow);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const QString text = QStringLiteral("게임,문제,정답\n1,#그림,바벨탑\n") + badRow + QStringLiteral("\n1,좋은 문제,답\n");
    const SetCsv csv = readSetCsvText(text);
    QVERIFY(!csv.ok());
    // Every row past the ninetieth question is refused, the good row after it too.
    QCOMPARE(csv.problems.size(), QTest::currentDataTag() == QByteArray("91st question") ? 2 : 1);
    QCOMPARE(csv.problems.first().line, line);
    QVERIFY2(csv.problems.first().reason.contains(reason), qPrintable(csv.problems.first().reason));
    if (line == 3)
        QCOMPARE(csv.problems.first().cells, parseTableText(badRow, QLatin1Char(',')).value(0).cells.join(QStringLiteral(" | ")));

    Shared s = awkwardSet();
    const Shared before = s;
    applySetCsv(s, csv);
    QCOMPARE(s.Quiz_Table, before.Quiz_Table);
    QCOMPARE(s.Picture_Table, before.Picture_Table);
}

void TestSetCsv::roundTripGivesTheSameFiles_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("sameSet");
    QTest::newRow("UTF-8 into another set") << int(TextEncoding::Utf8) << false;
    QTest::newRow("CP949 into another set") << int(TextEncoding::Cp949) << false;
    QTest::newRow("back into the same set: third fields stay") << int(TextEncoding::Cp949) << true;
}

// set → CSV → set → the same data files, byte for byte.
void TestSetCsv::roundTripGivesTheSameFiles()
{
    QFETCH(int, encoding);
    QFETCH(bool, sameSet);
    QTemporaryDir from, to;
    Shared a = awkwardSet(sameSet);
    a.App_Dir = from.path() + QLatin1Char('/');
    QVERIFY(!saveSetFiles(a, {}).failed());
    Load_Quiz(a);  // the tables with the bytes they were read with

    const QByteArray bytes = setCsvBytes(a, TextEncoding(encoding));
    QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), encoding == int(TextEncoding::Utf8));
    const SetCsv csv = readSetCsv(bytes);
    QVERIFY2(csv.ok(), qPrintable(csv.problems.value(0).reason));

    Shared b;
    b.App_Dir = to.path() + QLatin1Char('/');
    for (int g = 0; g < 10; ++g) {
        b.Picture_Table[g] = QStringLiteral("%1.jpg;다른 설명").arg(g + 1);
        for (int q = 0; q < 9; ++q)
            b.Quiz_Table[g][q] = QStringLiteral("다른 문제;다른 답");
    }
    b.Picture_Table[1] = QStringLiteral("2.jpg");  // no caption row comes for it
    if (sameSet)
        b = a;
    b.App_Dir = to.path() + QLatin1Char('/');
    QVERIFY(!saveSetFiles(b, {}).failed());
    Load_Quiz(b);
    applySetCsv(b, csv);
    QVERIFY(!saveSetFiles(b, {}).failed());
    QCOMPARE(readAll(b.App_Dir + kQuizFileName), readAll(a.App_Dir + kQuizFileName));
    QCOMPARE(readAll(b.App_Dir + kPictureFileName), readAll(a.App_Dir + kPictureFileName));
    releaseDataFolder(a.App_Dir);
    releaseDataFolder(b.App_Dir);
}

// A game the table names gets all nine questions from it; other games stay.
void TestSetCsv::gameNamedGetsAllNineQuestions()
{
    Shared s = awkwardSet();
    const Shared before = s;
    const SetCsv csv = readSetCsvText(QStringLiteral("4,새 문제,새 답\n4, 둘째 , 답 \n"));
    QVERIFY(csv.ok());
    applySetCsv(s, csv);
    QCOMPARE(s.Quiz_Table[3][0], QStringLiteral("새 문제;새 답"));
    QCOMPARE(s.Quiz_Table[3][1], QStringLiteral(" 둘째 ; 답 "));
    for (int q = 2; q < 9; ++q)
        QCOMPARE(s.Quiz_Table[3][q], QString());
    QCOMPARE(s.Picture_Table, before.Picture_Table);
    for (int g : {0, 4, 9})
        QCOMPARE(s.Quiz_Table[g], before.Quiz_Table[g]);
}

// What a spreadsheet puts on the clipboard: tab-separated rows, a cell with
// a line break quoted.
void TestSetCsv::tabRowsAsCopied()
{
    const QList<TextRow> rows =
        parseTableText(QStringLiteral("질문 1\t답 1\r\n\"두 줄\n질문\"\t답 2\r\n\r\n셋, 쉼표\t\r\n"), QLatin1Char('\t'));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].cells, (QStringList{QStringLiteral("질문 1"), QStringLiteral("답 1")}));
    QCOMPARE(rows[1].cells, (QStringList{QStringLiteral("두 줄\n질문"), QStringLiteral("답 2")}));
    QCOMPARE(rows[2].cells, (QStringList{QStringLiteral("셋, 쉼표"), QString()}));
    QCOMPARE(rows[2].line, 5);
}

QTEST_GUILESS_MAIN(TestSetCsv)
#include "test_set_csv.moc"
