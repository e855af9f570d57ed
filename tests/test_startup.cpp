// Start-up: the program folder, fonts that may be missing, the start screen.
#include "core/shared_state.h"
#include "layout/layout.h"
#include "screens/frm_main1.h"
#include "screens/splash.h"
#include "widgets/board_font.h"
#include "widgets/board_widgets.h"
#include "widgets/click_area.h"
#include "widgets/fonts.h"
#include "widgets/layout_qt.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Checks start-up: the program folder gains exactly one trailing separator, an empty font folder
// registers nothing while board faces still fall back to families the system has and a board still
// opens, and fonts registered from DOMISOL_RUN_DIR resolve each face to its expected style. The
// start screen tests check its design geometry and send each click to whatever child lies under
// the point, mapped into that child's coordinates as a real mouse would. This holds at the design
// size and at scaled window sizes. Letter keys, including Korean jamo, raise the editor and set
// requests unless a resume offer is showing.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void appDirHasOneSeparator_data();
    void appDirHasOneSeparator();
    void missingFontsAreSkipped();
    void facesResolveToShippedFonts_data();
    void facesResolveToShippedFonts();
    void splashGeometry();
    void clickLandsOnItsArea_data();
    void clickLandsOnItsArea();
    void scaledClickLandsOnItsFace_data();
    void scaledClickLandsOnItsFace();
    void lettersAskForEditorAndSets();
};

void TestStartup::appDirHasOneSeparator_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("appDir");
    QTest::newRow("plain folder") << QStringLiteral("/opt/domisol") << QStringLiteral("/opt/domisol/");
    // The root folder already ends in a separator, so nothing is added and "//" never results.
    QTest::newRow("root keeps one") << QStringLiteral("/") << QStringLiteral("/");
    QTest::newRow("already ends in one") << QStringLiteral("/opt/x/") << QStringLiteral("/opt/x/");
}

void TestStartup::appDirHasOneSeparator()
{
    QFETCH(QString, folder);
    QFETCH(QString, appDir);
    QCOMPARE(folderWithSeparator(folder), appDir);
}

void TestStartup::missingFontsAreSkipped()
{
    QTemporaryDir empty;
    Shared s;
    Register_Fonts(s, empty.path());
    // App_Dir is set from the folder even though no font file was found in it.
    QCOMPARE(s.App_Dir, empty.path() + QLatin1Char('/'));
    // Id 0 is the first application font ever added in this process; this holds only because the
    // slots run in declared order and facesResolveToShippedFonts, which registers fonts, comes
    // later.
    QVERIFY(QFontDatabase::applicationFontFamilies(0).isEmpty());  // nothing registered
    // Each face falls back to a family the system has.
    for (const char *face : {layout::kDisplayFace, layout::kPlainFace}) {
        // QFontInfo reports the family actually matched, so an unregistered face name shows up as
        // the fallback family.
        const QFontInfo info(boardFont(face, 36));
        QVERIFY2(QFontDatabase::families().contains(info.family()), qPrintable(info.family()));
    }
    // The program still starts: the start screen, then a board with its words.
    frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // A cue player that plays nothing, so the board can be built without sound output.
    struct Silent : CuePlayer {
        void Play_Cue(const QString &) override {}
    };
    FrmMain1 board(s, std::make_unique<Silent>());
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    // The board shows its clock text even with no shipped font loaded.
    QCOMPARE(board.Label3->text(), QStringLiteral("60초"));
    QVERIFY(QFontInfo(board.Label3->font()).pixelSize() > 0);
}

void TestStartup::facesResolveToShippedFonts_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("style");
    QTest::newRow("display face is the heavy file") << QString::fromUtf8(layout::kDisplayFace) << false
                                                    << QStringLiteral("ExtraBold");
    QTest::newRow("plain face is regular") << QString::fromUtf8(layout::kPlainFace) << false
                                           << QStringLiteral("Regular");
    QTest::newRow("plain face asked bold") << QString::fromUtf8(layout::kPlainFace) << true
                                           << QStringLiteral("Bold");
}

void TestStartup::facesResolveToShippedFonts()
{
    QFETCH(QString, face);
    QFETCH(bool, bold);
    QFETCH(QString, style);
    Shared s;
    // Registering from the run folder makes the shipped files available; asking the plain face
    // bold must pick its Bold file rather than a synthesised weight.
    Register_Fonts(s, QStringLiteral(DOMISOL_RUN_DIR));
    const QFontInfo info(boardFont(face.toUtf8().constData(), 36, bold));
    QCOMPARE(info.styleName(), style);
}

void TestStartup::splashGeometry()
{
    frmSplash splash;
    QCOMPARE(splash.size(), QSize(638, 478));
    QCOMPARE(splash.windowTitle(), QStringLiteral("도미솔게임"));
    QVERIFY(!(splash.windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
    // The minimum is exactly half the design size in each direction.
    QCOMPARE(splash.minimumSize(), QSize(319, 239));
    QCOMPARE(splash.Command1()->geometry(), QRect(36, 330, 179, 61));
    QCOMPARE(splash.Command2()->geometry(), QRect(378, 332, 179, 61));
    QCOMPARE(splash.Command1()->cursor().shape(), splash.Command2()->cursor().shape());
}

void TestStartup::clickLandsOnItsArea_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("kind");  // -1: nothing opens
    // Each point lies inside its button rectangle: Command1 spans x 36 to 215 and Command2 spans x
    // 378 to 557, so x 300 falls between them.
    QTest::newRow("left button face") << QPoint(125, 360) << 1;
    QTest::newRow("right button face") << QPoint(467, 362) << 0;
    QTest::newRow("title area") << QPoint(320, 150) << -1;
    QTest::newRow("between the buttons") << QPoint(300, 360) << -1;
}

void TestStartup::clickLandsOnItsArea()
{
    QFETCH(QPoint, at);
    QFETCH(int, kind);
    frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QSignalSpy chosen(&splash, &frmSplash::boardChosen);
    // Over bare painted background childAt returns null, and the splash itself takes the click.
    QWidget *target = splash.childAt(at);
    if (!target)
        target = &splash;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&splash, at));
    if (kind < 0) {
        QCOMPARE(chosen.count(), 0);
    } else {
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), kind);
    }
}

// At any window size each control lies over its painted face: the design is
// scaled uniformly and centred in the frame. The edges of each face are tried,
// a pixel inside, and the frame beside the design opens nothing.
void TestStartup::scaledClickLandsOnItsFace_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("design size") << QSize(638, 478);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("3840 x 2160") << QSize(3840, 2160);
    QTest::newRow("tall narrow") << QSize(700, 1000);
}

void TestStartup::scaledClickLandsOnItsFace()
{
    QFETCH(QSize, window);
    frmSplash splash;
    splash.resize(window);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(splash.size(), window);
    const BoardScale scale = splash.boardScale();
    const QRect design = scale.designRect(frmSplash::designSize());
    QVERIFY(QRect(QPoint(0, 0), window).contains(design));
    // Uniform scaling fills one dimension exactly; at 1920 x 1080 the factor is about 1080/478 =
    // 2.26, giving a design about 1441 wide and a side frame about 239 pixels on each side.
    QVERIFY(design.width() == window.width() || design.height() == window.height());
    QSignalSpy chosen(&splash, &frmSplash::boardChosen);
    QSignalSpy edit(&splash, &frmSplash::editorRequested);
    QSignalSpy sets(&splash, &frmSplash::setsRequested);
    const struct { layout::Rect face; QSignalSpy *spy; int kind; } faces[] = {
        {layout::splash::Command1, &chosen, 1}, {layout::splash::Command2, &chosen, 0},
        {layout::splash::Command3, &chosen, 2}, {layout::splash::EditButton, &edit, -1},
        {layout::splash::SetBar, &sets, -1}};
    for (const auto &f : faces) {
        const QRect face = scale.map(QRectF(toQRect(f.face))).translated(scale.origin);
        // Points are one pixel inside each edge, since a mapped edge rounded outward could land on
        // the neighbouring widget.
        for (QPoint at : {face.center(), face.topLeft() + QPoint(1, 1), face.bottomRight() - QPoint(1, 1)}) {
            const int before = f.spy->count();
            QWidget *target = splash.childAt(at);
            QVERIFY(target);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&splash, at));
            QCOMPARE(f.spy->count(), before + 1);
            // Entries with kind -1 only count their signal; their argument is not checked.
            if (f.kind >= 0)
                QCOMPARE(f.spy->last().at(0).toInt(), f.kind);
        }
    }
    // Only window shapes with side frames are probed; the design size has none, and the tall
    // narrow window is width-limited, so its frame lies above and below instead.
    if (design.left() > 2) {
        // The midpoint of the left frame, at half the window height.
        const QPoint frame(design.left() / 2, window.height() / 2);
        QCOMPARE(splash.childAt(frame), nullptr);
    }
}

void TestStartup::lettersAskForEditorAndSets()
{
    frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QSignalSpy edit(&splash, &frmSplash::editorRequested);
    QSignalSpy sets(&splash, &frmSplash::setsRequested);
    QTest::keyClick(&splash, Qt::Key_E);
    QTest::keyClick(&splash, Qt::Key_S);
    // A Korean layout types ㄷ and ㄴ on those keys.
    QKeyEvent jamoE(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ㄷ"));
    QApplication::sendEvent(&splash, &jamoE);
    QTest::keyClick(&splash, Qt::Key_E, Qt::ControlModifier);  // not E
    // E and ㄷ each count as an editor request, Ctrl+E does not; S gives the one set request.
    QCOMPARE(edit.count(), 2);
    QCOMPARE(sets.count(), 1);
    // While the offer to continue a game stands, it takes the keys first.
    splash.offerResume(QStringLiteral("2팀용, 3번 게임"));
    QTest::keyClick(&splash, Qt::Key_E);
    QCOMPARE(edit.count(), 2);
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
