/*
 * Converts a set's quiz and picture tables to a CSV table and back. setCsvText writes a heading,
 * then per game a caption row and nine question rows; readSetCsvText parses rows, checks each
 * against what a data file line can hold and records every problem instead of stopping.
 * applySetCsv writes a table into Shared only when no problem was recorded, and the byte variants
 * add the encoding through table_text.
 */
#include "data/set_csv.h"

#include "core/shared_state.h"
#include "data/cp949.h"
#include "data/editor_rules.h"
#include "data/quiz_line.h"

namespace {

const QString kNewline = QStringLiteral("\n");

// The characters of text CP949 cannot hold, each once.
QString unheldCharacters(const QString &text)
{
    QString out;
    // Steps by code point: a surrogate pair is tested and listed as one character, a lone
    // surrogate on its own.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        const QString one = text.mid(i, n);
        // Each unheld character is listed once, separated by spaces.
        if (!cp949CanHold(one) && !out.contains(one))
            out += (out.isEmpty() ? QString() : QStringLiteral(" ")) + one;
        i += n;
    }
    return out;
}

// Why text cannot go into a field of a data file, or empty when it can.
QString fieldProblem(const QString &text, const QString &what, bool lineBreaks)
{
    // Tested first, so text with ';' gets the advice to use the full-width form.
    if (text.contains(QLatin1Char(';')))
        return what + QStringLiteral("에 ';'가 있습니다: 자료 파일의 칸을 나누는 글자라 넣을 수 없습니다 "
                                     "(전각 '；'로 바꿔 주세요)");
    // lineBreaks is true only for questions; answers and captions stay on one line.
    if (!lineBreaks && (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))))
        return what + QStringLiteral("에는 줄바꿈을 넣을 수 없습니다");
    if (!cp949CanHold(text))
        return what + QStringLiteral("에 자료 파일에 담을 수 없는 글자가 있습니다: ") + unheldCharacters(text);
    return {};
}

// Fields 1 and 2 of a line, trimmed, "<br>" as it is.
std::pair<QString, QString> fieldsOf(const QString &line)
{
    // Used by applySetCsv to compare lines without their surrounding spaces.
    return {trimSpaces(lineField(line, 1).value_or(QString())),
            trimSpaces(lineField(line, 2).value_or(QString()))};
}

bool isGameNumber(const QString &cell, int *game)
{
    bool ok = false;
    const int n = cell.trimmed().toInt(&ok);
    // Written even when parsing fails, then 0.
    if (game)
        *game = n;
    return ok;
}

}  // namespace

QString setCsvText(const Shared &s)
{
    // Every row ends in CR LF.
    QString out = csvRow({QStringLiteral("게임"), QStringLiteral("문제"), QStringLiteral("정답")})
                  + QStringLiteral("\r\n");
    for (int g = 0; g < 10; ++g) {
        const QString number = QString::number(g + 1);
        // A picture line with no second field gets no caption row.
        if (const auto caption = lineField(s.Picture_Table[g], 2))
            out += csvRow({number, kCaptionRowMark, *caption}) + QStringLiteral("\r\n");
        for (int q = 0; q < 9; ++q) {
            const QString &line = s.Quiz_Table[g][q];
            // Blank lines still give a row, so every game has nine question rows.
            out += csvRow({number, questionBoxText(lineField(line, 1).value_or(QString())),
                           lineField(line, 2).value_or(QString())})
                   + QStringLiteral("\r\n");
        }
    }
    return out;
}

QByteArray setCsvBytes(const Shared &s, TextEncoding encoding)
{
    return encodeTableText(setCsvText(s), encoding);
}

SetCsv readSetCsv(const QByteArray &bytes)
{
    TextEncoding found = TextEncoding::Utf8;
    const QString text = decodeTableBytes(bytes, &found);
    SetCsv csv = readSetCsvText(text);
    csv.encoding = found;
    return csv;
}

SetCsv readSetCsvText(const QString &text)
{
    SetCsv csv;
    // Accepted question rows per game, which is also the next slot to fill.
    std::array<int, 10> filled{};
    const QList<TextRow> rows = parseTableText(text, QLatin1Char(','));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const TextRow &row = rows.at(r);
        auto refuse = [&](const QString &why) {
            csv.problems << CsvProblem{row.line, why, row.cells.join(QStringLiteral(" | "))};
        };
        // Only the first row may be skipped, and only when its first cell is not a number; a first
        // row starting "1," is read as data.
        if (r == 0 && !row.cells.isEmpty() && !isGameNumber(row.cells.first(), nullptr))
            continue;  // the heading
        if (row.cells.size() < 3) {
            refuse(QStringLiteral("칸이 %1개뿐입니다: 게임, 문제, 정답의 세 칸이 있어야 합니다")
                       .arg(row.cells.size()));
            continue;
        }
        bool extra = false;
        // Empty cells after the third are allowed, since spreadsheets may pad rows.
        for (qsizetype c = 3; c < row.cells.size(); ++c)
            extra = extra || !row.cells.at(c).trimmed().isEmpty();
        if (extra) {
            refuse(QStringLiteral("칸이 너무 많습니다: 게임, 문제, 정답의 세 칸만 씁니다"));
            continue;
        }
        int game = 0;
        if (!isGameNumber(row.cells.at(0), &game) || game < 1 || game > 10) {
            refuse(QStringLiteral("게임 번호 '%1'는 1에서 10 사이의 수가 아닙니다").arg(row.cells.at(0)));
            continue;
        }
        const int g = game - 1;
        const QString &question = row.cells.at(1);
        const QString &answer = row.cells.at(2);
        // The mark is compared trimmed; the caption text keeps its spaces.
        if (question.trimmed() == kCaptionRowMark) {
            if (csv.captions[g]) {
                refuse(QStringLiteral("%1번 게임의 그림 설명이 두 번 있습니다").arg(game));
                continue;
            }
            const QString &caption = answer;  // spaces kept, as the caption box keeps them
            QString why = fieldProblem(caption, QStringLiteral("그림 설명"), false);
            if (why.isEmpty() && caption.size() + 12 > kMaxLineChars)
                why = QStringLiteral("그림 설명이 너무 깁니다 (%1자, %2자까지)").arg(caption.size()).arg(kMaxLineChars - 12);
            if (!why.isEmpty()) {
                refuse(why);
                continue;
            }
            csv.captions[g] = caption;
            continue;
        }
        // Counted before the other checks, so a refused row still uses one of the 90.
        ++csv.questionRows;
        if (csv.questionRows > 90) {
            refuse(QStringLiteral("%1번째 문제: 한 세트에는 90문제까지 넣을 수 있습니다").arg(csv.questionRows));
            continue;
        }
        if (filled[g] >= 9) {
            refuse(QStringLiteral("%1번 게임의 %2번째 문제: 한 게임에는 9문제까지 넣을 수 있습니다")
                       .arg(game)
                       .arg(filled[g] + 1));
            continue;
        }
        // Cells as they are, spaces too: a table read back gives the same lines.
        const QString q = QString(question).replace(QLatin1Char('\n'), kBreakMarker);
        const QString &a = answer;
        QString why = fieldProblem(q, QStringLiteral("문제"), true);
        if (why.isEmpty())
            why = fieldProblem(a, QStringLiteral("정답"), false);
        // The length of the stored "question;answer" line, with its ';'.
        const qsizetype length = q.size() + 1 + a.size();
        if (why.isEmpty() && length > kMaxLineChars)
            why = QStringLiteral("문제와 정답이 너무 깁니다 (%1자, %2자까지)").arg(length).arg(kMaxLineChars);
        if (!why.isEmpty()) {
            refuse(why);
            continue;
        }
        // Created on the game's first accepted question; a game named only by a caption gets none
        // and keeps its questions.
        if (!csv.quizLines[g])
            csv.quizLines[g].emplace();
        (*csv.quizLines[g])[filled[g]++] = (q.isEmpty() && a.isEmpty()) ? QString() : q + QLatin1Char(';') + a;
    }
    return csv;
}

void applySetCsv(Shared &s, const SetCsv &csv)
{
    // Any problem leaves the tables untouched.
    if (!csv.ok())
        return;
    for (int g = 0; g < 10; ++g) {
        if (csv.quizLines[g]) {
            for (int q = 0; q < 9; ++q) {
                const QString &line = (*csv.quizLines[g])[q];
                // Rewritten only when the trimmed fields or the emptiness differ, so " a;b" stays
                // as stored when the table says "a;b".
                if (fieldsOf(line) != fieldsOf(s.Quiz_Table[g][q]) || line.isEmpty() != s.Quiz_Table[g][q].isEmpty())
                    s.Quiz_Table[g][q] = line;
            }
        }
        // The picture line's first field is kept; only the caption after ';' changes.
        if (csv.captions[g] && lineField(s.Picture_Table[g], 2) != *csv.captions[g])
            s.Picture_Table[g] = lineField(s.Picture_Table[g], 1).value_or(QString()) + QLatin1Char(';')
                                 + *csv.captions[g];
    }
}
