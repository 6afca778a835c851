#pragma once
// A control's Qt side: its widget (none for timers), and the cell editor of
// a list while one is open.

#include "platform/ui/Peer.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace kb::ui {

class QtControlPeer : public Peer {
public:
    QPointer<QWidget> widget;
    QPointer<QLineEdit> cellEditor;
    ~QtControlPeer() override {
        if (cellEditor) cellEditor->deleteLater();
        if (widget) {
            widget->hide();
            widget->deleteLater();
        }
    }
};

} // namespace kb::ui
