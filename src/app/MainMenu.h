#pragma once
// The main menu: the window from which every kind of job is started and every
// other function window opened, by button or by the capital letter of the
// button's caption. There is one, made by MainMenuInstance at the end of
// start-up and open until the program quits. It also owns the job starts,
// the job record's blank defaults, the e-mail document watcher (its timer
// fileReady) and the web job import command of the File menu.

#include <string>
#include <vector>

#include "services/EmailHandOff.h"
#include "platform/ui/windows/Window.h"

namespace kb {

class cursorBevBtn;

namespace ui {
class Label;
class Timer;
}

class MainMenu : public ui::Window {
public:
    // Controls, in creation order (MainMenuLayout.cpp).
    cursorBevBtn* offsetBtn = nullptr;
    cursorBevBtn* digitalBtn = nullptr;
    cursorBevBtn* digitalBkltBtn = nullptr;
    cursorBevBtn* miscJktBtn = nullptr;
    cursorBevBtn* historyBtn = nullptr;
    cursorBevBtn* scheduleBtn = nullptr;
    cursorBevBtn* viewJobBtn = nullptr;
    cursorBevBtn* paperOrderBtn = nullptr;
    cursorBevBtn* statusBtn = nullptr;
    cursorBevBtn* customerBtn = nullptr;
    cursorBevBtn* loadQuoteBtn = nullptr;
    cursorBevBtn* utilities = nullptr;
    cursorBevBtn* accountingBtn = nullptr;
    cursorBevBtn* invoiceBtn = nullptr;
    cursorBevBtn* receiptBtn = nullptr;
    ui::Label* vers = nullptr;
    cursorBevBtn* lformatBtn = nullptr;
    cursorBevBtn* DelTktBtn = nullptr;
    ui::Timer* fileReady = nullptr;

    // The seventeen buttons, in creation order (for the help tags).
    std::vector<cursorBevBtn*> buttons() const;

    void layout() override;   // MainMenuLayout.cpp

    // --- control handlers
    void offsetBtn_Action();
    void digitalBtn_Action();
    void digitalBkltBtn_Action();
    void miscJktBtn_Action();
    void historyBtn_Action();
    void scheduleBtn_Action();
    void viewJobBtn_Action();
    void paperOrderBtn_Action();
    void statusBtn_Action();
    void customerBtn_Action();
    void loadQuoteBtn_Action();
    void utilities_Action();
    void accountingBtn_Action();
    void invoiceBtn_Action();
    void receiptBtn_Action();
    void vers_Open();
    void lformatBtn_Action();
    void DelTktBtn_Action();
    void fileReady_Action();
    // Starts waiting for the document of this kind the e-mailing routine is
    // about to have printed (after it set awaitedDocNumber and the mail
    // texts): the folder is noted now, so a document printed before the
    // timer's first tick is still the new one, and fileReady runs.
    void awaitDocument(MailDocument kind);
    // Gives up the wait awaitDocument began: the document will not be made.
    void stopAwaitingDocument();

    // --- menus and window events
    void AddMenuHandlers();
    void Event_Open() override;
    // The letter keys; never reports a key as handled.
    bool Event_KeyDown(const std::string& key) override;
    bool _FileImportJobFromWebSite_Action();

    // --- starting a job
    void newOffset();
    void newbooklet();
    void newDigital();
    // The Job Import window's Import: a new sheet-fed (offset) or digital job
    // whose customer windows take their details from the web request. False
    // when no job number could be drawn (the user has been told why).
    bool newImportedJob(bool offset);
    void newOffsetBooklet();
    // Resets the current job record to a blank quote.
    void blankGrec();
    void newLformat();
    void NewMisc();

private:
    void bindHandlers();
    // The steps shared by a button and its key.
    void startMiscJob();
    void openFinder(const char* action);
    void openQuoteList(const char* action);
    void openJobChooser(bool deliveryTicket);
    void showSchedule();
    // The steps of a button after its vendorMode reset; the letter keys run
    // them as they are, since only M, L and Q leave vendor mode.
    void startHistory();
    void startReceipt();
    void openPaperOrders();
    void viewJobs(const char* action);

    // What the e-mail folder held when the current wait began.
    FolderSnapshot emailSnapshot_;
};

// The one main menu window, created on first use.
MainMenu& MainMenuInstance();

// emailPreparedFile on the application object, switching off the timer of the
// main menu when one is open.
bool emailPreparedFile();

} // namespace kb
