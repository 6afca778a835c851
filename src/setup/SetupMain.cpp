#include "setup/SetupMain.h"

#include "app/cursorBevBtn.h"
#include "platform/ui/Application.h"
#include "setup/SetupNotAvailable.h"
#include "setup/difficulty.h"
#include "setup/digitalPaper.h"
#include "setup/digitalSetup.h"
#include "setup/offsetPresses.h"
#include "setup/pressprep.h"
#include "setup/selectCopier.h"

namespace kb::setup {

SetupMain& SetupMainInstance() { return ui::Application::current().instance<SetupMain>(); }

std::vector<cursorBevBtn*> SetupMain::buttons() const {
    return {General, SaleCategories, Accounting, Paper,  PressRates,  Difficulty,   GeneralPp,   FileHandling,
            Proofs,  ppmisc,         offsetPrep, Setup,  DigitalPapers, Rates,      Programming, Online,
            Offline, Book,           MiscCharges, lfprinterBtn, rollPaperBtn, finishBtn};
}

void SetupMain::PressRates_Action() { app().openNew<offsetPresses>().showPress(); }

void SetupMain::offsetPrep_Action() { app().openNew<pressprep>().showPressPrep(); }

void SetupMain::Difficulty_Action() { app().openNew<difficulty>().showDifficulty(); }

void SetupMain::Setup_Action() { app().openNew<digitalSetup>().showDigitalSetup(); }

void SetupMain::DigitalPapers_Action() { app().openNew<digitalPaper>().showDigitalPaper(); }

void SetupMain::Rates_Action() { app().openNew<selectCopier>().showSelectCopier(); }

void SetupMain::bindHandlers() {
    PressRates->Action = [this] { PressRates_Action(); };
    offsetPrep->Action = [this] { offsetPrep_Action(); };
    Difficulty->Action = [this] { Difficulty_Action(); };
    Setup->Action = [this] { Setup_Action(); };
    DigitalPapers->Action = [this] { DigitalPapers_Action(); };
    Rates->Action = [this] { Rates_Action(); };
    // The windows of later versions say so, by their titles.
    auto later = [](cursorBevBtn* b, const char* routine) {
        b->Action = [routine] { setupWindowNotAvailable(routine); };
    };
    later(General, "General.showgeneral");
    later(SaleCategories, "salesCategories.showCategories");
    later(Accounting, "accountingSetup.showAcct");
    later(Paper, "Paper.showPaper");
    later(GeneralPp, "generalPrePress.showGPrePress");
    later(FileHandling, "fileHandling.showFileHand");
    later(Proofs, "proofs.showProofs");
    later(ppmisc, "prePressMisc.showppMisc");
    later(Programming, "programming.showProgram");
    later(lfprinterBtn, "lfPrinters.showPrinters");
    later(rollPaperBtn, "LFpaper.showRoll");
    later(finishBtn, "lfFinish.showFin");
    later(Online, "onlineBind.showOnline");
    later(Offline, "bindery.showBindery");
    later(Book, "bookbinding.showBook");
    later(MiscCharges, "miscCharges.showMiscCharges");
}

} // namespace kb::setup
