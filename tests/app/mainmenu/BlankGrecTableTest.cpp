// The blank quote, field by field: a job record with something in every
// byte is blanked, and the result must be exactly that record with the
// blank values of the defaults tables written in, and nothing else changed.
// The tables below are written from the job-record defaults as the shop's
// estimators know them, by field name and element range, and written into an
// image of their own through the record's field descriptions, so a field the
// routine forgets, sets wrongly, or touches without reason shows by name.

#include "app/JobStart.h"
#include "records/AppState.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using kb::FieldDesc;
using kb::FieldKind;

constexpr double kNow = 3786912000.0 + 0.75;   // 2024-01-01, with a fraction of a second
constexpr std::uint32_t kNowWhole = 3786912000u;
constexpr std::int16_t kTurnaround = 7;

struct Now {};   // the blanking moment (alteration-line dates)
struct Due {};   // the blanking moment plus the turnaround days
// A blank value: a number, a text, or one of the two moments.
struct Value {
    enum Kind { Number, Text, AtNow, AtDue } kind = Number;
    double number = 0;
    std::string text;
    Value(int v) : number(v) {}
    Value(double v) : number(v) {}
    Value(const char* t) : kind(Text), text(t) {}
    Value(Now) : kind(AtNow) {}
    Value(Due) : kind(AtDue) {}
};

// One row of a defaults table: the field, its elements (first..last; -1 for
// a field of its own) and its blank value.
struct Row {
    const char* field;
    int first, last;
    Value value;
};

Row one(const char* f, Value v) { return {f, -1, -1, std::move(v)}; }
Row range(const char* f, int first, int last, Value v) { return {f, first, last, std::move(v)}; }

// The job record's tables. Reserved fields carry the record's own names
// (the offset they stand at).
const std::vector<Row>& jobRows() {
    static const std::vector<Row> rows = {
        // Identity, customer and dates.
        one("description", ""), one("instructions", ""), one("poNumber", ""), one("fileOrTaxFlag", "F"),
        one("category", 1), one("status", 1), one("rerun", 0), one("contact", 0), one("vendorNumber", 0),
        one("dueDate", Due{}), one("artFile", ""),
        // Quantities, prices and charges.
        range("quantity", 1, 5, 0), range("price", 0, 6, 0), one("parts", 10), one("rush", 0),
        one("designCharge", 0), one("deliveryCharge", 0), one("qtyChargeDesc", ""), range("qtyCharge", 0, 6, 0),
        range("printSell", 0, 6, 0), one("marginPercent", 0.0), one("miscTextFlag", 1),
        range("combinedJobNums", 0, 6, 0), one("bindingDesc", ""),
        // Sizes, press and layout.
        one("finishedWidth", 0.0), one("finishedLength", 0.0), range("press", 0, 2, 1),
        range("pressLength", 0, 2, 0.0), range("pressGripper", 0, 2, 0.0), range("difficultyFactor", 0, 6, 1.0),
        range("difficulty", 0, 6, 1), range("bleedsLR", 0, 2, 0), range("bleedsTB", 0, 2, 0),
        range("gripperTB", 0, 2, 1), range("gripperLR", 0, 2, 1), range("nonBlackInks", 0, 2, 0),
        range("closeRegisters", 0, 2, 0), range("numberUp", 0, 4, 1), range("passes", 0, 4, 1),
        range("metalPlates", 0, 4, 0), range("directPlates", 1, 1, 0), one("printer", 1), one("rollMedia", 0),
        // Inks and colour.
        range("inkSides", 0, 2, ""), range("coverage", 0, 6, 1), one("inkMode", 0), range("lfColor", 0, 6, 1),
        // Paper slots.
        range("paperDesc", 0, 6, ""), range("paperSupplier", 0, 6, ""), range("supplierStockNum", 0, 6, ""),
        range("stdPaperNum", 0, 6, 0), range("specialCut", 0, 6, 0), range("paperKind", 0, 6, 0),
        range("parentWidth", 0, 6, 0.0), range("parentLength", 0, 6, 0.0), range("bracket1Price", 0, 6, 0),
        range("bracket2Price", 0, 6, 0), range("paperSell", 0, 6, 0), range("qtyForBracket2", 0, 6, 0),
        range("pressSheets", 0, 6, 0), range("outStraight", 0, 6, 0.0), range("outTurned", 0, 6, 0.0),
        range("numberOut", 0, 6, 0.0), range("paperAmount", 0, 6, 0.0), range("digDifficulty", 0, 6, 1),
        // Digital and booklet work.
        one("originals", 0), one("fileType", 2), one("numFiles", 1), one("numPapers", 1), one("variableData", 0),
        one("programming", 1), one("programMinutes", 0), range("color1sOriginals", 0, 6, 0),
        range("color2sOriginals", 0, 6, 0), range("bw1sOriginals", 0, 6, 0), range("bw2sOriginals", 0, 6, 0),
        range("extra1sOriginals", 0, 6, 0), range("blankPages", 0, 6, 0), one("staple", 0), one("holePunch", 0),
        one("onlineTrim", 0), one("onlineFold", 0), one("noRip", 0),
        // Proofs and bindery.
        range("proofKind", 0, 1, 1), range("proofSize", 0, 1, 1), range("proofQty", 0, 1, 0),
        range("parallelFolds", 0, 4, 0), range("rightAngleFolds", 0, 4, 0), range("trimCuts", 0, 4, 0),
        one("startingNumber", 0),
        // Misc-charge lines: texts and prices of all nine, the preset fields of 0..2 only.
        range("miscLineDesc", 0, 8, ""), range("miscLineAddlPrice", 0, 8, 0), range("miscLineFirstPrice", 0, 8, 0),
        range("miscLinePreset", 0, 2, 1), range("miscLineMinimum", 0, 2, 0), range("miscLineBasis", 0, 2, 0),
        range("miscLineSetSize", 0, 2, 0),
        // Reserved fields that are set.
        one("reserved1076", 0), one("bindingChoice", 0), one("reserved1982", ""), one("reserved2143", 0.0),
        range("reserved2157", 0, 4, 0), range("reserved2262", 0, 2, 1), range("reserved2788", 0, 6, 0),
        range("reserved6890", 0, 6, 0), one("reserved6814", 1), one("reserved6815", 0), one("reserved6816", 1.0),
    };
    return rows;
}

// Alteration lines 1 to 12 (line 0 and the time text are not touched).
const std::vector<Row>& aaRows() {
    static const std::vector<Row> rows = {
        one("date", Now{}),       one("qty100", 0),     one("sell500", 0),    one("reserved12", 0),
        one("amount16x500", 0),         one("reserved20", 0), one("desc", " "),     one("notes", " "),
        one("reserved228", " "),  one("isAA", 0),       one("reserved272", 0), one("reserved274", 0),
    };
    return rows;
}

template <class T>
void storeBE(std::uint8_t* p, T v) {
    auto u = std::bit_cast<std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                              std::conditional_t<sizeof(T) == 4, std::uint32_t,
                                                                 std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                                                    std::uint8_t>>>>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * (sizeof(T) - 1 - i)));
}

const FieldDesc& fieldNamed(const FieldDesc* fields, std::size_t n, const std::string& name) {
    for (std::size_t i = 0; i < n; ++i)
        if (name == fields[i].name) return fields[i];
    throw std::logic_error("the record has no field " + name);
}

// Writes one element's blank value into an image at base + the field's place.
void writeElement(std::uint8_t* image, std::size_t base, const FieldDesc& d, int i, const Value& v) {
    double number = v.number;
    const std::string& text = v.text;
    if (v.kind == Value::AtNow) number = kNowWhole;
    if (v.kind == Value::AtDue) number = kNowWhole + kTurnaround * 86400.0;
    const auto k = static_cast<std::size_t>(i);
    std::uint8_t* p = image + base + d.offset + k * d.width;
    switch (d.kind) {
    case FieldKind::Int8: storeBE(p, static_cast<std::int8_t>(number)); break;
    case FieldKind::UInt8: storeBE(p, static_cast<std::uint8_t>(number)); break;
    case FieldKind::Boolean: *p = number != 0 ? 1 : 0; break;
    case FieldKind::Int16: storeBE(p, static_cast<std::int16_t>(number)); break;
    case FieldKind::Int32: storeBE(p, static_cast<std::int32_t>(number)); break;
    case FieldKind::UInt32: storeBE(p, static_cast<std::uint32_t>(number)); break;
    case FieldKind::Single: storeBE(p, static_cast<float>(number)); break;
    case FieldKind::Double: storeBE(p, number); break;
    case FieldKind::Int64: storeBE(p, static_cast<std::int64_t>(number)); break;
    case FieldKind::Currency: storeBE(p, static_cast<std::int64_t>(number * 10000)); break;
    case FieldKind::LText:
    case FieldKind::LTexts: {
        // Length bytes first (one for a single text), then the text areas.
        std::uint8_t* len = image + base + d.offset + k;
        std::uint8_t* area = image + base + d.offset + d.count + k * d.width;
        *len = static_cast<std::uint8_t>(text.size());
        std::memset(area, 0, d.width);
        std::memcpy(area, text.data(), text.size());
        break;
    }
    default: throw std::logic_error(std::string("no blank value is written into ") + d.name);
    }
}

void applyRows(std::uint8_t* image, std::size_t base, const FieldDesc* fields, std::size_t n,
               const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        const FieldDesc& d = fieldNamed(fields, n, r.field);
        const int first = r.first < 0 ? 0 : r.first;
        const int last = r.last < 0 ? static_cast<int>(d.count) - 1 : r.last;
        ASSERT_LT(last, static_cast<int>(d.count)) << r.field;
        for (int i = first; i <= last; ++i) writeElement(image, base, d, i, r.value);
    }
}

// The field (and element) a byte of the job record belongs to, for messages.
std::string whereIs(std::size_t at) {
    for (const FieldDesc& d : kb::njobRec::kFields) {
        if (at < d.offset || at >= d.offset + d.size()) continue;
        const std::size_t into = at - d.offset;
        if (d.kind == FieldKind::Record) {
            const std::size_t element = into / d.width, inner = into % d.width;
            for (std::size_t f = 0; f < d.nestedCount; ++f) {
                const FieldDesc& n = d.nested[f];
                if (inner >= n.offset && inner < n.offset + n.size())
                    return std::string(d.name) + "(" + std::to_string(element) + ")." + n.name;
            }
        }
        if (d.kind == FieldKind::LTexts) {
            if (into < d.count) return std::string(d.name) + "(" + std::to_string(into) + ") length";
            return std::string(d.name) + "(" + std::to_string((into - d.count) / d.width) + ")";
        }
        if (d.kind == FieldKind::LText) return std::string(d.name) + (into == 0 ? " length" : "");
        return std::string(d.name) + (d.count > 1 ? "(" + std::to_string(into / d.width) + ")" : "");
    }
    return "byte " + std::to_string(at);
}

TEST(BlankGrecTable, EveryFieldOfTheDefaultsTablesAndNothingElse) {
    // Three different fillings, so no filler byte can happen to equal a blank value.
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("filling " + std::to_string(seed));
        kb::AppState app;
        app.std.set_turnTime(kTurnaround);
        std::mt19937 gen(seed);
        std::string filled(kb::njobRec::kSize, '\0');
        for (char& c : filled) c = static_cast<char>(gen() & 0xFF);
        app.grec.setStringValue(false, filled);
        for (int i = 0; i < 8; ++i) app.qty[i] = 1000 + i;

        std::string expected = filled;
        auto* image = reinterpret_cast<std::uint8_t*>(expected.data());
        applyRows(image, 0, kb::njobRec::kFields, std::size(kb::njobRec::kFields), jobRows());
        const FieldDesc& aa = fieldNamed(kb::njobRec::kFields, std::size(kb::njobRec::kFields), "aaCharges");
        for (int line = 1; line <= 12; ++line)
            applyRows(image, aa.offset + static_cast<std::size_t>(line) * aa.width, kb::aaMiscrec::kFields,
                      std::size(kb::aaMiscrec::kFields), aaRows());

        kb::blankJobRecord(app, kNow);
        const std::string got = app.grec.StringValue(false);
        ASSERT_EQ(got.size(), expected.size());
        int reported = 0;
        for (std::size_t at = 0; at < got.size() && reported < 20; ++at) {
            if (got[at] == expected[at]) continue;
            ADD_FAILURE() << whereIs(at) << " at byte " << at << ": got "
                          << static_cast<int>(static_cast<std::uint8_t>(got[at])) << ", want "
                          << static_cast<int>(static_cast<std::uint8_t>(expected[at]));
            ++reported;
        }
        // The working quantities follow the job's quantities 2 to 5, now 0.
        for (int i = 2; i <= 5; ++i) EXPECT_EQ(app.qty[i], 0) << i;
        EXPECT_EQ(app.qty[0], 1000);
        EXPECT_EQ(app.qty[1], 1001);
        EXPECT_EQ(app.qty[6], 1006);
        EXPECT_EQ(app.qty[7], 1007);
    }
}

} // namespace
