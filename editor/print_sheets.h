// Paper for a lesson, printed or saved as PDF on A4: a game's question
// sheet, its answer key and a team answer sheet (nine numbered boxes, one
// page per team), for one game or every game of the set. Each page names the
// set and the game's caption.
#pragma once

#include <QString>

class QPagedPaintDevice;
class QWidget;
struct Shared;

enum class SheetKind { Questions, AnswerKey, TeamSheets };

struct PrintJob {
    SheetKind kind = SheetKind::Questions;
    int game = 0;          // 0..9; ignored for the whole set
    bool wholeSet = false;
    int teams = 2;         // team sheets: one page per team
};

// Paints the pages onto device (a QPrinter or QPdfWriter set to A4); the
// number of pages painted.
int paintSheets(QPagedPaintDevice *device, const Shared &s, const PrintJob &job);

// Writes the pages as a PDF file (fonts embedded); false when it cannot.
bool writeSheetsPdf(const QString &path, const Shared &s, const PrintJob &job);

// The print dialog of the editor: what to print, then 인쇄 or PDF로 저장.
void showPrintDialog(QWidget *parent, const Shared &s, int game);
