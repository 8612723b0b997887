// The Hyperlink control at run time: hover, the polling that ends it, click and sound.
#include "controls/hyperlink/Hyperlink.h"
#include "controls/hyperlink/WavePlayer.h"
#include "support/RecordingShellOpener.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using uc::hyperlink::ColorValue;
using uc::hyperlink::Hyperlink;
using uc::test::RecordingShellOpener;

namespace {

// Stands in for the real player: while one of these lives it is the registered wave player, and it
// keeps every wave handed to Play in order. Copying is deleted, so only one object's lifetime
// governs the registration.
class RecordingWavePlayer final : public uc::hyperlink::WavePlayer {
public:
    // Registering here and clearing in the destructor means a test must declare the player before
    // the Form, so the form and its link are destroyed first, while the player is still
    // registered.
    RecordingWavePlayer() { uc::hyperlink::SetWavePlayer(this); }
    ~RecordingWavePlayer() override { uc::hyperlink::SetWavePlayer(nullptr); }
    RecordingWavePlayer(const RecordingWavePlayer&) = delete;
    RecordingWavePlayer& operator=(const RecordingWavePlayer&) = delete;
    void Play(const QByteArray& wave) override { played.append(wave); }
    QList<QByteArray> played;
};

// A shown form with one link away from its corner, as the About window holds them.
struct Form {
    // InitProperties runs before the window is shown, so the link already has its defaults when it
    // first appears.
    Form() : link(new Hyperlink(&window)) {
        window.resize(300, 200);
        window.move(100, 100);
        link->InitProperties();
        link->move(40, 50);
        window.show();
        // Tests rely on real screen positions and the window stacking order, so a form that never
        // becomes exposed ends the whole run rather than letting later checks fail for unrelated
        // reasons.
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("the form was not shown");
        }
        // Both children are found by object name; if either name changes, findChild returns null
        // and every test that uses the pointer crashes.
        label = link->findChild<QLabel*>(QStringLiteral("lblHyperLink"));
        timer = link->findChild<QTimer*>(QStringLiteral("myTimer"));
    }

    // Puts the pointer over the link and lets the label see the move.
    void HoverAt(QPoint pos = QPoint(3, 3)) {
        // A move to where the last one ended is dropped, so step off the link first.
        QTest::mouseMove(&window, QPoint(1, 1));
        // Moving the real pointer as well as sending the event matters: the timer's ticks end the
        // hover by where the system pointer is, as PointerAway shows, so a hover made only with a
        // synthetic move would end at the first tick.
        QCursor::setPos(label->mapToGlobal(pos));
        QTest::mouseMove(label, pos);
    }
    // Only the system pointer moves, and no event is sent, so the link learns of it at its next
    // tick. The point (250, 180) lies inside the window but well away from the link at (40, 50).
    void PointerAway() { QCursor::setPos(window.mapToGlobal(QPoint(250, 180))); }
    // Waits for the timer's next tick, however long the machine takes to deliver it.
    bool NextTick() const {
        // The spy is made before waiting, so a tick that arrives during the wait is counted. It
        // returns false if none comes within 5000 ms.
        QSignalSpy tick(timer, &QTimer::timeout);
        return tick.wait(5000);
    }

    QWidget window;
    Hyperlink* link;
    QLabel* label = nullptr;
    QTimer* timer = nullptr;
};

} // namespace

// Each slot builds its own Form, so no hover, timer or setting carries over from one test to the
// next.
class TestHyperlinkBehaviour : public QObject {
    Q_OBJECT

private slots:
    void hoverBeginsOnceAndEndsAtTheFirstTickAway() {
        Form form;
        // The polling timer exists from the start but only runs while a hover is in progress.
        QCOMPARE(form.timer->interval(), Hyperlink::kHoverPollMilliseconds);
        QVERIFY(!form.timer->isActive());
        form.link->SetForeColor(136);
        form.link->SetHoverColor(0x8000000D);
        QSignalSpy over(form.link, &Hyperlink::MouseOver);
        QSignalSpy out(form.link, &Hyperlink::MouseOut);

        form.HoverAt(QPoint(2, 4));
        // A second move inside the label, at another point, must not start a second hover.
        form.HoverAt(QPoint(5, 5));
        QCOMPARE(over.count(), 1);
        // The position arrives in twips. (2, 4) in pixels gives (30, 60), which is 15 twips per
        // pixel.
        QCOMPARE(over.first().at(2).toFloat(), 30.0f); // twips
        QCOMPARE(over.first().at(3).toFloat(), 60.0f);
        QVERIFY(form.link->IsHovering());
        QVERIFY(form.timer->isActive());
        // While hovering, ForeColor reports the hover color, and the label is painted in the
        // link's Highlight palette entry.
        QCOMPARE(form.link->ForeColor(), ColorValue(0x8000000D));
        QCOMPARE(form.label->palette().color(QPalette::WindowText),
                 form.link->palette().color(QPalette::Highlight));

        // Ticks while the pointer stays keep the hover.
        QVERIFY(form.NextTick());
        // The pointer is still over the label at the tick, so the hover goes on and the timer
        // stays active.
        QCOMPARE(out.count(), 0);

        form.PointerAway();
        QVERIFY(form.NextTick());
        QCOMPARE(out.count(), 1);
        QVERIFY(!form.link->IsHovering());
        QVERIFY(!form.timer->isActive());
        // Ending the hover stops the timer and restores the fore color saved when the hover began.
        QCOMPARE(form.link->ForeColor(), ColorValue(136));

        form.HoverAt();
        // After a hover has ended, the next move over the link starts a new one and fires
        // MouseOver again.
        QCOMPARE(over.count(), 2);
    }

    void leavingAndReturningWithinOnePeriodKeepsTheHover() {
        Form form;
        QSignalSpy over(form.link, &Hyperlink::MouseOver);
        QSignalSpy out(form.link, &Hyperlink::MouseOut);
        form.HoverAt();
        // No tick happens between leaving and returning, so the poll only ever sees the pointer
        // over the link.
        form.PointerAway();
        form.HoverAt();
        QVERIFY(form.NextTick());
        QCOMPARE(over.count(), 1);
        QCOMPARE(out.count(), 0);
        QVERIFY(form.link->IsHovering());
    }

    void aWindowOnTopEndsTheHover() {
        Form form;
        QSignalSpy out(form.link, &Hyperlink::MouseOut);
        form.HoverAt();
        QVERIFY(form.link->IsPointerOverControl());

        QWidget cover;
        // The cover starts 20 pixels above and left of the label and is 200 by 100, so it sits
        // over the point (3, 3) where the pointer rests.
        cover.setGeometry(QRect(form.label->mapToGlobal(QPoint(-20, -20)), QSize(200, 100)));
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        // The pointer has not moved, yet it no longer counts as over the control, because another
        // window now lies on top.
        QVERIFY(!form.link->IsPointerOverControl());
        // Showing the window may already have let the tick run.
        if (form.timer->isActive()) {
            QVERIFY(form.NextTick());
        }
        QCOMPARE(out.count(), 1);
        QVERIFY(!form.link->IsHovering());
    }

    void foreColorSetDuringAHoverShowsButTheSavedOneComesBack() {
        Form form;
        form.link->SetForeColor(136);
        form.HoverAt();
        form.link->SetForeColor(0x00FF00);
        // A color set mid-hover shows at once, with 0x00FF00 painted as pure green.
        QCOMPARE(form.label->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        form.link->EndHover();
        // EndHover puts back the color saved at the start of the hover, so the value set during it
        // is not kept.
        QCOMPARE(form.link->ForeColor(), ColorValue(136));
    }

    // The address as it was when the hover began, or the control's own tooltip text.
    void tooltipRule() {
        Form form;
        form.link->SetHyperLink(QStringLiteral("http://www.example.org/first"));
        form.HoverAt();
        form.link->SetHyperLink(QStringLiteral("http://www.example.org/second"));
        // The tooltip is fixed when the hover starts; changing the address mid-hover does not
        // update it.
        QCOMPARE(form.label->toolTip(), QStringLiteral("http://www.example.org/first"));
        form.link->EndHover();

        form.link->SetAutoToolTip(false);
        form.HoverAt();
        // With the automatic tooltip off and no tooltip of the control's own, the label shows
        // none.
        QVERIFY(form.label->toolTip().isEmpty());
        form.link->EndHover();

        form.link->setToolTip(QStringLiteral("Write to the author"));
        form.HoverAt();
        QCOMPARE(form.label->toolTip(), QStringLiteral("Write to the author"));
    }

    // The end of a hover takes the underline away whenever the container's font has
    // none, even from a link whose own font was underlined to begin with.
    void underlineRule_data() {
        QTest::addColumn<bool>("moUnderline");
        QTest::addColumn<bool>("containerUnderlined");
        QTest::addColumn<bool>("underlinedAfter");
        QTest::newRow("off: own underline stays") << false << false << true;
        QTest::newRow("on, plain container: removed") << true << false << false;
        QTest::newRow("on, underlined container: stays") << true << true << true;
    }
    void underlineRule() {
        QFETCH(bool, moUnderline);
        QFETCH(bool, containerUnderlined);
        QFETCH(bool, underlinedAfter);
        Form form;
        QFont containerFont = form.window.font();
        // The container's font is set before the hover, so its underline is already in place when
        // EndHover runs.
        containerFont.setUnderline(containerUnderlined);
        form.window.setFont(containerFont);
        // Each row starts from a link font that is underlined.
        QVERIFY(form.link->Font().underline());
        form.link->SetMOUnderline(moUnderline);

        form.HoverAt();
        // The font stays underlined during the hover in every row; the rows differ only in what
        // EndHover leaves.
        QVERIFY(form.link->Font().underline());
        form.link->EndHover();
        QCOMPARE(form.link->Font().underline(), underlinedAfter);
    }

    void pointerRule() {
        Form form;
        form.HoverAt();
        QCOMPARE(form.label->cursor().shape(), Qt::ArrowCursor);
        form.link->EndHover();
        form.link->SetMOPointer(true);
        form.HoverAt();
        // With MOPointer on, the hover uses a 32 by 32 bitmap pointer whose hot spot is at (5, 0).
        QCOMPARE(form.label->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(form.label->cursor().hotSpot(), QPoint(5, 0));
        QCOMPARE(form.label->cursor().pixmap().size(), QSize(32, 32));
        form.link->EndHover();
        // EndHover does not put the arrow back; the bitmap pointer stays on the label.
        QCOMPARE(form.label->cursor().shape(), Qt::BitmapCursor);
    }

    void disabledLinkDoesNotHover() {
        Form form;
        form.link->SetEnabled(false);
        QSignalSpy over(form.link, &Hyperlink::MouseOver);
        form.HoverAt();
        QCOMPARE(over.count(), 0);
        // A disabled link neither signals a hover nor starts polling.
        QVERIFY(!form.timer->isActive());
    }

    void mouseEventsArePassedOn() {
        Form form;
        QSignalSpy down(form.link, &Hyperlink::MouseDown);
        QSignalSpy up(form.link, &Hyperlink::MouseUp);
        QTest::mousePress(form.label, Qt::RightButton, Qt::ShiftModifier, QPoint(2, 1));
        QTest::mouseRelease(form.label, Qt::RightButton, Qt::ShiftModifier, QPoint(2, 1));
        QCOMPARE(down.count(), 1);
        QCOMPARE(up.count(), 1);
        // For a right press with Shift held, the first two arguments come out as 2 and 1. The
        // pixel position (2, 1) becomes 30 and 15 twips.
        QCOMPARE(down.first().at(0).value<qint16>(), qint16(2));
        QCOMPARE(down.first().at(1).value<qint16>(), qint16(1));
        QCOMPARE(down.first().at(2).toFloat(), 30.0f);
        QCOMPARE(up.first().at(3).toFloat(), 15.0f);
    }

    // A click opens the address under the busy pointer and takes the pointer back on
    // every outcome of the open; Click comes in every case.
    void clickOpensTheAddress_data() {
        QTest::addColumn<int>("outcome");
        QTest::newRow("opens") << int(RecordingShellOpener::Outcome::Opens);
        QTest::newRow("desktop refuses") << int(RecordingShellOpener::Outcome::Refuses);
    }
    void clickOpensTheAddress() {
        QFETCH(int, outcome);
        // The opener is declared before the form, so it outlives the link it records.
        RecordingShellOpener opener;
        opener.outcome = RecordingShellOpener::Outcome(outcome);
        Form form;
        form.link->SetHyperLink(QStringLiteral("mailto:author@example.org"));
        QSignalSpy click(form.link, &Hyperlink::Click);
        QTest::mouseClick(form.label, Qt::LeftButton);
        QCOMPARE(opener.addresses, QList<QString>{QStringLiteral("mailto:author@example.org")});
        // The opener records which override pointer was showing when it was called.
        QCOMPARE(opener.pointerDuringOpen, std::optional<Qt::CursorShape>(Qt::WaitCursor));
        // No override pointer may be left behind after a click, whether or not the open succeeded.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QCOMPARE(click.count(), 1);
    }

    // The keyboard's and assistive tools' way in: what a click runs, and nothing on a
    // disabled link, which no click reaches either.
    void activateRunsWhatAClickRuns_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("opens");
        QTest::newRow("enabled") << true << 1;
        QTest::newRow("disabled") << false << 0;
    }
    void activateRunsWhatAClickRuns() {
        QFETCH(bool, enabled);
        QFETCH(int, opens);
        RecordingShellOpener opener;
        RecordingWavePlayer player;
        Form form;
        form.link->SetEnabled(enabled);
        form.link->SetSoundOn(true);
        form.link->SetSoundID(7);
        QSignalSpy click(form.link, &Hyperlink::Click);
        // activate is called directly, without any mouse event, so only the enabled check stands
        // between it and the open, the sound and Click.
        form.link->activate();
        QCOMPARE(opener.addresses.size(), opens);
        // Sound ID 7 has data in the resources, as the last test reads, so an enabled activate
        // plays exactly one wave.
        QCOMPARE(player.played.size(), opens);
        QCOMPARE(click.count(), opens);
    }

    // Assistive tools see every link as a link, in whatever window it stands: the
    // control answers for itself. "press" opens the address after the tool's call.
    void assistiveToolsSeeALinkAndPressIt() {
        RecordingShellOpener opener;
        Form form;
        form.link->SetCaption(QStringLiteral("author@example.org"));
        form.link->SetHyperLink(QStringLiteral("mailto:author@example.org"));
        // The link answers for itself, so the query is made on the control alone, without any
        // knowledge of the window around it.
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(form.link);
        QVERIFY(node != nullptr);
        QCOMPARE(int(node->role()), int(QAccessible::Link));
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("author@example.org"));
        QCOMPARE(node->text(QAccessible::Description), QStringLiteral("mailto:author@example.org"));
        QVERIFY(node->state().linked);
        QCOMPARE(node->childCount(), 0);
        QVERIFY(node->actionInterface() != nullptr);
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // doAction returns before the address is opened. QTRY_COMPARE then spins the event loop
        // until the queued open has run.
        QVERIFY(opener.addresses.isEmpty());
        QTRY_COMPARE(opener.addresses, QList<QString>{QStringLiteral("mailto:author@example.org")});
    }

    // Through the window, so that Qt turns the second press of a quick pair into a
    // double-click as it does for the desktop's events.
    void doubleClickOpensOnce_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("opens");
        QTest::newRow("double-click") << true << 1;
        QTest::newRow("two separate clicks") << false << 2;
    }
    void doubleClickOpensOnce() {
        QFETCH(bool, doubleClick);
        QFETCH(int, opens);
        RecordingShellOpener opener;
        Form form;
        QSignalSpy click(form.link, &Hyperlink::Click);
        QSignalSpy down(form.link, &Hyperlink::MouseDown);
        QSignalSpy up(form.link, &Hyperlink::MouseUp);
        QWindow* window = form.window.windowHandle();
        // Events go to the QWindow, so the point is given in window coordinates, not label ones.
        const QPoint at = form.label->mapTo(&form.window, QPoint(3, 3));
        if (doubleClick) {
            QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
        }
        QCOMPARE(opener.addresses.size(), opens);
        // The second press of a double-click must not open the address a second time or fire a
        // second Click.
        QCOMPARE(click.count(), opens);
        // Every press still has its release.
        QCOMPARE(down.count(), up.count());
    }

    void clickKeepsAPointerTheProgramHadSet() {
        RecordingShellOpener opener;
        Form form;
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        QTest::mouseClick(form.label, Qt::LeftButton);
        // A pointer the program had already overridden survives the click, because the link takes
        // back only what it set itself.
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        // The test restores the override itself, so it does not leak into later tests.
        QGuiApplication::restoreOverrideCursor();
        QCOMPARE(opener.addresses.size(), 1);
    }

    void clickWithAnEmptyAddressOpensNothing() {
        RecordingShellOpener opener;
        RecordingWavePlayer player;
        Form form;
        // An address made only of spaces counts as empty, so nothing opens and no sound plays, yet
        // Click still fires.
        form.link->SetHyperLink(QStringLiteral("   "));
        form.link->SetSoundOn(true);
        form.link->SetSoundID(7);
        QSignalSpy click(form.link, &Hyperlink::Click);
        QTest::mouseClick(form.label, Qt::LeftButton);
        QVERIFY(opener.addresses.isEmpty());
        QVERIFY(player.played.isEmpty());
        QCOMPARE(click.count(), 1);
    }

    void clickWithSoundOnAndNoSoundIsSilent() {
        RecordingShellOpener opener;
        RecordingWavePlayer player;
        Form form;
        form.link->SetSoundOn(true);
        form.link->SetSoundID(1);
        QTest::mouseClick(form.label, Qt::LeftButton);
        // Sound ID 1 finds no data, so nothing plays. The default address left by InitProperties
        // still opens.
        QVERIFY(player.played.isEmpty());
        QVERIFY(form.link->SoundData().isEmpty());
        QCOMPARE(opener.addresses.size(), 1);
    }

    // A sound that cannot be found leaves the last one loaded in place, which plays again.
    void clickSoundComesFromTheProgramsResources() {
        RecordingShellOpener opener;
        RecordingWavePlayer player;
        Form form;
        // The expected bytes are read from the program's own Qt resource for ID 7.
        QFile wave(QStringLiteral(":/sound/7"));
        QVERIFY(wave.open(QIODevice::ReadOnly));
        const QByteArray expected = wave.readAll();

        form.link->SetSoundOn(true);
        form.link->SetSoundID(7);
        QTest::mouseClick(form.label, Qt::LeftButton);
        // ID 8 finds no resource, so the wave loaded for ID 7 stays and plays on the second click.
        form.link->SetSoundID(8);
        QTest::mouseClick(form.label, Qt::LeftButton);
        QCOMPARE(player.played, (QList<QByteArray>{expected, expected}));
        QCOMPARE(opener.addresses.size(), 2);
    }
};

// QTEST_MAIN supplies the application object and main. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestHyperlinkBehaviour)
#include "test_hyperlink_behaviour.moc"
