/*
 * Lets the estimator describe the medium of a large-format job and shows at once what it yields
 * and what it sells for. showLFpaper copies the current job into the fields; each edit then runs
 * lNumOutKey for count, waste and length, and calcSellSq for the price per area. storeInto is the
 * way back into a job record, used with checks by OK and without them by the trial pricing of a
 * clicked medium. filling_ is above zero while code is writing the fields, which keeps the change
 * handlers from taking that for typing. The mark for a forced count, specialCut(1), goes into the
 * current job during editing and does not wait for OK.
 */
#include "largeformat/LFpaper.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "controls/CursorPushbutton.h"
#include "controls/MenuBar1.h"
#include "controls/PatternedNumber.h"
#include "engine/EngineMath.h"
#include "engine/EngineNotifier.h"
#include "engine/JobPriceRefresh.h"
#include "engine/largeformat/LargeFormatJob.h"
#include "engine/ParentSheetCut.h"
#include "engine/largeformat/RollNumberOut.h"
#include "largeformat/LFmiscCharges.h"
#include "largeformat/MediaRows.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/UserInput.h"
#include "quoting/entry/EntryReader.h"
#include "records/AppState.h"
#include "records/store/stock/LFMedia.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

constexpr const char* kForced = "Special cut has been forced.";
constexpr const char* kCheckSizes = "Please check finished flat size, bleeds, and roll width.";
// A medium's sizes and prices are written as the media list writes them.
constexpr const char* kMediaSizePattern = "####0.00";
constexpr const char* kMediaMoneyPattern = "###0.00";

// Marks a stretch of code as writing the fields itself. It counts rather than setting a flag, so
// that an inner scope ending does not wake the handlers while an outer one is still at work.
// Copying is barred because a copy would lower the count without having raised it.
class Filling {
public:
    explicit Filling(int& depth) : depth_(depth) { ++depth_; }
    ~Filling() { --depth_; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

private:
    int& depth_;
};

// A number typed or shown, 0 when it is none the record can hold.
double valueOf(const ui::TextField& f) {
    const double v = f.number();
    return std::isfinite(v) ? v : 0.0;
}

template <class Int>
Int wholeOf(const ui::TextField& f) {
    return truncateTo<Int>(valueOf(f));
}

} // namespace

LFpaper& LFpaperInstance() { return ui::Application::current().instance<LFpaper>(); }

void showLFpaper() {
    LFpaper& w = LFpaperInstance();
    w.showLFpaper();
    w.show();
}

void closeLFpaper() { ui::Application::current().closeIfOpen<LFpaper>(); }

// ---------------------------------------------------------------- building

void LFpaper::bindHandlers() {
    rollBtn->Action = [this] { kind_Action(true); };
    sheetBtn->Action = [this] { kind_Action(false); };
    rollWidth->TextChange = [this] {
        // A width typed anew lets the yield be worked out again; a key that
        // changes no text keeps a count typed by hand.
        if (filling_) return;
        AppInstance().grec.set_specialCut(1, false);
        size_TextChange();
    };
    rollLength->TextChange = [this] {
        if (!filling_) size_TextChange();
    };
    // Leaving a size field works everything out again but, unlike typing a width, does not lift a
    // forced count.
    for (ui::TextField* f : {rollWidth, static_cast<ui::TextField*>(rollLength)}) f->LostFocus = [this] { size_TextChange(); };
    for (ui::TextField* f : {static_cast<ui::TextField*>(shtsPerBox), static_cast<ui::TextField*>(costPerBox)}) {
        f->TextChange = [this] {
            if (!filling_) calcSellSq();
        };
    }
    costPerBox->LostFocus = [this] { calcSellSq(); };
    // Typing here only marks the count as forced; the yield waits until the field is left.
    // lNumOutKey writes its own result into numWide, so running it at each key would replace a
    // number still being typed.
    numWide->TextChange = [this] {
        if (!filling_) AppInstance().grec.set_specialCut(1, true);
    };
    numWide->LostFocus = [this] { lNumOutKey(); };
    // The number out can be worked with at each key, since lNumOutKey leaves this field alone once
    // the count is forced.
    shtNumOut->TextChange = [this] { count_TextChange(); };
    shtNumOut->LostFocus = [this] { lNumOutKey(); };
    StaticText4->Open = [this] {
        if (AppInstance().isMetric()) StaticText4->setText("Sq mm trim waste");
    };
    sPapersList->CellClick = [this](int row, int column, int, int) { return sPapersList_CellClick(row, column); };
    sPapersList->MouseDown = [](int, int) { return ui::UserInput::contextualClick(); };
    sPapersList->CompareRows = [](int, int, int, int&) { return false; };
    learnBtn->Action = [this] { learnBtn_Action(); };
    OKbtn->Action = [this] { OKbtn_Action(); };
    backBtn->Action = [this] { backBtn_Action(); };
    AddMenuHandlers();
}

void LFpaper::AddMenuHandlers() {
    bindMenu(menu::HelpToggleHelpTags, [this] { return _HelpToggleHelpTags_Action(); });
}

void LFpaper::Event_Open() {
    owner_.take();
    SetHelp();
}

bool LFpaper::_HelpToggleHelpTags_Action() {
    if (hasApp()) kb::app().SetHelp();
    SetHelp();
    return true;
}

void LFpaper::SetHelp() {
    const AppState& a = AppInstance();
    const std::pair<ui::Control*, int> tags[] = {
        {costPerBox, 153}, {FinWidth, 154},   {learnBtn, 155},    {LFwaste, 156},     {linearFt, 158},
        {numWide, 159},    {PaperDesc, 160},  {paperInkFactor, 161}, {paperSpdFactor, 162}, {rollBtn, 163},
        {rollLength, 164}, {rollWidth, 165},  {SellSqFt, 166},    {sheetBtn, 167},    {shtCut, 168},
        {shtNumOut, 169},  {shtsPerBox, 170}, {Rectangle3, 172},  {sPapersList, 174}, {StkNum, 75},
        {Supplier, 67},
    };
    for (const auto& [control, entry] : tags) control->setHelpTag(a.helpTags(entry));
}

// ---------------------------------------------------------------- showing

void LFpaper::showLFpaper() {
    owner_.take();
    const njobRec& g = AppInstance().grec;
    (g.rollMedia() ? rollBtn : sheetBtn)->setValue(true);
    ShowList();
    {
        // Without this guard, filling rollWidth would clear the job's forced mark, and filling
        // numWide or shtNumOut would set it, before shtCut below has read it.
        Filling quiet(filling_);
        StkNum->setText(g.supplierStockNum(1));
        // The medium lives in record fields named for other uses: the width in pressGripper(1),
        // the length in pressLength(1), the cost and the three simplified prices in
        // bracket1Price(1) to (4). storeInto writes the same slots, so the two must be changed
        // together.
        showNumberAs(*rollWidth, g.pressGripper(1), kMediaSizePattern);
        showNumberAs(*rollLength, g.pressLength(1), kMediaSizePattern);
        PaperDesc->setText(g.paperDesc(1));
        Supplier->setText(Uppercase(g.paperSupplier(1)));
        shtsPerBox->setText(Str(g.qtyForBracket2(1)));
        showNumberAs(*costPerBox, g.bracket1Price(1).toDouble(), kMediaMoneyPattern);
        paperSpdFactor->showNumber(typedValue(g.difficultyFactor(1)));
        paperInkFactor->showNumber(typedValue(g.difficultyFactor(2)));
        showNumberAs(*simpleColor, g.bracket1Price(2).toDouble(), kMediaMoneyPattern);
        showNumberAs(*simpleBW, g.bracket1Price(3).toDouble(), kMediaMoneyPattern);
        showNumberAs(*simpleGray, g.bracket1Price(4).toDouble(), kMediaMoneyPattern);
        // One stored count serves both kinds of medium. Both fields receive it, and calcSellSq
        // then enables only the one that belongs to the selected kind.
        numWide->setText(Str(g.numberUp(1)));
        shtNumOut->setText(Str(g.numberUp(1)));
        shtCut->setText(g.specialCut(1) ? kForced : "");
    }
    calcSellSq();
    lNumOutKey();
}

void LFpaper::ShowList() {
    const AppState& a = AppInstance();
    const bool metric = a.isMetric();
    WidthUnit->setText(metric ? "mm" : "in.");
    lenUnit->setText(metric ? "meters" : "feet");
    StaticText20->setText(metric ? "Sell per Sq. Meter" : "Sell per Sq. Ft.");
    StaticText19->setText(metric ? "Simplified Pricing $/sq. meter." : "Simplified Pricing $/sq. ft.");
    StaticText5->setText(metric ? "linear meters req." : "linear ft. req.");
    StaticText4->setText(metric ? "Sq mm trim waste" : "Sq in trim waste");
    // A file that cannot be read leaves the list as it was.
    auto media = readMediaRows(MediaColumns::MediaWindow);
    if (!media) return;
    ui::ListBox::Batch batch(*sPapersList);
    sPapersList->setRows(std::move(media));
}

// Works out what the medium yields for the job's finished size and bleeds. A roll gives a count
// across, a length and a waste; a sheet gives a number out and cutting instructions, and its
// length and waste are shown as zero. A forced sheet count is not recalculated.
void LFpaper::lNumOutKey() {
    Filling quiet(filling_);
    AppState& a = AppInstance();
    njobRec& g = a.grec;
    const double fl = typedValue(g.finishedLength());
    const double fw = typedValue(g.finishedWidth());
    const double width = valueOf(*rollWidth);
    double linear = 0.0;
    double waste = 0.0;
    PricingContext ctx = appPricingContext();
    if (rollBtn->value()) {
        // The pieces the pricing prints: a part begun is a piece.
        const std::int64_t pieces = largeFormatPieces(g.quantity(1), g.parts());
        std::int32_t across = wholeOf<std::int32_t>(*numWide);
        calcRollNumberOut(ctx, linear, waste, across, width, fl, fw, g.bleedsLR(1), g.bleedsTB(1),
                          truncateTo<std::int32_t>(static_cast<double>(pieces)), 1);
        // The typed count goes into the calculation and is shown again as the calculation leaves
        // it. The guard above keeps this write from marking it as forced.
        numWide->setText(Str(across));
    } else if (!g.specialCut(1)) {
        const std::int32_t k =
            calcParentSheetCut(ctx, valueOf(*rollLength), width, fl, fw, 0, g.bleedsLR(1), g.bleedsTB(1), 0);
        shtCut->setText(ctx.out.cutInstruction + ctx.out.staggerInstruction);
        shtNumOut->setText(Str(k));
    } else {
        shtCut->setText(kForced);
    }
    // Square millimetres are shown whole.
    LFwaste->setFormat(a.isMetric() ? "#######" : "#####.00");
    LFwaste->showNumber(waste);
    // The flag tells which side of the piece lies across the roll: with 1 the finished length,
    // otherwise the finished width. A piece 24 wide and 36 long shows 36 for a flag of 1.
    // storeInto picks the side by the same test when it checks the roll width.
    FinWidth->setText(Str(g.outStraight(0) == 1.0f ? fl : fw));
    linearFt->showNumber(linear);
}

// Works out the selling price per square foot or square meter from the cost of a roll or box, and
// switches the captions and enabled fields to the selected kind.
void LFpaper::calcSellSq() {
    Filling quiet(filling_);
    const AppState& a = AppInstance();
    const bool metric = a.isMetric();
    const double unit = metric ? 1000.0 : 12.0;
    if (metric) {
        lenUnit->setText("meters");
        WidthUnit->setText("mm");
    }
    // The markup is a share of the selling price, not an addition to the cost: 40 % gives 1 / 0.6,
    // about 1.667, and 50 % doubles the cost. At 100 % the divisor is zero, and the result ends as
    // an empty field below.
    const double markup = 1.0 / (1.0 - a.extraStds.lfMarkup() / 100.0);
    const double cost = valueOf(*costPerBox);
    const double area = valueOf(*rollLength) * valueOf(*rollWidth);
    const bool roll = rollBtn->value();
    double sell = 0.0;
    if (roll) {
        // A roll's width is in inches but its length in feet, so one factor of 12 is enough. A
        // roll 36 in. wide and 100 ft. long that costs 90 at 40 % markup gives 1.667 x 90 x 12 /
        // 3600 = 0.50 per square foot. In metric the sizes are mm and meters, and the factor is
        // 1000.
        sell = markup * cost * unit / area;
        costRollBox->setText("Cost/roll");
        lenUnit->setText(metric ? "meters" : "ft.");
        WidthUnit->setText(metric ? "mm" : "in.");
    } else {
        // Both sides of a sheet are in the small unit, hence the factor squared. A box of 10
        // sheets of 48 x 96 in. that costs 320 at 50 % markup gives 2 x 320 x 144 / (4608 x 10) =
        // 2.00 per square foot.
        sell = markup * cost * unit * unit / (area * valueOf(*shtsPerBox));
        costRollBox->setText("Cost/Box");
        lenUnit->setText(metric ? "mm" : "in.");
    }
    for (ui::Control* c : {static_cast<ui::Control*>(linearFt), static_cast<ui::Control*>(LFwaste),
                           static_cast<ui::Control*>(numWide), static_cast<ui::Control*>(switchText),
                           static_cast<ui::Control*>(FinWidth)})
        c->setEnabled(roll);
    for (ui::Control* c : {static_cast<ui::Control*>(shtsPerBox), static_cast<ui::Control*>(shtNumOut),
                           static_cast<ui::Control*>(shtCut)})
        c->setEnabled(!roll);
    // Without a size, a count or a markup below 100 % there is no price per
    // area to show.
    SellSqFt->setText(std::isfinite(sell) && sell >= 0 ? Format(sell, "####.00") : "");
}

// ---------------------------------------------------------------- storing

bool LFpaper::storeInto(njobRec& g, bool check) {
    // With check, a number beyond what the job holds is refused with a
    // message naming it (the first only), rather than held at the end of its
    // range; without, the fields hold a medium just taken from the list.
    EntryReader in(EntryReader::Tell::First);
    auto money = [&](const ui::TextField& f, const char* caption) {
        return check ? in.money(f, caption) : toCurrency(valueOf(f));
    };
    auto real = [&](const ui::TextField& f, const char* caption) {
        return check ? in.real<double>(f, caption) : valueOf(f);
    };
    auto factor = [&](const ui::TextField& f, const char* caption) {
        return check ? in.real<float>(f, caption) : static_cast<float>(valueOf(f));
    };
    const bool roll = rollBtn->value();
    // The count is taken from the field of the selected kind; whatever the other field still shows
    // is not stored.
    const ui::TextField& count = roll ? *numWide : *shtNumOut;
    std::int16_t across = 0;
    std::int32_t perBox = 0;
    if (check) {
        across = in.whole<std::int16_t>(count, roll ? "The number across" : "The number out");
        perBox = in.whole<std::int32_t>(*shtsPerBox, "Shts/box");
    } else {
        across = wholeOf<std::int16_t>(count);
        perBox = wholeOf<std::int32_t>(*shtsPerBox);
    }
    const double width = real(*rollWidth, "Width");
    const double length = real(*rollLength, "Length");
    const Currency cost = money(*costPerBox, "The cost per roll or box");
    const float speed = factor(*paperSpdFactor, "Speed factor");
    const float ink = factor(*paperInkFactor, "Ink factor");
    const Currency colour = money(*simpleColor, "The simplified Color price");
    const Currency blackWhite = money(*simpleBW, "The simplified B/W price");
    const Currency grey = money(*simpleGray, "The simplified Gray price");
    if (!in.ok) return false;
    if (check && roll) {
        const float flag = g.outStraight(0);
        // The pieces side by side must fit the roll: with a width of 36 and a side of 12.5, two
        // need 25 and pass, three need 37.5 and are refused. A flag other than 0 or 1 names no
        // side, so the width test is left out.
        const double piece = flag == 1.0f ? typedValue(g.finishedLength()) : typedValue(g.finishedWidth());
        std::string failed;
        if (across < 1)
            failed = "You must have at least 1 item across the width!";
        else if ((flag == 1.0f || flag == 0.0f) && width < piece * across)
            failed = "You cannot get that many out of the sheet or roll width!";
        if (!failed.empty()) {
            important(failed + "\r" + kCheckSizes);
            return false;
        }
    }
    // No refusal comes after this point, so a record that was turned down has not been touched.
    g.set_supplierStockNum(1, StkNum->text());
    g.set_pressGripper(1, width);
    g.set_pressLength(1, length);
    g.set_paperDesc(1, PaperDesc->text());
    g.set_paperSupplier(1, Uppercase(Supplier->text()));
    g.set_qtyForBracket2(1, perBox);
    g.set_bracket1Price(1, cost);
    g.set_difficultyFactor(1, speed);
    g.set_difficultyFactor(2, ink);
    g.set_bracket1Price(2, colour);
    g.set_bracket1Price(3, blackWhite);
    g.set_bracket1Price(4, grey);
    g.set_rollMedia(roll);
    g.set_numberUp(1, across);
    // The linear length is held in tenths: 52.5 is stored as 525, and getLFpaper divides by 10 to
    // read it. For sheets linearFt shows zero, so zero is stored.
    g.set_pressSheets(1, truncateTo<std::int32_t>(static_cast<double>(scaleTowardZero(valueOf(*linearFt), 10))));
    return true;
}

// Returns true when the entries were refused and false when they were stored, the reverse of
// storeInto. The values go into a copy first, which becomes the job only when they are accepted.
bool LFpaper::SaveLFpaper() {
    AppState& a = AppInstance();
    njobRec job = a.grec;
    if (!storeInto(job, true)) return true;
    a.grec = job;
    return false;
}

// Fills the window from the clicked medium and tries it on the job to see whether the stock is
// enough. The trial needs the real job, because the pricing works on the current one: the job is
// kept in lrec, changed and priced, and put back at the end. If the file cannot be opened, or the
// record is gone, the fields stay as they were.
void LFpaper::getLFpaper() {
    AppState& a = AppInstance();
    materialRec m;
    {
        auto s = openLFMediaFile(false);
        if (!s) return;
        // A row of a list older than the file names no record now.
        if (pickedRecord < 1 || pickedRecord > StockPapers::count(*s)) return;
        // pickedRecord counts from 1 and the file's records from 0.
        readMaterialRec(*s, m, pickedRecord - 1);
    }
    {
        Filling quiet(filling_);
        StkNum->setText(m.stockNum());
        rollWidth->setText(Str(m.parentWidth().toDouble()));
        rollLength->setText(Str(m.parentLength().toDouble()));
        PaperDesc->setText(m.desc());
        Supplier->setText(m.supplier());
    }
    (m.mediaKind() == 1 ? rollBtn : sheetBtn)->setValue(true);
    {
        Filling quiet(filling_);
        shtsPerBox->setText(Str(m.qtyForBkt2()));
        showNumberAs(*costPerBox, m.price(0).toDouble(), kMediaMoneyPattern);
        // The medium's record holds its factors in hundredths, so 125 is shown as 1.25; AddPaper
        // multiplies by 100 on the way back.
        paperSpdFactor->showNumber(m.factor(1) / 100.0);
        paperInkFactor->showNumber(m.factor(2) / 100.0);
        showNumberAs(*simpleColor, m.price(1).toDouble(), kMediaMoneyPattern);
        showNumberAs(*simpleBW, m.price(2).toDouble(), kMediaMoneyPattern);
        showNumberAs(*simpleGray, m.price(3).toDouble(), kMediaMoneyPattern);
    }
    njobRec& g = a.grec;
    // Set before the job is kept in lrec, so the number of the chosen medium outlasts the trial.
    g.set_stdPaperNum(1, truncateTo<std::int16_t>(pickedRecord + 1.0));
    lrec = g;

    // The trial: the counts of the medium clicked, not a count forced for
    // the one before, and no message of the pricing; only the stock note.
    g.set_specialCut(1, false);
    // Must come before storeInto, which reads the count and the linear length from the fields
    // written here.
    lNumOutKey();
    calcSellSq();
    storeInto(g, false);
    {
        // The inner block limits the silence to the repricing. The recorder is declared first so
        // that it outlives the guard that refers to it.
        RecordingEngineNotifier silent;
        ScopedEngineNotifier quiet(silent);
        refreshJobPrices();
    }
    std::string note;
    const std::int64_t available = m.sheetsAvail();
    if (g.rollMedia()) {
        // With 50 available and 525 tenths stored, the need is 52.5, the difference is negative
        // and the note appears.
        const double need = g.pressSheets(1) / 10.0;
        if (available - need < 0)
            note = "Job requires " + Str(need) + " " + a.lengthUnits + " and only " + Str(available) +
                   " are available.";
    } else if (g.numberUp(1) < 1) {
        // This case also keeps a count of zero out of the division in the next branch.
        note = "The finished piece does not fit on a sheet of this medium.";
    } else {
        // The 0.4 pushes a part sheet up to a whole one: 41 pieces at 4 out give 10.25, then
        // 10.65, and count as 11 sheets, while 40 pieces give 10.4 and stay at 10.
        const double need = std::round(static_cast<double>(g.pressSheets(1)) / g.numberUp(1) + 0.4);
        if (available - need < 0)
            note = "Job requires " + Str(need) + " sheets and only " + Str(available) + " are available.";
    }
    // Written even when empty, so that the note for a medium clicked earlier disappears.
    PaperAvailFld->setText(note);
    // The job record is again what it was before the trial. The medium stays in the fields alone
    // until OK stores it.
    g = lrec;
}

void LFpaper::AddPaper() {
    // A number beyond what the medium's record holds is refused with a
    // message naming it, and nothing is added to the list.
    EntryReader in(EntryReader::Tell::First);
    materialRec r;
    r.set_stockNum(StkNum->text());
    // The sizes are read as money because the medium's record holds them in the same decimal type
    // as its prices.
    r.set_parentWidth(in.money(*rollWidth, "Width"));
    r.set_parentLength(in.money(*rollLength, "Length"));
    r.set_desc(PaperDesc->text());
    r.set_supplier(Supplier->text());
    // Kind 1 is a roll and 2 a sheet; getLFpaper treats anything but 1 as a sheet.
    r.set_mediaKind(rollBtn->value() ? 1 : 2);
    r.set_qtyForBkt2(in.whole<std::int32_t>(*shtsPerBox, "Shts/box"));
    r.set_price(0, in.money(*costPerBox, "The cost per roll or box"));
    r.set_factor(1, in.scaled<std::int32_t>(*paperSpdFactor, 100, "Speed factor"));
    r.set_factor(2, in.scaled<std::int32_t>(*paperInkFactor, 100, "Ink factor"));
    r.set_price(1, in.money(*simpleColor, "The simplified Color price"));
    r.set_price(2, in.money(*simpleBW, "The simplified B/W price"));
    r.set_price(3, in.money(*simpleGray, "The simplified Gray price"));
    if (!in.ok) return;
    if (!appendLFMedium(r)) return;
    // The list is read again from the file, so the new medium shows up with the record number that
    // a click on its row needs.
    ShowList();
}

// ---------------------------------------------------------------- handlers

void LFpaper::kind_Action(bool roll) {
    // Does nothing when the button that reported is not on. Otherwise switching one button off
    // could switch the other off too and leave no kind selected.
    if (!(roll ? rollBtn : sheetBtn)->value()) return;
    (roll ? sheetBtn : rollBtn)->setValue(false);
    calcSellSq();
    lNumOutKey();
}

void LFpaper::size_TextChange() {
    lNumOutKey();
    calcSellSq();
}

// Marks the number out as forced before working the yield out again. In the other order lNumOutKey
// would put its own number over the typed one.
void LFpaper::count_TextChange() {
    if (filling_) return;
    AppInstance().grec.set_specialCut(1, true);
    lNumOutKey();
}

bool LFpaper::sPapersList_CellClick(int row, int) {
    if (!owner_.mayStore(*this)) return true;
    AppState& a = AppInstance();
    a.pendingAction.clear();
    // The first column carries the record number as text; getLFpaper checks it against the file
    // before using it.
    pickedRecord = truncateTo<std::int32_t>(Val(sPapersList->cell(row, 0)));
    getLFpaper();
    // getLFpaper has just given the job back its former forced mark. It is cleared again here, so
    // that the new medium gets a count of its own rather than the one forced for the medium
    // before.
    a.grec.set_specialCut(1, false);
    lNumOutKey();
    return false;
}

void LFpaper::learnBtn_Action() { AddPaper(); }

void LFpaper::OKbtn_Action() {
    if (!owner_.mayStore(*this)) return;
    // A true result means refused, so the window stays open for correction.
    if (SaveLFpaper()) return;
    close();
    showLFmiscCharges();
}

void LFpaper::backBtn_Action() {
    // What was typed here is dropped; the job's entry window takes over.
    close();
    if (hasApp()) kb::app()._WindowEnterSpecs_Action();
}

} // namespace kb
