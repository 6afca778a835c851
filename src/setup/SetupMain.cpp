/*
 * Connects each button of the main menu to the setup window it opens. layout() creates the buttons
 * and then calls bindHandlers(), which gives every button an Action that calls the handler of the
 * same name. A handler gets its window from the application and at once calls that window's own
 * show method. Nothing is kept here between clicks, so what a window displays does not depend on
 * which buttons were used before.
 */
#include "setup/SetupMain.h"

#include "controls/cursorBevBtn.h"
#include "platform/ui/Application.h"
#include "setup/general/General.h"
#include "setup/general/Paper.h"
#include "setup/accounting/accountingSetup.h"
#include "setup/bindery/bindery.h"
#include "setup/bindery/bookbinding.h"
#include "setup/bindery/miscCharges.h"
#include "setup/bindery/onlineBind.h"
#include "setup/bindery/programming.h"
#include "setup/prepress/fileHandling.h"
#include "setup/largeformat/LFpaper.h"
#include "setup/largeformat/lfFinish.h"
#include "setup/largeformat/lfPrinters.h"
#include "setup/prepress/generalPrePress.h"
#include "setup/prepress/prePressMisc.h"
#include "setup/prepress/proofs.h"
#include "setup/general/salesCategories.h"
#include "setup/offset/difficulty.h"
#include "setup/digital/digitalPaper.h"
#include "setup/digital/digitalSetup.h"
#include "setup/offset/offsetPresses.h"
#include "setup/offset/pressprep.h"
#include "setup/digital/selectCopier.h"

namespace kb::setup {

// Needs a current application object. App::Event_Open calls this as its last step, after the
// standards were read, so at start-up no button can be clicked while the standards in memory are
// still unread.
SetupMain& SetupMainInstance() { return ui::Application::current().instance<SetupMain>(); }

// The pointers are null until layout() has run. The label StaticText1 is left out because it is no
// button. A new button has to be added here as well as in the class, in layout() and in
// bindHandlers().
std::vector<cursorBevBtn*> SetupMain::buttons() const {
    return {General, SaleCategories, Accounting, Paper,  PressRates,  Difficulty,   GeneralPp,   FileHandling,
            Proofs,  ppmisc,         offsetPrep, Setup,  DigitalPapers, Rates,      Programming, Online,
            Offline, Book,           MiscCharges, lfprinterBtn, rollPaperBtn, finishBtn};
}

void SetupMain::PressRates_Action() { app().openNew<offsetPresses>().showPress(); }

void SetupMain::offsetPrep_Action() { app().openNew<pressprep>().showPressPrep(); }

void SetupMain::Difficulty_Action() { app().openNew<difficulty>().showDifficulty(); }

// The setup:: is required: inside this class the bare name Paper finds the button pointer, not the
// window class. The same holds for General below.
void SetupMain::Paper_Action() { app().openNew<setup::Paper>().showPaper(); }
void SetupMain::Accounting_Action() { app().openNew<accountingSetup>().showAcct(); }
void SetupMain::SaleCategories_Action() { app().openNew<setup::salesCategories>().showCategories(); }
void SetupMain::Proofs_Action() { app().openNew<setup::proofs>().showProofs(); }
void SetupMain::ppmisc_Action() { app().openNew<setup::prePressMisc>().showppMisc(); }
void SetupMain::FileHandling_Action() { app().openNew<setup::fileHandling>().showFileHand(); }
// Two buttons carry the caption "General"; this one, in the middle column, opens the pre-press
// window, while General_Action opens the shop's general one.
void SetupMain::GeneralPp_Action() { app().openNew<setup::generalPrePress>().showGPrePress(); }
void SetupMain::General_Action() { app().openNew<setup::General>().showgeneral(); }

void SetupMain::Setup_Action() { app().openNew<digitalSetup>().showDigitalSetup(); }

void SetupMain::DigitalPapers_Action() { app().openNew<digitalPaper>().showDigitalPaper(); }

void SetupMain::Rates_Action() { app().openNew<selectCopier>().showSelectCopier(); }

void SetupMain::Programming_Action() { app().openNew<programming>().showProgram(); }
void SetupMain::Online_Action() { app().openNew<onlineBind>().showOnline(); }
void SetupMain::Offline_Action() { app().openNew<bindery>().showBindery(); }
void SetupMain::Book_Action() { app().openNew<bookbinding>().showBook(); }
void SetupMain::MiscCharges_Action() { app().openNew<setup::miscCharges>().showMiscCharges(); }
// showInstance instead of openNew keeps this window and the next two to one each; with openNew a
// second click would add another window. The show call still runs on every click.
void SetupMain::lfprinterBtn_Action() { app().showInstance<lfPrinters>().showPrinters(); }
void SetupMain::rollPaperBtn_Action() { app().showInstance<setup::LFpaper>().showRoll(); }
void SetupMain::finishBtn_Action() { app().showInstance<lfFinish>().showFin(); }

// Every button must exist before this runs, since each line dereferences its pointer. The lambdas
// hold this window's address and not a copy, so an Action must not be called once the window is
// gone.
void SetupMain::bindHandlers() {
    PressRates->Action = [this] { PressRates_Action(); };
    offsetPrep->Action = [this] { offsetPrep_Action(); };
    Difficulty->Action = [this] { Difficulty_Action(); };
    Paper->Action = [this] { Paper_Action(); };
    General->Action = [this] { General_Action(); };
    GeneralPp->Action = [this] { GeneralPp_Action(); };
    FileHandling->Action = [this] { FileHandling_Action(); };
    ppmisc->Action = [this] { ppmisc_Action(); };
    Proofs->Action = [this] { Proofs_Action(); };
    SaleCategories->Action = [this] { SaleCategories_Action(); };
    Setup->Action = [this] { Setup_Action(); };
    DigitalPapers->Action = [this] { DigitalPapers_Action(); };
    Rates->Action = [this] { Rates_Action(); };
    Programming->Action = [this] { Programming_Action(); };
    Online->Action = [this] { Online_Action(); };
    Offline->Action = [this] { Offline_Action(); };
    Book->Action = [this] { Book_Action(); };
    MiscCharges->Action = [this] { MiscCharges_Action(); };
    lfprinterBtn->Action = [this] { lfprinterBtn_Action(); };
    rollPaperBtn->Action = [this] { rollPaperBtn_Action(); };
    finishBtn->Action = [this] { finishBtn_Action(); };
    Accounting->Action = [this] { Accounting_Action(); };
}

} // namespace kb::setup
