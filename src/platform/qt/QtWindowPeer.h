#pragma once
// A window's Qt side: the top-level frame (with its menu bar) and the
// content widget the controls sit in, sized as the model's content area.

#include "platform/ui/Peer.h"

#include <QMainWindow>
#include <QPointer>

namespace kb::ui {

class QtWindowPeer : public Peer {
public:
    QPointer<QMainWindow> frame;
    QPointer<QWidget> content;
    ~QtWindowPeer() override {
        // Deleted later: the model may free a window from inside an event
        // that one of its widgets is still delivering.
        if (frame) {
            frame->hide();
            frame->deleteLater();
        }
    }
};

} // namespace kb::ui
