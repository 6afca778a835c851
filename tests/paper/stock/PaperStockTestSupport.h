/*
 * Builds order and stock records in memory, writes them as raw file images into the data folder of
 * a started program and opens the Paper-Media Management window on them. Tests fill records with
 * paper() and stockPaper(), store them with writePapers() and writeStock(), and then call open()
 * or show(). The files must be in place before the window is opened or a row is clicked.
 * recordsIn() goes the other way and turns a file back into records.
 */
#pragma once
// A started Kestrelbid with papers to order: requirement and order records,
// stock records, and the road to the Paper-Media Management window.

#include "support/AppTestFixture.h"
#include "support/FileBytes.h"

#include "app/MainMenu.h"
#include "paper/stock/paperManage.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/NumConvert.h"
#include "platform/ui/controls/ListBox.h"
#include "records/materialRec.h"
#include "records/nragRec.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kbtest {

struct JobLine {
    int job;
    std::string type;
    int value;
    int sheets = 0;
};

// A size, a list of job lines and an order quantity can each be left at its default, so the same
// helper serves requirement files, which carry job lines, and order files, which carry a quantity.
inline kb::nragRec paper(const std::string& stockNum, const std::string& desc, const std::string& supplier,
                         double width, double length, std::vector<JobLine> lines = {}, int orderQty = 0) {
    kb::nragRec r;
    r.set_stockNum(stockNum);
    r.set_desc(desc);
    r.set_supplier(supplier);
    r.set_parentWidth(kb::toCurrency(width));
    r.set_parentLength(kb::toCurrency(length));
    r.set_orderQty(orderQty);
    // Job lines are filled from element 1, and element 0 stays as the new record has it. A test
    // that wants something there has to set it itself.
    int i = 1;
    for (const JobLine& l : lines) {
        r.set_lineJobNum(i, l.job);
        r.set_lineJobType(i, l.type);
        r.set_lineValue(i, l.value);
        r.set_lineSheets(i, l.sheets);
        ++i;
    }
    return r;
}

// The counts are given by name, as in {.avail = 300, .transit = 20}. The names must follow the
// order declared here, and those left out are 0. The transit count goes into the record's
// sheetsCol8.
struct Counts {
    int avail = 0, required = 0, transit = 0, reorderPoint = 0, reorderQty = 0;
};

inline kb::materialRec stockPaper(const std::string& stockNum, const std::string& desc, const std::string& supplier,
                                  double width, double length, Counts c = {}) {
    kb::materialRec m;
    m.set_stockNum(stockNum);
    m.set_desc(desc);
    m.set_supplier(supplier);
    m.set_parentWidth(kb::toCurrency(width));
    m.set_parentLength(kb::toCurrency(length));
    m.set_sheetsAvail(c.avail);
    m.set_sheetsRequired(c.required);
    m.set_sheetsCol8(c.transit);
    m.set_reorderPoint(c.reorderPoint);
    m.set_reorderQty(c.reorderQty);
    return m;
}

// Records are joined without header or separator, so record i begins at byte i * kSize. An empty
// list gives an empty file.
template <typename R>
std::string imagesOf(const std::vector<R>& recs) {
    std::string out;
    for (const R& r : recs) out.append(reinterpret_cast<const char*>(r.data()), R::kSize);
    return out;
}

// The division drops an incomplete record at the end: two and a half records read as two.
template <typename R>
std::vector<R> recordsIn(const std::filesystem::path& p) {
    const std::string bytes = kb::test::fileBytes(p);
    std::vector<R> out(bytes.size() / R::kSize);
    for (std::size_t i = 0; i < out.size(); ++i) std::memcpy(out[i].data(), bytes.data() + i * R::kSize, R::kSize);
    return out;
}

class PaperStockTest : public AppTest {
protected:
    void SetUp() override { startApp(); }

    std::filesystem::path orders() const { return h.kbdata() / "paperOrders"; }
    std::filesystem::path required() const { return orders() / "PaperRequired"; }

    void writePapers(const std::filesystem::path& p, const std::vector<kb::nragRec>& recs) {
        kb::test::putFileBytes(p, imagesOf(recs));
    }
    void writeStock(const std::string& name, const std::vector<kb::materialRec>& recs) {
        kb::test::putFileBytes(h.kbdata() / name, imagesOf(recs));
    }
    std::vector<kb::materialRec> stock(const std::string& name) {
        return recordsIn<kb::materialRec>(h.kbdata() / name);
    }
    std::vector<std::string> folderNames() {
        std::vector<std::string> out;
        // The directory gives its entries in no fixed order, so the names are sorted before they
        // are compared. Hidden files are included.
        for (const auto& e : std::filesystem::directory_iterator(orders())) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    // The main menu's "Paper order" button.
    kb::paperManage& open() {
        drv.click(*kb::MainMenuInstance().paperOrderBtn);
        kb::paperManage* w = app.findWindow<kb::paperManage>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Opens the window and clicks the row of the named file.
    kb::paperManage& show(const std::string& name) {
        kb::paperManage& w = open();
        // The row is looked up by its name in column 1, because its position depends on the file
        // dates. If no row has the name, nothing is clicked and the check below fails.
        for (int r = 0; r < w.orders->listCount(); ++r)
            if (w.orders->cell(r, 1) == name) drv.clickCell(*w.orders, r, 1);
        EXPECT_EQ(w.rf.filename().string(), name);
        return w;
    }
    std::vector<std::string> column(const kb::ui::ListBox& l, int c) {
        std::vector<std::string> out;
        for (int r = 0; r < l.listCount(); ++r) out.push_back(l.cell(r, c));
        return out;
    }
};

} // namespace kbtest
