#pragma once
// The backend's own state for one window or control (its widget, say). The
// model owns it through the object it belongs to and destroys it with that
// object, after the backend was told the object is going away.

namespace kb::ui {

class Peer {
public:
    virtual ~Peer() = default;
};

} // namespace kb::ui
