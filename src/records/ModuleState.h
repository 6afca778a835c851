#pragma once
// The program-wide state that Kestrelbid's shared modules hold: the action
// keyword, the working quantities and prices of the price refresh, what the
// estimating engine leaves for the summary and the jackets, the international
// settings, the invoice and deposit state, the printer setups, the e-mail
// hand-off, the help texts, and the shop's standards tables read from the
// standards file. Every member starts at its default in the constructor, so a
// fresh object is the state of a fresh start; the application object derives
// from it (AppState), and tests build one per case.

#include <cstdint>

#include "platform/runtime/Currency.h"
#include <filesystem>
#include <memory>
#include <string>

#include "records/BoundedArray.h"
#include "records/aaMiscrec.h"
#include "records/extraStdsRec.h"
#include "records/lateinvRec.h"
#include "records/payRec.h"

namespace kb {

namespace ui {
class PrinterSetup;
}

// The kind of document an e-mail wait is for, by the letter its printed file
// starts with: the purchase order of job 1234 is printed as "p1234.pdf".
enum class MailDocument : char { None = 0, PurchaseOrder = 'p', Invoice = 'i', Statement = 's', Quotation = 'q' };

struct ModuleState {
    ModuleState();

    // ---- Data files (an empty path is "not set yet") ----
    std::filesystem::path standardsFile;       // KBdata/KB14digitalstds
    std::filesystem::path customersFile;       // KBdata/customers
    std::filesystem::path customersIndexFile;  // KBdata/customersx
    std::string zeroPad;                       // 256 zero characters once the data folder is checked

    // ---- Action keyword and window modes ----
    std::string pendingAction;
    bool vendorMode = false;
    bool newCustomer = false;
    bool changeJobCustomer = false;
    std::int16_t webImportPending = 0;
    BoundedArray<std::string, 76> webImportFields;
    bool historyJobLoaded = false;
    std::int32_t savedAsNew = 0;
    std::int32_t skipNextMerge = 0;
    std::int32_t bookletCutMode = 0;
    std::int32_t finishAsPressSheet = 0;
    std::int32_t selectedItem = 1;
    std::int32_t paperCategory = 0;
    std::int32_t curPaper = 1;
    std::int32_t bookletOK = 0;    // OK was pressed on the booklet paper page
    std::int32_t listChoice = 1;   // number of the paper picked in a paper list

    // ---- Quantities and prices of the current job ----
    // qty 2..5 the job's quantities 2..5, 6 the sixth (twice quantity 1),
    // 7 quantity 1; price b is the price of qty b + 1 (price 6 prices quantity 1).
    std::int32_t curQty = 500;
    BoundedArray<std::int32_t, 8> qty;
    BoundedArray<double, 7> price;
    BoundedArray<double, 7> combinePrices;
    // 1 while the estimator views a part of the combined quote: the summary's
    // "Combined qte" then goes back to the combined quote instead of merging.
    std::int32_t combineViewFlag = 0;
    std::int32_t prevJobNum = 0;
    std::int32_t prevJobQty = 0;
    std::int32_t prevJobPrice = 0;
    std::int32_t prevJobParts = 0;
    std::int32_t listStartQty = 0;    // the first quantity of the last price list
    std::int32_t listIncrement = 0;   // and the step between its quantities

    // What the estimating engine leaves for the quantity it priced last (ink
    // cost, misc-line prices, clicks, cutting instructions, ...) lives with the
    // engine, in EngineOutputs, reset at the start of every calculation.

    // ---- Paper checks ----
    std::string paperMessage;
    std::string paperAvailText;

    // ---- International settings (set once at start from the locale) ----
    std::int32_t unitMode = 0;          // 0 inches, 2 metric
    std::int32_t language = 1;          // 1 English, 3 French
    std::string currencySymbol = "$";   // backslash before every character after the first
    bool currencyLeads = true;
    std::string lengthUnits;            // "feet" / "meters"
    std::string lengthUnit;             // "foot" / "meter"
    std::string sizeUnits;              // "inches" / "mm"

    // Every test of the unit mode takes 2, 15 and 108 alike as metric.
    bool isMetric() const { return isMetricUnitMode(unitMode); }
    static bool isMetricUnitMode(std::int32_t mode) { return mode == 2 || mode == 15 || mode == 108; }

    // ---- Invoicing, ledger and deposits ----
    std::string invoiceMode;
    bool deliveryTicket = false;
    std::int32_t invoiceReprint = 0;
    std::int32_t invoiceCustomer = 0;
    // Money of the invoice being made, exact: the subtotal plus the printed
    // taxes (before the deposit), and the deposit taken off.
    Currency invoiceTotal;
    Currency invoiceDeposit;
    std::int32_t invoiceTax1Code = 0;
    std::int32_t invoiceTax2Code = 0;
    // The two tax rates in thousandths of a percent, as the standards keep
    // them (8.25 % is 8250).
    std::int32_t invoiceTax1Rate = 0;
    std::int32_t invoiceTax2Rate = 0;
    std::int32_t invoiceTaxOnTax = 0;
    std::int32_t individualDescriptions = 0;
    std::int32_t invoiceCombinedJob = 0;
    std::int32_t statementPageUsed = 0;
    BoundedArray<payRec, 41> depositPayments;
    BoundedArray<lateinvRec, 41, 21> lateInvoices;
    std::int32_t depositCheckIndex = 0;
    std::int32_t depositTotalCents = 0;
    std::string depositProblemText;

    // ---- Customer lists ----
    std::int32_t newsletterOnly = 1;
    std::string custSelection;   // "C" customers, "P" prospects, else both

    // ---- Printing (the page setups are made by the application at start) ----
    std::shared_ptr<ui::PrinterSetup> jobTickPrinter;
    std::shared_ptr<ui::PrinterSetup> reportPrinter;
    std::shared_ptr<ui::PrinterSetup> paperOrderPrinter;
    std::shared_ptr<ui::PrinterSetup> digBookletPrinter;
    std::shared_ptr<ui::PrinterSetup> schedulePrinter;
    std::string jobTickSettings;
    std::string ReportSettings;
    std::string paperOrderSettings;
    std::string digBookletSettings;
    std::string scheduleSetup;
    bool useStoredSetups = false;
    bool setupsLoading = false;
    bool printCopies = false;
    std::string fixedFont = "Courier";

    // ---- E-mail hand-off ----
    std::int32_t awaitedDocNumber = 0;
    MailDocument awaitedDocKind = MailDocument::None;
    std::string mailAddress;
    std::string mailSubject;
    std::string mailBody;
    std::filesystem::path preparedFile;
    double emailWaitStart = 0.0;
    bool emailFileFound = false;

    // ---- Help ----
    static constexpr int kHelpTags = 184;
    BoundedArray<std::string, kHelpTags> helpTags;
    bool helpTagsOn = false;

    // ---- Shared standards tables ----
    static constexpr int kAAmiscPresets = 40;
    static constexpr int kStageRow = 25;  // mitem row of the production-stage names
    BoundedArray<aaMiscrec, kAAmiscPresets> gAAmisc;
    extraStdsRec extraStds;
    BoundedArray<std::int32_t, 7, 7, 7, 13, 3> cprice;
    BoundedArray<std::int16_t, 3, 3, 12> cbreak;
    BoundedArray<std::string, 26, 31> mitem;
    BoundedArray<std::int32_t, 21, 7> shtSize;
    BoundedArray<std::int32_t, 7, 7, 7, 13, 3, 3> cpriceB;
    BoundedArray<std::string, 10> proofNames;

    // Puts the nine production-stage names into mitem row 25 (entries 1..9)
    // and the preset quantities 500, 1000, 2000, 5000 into qty 2..5. Runs at
    // start once the standards are read; running it again changes nothing.
    void setDefaultLists();

    // The production-stage names in status order (status 1..9).
    static const char* const kStageNames[9];
};

} // namespace kb
