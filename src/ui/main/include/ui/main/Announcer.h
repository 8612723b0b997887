#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace uc::ui {

// Says short texts to screen readers without taking the focus: an object that assistive
// tools see as a notification of the window, which shows itself anew with each text.
// Screen readers speak a notification as it shows, wherever the focus is.
class Announcer final : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    void Announce(const QString& text);

    // The last text announced; empty before the first.
    const QString& text() const { return text_; }
    QWidget* window() const;

signals:
    // After each announcement, with its text.
    void announced(const QString& text);

private:
    QString text_;
};

} // namespace uc::ui
