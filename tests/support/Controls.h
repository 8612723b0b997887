#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace uc::test {

// The control named `name` below `root`; a missing control stops the test run, since
// every later step would only fail less clearly.
template <typename T = QWidget> T* Control(const QWidget* root, const QString& name) {
    T* widget = root->findChild<T*>(name);
    if (widget == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return widget;
}

} // namespace uc::test
