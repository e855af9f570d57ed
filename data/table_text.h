// Tables as text: the rows a spreadsheet writes (CSV with ',' or the tab
// separated rows it copies), and the encodings Korean spreadsheets use.
// A field in double quotes may hold the separator, line breaks and "" for one
// quote; a line break in a field is read as "\n". An empty line is no row.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct TextRow {
    int line = 0;  // the file's line the row starts on, from 1
    QStringList cells;
};

// Rows of text split at separator (',' or '\t').
QList<TextRow> parseTableText(const QString &text, QChar separator);

// One row as CSV: fields with ',', '"', a line break or a space at either end
// are quoted. No line end is added.
QString csvRow(const QStringList &cells);

enum class TextEncoding { Utf8, Cp949 };

// Bytes from a file: UTF-8 when they start with its byte-order mark (dropped)
// or are valid UTF-8 throughout, else CP949 (the Korean Windows code page).
QString decodeTableBytes(const QByteArray &bytes, TextEncoding *found = nullptr);

// Text as a file: UTF-8 with its byte-order mark, or CP949 ('?' for
// characters it cannot hold).
QByteArray encodeTableText(const QString &text, TextEncoding encoding);
