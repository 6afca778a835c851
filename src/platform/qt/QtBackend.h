#pragma once
// The Qt 6 Widgets backend: real windows, widgets, menus, dialogs, printing
// and desktop services for the UI model. It adds pixels only: every value
// lives in the model, every event is raised by the model from the calls of
// UserInput, so a window behaves here exactly as it does headless.
//
// This header includes no Qt header; the Qt side lives in QtBackend::Impl.
// A QApplication must exist before the backend is made and outlive it.

#include "platform/ui/Backend.h"

#include <memory>
#include <string>

namespace kb::ui {

class QtBackend : public Backend {
public:
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    // The version the program reports (ShortVersion).
    void setShortVersion(const std::string& v);

    // A print job whose pages go to a PDF file instead of a printer, drawn by
    // the same code as printed pages (72 units per inch). setup may be null
    // (the default setup). Null when the file cannot be written.
    std::unique_ptr<Graphics> openPdfJob(const std::string& path, const PrinterSetup* setup);

    // --- Backend
    void attach(Application* app) override;
    void run() override;
    void quit() override;
    void windowCreated(Window& w) override;
    void windowChanged(Window& w, WindowProperty p) override;
    void windowShown(Window& w) override;
    void windowHidden(Window& w) override;
    void windowToFront(Window& w) override;
    void windowClosed(Window& w) override;
    void windowDestroyed(Window& w) override;
    void controlCreated(Control& c) override;
    void controlDestroyed(Control& c) override;
    void controlChanged(Control& c, Property p) override;
    void rowsChanged(Control& c, const RowChange& change) override;
    void focusChanged(Window& w, Control* c) override;
    void cellEditChanged(Control& list, int row, int column) override;
    void menuBarChanged(MenuBar* bar) override;
    void menuItemChanged(MenuItem& item) override;
    void timerChanged(Timer& t) override;
    kb::Clock& clock() override;
    int messageBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> openFileDialog(const std::vector<FileType>& types, const std::string& title) override;
    std::optional<std::string> selectFolderDialog(const std::string& title) override;
    std::optional<std::string> saveFileDialog(const std::string& suggestedName, const FileType& type,
                                              const std::string& title) override;
    bool pageSetupDialog(PrinterSetup& setup) override;
    bool readSetupString(PrinterSetup& setup, const std::string& s) override;
    std::unique_ptr<Graphics> openPrintJob(PrinterSetup* setup, bool showDialog) override;
    void beep() override;
    void setCursor(Cursor c) override;
    bool openURL(const std::string& url) override;
    bool launchDocument(const std::string& path) override;
    bool moveToTrash(const std::string& path) override;
    bool mailHandOff(const std::vector<std::string>& arguments) override;
    Picture windowPicture(Window& w) override;
    std::vector<std::string> fontNames() override;
    Picture loadPicture(const std::string& path) override;
    std::string shortVersion() override;
    std::string applicationFolder() override;
    std::string resourcesFolder() override;
    std::string applicationDataFolder() override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& t) override;

    // The Qt side, for the backend's own files (QtBackendImpl.h).
    struct Impl;
    Impl& impl() { return *d_; }

private:
    std::unique_ptr<Impl> d_;
};

} // namespace kb::ui
