#pragma once
// A control's Qt side: its widget (none for timers), and the cell editor of
// a list while one is open.

#include "platform/ui/Peer.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <string>

namespace kb::ui {

class QtControlPeer : public Peer {
public:
    QPointer<QWidget> widget;
    QPointer<QLineEdit> cellEditor;
    // A text area: the model's text it was last given or found to show, and
    // its document's revision then. While the revision stands, the widget
    // still shows that text, and no copy of it is needed to know so.
    std::string shownText;
    int shownRevision = -1;
    ~QtControlPeer() override {
        if (cellEditor) cellEditor->deleteLater();
        if (widget) {
            widget->hide();
            widget->deleteLater();
        }
    }
};

} // namespace kb::ui
