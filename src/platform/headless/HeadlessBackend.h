#pragma once
// The test backend: no screen. It keeps what a screen would show only as far
// as tests need it (which windows are shown and in front, the focus), answers
// dialogs from a DialogResponder, records print jobs as display lists and
// every service call (beeps, cursors, URLs, launches, Trash moves, mail
// hand-offs), and runs timers on a virtual clock.
//
// Construct it, then the Application with it; drive input with UiDriver.

#include "platform/headless/DialogResponder.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/PrintRecord.h"
#include "platform/ui/Backend.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace kb::headless {

class HeadlessBackend : public ui::Backend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    // --- what tests read
    DialogResponder dialogs;
    std::deque<PrintJob> printJobs;
    int beeps = 0;
    std::vector<ui::Cursor> cursors;           // application-wide cursor changes
    std::vector<std::string> urls;
    std::vector<std::string> launches;
    std::vector<std::string> trashMoves;
    std::vector<std::vector<std::string>> mails;   // xdg-email argument vectors
    std::vector<std::string> windowPictures;        // titles of windows pictured
    bool quitRequested = false;
    // Notifications received, one line each ("shown Title", "changed name Text"),
    // when recordNotifications is set.
    bool recordNotifications = false;
    std::vector<std::string> notifications;

    // --- what tests set
    bool trashSucceeds = true;
    bool mailSucceeds = true;
    std::vector<std::string> installedFonts{"Courier", "Helvetica", "Times"};
    std::string version = "14.0.0";
    std::string appFolder = "/tmp/kb-app";
    std::string resFolder = "/tmp/kb-app/resources";
    std::string dataFolder = "/tmp/kb-appdata";
    std::string clipboard;
    // The printer setup the print and page setup dialogs start from.
    ui::PrinterSetup defaultSetup;
    // What the user picks in page setup when it is answered OK (paper,
    // orientation); unset: the setup stays as it was, with its string written.
    std::optional<ui::PrinterSetup> pageSetupChoice;

    // --- time
    HeadlessClock& virtualClock() { return clock_; }
    // Moves the virtual clock on by ms, firing due timers in order of their
    // due time (ties: in the order they were scheduled).
    void advance(std::int64_t ms);
    void advanceUnits(std::int64_t units);
    // Timers scheduled now (for tests of scheduling).
    std::size_t scheduledTimers() const { return timers_.size(); }

    // Windows shown on the "screen", front first.
    std::vector<ui::Window*> shownWindows() const { return shown_; }
    // What the window system was last told of an open window's frame: the
    // smallest size the user may drag it to, and whether its menu bar shows
    // while it is in front. Null for a window that is not open.
    struct Frame {
        ui::Size minimumSize;
        bool menuBar = true;
    };
    const Frame* frameOf(const ui::Window& w) const;

    // --- ui::Backend
    void attach(ui::Application* app) override { app_ = app; }
    void quit() override { quitRequested = true; }
    void windowCreated(ui::Window& w) override;
    void windowChanged(ui::Window& w, ui::WindowProperty p) override;
    void windowShown(ui::Window& w) override;
    void windowHidden(ui::Window& w) override;
    void windowToFront(ui::Window& w) override;
    void windowClosed(ui::Window& w) override;
    void windowDestroyed(ui::Window& w) override;
    void controlCreated(ui::Control& c) override;
    void controlDestroyed(ui::Control& c) override;
    void controlChanged(ui::Control& c, ui::Property p) override;
    void rowsChanged(ui::Control& c, const ui::RowChange& change) override;
    void focusChanged(ui::Window& w, ui::Control* c) override;
    void cellEditChanged(ui::Control& list, int row, int column) override;
    void menuBarChanged(ui::MenuBar* bar) override;
    void menuItemChanged(ui::MenuItem& item) override;
    void timerChanged(ui::Timer& t) override;
    kb::Clock& clock() override { return clock_; }
    int messageBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> openFileDialog(const std::vector<ui::FileType>& types, const std::string& title) override;
    std::optional<std::string> selectFolderDialog(const std::string& title) override;
    std::optional<std::string> saveFileDialog(const std::string& suggestedName, const ui::FileType& type,
                                              const std::string& title) override;
    bool pageSetupDialog(ui::PrinterSetup& setup) override;
    bool readSetupString(ui::PrinterSetup& setup, const std::string& s) override;
    std::unique_ptr<ui::Graphics> openPrintJob(ui::PrinterSetup* setup, bool showDialog) override;
    void beep() override { ++beeps; }
    void setCursor(ui::Cursor c) override { cursors.push_back(c); }
    bool openURL(const std::string& url) override;
    bool launchDocument(const std::string& path) override;
    bool moveToTrash(const std::string& path) override;
    bool mailHandOff(const std::vector<std::string>& arguments) override;
    ui::Picture windowPicture(ui::Window& w) override;
    std::vector<std::string> fontNames() override { return installedFonts; }
    ui::Picture loadPicture(const std::string& path) override;
    std::string shortVersion() override { return version; }
    std::string applicationFolder() override { return appFolder; }
    std::string resourcesFolder() override { return resFolder; }
    std::string applicationDataFolder() override { return dataFolder; }
    std::string clipboardText() override { return clipboard; }
    void setClipboardText(const std::string& t) override { clipboard = t; }

    // The setup string this backend writes for a setup.
    static std::string encodeSetup(const ui::PrinterSetup& s);

private:
    void note(const std::string& line);
    struct Scheduled {
        std::int64_t due;
        std::uint64_t seq;
        unsigned generation;
    };
    ui::Application* app_ = nullptr;
    HeadlessClock clock_;
    std::map<ui::Timer*, Scheduled> timers_;
    std::vector<ui::Timer*> firing_;
    std::uint64_t seq_ = 0;
    std::vector<ui::Window*> shown_;
    std::map<const ui::Window*, Frame> frames_;
};

} // namespace kb::headless
