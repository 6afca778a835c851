#pragma once
// A backend that will not show a dialog at all (the test backend, shown one
// its test did not script). It is no failure of the handler that asked for
// the dialog, so it is never told to the user as one: it goes on to whoever
// drives the input.

#include <stdexcept>

namespace kb::ui {

class DialogRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kb::ui
