/*
 * Reads and writes spreadsheet text. parseTableText walks the characters once as a small state
 * machine, inside or outside quotes, building cells into a row and rows into the list. csvRow does
 * the reverse for one row, with ',' as the only separator. decodeTableBytes and encodeTableText
 * turn file bytes into that text and back, and the UTF-8 byte-order mark that encodeTableText
 * writes is the one decodeTableBytes drops.
 */
#include "data/table_text.h"

#include "data/cp949.h"

#include <QStringDecoder>

QList<TextRow> parseTableText(const QString &text, QChar separator)
{
    QList<TextRow> rows;
    TextRow row;
    QString cell;
    bool quoted = false;      // inside a quoted field
    bool cellStarted = false; // the row has a cell in progress (or a separator was seen)
    int line = 1;
    row.line = 1;
    auto endCell = [&] {
        row.cells << cell;
        cell.clear();
    };
    auto endRow = [&] {
        // A row with no character at all, as from an empty line, is dropped. A trailing separator
        // still counts, so "a," gives the cells a and an empty one.
        if (cellStarted || !cell.isEmpty()) {
            endCell();
            rows << row;
        }
        row = TextRow{};
        cellStarted = false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == QLatin1Char('\r')) {
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                cell += QLatin1Char('\n');
                ++line;
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                cell += c;
            }
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRow();
            ++line;
            continue;
        }
        // row.line is taken at the row's first character, so a row whose quoted cell spans several
        // lines keeps the line it started on.
        if (!cellStarted && cell.isEmpty())
            row.line = line;
        cellStarted = true;
        if (c == separator) {
            endCell();
        } else if (c == QLatin1Char('"') && cell.isEmpty()) {
            quoted = true;
        } else {
            cell += c;
        }
    }
    endRow();
    return rows;
}

QString csvRow(const QStringList &cells)
{
    QStringList out;
    for (const QString &c : cells) {
        const bool quote = c.contains(QLatin1Char(',')) || c.contains(QLatin1Char('"'))
                           || c.contains(QLatin1Char('\n')) || c.contains(QLatin1Char('\r'))
                           || c.startsWith(QLatin1Char(' ')) || c.endsWith(QLatin1Char(' '));
        if (!quote) {
            out << c;
            continue;
        }
        QString q = c;
        // Example: the cell say "hi" is written as "say ""hi""", with every inner quote doubled
        // inside the outer pair.
        q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        out << QLatin1Char('"') + q + QLatin1Char('"');
    }
    return out.join(QLatin1Char(','));
}

namespace {
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
}

QString decodeTableBytes(const QByteArray &bytes, TextEncoding *found)
{
    // found is set to UTF-8 first and changed only on the CP949 fallback. Empty bytes decode as an
    // empty UTF-8 text.
    if (found)
        *found = TextEncoding::Utf8;
    if (bytes.startsWith(kUtf8Bom))
        return QString::fromUtf8(bytes.mid(kUtf8Bom.size()));
    // With Stateless, a multibyte sequence cut off at the end counts as an error instead of being
    // held for more input, so such bytes fall back to CP949 too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    if (found)
        *found = TextEncoding::Cp949;
    return decodeCp949(bytes);
}

QByteArray encodeTableText(const QString &text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Cp949)
        return encodeCp949(text);
    return kUtf8Bom + text.toUtf8();
}
