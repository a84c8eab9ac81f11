#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <optional>

// Answers the modal boxes of a test as they appear: a message box is
// recorded and confirmed with OK; an input box is recorded and given the
// next queued answer (nothing = cancel).
class ModalCatcher : public QObject {
    Q_OBJECT
public:
    struct Seen {
        QString kind;  // "message" or "input"
        QString text;  // message text or input prompt
        QString title;
        QString defaultText;
        bool hasIcon = false;
        int width = 0;
        bool buttonIcons = false;  // a button of the box carries an icon
    };

    ModalCatcher();
    void queueInput(std::optional<QString> answer) { answers_.push_back(std::move(answer)); }

    QList<Seen> seen;
    QStringList texts() const;

private:
    void poll();

    QTimer timer_;
    std::deque<std::optional<QString>> answers_;
};
