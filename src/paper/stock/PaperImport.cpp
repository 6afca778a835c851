/*
 * Turns a merchant's text price list into supplier paper records and puts them in place of the
 * stored list. The second line of the text decides the merchant, and with it the table of field
 * numbers by which paperOf builds a record from each split line. The menu action asks for consent
 * and hands over to the import, which holds all records in memory before it takes the lock on the
 * stored list. Whatever the outcome, the import ends by showing the supplier papers.
 */
#include "paper/stock/PaperImport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "paper/standards/supplierPapers.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/runtime/TextInputStream.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "records/store/DataFolder.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

const char* const kPaperImportCaution =
    "Kelly paper files have just one price. Bradner files should import the 'your price' bracket. Others should "
    "import next bracket pricing: 1 carton price as broken carton, next bracket for full carton. Beware of "
    "inconsistent ways of pricing carbonless and label stock. By clicking OK you agree to check the pricing and "
    "that Kestrelbid is not responsible for any errors in paper pricing.";

namespace {

// The kind selects how size, description, break quantity and text or cover are worked out;
// merchants of one kind differ just in their field numbers.
enum class Kind { Kelly, Generic, Spicers };

// Field numbers of one layout; -1: the layout does not read the item.
struct Layout {
    Kind kind;
    // Field numbers count from 0. Where price1 and price2 are the same number, the list's single
    // price fills both brackets.
    int weight, first, name, size, width, length, price1, price2, brk, brk2, caliper, stock, second, parts, basis;
};

constexpr Layout kKelly{Kind::Kelly, 6, 20, 3, 2, -1, -1, 10, 10, 5, -1, 8, 1, -1, -1, -1};
constexpr Layout kGeneric{Kind::Generic, 6, 20, 3, 2, -1, -1, 11, 12, 15, 16, 8, 1, 22, 23, 5};
constexpr Layout kMac{Kind::Generic, 6, 20, 3, 2, -1, -1, 10, 11, 15, 16, 8, 1, 22, 23, 5};
constexpr Layout kJC{Kind::Generic, 6, 20, 3, 2, -1, -1, 10, 10, 27, 16, 8, 1, 22, 23, 5};
constexpr Layout kWestCoast{Kind::Generic, 6, 20, 3, 2, -1, -1, 10, 10, 15, 16, 8, 1, 22, 23, 5};
// Both break fields are 29 here, so the fallback for a zero break reads the same value again.
constexpr Layout kBradner{Kind::Generic, 7, 37, 4, 3, -1, -1, 13, 13, 29, 29, 10, 1, 38, 25, 8};
// Width and length come from fields of their own, so there is no size field to take apart.
constexpr Layout kSpicers{Kind::Spicers, 8, -1, 0, -1, 6, 7, 2, 2, 3, -1, -1, 4, -1, -1, -1};

struct Merchant {
    // Must be two characters long, since paperOf stores a supplier length of 2.
    std::string code;
    const Layout* layout;
    bool headingLine;  // the first line is a heading, not a paper
};

// Quotes are removed wherever they stand in the line, not just around a field.
std::vector<std::string> fieldsOf(std::string line, std::string_view separator) {
    line.erase(std::remove(line.begin(), line.end(), '"'), line.end());
    return Split(line, separator);
}

// A field the line lacks reads as empty.
std::string field(const std::vector<std::string>& f, int n) {
    return n >= 0 && n < static_cast<int>(f.size()) ? f[static_cast<std::size_t>(n)] : std::string();
}

// Spicers is known by field 4, the others by field 0, and MAC by its first three letters alone. A
// list that matches none gets the code MP as MAC does, but is read with kGeneric.
Merchant recognise(const std::vector<std::string>& second) {
    const std::string f0 = field(second, 0);
    if (equalsText(f0, "Kelly Paper")) return {"KP", &kKelly, true};
    if (equalsText(f0, "Unisource")) return {"UN", &kGeneric, false};
    if (equalsText(f0, "xpedx")) return {"XP", &kGeneric, false};
    if (equalsText(Left(f0, 3), "MAC")) return {"MP", &kMac, false};
    if (equalsText(f0, "Lindenmeyr Munroe")) return {"LM", &kGeneric, false};
    if (equalsText(f0, "JC Paper")) return {"JC", &kJC, false};
    if (equalsText(f0, "Bradner Smith")) return {"BS", &kBradner, true};
    if (equalsText(field(second, 4), "Spicers")) return {"SP", &kSpicers, true};
    if (equalsText(f0, "West Coast Paper")) return {"WP", &kWestCoast, false};
    return {"MP", &kGeneric, false};
}

double number(const std::vector<std::string>& f, int n) { return Val(field(f, n)); }

std::int32_t whole(double v) {
    // NaN is answered first because clamp would let it through.
    if (std::isnan(v)) return 0;
    return truncateTo<std::int32_t>(std::clamp(v, -3.0e9, 3.0e9));
}

Currency money(double v, bool perHundred) {
    const Currency c = toCurrency(std::clamp(v, -9.0e13, 9.0e13));
    // The tenfold is taken on the raw integer after conversion, so it adds no rounding of its own:
    // 4.50 per hundred becomes 45.00 per thousand.
    return perHundred ? Currency::fromRaw(c.raw() * 10) : c;
}

// Stores text bytes as the list gives them, at most the field's width, and
// a length byte that never claims more than the field holds.
template <typename Set, typename SetLen>
void putText(const std::string& bytes, std::size_t width, Set set, SetLen setLen) {
    const std::size_t n = std::min(bytes.size(), width);
    set(std::string_view(bytes).substr(0, n));
    // The widths passed in are 71 and 31, so the count fits in one byte.
    setLen(static_cast<std::uint8_t>(n));
}

materialRec paperOf(const std::vector<std::string>& f, const Merchant& m) {
    const Layout& L = *m.layout;
    materialRec r;
    // Sheet size.
    double width = 0, length = 0;
    if (L.kind == Kind::Spicers) {
        width = number(f, L.width);
        length = number(f, L.length);
    } else {
        const std::string size = field(f, L.size);
        // The search runs on lowercase text so that "23X35" splits like "23x35", into width 23 and
        // length 35. Without an x the number becomes the length and the width stays 0; printSPaper
        // leaves out papers of width 0.
        const auto x = Lowercase(size).find('x');
        if (x == std::string::npos) {
            length = Val(size);
        } else {
            width = Val(std::string_view(size).substr(0, x));
            length = Val(std::string_view(size).substr(x + 1));
        }
    }
    r.set_parentWidth(money(width, false));
    r.set_parentLength(money(length, false));

    // Description.
    std::string desc;
    if (L.kind == Kind::Kelly) {
        desc = field(f, L.weight) + "# " + field(f, L.first) + " " + field(f, L.name);
    } else if (L.kind == Kind::Spicers) {
        desc = field(f, L.name);
    } else {
        const double parts = number(f, L.parts);
        // With 3 parts this gives " 3 part ", otherwise a single space, so the name is set apart
        // in both cases.
        const std::string partsText = parts > 0 ? " " + field(f, L.parts) + " part " : std::string(" ");
        desc = field(f, L.weight) + "# " + field(f, L.first) + " " + field(f, L.second) + partsText + field(f, L.name);
    }
    putText(desc, 71, [&](std::string_view b) { r.set_desc_bytes(b); }, [&](std::uint8_t n) { r.set_descLen(n); });

    // Prices and the quantity from which the second applies. A generic list
    // priced per 100 sheets gives its prices per 1000; its break quantity is
    // read as any other generic line's.
    const bool perHundred = L.kind == Kind::Generic && number(f, L.basis) == 100;
    r.set_price(0, money(number(f, L.price1), perHundred));
    r.set_price(1, money(number(f, L.price2), perHundred));
    std::int32_t brk = whole(number(f, L.brk));
    // A generic list can hold its break in either of two fields: if the first reads 0 and the
    // second 4, the break is 4.
    if (L.kind == Kind::Generic && brk == 0) brk = whole(number(f, L.brk2));
    r.set_qtyForBkt2(brk);

    // Weight and text or cover.
    if (L.weight < static_cast<int>(f.size())) {
        const double w = number(f, L.weight);
        // Rounds halves up, so 59.5 becomes 60, and clamps before the cast because the record
        // holds 16 bits.
        r.set_weight(static_cast<std::int16_t>(std::clamp(std::floor(w + 0.5), -32768.0, 32767.0)));
        // Spicers has no caliper field, so weight decides: below 150 is text. Elsewhere a caliper
        // of 0.004 gives kind 1, while 0.0075 and above gives 3.
        const bool text = L.kind == Kind::Spicers ? w < 150 : number(f, L.caliper) < 0.0075;
        r.set_paperKind(text ? 1 : 3);
    } else {
        // A line too short to hold a weight counts as text, and its weight is not set.
        r.set_paperKind(1);
    }

    putText(field(f, L.stock), 31, [&](std::string_view b) { r.set_stockNum_bytes(b); },
            [&](std::uint8_t n) { r.set_stockNumLen(n); });
    r.set_supplier_bytes(m.code);
    r.set_supplierLen(2);
    return r;
}

} // namespace

// The first two lines are read before either is taken, because the separator comes from the first
// and the merchant from the second.
std::vector<materialRec> readPriceList(TextInputStream& text) {
    std::vector<materialRec> out;
    if (text.eof()) return out;
    std::string first = text.readLine();
    std::string firstBare = first;
    firstBare.erase(std::remove(firstBare.begin(), firstBare.end(), '"'), firstBare.end());
    // More than five tab fields is the same measure by which take accepts a line; anything less is
    // read as comma-separated.
    const std::string separator = CountFields(firstBare, "\t") > 5 ? "\t" : ",";
    const bool hasSecond = !text.eof();
    const std::string second = hasSecond ? text.readLine() : std::string();
    const Merchant merchant = recognise(fieldsOf(second, separator));

    // The first line is a paper too, unless it is the merchant's heading.
    auto take = [&](const std::string& line) {
        auto f = fieldsOf(line, separator);
        // Lines of five fields or fewer, blank ones among them, are dropped without a message.
        if (f.size() > 5) out.push_back(paperOf(f, merchant));
    };
    // The first line must be taken before the second to keep the papers in the order of the list.
    if (!merchant.headingLine) take(first);
    if (hasSecond) take(second);
    while (!text.eof()) take(text.readLine());
    return out;
}

void FilePaperImport_Action() {
    if (ui::MsgBox(kPaperImportCaution, ui::mb::OKCancel | ui::mb::Caution, "Important") != ui::mb::AnswerOK) return;
    importPaperPriceList();
}

void importPaperPriceList() {
    const auto chosen = ui::GetOpenFile({ui::FileType{"Text Files", {"txt", "tab", "tsv", "csv", "asc"}}});
    if (chosen) {
        TextInputStream text = TextInputStream::open(*chosen);
        if (text.isOpen()) {
            // Read before the lock is asked for, so other workstations do not wait while the text
            // is worked through.
            const std::vector<materialRec> papers = readPriceList(text);
            std::string bytes;
            // The file is nothing but records of kSize bytes one after another, so its length
            // alone gives the number of papers.
            bytes.reserve(papers.size() * materialRec::kSize);
            for (const materialRec& m : papers)
                bytes.append(reinterpret_cast<const char*>(m.data()), materialRec::kSize);
            // The old list is replaced while its lock is held, so no
            // workstation reads or writes it half way through.
            const auto target = DataFolder::file("Splrstock");
            std::error_code ec;
            auto replacing = ReplaceLock::acquire(target, ec);
            // The old file is opened only once the replace lock is held, and both stay held until
            // the end of this block, past replaceWhole.
            auto old = replacing ? openSupplierPaperFile(true) : std::nullopt;
            if (!replacing) {
                ui::MsgBox("The supplier paper list was not replaced: " + ec.message() + ".",
                           ui::mb::OK | ui::mb::Caution, "Important");
            } else if (old) {
                // A set error code counts as true, so the message appears only when the
                // replacement failed.
                if (std::error_code e = replaceWhole(target, bytes))
                    ui::MsgBox("The supplier paper list was not replaced: " + e.message() + ".",
                               ui::mb::OK | ui::mb::Caution, "Important");
            }
        }
    }
    // Reached also when no file was chosen or the replacement failed.
    showSupplierPapers();
}

} // namespace kb
