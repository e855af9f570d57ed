/*
 * Lays out printable lesson sheets with QPainter on any paged device and offers them through a
 * dialog. paintSheets fixes A4 with 15 mm margins, then calls one page painter for each chosen
 * game or team. Each page painter first draws the shared heading and uses the space it returns,
 * with all sizes taken from the page height, so printer and PDF resolutions give the same layout.
 * The dialog builds a PrintJob from its controls at the moment of printing and closes only after
 * pages were painted. writeSheetsPdf wraps paintSheets in a 300 dpi PDF writer.
 */
#include "editor/print_sheets.h"

#include "core/shared_state.h"
#include "data/editor_rules.h"
#include "data/quiz_line.h"
#include "widgets/board_font.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

const QString kDefaultSetTitle = QStringLiteral("기본 세트");

// NanumBarunGothic (fonts-nanum) first: its space is text in the PDF, so a
// copied question keeps its spaces; then the face the program maps for Korean.
QFont pageFont(double points, bool bold = false)
{
    // Starting from boardFont's face keeps the fallback family the same as the board's; the size
    // 12 is replaced right after.
    QFont f = boardFont("굴림", 12, bold);
    f.setFamilies({QStringLiteral("NanumBarunGothic"), f.family()});
    f.setPointSizeF(points);
    return f;
}

QString setTitle(const Shared &s)
{
    // An unnamed set prints, and is offered as a file name, under the default title.
    return s.Set_Name.isEmpty() ? kDefaultSetTitle : s.Set_Name;
}

QString captionOf(const Shared &s, int game)
{
    // The caption is field 2 of the game's picture line, trimmed. A missing field gives an empty
    // caption, and the heading then shows only the game number.
    return lineField(s.Picture_Table[game], 2).value_or(QString()).trimmed();
}

// The set's name and the game's caption over the page; returns the space below.
QRectF heading(QPainter &p, const QRectF &page, const Shared &s, int game, const QString &what)
{
    // A unit is one hundredth of the page height. The top band takes 3 units, the title 5, the
    // rule sits at 8.5 and the body starts at 10; on a page 1000 px high the body begins 100 px
    // down.
    const double unit = page.height() / 100;
    p.setPen(Qt::black);
    p.setFont(pageFont(11));
    p.drawText(QRectF(page.left(), page.top(), page.width(), unit * 3), Qt::AlignLeft | Qt::AlignVCenter,
               setTitle(s));
    // Uses the same band as the set name, right-aligned, so the two share one line.
    p.drawText(QRectF(page.left(), page.top(), page.width(), unit * 3), Qt::AlignRight | Qt::AlignVCenter, what);
    p.setFont(pageFont(18, true));
    QString title = QStringLiteral("%1번 게임").arg(game + 1);
    if (!captionOf(s, game).isEmpty())
        title += QStringLiteral(" · ") + captionOf(s, game);
    p.drawText(QRectF(page.left(), page.top() + unit * 3, page.width(), unit * 5),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    p.setPen(QPen(Qt::black, unit * 0.15));
    p.drawLine(QPointF(page.left(), page.top() + unit * 8.5), QPointF(page.right(), page.top() + unit * 8.5));
    return QRectF(page.left(), page.top() + unit * 10, page.width(), page.height() - unit * 10);
}

// text wrapped into r at points, smaller when it does not fit (down to 7 pt).
void drawFitted(QPainter &p, const QRectF &r, const QString &text, double points, int flags = 0)
{
    // Shrinks half a point at a time. The last size tried is drawn even when the text still
    // overflows, so text is never dropped; from 13 pt at most 13 sizes are measured, the last at 7
    // pt.
    for (double pt = points; pt >= 7; pt -= 0.5) {
        p.setFont(pageFont(pt));
        const QRectF need = p.boundingRect(r, Qt::TextWordWrap | flags, text);
        if (need.height() <= r.height() || pt - 0.5 < 7) {
            p.drawText(r, Qt::TextWordWrap | flags, text);
            return;
        }
    }
}

QString questionText(const Shared &s, int game, int q)
{
    // Field 1 of the quiz line is the question and field 2 the answer; game must be 0..9 and q
    // 0..8, as neither is checked here.
    return questionBoxText(lineField(s.Quiz_Table[game][q], 1).value_or(QString()));
}

QString answerText(const Shared &s, int game, int q)
{
    return lineField(s.Quiz_Table[game][q], 2).value_or(QString());
}

void questionPage(QPainter &p, const QRectF &page, const Shared &s, int game)
{
    const QRectF body = heading(p, page, s, game, QStringLiteral("문제지"));
    // Nine equal rows, one per quiz line. In each row the number column is 45% of the row height
    // wide, the question fills the top 62% and the answer line sits at 88%.
    const double row = body.height() / 9;
    for (int q = 0; q < 9; ++q) {
        const QRectF r(body.left(), body.top() + row * q, body.width(), row);
        p.setPen(Qt::black);
        p.setFont(pageFont(14, true));
        const double numberWidth = row * 0.45;
        p.drawText(QRectF(r.left(), r.top(), numberWidth, row * 0.3), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("%1.").arg(q + 1));
        drawFitted(p, QRectF(r.left() + numberWidth, r.top(), r.width() - numberWidth, row * 0.62),
                   questionText(s, game, q), 13);
        p.setFont(pageFont(11));
        p.setPen(QColor(0x60, 0x60, 0x60));
        const double lineY = r.top() + row * 0.88;
        // The 답: label fills the 20% band just above the line, bottom-aligned to it, and the line
        // starts after that 0.6-row label.
        p.drawText(QRectF(r.left() + numberWidth, lineY - row * 0.2, row * 0.6, row * 0.2),
                   Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("답:"));
        p.drawLine(QPointF(r.left() + numberWidth + row * 0.6, lineY), QPointF(r.right(), lineY));
    }
}

void answerKeyPage(QPainter &p, const QRectF &page, const Shared &s, int game)
{
    const QRectF body = heading(p, page, s, game, QStringLiteral("정답지"));
    // The rows match the question sheet: the question, smaller and grey, in the top half, then the
    // answer in dark red in the band from 55% to 95%.
    const double row = body.height() / 9;
    for (int q = 0; q < 9; ++q) {
        const QRectF r(body.left(), body.top() + row * q, body.width(), row);
        const double numberWidth = row * 0.45;
        p.setPen(Qt::black);
        p.setFont(pageFont(14, true));
        p.drawText(QRectF(r.left(), r.top(), numberWidth, row * 0.3), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("%1.").arg(q + 1));
        p.setPen(QColor(0x40, 0x40, 0x40));
        drawFitted(p, QRectF(r.left() + numberWidth, r.top(), r.width() - numberWidth, row * 0.5),
                   questionText(s, game, q), 11);
        p.setPen(QColor(0xB0, 0, 0));
        p.setFont(pageFont(16, true));
        drawFitted(p, QRectF(r.left() + numberWidth, r.top() + row * 0.55, r.width() - numberWidth, row * 0.4),
                   QStringLiteral("정답: ") + answerText(s, game, q), 15);
    }
}

void teamPage(QPainter &p, const QRectF &page, const Shared &s, int game, int team)
{
    const QRectF body = heading(p, page, s, game, QStringLiteral("팀 답안지 %1").arg(team + 1));
    // The heading's unit again, so boxes, pen width and padding scale with the page.
    const double unit = page.height() / 100;
    p.setPen(Qt::black);
    p.setFont(pageFont(16, true));
    p.drawText(QRectF(body.left(), body.top(), body.width(), unit * 5), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1팀   이름: ______________________").arg(team + 1));
    const double top = body.top() + unit * 7;
    // Square cells use the smaller of a third of the width and a third of the remaining height, so
    // the 3 by 3 grid fits both ways. For example, a body 180 wide with 150 left below top gives
    // cell 50, and left centres the 150-wide grid 15 in.
    const double cell = qMin(body.width() / 3, (body.bottom() - top) / 3);
    const double left = body.left() + (body.width() - cell * 3) / 2;
    p.setPen(QPen(Qt::black, unit * 0.2));
    for (int i = 0; i < 9; ++i) {
        const QRectF box(left + cell * (i % 3), top + cell * (i / 3), cell, cell);
        // Each box is inset 0.4 unit so neighbouring boxes leave a gap; the number goes in the
        // box's top-left corner.
        p.drawRect(box.adjusted(unit * 0.4, unit * 0.4, -unit * 0.4, -unit * 0.4));
        p.setFont(pageFont(20, true));
        p.drawText(box.adjusted(unit * 1.2, unit * 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(i + 1));
    }
}

}  // namespace

int paintSheets(QPagedPaintDevice *device, const Shared &s, const PrintJob &job)
{
    // Set before the painter begins, since page size and margins fix the area it paints into.
    device->setPageSize(QPageSize(QPageSize::A4));
    device->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter p(device);
    // A device that cannot start painting yields 0 pages, which both callers read as failure.
    if (!p.isActive())
        return 0;
    // The painting area in device units; every size below scales from it.
    const QRectF page(0, 0, p.viewport().width(), p.viewport().height());
    int pages = 0;
    // newPage is called only between pages, because the first page already exists once painting
    // begins; calling it first would leave a blank page.
    auto next = [&] {
        if (pages++ > 0)
            device->newPage();
    };
    // One game is clamped to 0..9; the whole set runs games 0 through 9, ten in all.
    const int first = job.wholeSet ? 0 : qBound(0, job.game, 9);
    const int last = job.wholeSet ? 9 : first;
    for (int g = first; g <= last; ++g) {
        switch (job.kind) {
        case SheetKind::Questions:
            next();
            questionPage(p, page, s, g);
            break;
        case SheetKind::AnswerKey:
            next();
            answerKeyPage(p, page, s, g);
            break;
        case SheetKind::TeamSheets:
            // At least one team page is painted per game, so teams of 0 or less still gives one
            // page; a whole set with 3 teams gives 30 pages.
            for (int t = 0; t < qMax(1, job.teams); ++t) {
                next();
                teamPage(p, page, s, g, t);
            }
            break;
        }
    }
    // end() reports whether the device finished; on failure the page count is dropped and 0
    // returned.
    return p.end() ? pages : 0;
}

bool writeSheetsPdf(const QString &path, const Shared &s, const PrintJob &job)
{
    QPdfWriter pdf(path);
    // At 300 dpi the page rectangle, and with it every unit-based size, is in these dots.
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("도미솔게임"));
    pdf.setTitle(setTitle(s));
    return paintSheets(&pdf, s, job) > 0;
}

void showPrintDialog(QWidget *parent, const Shared &s, int game)
{
    QDialog dialog(parent);
    if (parent)
        dialog.setFont(parent->font());  // a window does not take its owner's font
    dialog.setWindowTitle(QStringLiteral("인쇄 / PDF"));
    auto *form = new QFormLayout(&dialog);
    auto *kind = new QComboBox(&dialog);
    kind->addItems({QStringLiteral("문제지"), QStringLiteral("정답지"), QStringLiteral("팀 답안지 (팀마다 한 장)")});
    form->addRow(QStringLiteral("무엇을"), kind);
    auto *oneGame = new QRadioButton(QStringLiteral("%1번 게임").arg(game + 1), &dialog);
    auto *wholeSet = new QRadioButton(QStringLiteral("세트 전체 (10게임)"), &dialog);
    oneGame->setChecked(true);
    auto *which = new QVBoxLayout;
    which->addWidget(oneGame);
    which->addWidget(wholeSet);
    form->addRow(QStringLiteral("어느 게임"), which);
    auto *teams = new QSpinBox(&dialog);
    teams->setRange(1, 12);
    teams->setValue(2);
    form->addRow(QStringLiteral("팀 수"), teams);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *printButton = buttons->addButton(QStringLiteral("인쇄…"), QDialogButtonBox::AcceptRole);
    QPushButton *pdfButton = buttons->addButton(QStringLiteral("PDF로 저장…"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("닫기"), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    // Only the reject role is wired. The two accept-role buttons do not close the dialog by
    // themselves; their own handlers accept it only after success.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // The job is read when a button is pressed, so it reflects the controls at that moment. The
    // combo's item order must follow SheetKind's order, because the index is cast directly.
    auto job = [&] {
        PrintJob j;
        j.kind = SheetKind(kind->currentIndex());
        j.game = game;
        j.wholeSet = wholeSet->isChecked();
        j.teams = teams->value();
        return j;
    };
    QObject::connect(printButton, &QPushButton::clicked, &dialog, [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(setTitle(s));
        QPrintDialog ask(&printer, &dialog);
        // A cancelled printer dialog leaves the print dialog open for another choice.
        if (ask.exec() != QDialog::Accepted)
            return;
        if (paintSheets(&printer, s, job()) == 0)
            QMessageBox::warning(&dialog, dialog.windowTitle(), QStringLiteral("인쇄하지 못했습니다."));
        else
            dialog.accept();
    });
    QObject::connect(pdfButton, &QPushButton::clicked, &dialog, [&] {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Falls back to the home folder when the documents location does not exist.
        if (!QDir(folder).exists())
            folder = QDir::homePath();
        const QString start = folder + QLatin1Char('/') + setTitle(s) + QStringLiteral(".pdf");
        const QString path = QFileDialog::getSaveFileName(&dialog, QStringLiteral("PDF로 저장"), start,
                                                          QStringLiteral("PDF 파일 (*.pdf)"), nullptr,
                                                          QFileDialog::DontUseNativeDialog);
        // An empty path means the save dialog was cancelled, so nothing is written and the dialog
        // stays.
        if (path.isEmpty())
            return;
        if (!writeSheetsPdf(path, s, job()))
            QMessageBox::warning(&dialog, dialog.windowTitle(),
                                 QStringLiteral("PDF 파일을 쓰지 못했습니다: %1").arg(path));
        else
            dialog.accept();
    });
    dialog.exec();
}
