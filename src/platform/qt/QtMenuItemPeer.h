#pragma once
// A menu item's Qt side: its action (owned by its QMenu).

#include "platform/ui/Peer.h"

#include <QAction>
#include <QPointer>

namespace kb::ui {

class QtMenuItemPeer : public Peer {
public:
    QPointer<QAction> action;
};

} // namespace kb::ui
