// A whole quiz set as a CSV table, for spreadsheets. Columns: game (1 to 10),
// question, answer. A row whose question cell is "#그림" holds the game's
// picture caption in its answer cell. The first row may be a heading
// ("게임,문제,정답"). A question's line breaks are line breaks in its cell.
//
//   게임,문제,정답
//   1,#그림,바벨탑
//   1,노아가 만든 배의 이름은?,방주
//   1,"여러 줄
//   질문",답
//
// Cells are taken as they are, spaces included.
// Written as UTF-8 with a byte-order mark or as CP949 with CR LF line ends;
// read in either (table_text.h).
#pragma once

#include "data/table_text.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

struct Shared;

inline const QString kCaptionRowMark = QStringLiteral("#그림");

// The set's tables as CSV text: per game its caption row (when its picture
// line has a caption field), then its nine question rows, blank ones too.
QString setCsvText(const Shared &s);
QByteArray setCsvBytes(const Shared &s, TextEncoding encoding);

struct CsvProblem {
    int line = 0;  // the file's line, from 1
    QString reason;
    QString cells;  // the row's cells, joined by " | ", for the teacher to find it
};

// A CSV table read for a set: the lines it gives, or why not.
struct SetCsv {
    // quizLines[game]: the nine quiz lines of a game the table names (the
    // questions it leaves out are empty); nothing for a game it does not name.
    std::array<std::optional<std::array<QString, 9>>, 10> quizLines;
    std::array<std::optional<QString>, 10> captions;
    int questionRows = 0;
    QList<CsvProblem> problems;  // any problem refuses the whole table
    TextEncoding encoding = TextEncoding::Utf8;
    bool ok() const { return problems.isEmpty(); }
};

// Reads a table. A row is refused when it has fewer than three cells, a game
// outside 1 to 10, a tenth question for a game (the 91st question of a set),
// a second caption for a game, text the data files cannot hold (";", a
// character CP949 lacks, a line break in an answer or caption) or a line
// longer than kMaxLineChars.
SetCsv readSetCsv(const QByteArray &bytes);
SetCsv readSetCsvText(const QString &text);

// Puts a table with no problems into the tables: each game it names gets its
// nine quiz lines, each caption it holds replaces the caption of the picture
// line (the file name stays). A line that already says the same keeps its text.
void applySetCsv(Shared &s, const SetCsv &csv);
