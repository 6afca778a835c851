#include "controls/FileWaitWindow.h"

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"

namespace kb {

void FileWaitWindow::layout() {
    setTitle("Waiting for a file");
    setBounds({200, 200, 380, 110});
    setMinimizeBox(false);
    takesInputWhileWaiting = true;
    waitText_ = add<ui::Label>("waitText", {20, 14, 340, 46});
    // A long file name takes a second line.
    waitText_->setMultiline(true);
    giveUpBtn = add<ui::PushButton>("giveUpBtn", {270, 70, 90, 22});
    giveUpBtn->setCaption("Give up");
    giveUpBtn->setCancel(true);
    giveUpBtn->Action = [this] { gaveUp_ = true; };
}

bool FileWaitWindow::Event_CancelClose() {
    // The close box gives the wait up too; the window goes once the wait ends.
    if (finishing_) return false;
    gaveUp_ = true;
    return true;
}

std::string FileWaitWindow::waitText(const std::string& fileName, std::int64_t waitedTicks) {
    return "Waiting for the file " + fileName + ", which another workstation is using (" +
           std::to_string(waitedTicks / 60) + " s).";
}

void FileWaitWindow::showWait(const std::string& fileName, std::int64_t waitedTicks) {
    waitText_->setText(waitText(fileName, waitedTicks));
}

void FileWaitWindow::finish() {
    finishing_ = true;
    close();
}

} // namespace kb
