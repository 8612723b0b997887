#pragma once

#include "support/ModalGuard.h"
#include "support/RecordingMessageBoxes.h"
#include "support/TemporaryStore.h"
#include "ui/main/frmMain.h"

#include <QTest>

#include <memory>
#include <optional>

namespace uc::test {

// The main window over a temporary store, its messages recorded and any other modal
// dialog failing the test. A test class derives from it beside QObject and calls
// openFixture() from init() and closeFixture() from cleanup().
class MainWindowFixture {
protected:
    void openFixture() {
        store_.emplace();
        guard_.emplace();
        boxes_.boxes.clear();
        openWindow();
    }

    void openWindow() {
        window_ = std::make_unique<ui::frmMain>(boxes_, [] {});
        QCOMPARE(window_->Load(), std::nullopt);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    // Suites whose every message box is a fault say so with `noBoxesLeft`.
    void closeFixture(bool noBoxesLeft) {
        window_.reset();
        QVERIFY2(guard_->seen.isEmpty(), qPrintable(guard_->seen.join(u", ")));
        if (noBoxesLeft) {
            QCOMPARE(boxes_.boxes.size(), 0);
        }
        guard_.reset();
        store_.reset();
    }

    std::optional<TemporaryStore> store_;
    std::optional<ModalGuard> guard_;
    RecordingMessageBoxes boxes_;
    std::unique_ptr<ui::frmMain> window_;
};

} // namespace uc::test
