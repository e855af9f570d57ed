// The editor's CSV dialogs: choosing a file to read or write, and the preview
// of a table before it is taken (all its rows, or the rows it refuses and why).
#pragma once

#include <QString>

class QWidget;
struct SetCsv;
struct Shared;

// A CSV file to read (save false) or to write (save true, with the encoding
// chosen by the file type: UTF-8 or CP949 for Korean spreadsheets). Empty
// when cancelled. A write offers suggestedName + ".csv".
QString chooseCsvFile(QWidget *parent, bool save, bool *cp949, const QString &suggestedName = QString());

// Shows what csv holds against the tables now: with problems, only the rows
// refused and 닫기 (false); else the rows and 가져오기 / 취소.
bool showCsvPreview(QWidget *parent, const SetCsv &csv, const Shared &now);
