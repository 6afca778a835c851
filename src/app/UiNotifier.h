#pragma once
// Shows the messages of the record stores, the standards file and the engine
// as real message boxes of the running application, and passes their quit
// requests on to it.

#include "records/Notifier.h"

namespace kb {

class UiNotifier : public Notifier {
public:
    int MsgBox(const std::string& text, int style = msg::kOK, const std::string& title = "") override;
    void Quit() override;
    // How many times quit was asked for (a start that must end asks once).
    int quitRequests() const { return quitRequests_; }

private:
    int quitRequests_ = 0;
};

} // namespace kb
