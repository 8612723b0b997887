#pragma once

#include "support/ModalGuard.h"
#include "support/TemporaryStore.h"

#include <QTest>

#include <optional>
#include <utility>

namespace uc::test {

// A fresh temporary store for each test function, and a guard that fails the function
// on any modal dialog it did not ask for. A test class derives from it beside QObject
// and calls openStoreFixture() from init() and closeStoreFixture() from cleanup().
class StoreFixture {
protected:
    void openStoreFixture() { store_.emplace(); }

    void closeStoreFixture() {
        // Taken, so that one function's stray dialog does not fail the ones after it.
        const QStringList seen = std::exchange(guard_.seen, {});
        store_.reset();
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u", ")));
    }

    std::optional<TemporaryStore> store_;
    ModalGuard guard_;
};

} // namespace uc::test
